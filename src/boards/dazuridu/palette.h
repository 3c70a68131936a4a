#pragma once
// The colours the board's lines are drawn in on a fresh board.
#include "platform/units.h"

namespace game::dazuridu {

// The design colour of line 1..60; line i + 30 has the colour of line i.
plat::Colour designColour(int line);

}  // namespace game::dazuridu
