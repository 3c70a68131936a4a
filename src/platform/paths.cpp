/*
 * Measures the longest matching system folder first, then rewrites separators only past that
 * length.
 */
#include "platform/paths.h"

#include <algorithm>

namespace plat {

namespace {

bool beginsWithFolder(const std::string& text, const std::string& folder) {
  // The character check keeps "/a/bc" from matching folder "/a/b"; a text shorter than the folder
  // already fails the compare.
  return !folder.empty() && text.compare(0, folder.size(), folder) == 0 &&
         (text.size() == folder.size() || text[folder.size()] == '\\');
}

}  // namespace

std::string nativePath(const std::string& gameText, const std::vector<std::string>& systemFolders) {
  std::size_t kept = 0;
  for (const std::string& folder : systemFolders)
    if (folder.size() > kept && beginsWithFolder(gameText, folder)) kept = folder.size();
  std::string p = gameText;
  // With folder "/g/a\b", kept is 6 and "/g/a\b\c" becomes "/g/a\b/c"; without a match kept is 0
  // and every backslash changes.
  std::replace(p.begin() + static_cast<std::ptrdiff_t>(kept), p.end(), '\\', '/');
  return p;
}

}  // namespace plat
