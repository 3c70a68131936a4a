#pragma once
// The module variables through which the shell and the boards pass requests.
// One copy for the whole run; no window owns them.
#include <optional>
#include <string>

#include "platform/runtime.h"

namespace game {

struct Module {
  // The program directory: the current directory at start-up, or the fixed
  // default folder when the command line is exactly "?".
  std::string progdir;
  // The Wall level to open (1..7); empty asks for nothing.
  std::optional<int> wallboard;
  // Only the value 1 asks a 2D board to open on its Veziduzodo level; the 2D
  // Levels menus write 0 or -1.
  std::optional<int> bubbleflag;
};

inline Module& module(plat::Runtime& rt) { return rt.module<Module>(); }

}  // namespace game
