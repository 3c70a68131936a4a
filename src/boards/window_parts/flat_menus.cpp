/*
 * Builds two menus whose items hand over to the shell's functions or to the caller's newGame.
 */
#include "boards/window_parts/flat_menus.h"

#include <utility>

#include "shell/switching.h"

namespace game::window_parts {

using plat::fkey;
using plat::Name;

void addGameMenu(plat::Form& w, std::function<void()> newGame, const std::string& aboutLine) {
  auto& game = w.addMenu(nullptr, "amc", "&Game");
  // newGame is moved into the item, which from then on is what keeps it alive.
  w.addMenu(&game, "gmc", "New", {.shortcut = fkey(5)}).onClick = std::move(newGame);
  w.addMenu(&game, Name("amcsep", 1), "-");
  w.addMenu(&game, "ex", "E&xit", {.shortcut = fkey(9)}).onClick = [&w] { exitProgram(w.runtime()); };
  w.addMenu(&game, Name("amcsep", 2), "-");
  // The line is captured by copy, since the caller's string may be gone by the time of a click;
  // the form is held by reference and must still exist then.
  w.addMenu(&game, "abtt", "&About...").onClick = [&w, aboutLine] { showabout(w.runtime(), aboutLine); };
}

void addHelpMenu(plat::Form& w, const std::string& aboutLine) {
  auto& help = w.addMenu(nullptr, "th", "Rules and &help");
  w.addMenu(&help, "rh", "Rules and Help", {.shortcut = fkey(1)}).onClick = [&w] { showhelp(w.runtime()); };
  w.addMenu(&help, "thsep", "-");
  w.addMenu(&help, "abt", "About...").onClick = [&w, aboutLine] { showabout(w.runtime(), aboutLine); };
}

}  // namespace game::window_parts
