#pragma once
// The lines one move of a square game paints, on either level:
//   Smash        the square's four sides;
//   Ribbon Smash the two whole row lines above and below the square and the
//                two whole column lines left and right of it (20 lines);
//   Super Smash  every line with an end at one of the square's corner dots.
// On Veziduzodo a border line always comes with its twin, and Super Smash
// reaches across the seams, rows and columns counted modulo 5.
#include <vector>

#include "boards/rules/two_levels.h"

namespace game::dazuridu {

using rules::Level;

std::vector<int> smashSet(int square, Level level);
std::vector<int> ribbonSet(int square, Level level);
std::vector<int> superSmashSet(int square, Level level);

}  // namespace game::dazuridu
