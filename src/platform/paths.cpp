/*
 * Swaps backslashes for slashes in a copy, leaving the caller's text unchanged.
 */
#include "platform/paths.h"

#include <algorithm>

namespace plat {

std::string nativePath(const std::string& gameText) {
  std::string p = gameText;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

}  // namespace plat
