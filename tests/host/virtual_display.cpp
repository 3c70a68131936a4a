/*
 * Runs an Xvfb server for as long as one object lives. The constructor looks for a display number
 * with no trace of a server, spawns Xvfb on it and waits for its socket to appear. Only then is
 * pid_ set, so a positive pid_ means that a socket was seen, and reason_ is filled in on the paths
 * that give up. The destructor terminates and reaps the child, or does nothing when none was kept.
 */
#include "virtual_display.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace game::testing {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // Empty and relative entries are skipped, so the answer does not depend on the current
    // directory.
    if (dir.empty() || dir[0] != '/') continue;
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

VirtualDisplay::VirtualDisplay() {
  if (!onPath("Xvfb")) {
    reason_ = "Xvfb is not installed";
    return;
  }
  for (int n = 90; n < 190; ++n) {
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
    const std::string display = ":" + std::to_string(n);
    const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) {
      reason_ = "Xvfb could not be started";
      return;
    }
    // Ready once its socket is there; gone if it exited (another server took the number).
    for (int waited = 0; waited < 100; ++waited) {
      if (std::filesystem::exists(socket)) {
        pid_ = pid;
        name_ = display;
        return;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Gives 0 only if the wait of 100 x 50 ms, about five seconds, ran out with the child still
    // alive. After the break above the child is already reaped, so this gives -1 and no signal
    // goes to a pid that may have been reused.
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  reason_ = "no X server could be started on displays :90 to :189";
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace game::testing
