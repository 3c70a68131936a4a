#pragma once
// The lines one smash of a circle game paints, on either level, ascending:
//   Smash        the cell's four sides;
//   Super Smash  every line with an end at one of the cell's corner dots;
//   Ribbon Smash the cell's two radials and the two whole circles of its ring.
// On Veziduzodo Smash and Ribbon Smash paint a line of an edge circle with its
// twin.  Super Smash reaches across the seam only in part: an inner cell adds
// the twin of its innermost side and the outer radials on its two spokes
// (cell 13, at the last spoke, adds the twin alone), an outer cell adds the
// inner radials on its two spokes, and no other twin is painted.
#include <vector>

#include "boards/rules/two_levels.h"
#include "boards/wheel/tables.h"

namespace game::wheel {

using rules::Level;

std::vector<int> smashSet(int cell, Level level);
std::vector<int> superSmashSet(int cell, Level level);
std::vector<int> ribbonSet(int cell, Level level);

}  // namespace game::wheel
