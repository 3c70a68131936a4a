#include "virtual_display.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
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

namespace {

// Reads what the server writes on `fd` up to its first line end; empty if
// it closed the pipe first (it exited) or said nothing within `ms`.
std::string readLine(int fd, int ms) {
  std::string text;
  while (text.find('\n') == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return {};
    char buf[32];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

// The server picks the display number itself (-displayfd): it takes the first
// one whose lock it can claim, so test programs started side by side, and
// any other servers on the machine, never share a display.  It writes the
// number once it accepts connections.
VirtualDisplay::VirtualDisplay() {
  if (!onPath("Xvfb")) {
    reason_ = "Xvfb is not installed";
    return;
  }
  int ends[2];
  if (pipe(ends) != 0) {
    reason_ = "no pipe for Xvfb to name its display on";
    return;
  }
  const int reading = ends[0];
  const int writing = ends[1];  // inherited by the server alone
  fcntl(reading, F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(writing);
  // -noreset: a test whose own process holds no connection would otherwise
  // find the server resetting, and refusing clients, each time the last of
  // the programs it started lets go.
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24",
                        "-nolisten", "tcp", "-noreset", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(writing);
  if (failed) {
    close(reading);
    reason_ = "Xvfb could not be started";
    return;
  }
  const std::string number = readLine(reading, 30000);
  close(reading);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    reason_ = "Xvfb started but named no display";
    return;
  }
  pid_ = pid;
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace game::testing
