/*
 * Builds a board's Programs menu from a table, giving each item a click handler that calls
 * switchto() with its target.
 */
#include "shell/programs_menu.h"

#include <string>

namespace game {

void addProgramItems(plat::Form& w, plat::MenuItem& programs, std::span<const ProgramItem> items,
                     const ProgramsMenu& own) {
  const std::string checked = own.checked != nullptr ? own.checked : w.name();
  int index = 0;
  for (const ProgramItem& item : items) {
    const std::string target = item.target;
    const char* caption = item.caption;
    for (const ProgramItem& worded : own.ownCaptions)
      if (target == worded.target) caption = worded.caption;
    // Numbering starts at 1, and the handler copies target because the local string ends with each
    // pass.
    w.addMenu(&programs, plat::Name(own.itemName, ++index), caption, {.checked = target == checked}).onClick = [&w, target] {
      switchto(w, target);
    };
  }
}

}  // namespace game
