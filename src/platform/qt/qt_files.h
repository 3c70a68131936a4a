#pragma once
// The file service on the player's machine: files are replaced through
// QSaveFile, which writes a temporary file beside the old one and renames it
// into place only when it is complete.
#include "platform/files.h"

namespace plat::qt {

class QtFiles : public Files {
 public:
  // Read without Qt: QFile would wait on a pipe that no one writes.
  FileText read(const std::string& path, std::size_t limit) override;
  using Files::read;
  bool createIfMissing(const std::string& path) override;
  FileWrite replace(const std::string& path, const std::string& text) override;
};

}  // namespace plat::qt
