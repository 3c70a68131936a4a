#pragma once
// Where the house lies on its window, in twips from the top left corner of
// the client area: the two ends of every line and the click zones over them.
#include "platform/units.h"

namespace game::ourhouse {

// The fixed ends of line 1..34.
plat::Segment lineEnds(int line);

// The click zone 1..44 as left, top, width, height.  Where two zones
// overlap (mostly by one pixel along their borders), the higher number lies
// on top and takes the click.
plat::Rect zoneRect(int zone);

// A free line is drawn one pixel wide in teal; a claimed one wider, in its
// owner's colour.
inline constexpr plat::Colour kFreeLineColour = 0x00C0C000;
inline constexpr int kFreeLineWidth = 1;
inline constexpr int kClaimedLineWidth = 6;

}  // namespace game::ourhouse
