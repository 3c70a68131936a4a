/*
 * Serves file reads and creation through the shared platform functions, and replaces a file
 * through a temporary one that takes its place only at commit.
 */
#include "platform/qt/qt_files.h"

#include <QFile>
#include <QSaveFile>

namespace plat::qt {

FileText QtFiles::read(const std::string& path, std::size_t limit) { return readRegularFile(path, limit); }

bool QtFiles::createIfMissing(const std::string& path) { return createFileIfMissing(path); }

FileWrite QtFiles::replace(const std::string& path, const std::string& text) {
  // QSaveFile itself refuses a folder, but would rename over a pipe or a device.
  if (std::string refusal = replaceRefusal(path); !refusal.empty()) return {false, refusal};
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString().toStdString()};
  const auto size = static_cast<qint64>(text.size());
  // A short write counts as a failure. The reason is copied before the write is cancelled, and the
  // old file stays as it was.
  if (file.write(text.data(), size) != size) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString().toStdString()};
  return {true, ""};
}

}  // namespace plat::qt
