#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plat {

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

FileText notRead(FileState state, std::string reason) {
  FileText r;
  r.state = state;
  r.reason = std::move(reason);
  return r;
}

FileText notAFile(mode_t mode) { return notRead(FileState::NotAFile, "it is " + kindOf(mode)); }

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileText readRegularFile(const std::string& path, std::size_t limit) {
  // Looked at before opening, so that a pipe or a device is never opened.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return notRead(FileState::Missing, std::strerror(errno));
    return notRead(FileState::Unreadable, std::strerror(errno));
  }
  if (!S_ISREG(before.st_mode)) return notAFile(before.st_mode);

  // Non-blocking, in case it was swapped for a pipe meanwhile; checked again
  // once open.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (f.fd < 0) {
    if (errno == ENOENT) return notRead(FileState::Missing, std::strerror(errno));
    return notRead(FileState::Unreadable, std::strerror(errno));
  }
  struct stat opened {};
  if (::fstat(f.fd, &opened) != 0) return notRead(FileState::Unreadable, std::strerror(errno));
  if (!S_ISREG(opened.st_mode)) return notAFile(opened.st_mode);

  // One byte past the limit tells a file of exactly the limit from a longer one.
  const std::size_t want = limit + 1;
  std::size_t room = want;
  if (opened.st_size >= 0 && static_cast<std::size_t>(opened.st_size) < limit)
    room = static_cast<std::size_t>(opened.st_size) + 1;
  FileText r;
  r.state = FileState::Read;
  std::string& buf = r.text;
  buf.resize(room);
  std::size_t got = 0;
  while (got < want) {
    if (got == buf.size()) buf.resize(std::min(want, buf.size() * 2));  // it grew meanwhile
    const ssize_t n = ::read(f.fd, buf.data() + got, buf.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return notRead(FileState::Unreadable, std::strerror(errno));
    }
    got += static_cast<std::size_t>(n);
  }
  r.truncated = got > limit;
  buf.resize(r.truncated ? limit : got);
  return r;
}

bool createFileIfMissing(const std::string& path) {
  // Exclusive, so that nothing already there (a file, a folder, a pipe, a
  // link) is opened or changed.
  Fd f{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666)};
  if (f.fd >= 0) return true;
  return errno == EEXIST;
}

std::string replaceRefusal(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return "";
    return std::strerror(errno);
  }
  if (!S_ISREG(st.st_mode)) return "it is " + kindOf(st.st_mode);
  return "";
}

}  // namespace plat
