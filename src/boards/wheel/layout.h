#pragma once
// Where the wheel lies on the window, in twips of its client area: the dots
// (placed by hand, not on true circles), the lines between them, the click
// zones over the lines, and the circle of every cell with the click zone
// over it.
#include "boards/wheel/tables.h"
#include "platform/units.h"

namespace game::wheel {

// The centre the four circles of dots are drawn about, roughly.
inline constexpr plat::Point kWheelCentre = {4030, 4510};

plat::Point dotAt(Dot d);

plat::Segment lineEnds(int line);

// The click zone over a line: a rectangle about its middle, tall over steep
// lines and wide over flat ones.
plat::Rect lineZone(int line);
// The circle drawn in a cell, and the click zone over it.
plat::Rect cellCircle(int cell);
plat::Rect circleZone(int cell);

}  // namespace game::wheel
