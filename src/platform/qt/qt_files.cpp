#include "platform/qt/qt_files.h"

#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace plat::qt {

FileText QtFiles::read(const std::string& path, std::size_t limit) { return readRegularFile(path, limit); }

bool QtFiles::createIfMissing(const std::string& path) { return createFileIfMissing(path); }

namespace {

// Writes the whole text straight to the temporary file.  A write the file
// system takes only part of is followed by one for the rest, so that the
// reason it stopped (a full disk, a size limit) is the one reported.
bool writeAll(QSaveFile& file, const std::string& text) {
  qint64 done = 0;
  const auto size = static_cast<qint64>(text.size());
  while (done < size) {
    const qint64 n = file.write(text.data() + done, size - done);
    if (n <= 0) return false;
    done += n;
  }
  return file.flush() && file.error() == QFileDevice::NoError;
}

// Whether what was written has reached the disk; a file system that cannot
// say (no sync for such a file) is taken at its word.
std::string syncRefusal(QSaveFile& file) {
  if (::fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP) return "";
  return std::strerror(errno);
}

}  // namespace

FileWrite QtFiles::replace(const std::string& path, const std::string& text) {
  // QSaveFile itself refuses a folder, but would rename over a pipe or a device.
  if (std::string refusal = replaceRefusal(path); !refusal.empty()) return {false, refusal};
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  // Unbuffered: a buffered write only fills memory, and its failure would
  // come when the buffer is written out by commit(), which renames the
  // temporary file over the old one all the same.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, file.errorString().toStdString()};
  std::string reason;
  if (!writeAll(file, text))
    reason = file.errorString().toStdString();
  else
    reason = syncRefusal(file);
  if (!reason.empty()) {
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString().toStdString()};
  return {true, ""};
}

}  // namespace plat::qt
