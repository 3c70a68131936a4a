#pragma once
// The right-hand column of the 2D boards' windows: the headings of the
// rounds list, the running totals under it and the mode label at its foot.
#include "boards/rules/end_of_game.h"
#include "platform/form.h"

namespace game::window_parts {

// Adds the headings "Blue points" "Label7"(1) and "Red points" "Label7"(2)
// in the widths given, the totals "Label7"(5) and (6) and the mode label
// "Label36"; fills the totals of the rounds controls and returns the mode
// label.
plat::Label& addRoundsColumn(plat::Form& w, rules::RoundsControls& rounds, rules::BySide<plat::Twips> headingWidths = {945, 945});

}  // namespace game::window_parts
