/*
 * Gives tests real file access with switches that force failures. A replacement is written in full
 * to a temporary file beside the target, synced and then renamed over it, so the old contents stay
 * in place until the new ones are complete.
 */
#include "platform/testing/harness_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace plat::testing {

namespace {

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of links ends at (the path itself when it is no link).
std::string followLinks(std::string path) {
  // The limit ends a circle of links, returning the path reached by then.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return path;
    std::string next(target, static_cast<std::size_t>(n));
    // A relative link counts from the folder that holds it: /d/a pointing to b gives /d/b.
    path = next.front() == '/' ? next : folderOf(path) + "/" + next;
  }
  return path;
}

// Reads errno, so it must be called before another system call can change it.
FileWrite failed(const std::string& what) { return {false, what + ": " + std::strerror(errno)}; }

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // write may take only part of the text, so the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileWrite replaceFileAtomically(const std::string& path, const std::string& text) {
  if (std::string refusal = replaceRefusal(path); !refusal.empty()) return {false, refusal};
  const std::string target = followLinks(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // Renaming needs rights on the folder only, so without this check a read-only file would be
  // replaced.
  if (exists && ::access(target.c_str(), W_OK) != 0) return failed("the file cannot be written");

  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = target + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    // O_EXCL refuses a name already in use, and the next attempt tries another number; any other
    // error ends the search at once.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failed("no temporary file could be made beside it");
  }
  if (fd < 0) return failed("no temporary file could be made beside it");

  FileWrite result{true, ""};
  // The mode given to open is cut by the umask, so an existing file's permissions are set
  // explicitly.
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
    result = failed("its permissions could not be kept");
  else if (!writeAll(fd, text) || ::fsync(fd) != 0)
    result = failed("it could not be written");
  // The descriptor is closed in every case, but an earlier failure keeps its own message.
  if (::close(fd) != 0 && result) result = failed("it could not be written");
  if (result && ::rename(temp.c_str(), target.c_str()) != 0)
    result = failed("it could not take the old file's place");
  if (!result) ::unlink(temp.c_str());
  return result;
}

FileText HarnessFiles::read(const std::string& path, std::size_t limit) {
  if (!readsWork) {
    FileText r;
    r.state = FileState::Unreadable;
    r.reason = "reading was made to fail";
    return r;
  }
  return readRegularFile(path, limit);
}

bool HarnessFiles::createIfMissing(const std::string& path) { return createFileIfMissing(path); }

FileWrite HarnessFiles::replace(const std::string& path, const std::string& text) {
  if (!writesWork) return {false, "writing was made to fail"};
  FileWrite w = replaceFileAtomically(path, text);
  // Records the path as the caller gave it, not the file a link led to, and only after success.
  if (w) replaced.push_back(path);
  return w;
}

}  // namespace plat::testing
