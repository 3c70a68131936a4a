#pragma once
// The drawings of the cube-net demo that no code changes (and the lines of
// "Double it", which only show and hide): copies of the renderings made by
// formula, and the guides, marks and triangles around them.
#include <vector>

#include "demos/drawn_line.h"

namespace game::demos::cube_net {

// The large rendering turned by 45 degrees into the diamond at the lower
// left, its outer square becoming the diamond 3000,4440 / 5880,7320 /
// 3000,10200 / 120,7320.
plat::Segment toDiamond(const plat::Segment& large);
// The triangle rendering enlarged into the lower triangle.
plat::Segment toLowerTriangle(const plat::Segment& triangle);
// The second rendering of "Double it": the first moved to the right.
inline constexpr plat::Twips kSecondCubeShift = 3000;

// Items 0 and 5..7 of L1..L6 and the white dashed guides Line1(0, 13..23).
std::vector<DrawnLine> diamond();
// Items 0 and 5..7 of M1..M6, M5(12) in place of M5(0).
std::vector<DrawnLine> lowerTriangle();
// The three right triangles above the label at the lower right.
std::vector<DrawnLine> lowerRightTriangles();
// Line2(0..57): the white dashed triangles round the triangle renderings and
// small dotted triangles in the face colours.
std::vector<DrawnLine> triangleGuides();
// Line3(0..7): the dash-dot lines of the three planes.
std::vector<DrawnLine> planeGuides();
// The white dotted wire of the oblique cube, the navy mark under the second
// one, and the small marks beside it (f(0), f(62..65)).
std::vector<DrawnLine> obliqueWire();
// In the overlapping view, in its own twips: two copies of the large
// rendering side by side, the second with the green and light-blue faces
// changing sides.
std::vector<DrawnLine> overlappingView();
inline constexpr plat::Twips kFirstCopyShiftX = -120;
inline constexpr plat::Twips kSecondCopyShiftX = 2760;
inline constexpr plat::Twips kCopyShiftY = -120;

// f(1..61): the second cube of "Double it".  Item 53, the second oblique
// cube's hidden edge, is never shown.
std::vector<DrawnLine> doubledLines();
inline constexpr int kDoubledLines = 61;
inline constexpr int kNeverShownDoubledLine = 53;

}  // namespace game::demos::cube_net
