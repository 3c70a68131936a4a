#pragma once
// The harness's file service: real files, so that a test can prepare any
// kind of bad file in the harness's folder, replaced the same careful way
// as on screen (a temporary file beside the old one, renamed into place once
// complete).  A test can make reads or replacements fail, also where it runs
// with rights that no permission stops.
#include <string>
#include <vector>

#include "platform/files.h"

namespace plat::testing {

class HarnessFiles : public Files {
 public:
  bool readsWork = true;
  bool writesWork = true;
  std::vector<std::string> replaced;  // the paths replaced, in order

  FileText read(const std::string& path, std::size_t limit) override;
  using Files::read;
  bool createIfMissing(const std::string& path) override;
  FileWrite replace(const std::string& path, const std::string& text) override;
};

// Replaces a file through a temporary file in its folder, synced before it
// is renamed into place; a link is followed to the file it names.
FileWrite replaceFileAtomically(const std::string& path, const std::string& text);

}  // namespace plat::testing
