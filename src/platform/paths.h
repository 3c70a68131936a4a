#pragma once
// The windows build file texts as a folder + "\" + file name.  nativePath()
// turns such a text into a path of this machine, only where the file system
// or a started program sees it; messages keep the game's own text.
//
// Only the game's own backslashes become '/'.  A folder that the system
// named (the current directory it reported) is kept as it is when the text
// begins with it, since a backslash there is part of a folder's real name:
// the game started in a folder named "a\b" keeps its files in that folder,
// not in "a/b".
#include <string>
#include <vector>

namespace plat {

// The text with its backslashes as '/', except within the longest of the
// system's folders that it begins with, followed by a backslash or nothing.
std::string nativePath(const std::string& gameText, const std::vector<std::string>& systemFolders = {});

}  // namespace plat
