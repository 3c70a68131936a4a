#pragma once
// The windows build file texts as program directory + "\" + file name.  This
// turns such a text into a path of this machine, only where the file system
// or a started program sees it; messages keep the game's own text.
#include <string>

namespace plat {

std::string nativePath(const std::string& gameText);

}  // namespace plat
