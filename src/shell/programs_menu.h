#pragma once
// A board's Programs menu, from one table of captions and target windows.
#include <span>

#include "platform/form.h"

namespace game {

// One item of a Programs menu: its caption and the window it switches to
// (a name of `windows::`).
struct ProgramItem {
  const char* caption;
  const char* target;
};

// Adds the items itemName(1..n), `cbm` unless a board names them otherwise,
// under the Programs menu, in the table's order, each switching to its
// target; the item of the calling board is checked.
void addProgramItems(plat::Form& w, plat::MenuItem& programs, std::span<const ProgramItem> items,
                     const char* itemName = "cbm");

}  // namespace game
