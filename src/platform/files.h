#pragma once
// Small text files of the player's machine, such as a high-score list: read
// in full but only from a regular file and only up to a bound, so that a
// pipe, a device or a huge file never blocks or floods the game; created
// empty when missing; replaced as a whole or not at all.  Paths are native
// (see paths.h).  The Qt host and the test harness implement it.
#include <cstddef>
#include <string>

namespace plat {

// The most a read takes by default: far more than any of the game's files.
inline constexpr std::size_t kFileReadLimit = 64 * 1024;

enum class FileState {
  Read,        // a regular file (or a link to one), read
  Missing,     // nothing at the path
  NotAFile,    // a directory, pipe, device or socket, or a link to one: never opened
  Unreadable,  // something is there but it could not be opened or read
};

struct FileText {
  FileState state = FileState::Missing;
  std::string text;        // the file's first bytes, at most the limit asked for
  bool truncated = false;  // the file held more than the limit
  std::string reason;      // why it was not read, for a message
};

struct FileWrite {
  bool ok = false;
  std::string reason;  // why it failed, for a message
  explicit operator bool() const { return ok; }
};

class Files {
 public:
  virtual ~Files() = default;

  // Reads a regular file, at most limit bytes of it; never blocks.
  virtual FileText read(const std::string& path, std::size_t limit) = 0;
  FileText read(const std::string& path) { return read(path, kFileReadLimit); }

  // Makes an empty file when nothing is at the path, as opening it for
  // appending would; anything already there is left untouched.  False when
  // the file is missing and could not be made.
  virtual bool createIfMissing(const std::string& path) = 0;

  // Replaces the file with text as a whole: the text goes to a temporary file
  // in the same folder, which takes the file's place only once it is
  // complete.  A link is followed, so the file it names is replaced.  On
  // failure the old file is left as it was.  Something at the path that is
  // not a regular file (a directory, a pipe, a device) is never replaced.
  virtual FileWrite replace(const std::string& path, const std::string& text) = 0;
};

// The machine's own way of reading and creating, shared by the hosts: the
// file is checked before it is opened and again once open, so a pipe or a
// device is never waited on.
FileText readRegularFile(const std::string& path, std::size_t limit);
bool createFileIfMissing(const std::string& path);
// Why the path must not be replaced, or "" when it may be: it is missing, or
// a regular file (followed through links).
std::string replaceRefusal(const std::string& path);

}  // namespace plat
