#include "boards/fourd/tables.h"

#include <algorithm>
#include <string>
#include <stdexcept>

namespace game::fourd {

using namespace hues;

// ---------------------------------------------------------------- logical board

const std::array<plat::Colour, kCubes + 1> cubeColours = {
    0, kBlack, kRed, kYellow, kGreen, kMagenta, kLightBlue, kWhite, kBlue,
};

const std::array<std::array<int, 4>, kFaces> faceedges = {{
    {{1, 26, 29, 28}},   // 1: black, yellow
    {{4, 27, 30, 26}},   // 2: black, light blue
    {{2, 8, 25, 27}},    // 3: black, magenta
    {{3, 28, 22, 8}},    // 4: black, green
    {{1, 2, 3, 4}},      // 5: black, red
    {{22, 29, 30, 25}},  // 6: black, blue
    {{32, 16, 19, 9}},   // 7: yellow, white
    {{16, 12, 13, 14}},  // 8: light blue, white
    {{11, 17, 15, 13}},  // 9: magenta, white
    {{10, 9, 18, 17}},   // 10: green, white
    {{32, 10, 11, 12}},  // 11: red, white
    {{19, 18, 15, 14}},  // 12: white, blue
    {{3, 7, 10, 31}},    // 13: red, green
    {{7, 2, 5, 11}},     // 14: red, magenta
    {{5, 4, 6, 12}},     // 15: red, light blue
    {{6, 1, 31, 32}},    // 16: red, yellow
    {{21, 18, 20, 22}},  // 17: green, blue
    {{20, 15, 24, 25}},  // 18: magenta, blue
    {{24, 14, 23, 30}},  // 19: light blue, blue
    {{23, 19, 21, 29}},  // 20: yellow, blue
    {{28, 31, 9, 21}},   // 21: yellow, green
    {{8, 7, 17, 20}},    // 22: green, magenta
    {{27, 5, 13, 24}},   // 23: magenta, light blue
    {{26, 6, 16, 23}},   // 24: yellow, light blue
}};

const std::array<std::array<int, 12>, kCubes> cubeedges = {{
    {{1, 2, 3, 4, 8, 26, 27, 28, 22, 25, 29, 30}},    // 1 black
    {{1, 2, 3, 4, 31, 5, 6, 7, 10, 11, 12, 32}},      // 2 red
    {{1, 26, 28, 29, 31, 6, 23, 21, 32, 16, 9, 19}},  // 3 yellow
    {{3, 8, 22, 28, 7, 20, 21, 31, 9, 10, 17, 18}},   // 4 green
    {{2, 8, 25, 27, 5, 7, 20, 24, 11, 13, 15, 17}},   // 5 magenta
    {{4, 27, 26, 30, 5, 6, 23, 24, 12, 13, 14, 16}},  // 6 light blue
    {{10, 11, 12, 32, 9, 13, 16, 17, 14, 15, 18, 19}},  // 7 white
    {{14, 15, 18, 19, 20, 21, 23, 24, 25, 22, 29, 30}},  // 8 blue
}};

const std::array<std::array<plat::Colour, 3>, kEdges + 1> edgecolors = {{
    {},
    {kRed, kBlack, kYellow},         // 1
    {kRed, kBlack, kMagenta},        // 2
    {kRed, kBlack, kGreen},          // 3
    {kRed, kBlack, kLightBlue},      // 4
    {kRed, kLightBlue, kMagenta},    // 5
    {kRed, kLightBlue, kYellow},     // 6
    {kRed, kGreen, kMagenta},        // 7
    {kGreen, kBlack, kMagenta},      // 8
    {kGreen, kWhite, kYellow},       // 9
    {kGreen, kWhite, kRed},          // 10
    {kMagenta, kWhite, kRed},        // 11
    {kWhite, kRed, kLightBlue},      // 12
    {kWhite, kLightBlue, kMagenta},  // 13
    {kWhite, kLightBlue, kBlue},     // 14
    {kWhite, kBlue, kMagenta},       // 15
    {kWhite, kLightBlue, kYellow},   // 16
    {kWhite, kMagenta, kGreen},      // 17
    {kWhite, kGreen, kBlue},         // 18
    {kWhite, kBlue, kYellow},        // 19
    {kBlue, kMagenta, kGreen},       // 20
    {kBlue, kGreen, kYellow},        // 21
    {kBlue, kGreen, kBlack},         // 22
    {kBlue, kLightBlue, kYellow},    // 23
    {kBlue, kLightBlue, kMagenta},   // 24
    {kBlue, kMagenta, kBlack},       // 25
    {kBlack, kYellow, kLightBlue},   // 26
    {kBlack, kLightBlue, kMagenta},  // 27
    {kBlack, kYellow, kGreen},       // 28
    {kBlack, kYellow, kBlue},        // 29
    {kBlack, kBlue, kLightBlue},     // 30
    {kGreen, kYellow, kRed},         // 31
    {kRed, kYellow, kWhite},         // 32
}};

// ---------------------------------------------------------------- screen model

const std::array<plat::Colour, kScreenCubes + 1> homeColours = {
    0, kYellow, kRed, kMagenta, kBlue, kGreen, kWhite, kLightBlue, kBlack,
};

int homeCubeOf(plat::Colour c) {
  for (int k = 1; k <= kScreenCubes; ++k)
    if (homeColours[static_cast<std::size_t>(k)] == c) return k;
  return 0;
}

const std::array<std::array<CubeLine, 3>, kPositions + 1> edgelines = {{
    {},
    {{{1, 1}, {2, 3}, {8, 8}}},     // 1: yellow, red, black
    {{{2, 1}, {3, 3}, {8, 5}}},     // 2: red, magenta, black
    {{{2, 4}, {5, 1}, {8, 9}}},     // 3: red, green, black
    {{{2, 2}, {7, 9}, {8, 1}}},     // 4: red, light blue, black
    {{{2, 6}, {3, 7}, {7, 8}}},     // 5: red, magenta, light blue
    {{{1, 6}, {2, 7}, {7, 5}}},     // 6: yellow, red, light blue
    {{{2, 5}, {3, 6}, {5, 8}}},     // 7: red, magenta, green
    {{{3, 2}, {5, 4}, {8, 10}}},    // 8: magenta, green, black
    {{{1, 12}, {5, 10}, {6, 12}}},  // 9: yellow, green, white
    {{{2, 12}, {5, 9}, {6, 9}}},    // 10: red, green, white
    {{{2, 9}, {3, 11}, {6, 5}}},    // 11: red, magenta, white
    {{{2, 10}, {6, 1}, {7, 1}}},    // 12: red, white, light blue
    {{{3, 12}, {6, 2}, {7, 4}}},    // 13: magenta, white, light blue
    {{{4, 12}, {6, 3}, {7, 3}}},    // 14: blue, white, light blue
    {{{3, 9}, {4, 11}, {6, 6}}},    // 15: magenta, blue, white
    {{{1, 10}, {6, 4}, {7, 2}}},    // 16: yellow, white, light blue
    {{{3, 10}, {5, 12}, {6, 10}}},  // 17: magenta, green, white
    {{{4, 10}, {5, 11}, {6, 11}}},  // 18: blue, green, white
    {{{1, 11}, {4, 9}, {6, 7}}},    // 19: yellow, blue, white
    {{{3, 5}, {4, 6}, {5, 7}}},     // 20: magenta, blue, green
    {{{1, 8}, {4, 5}, {5, 6}}},     // 21: yellow, blue, green
    {{{4, 2}, {5, 3}, {8, 11}}},    // 22: blue, green, black
    {{{1, 7}, {4, 8}, {7, 6}}},     // 23: yellow, blue, light blue
    {{{3, 8}, {4, 7}, {7, 7}}},     // 24: magenta, blue, light blue
    {{{3, 1}, {4, 3}, {8, 6}}},     // 25: magenta, blue, black
    {{{1, 2}, {7, 10}, {8, 4}}},    // 26: yellow, light blue, black
    {{{3, 4}, {7, 12}, {8, 2}}},    // 27: magenta, light blue, black
    {{{1, 4}, {5, 2}, {8, 12}}},    // 28: yellow, green, black
    {{{1, 3}, {4, 1}, {8, 7}}},     // 29: yellow, blue, black
    {{{4, 4}, {7, 11}, {8, 3}}},    // 30: blue, light blue, black
    {{{1, 5}, {2, 8}, {5, 5}}},     // 31: yellow, red, green
    {{{1, 9}, {2, 11}, {6, 8}}},    // 32: yellow, red, white
}};

const std::array<CubeLine, kPositions + 1> testlines = {{
    {},      {1, 1}, {2, 1}, {2, 4},  {2, 2},  {2, 6},  {2, 7},  {2, 5},  {3, 2},  {1, 12}, {5, 9},  {2, 9},
    {2, 10}, {3, 12}, {4, 12}, {3, 9}, {1, 10}, {3, 10}, {4, 10}, {1, 11}, {3, 5},  {1, 8},  {4, 2},  {1, 7},
    {3, 8},  {3, 1},  {1, 2},  {3, 4}, {1, 4},  {1, 3},  {4, 4},  {1, 5},  {1, 9},
}};

bool drawnBy(int position, int screenCube) {
  const auto& lines = edgelines[static_cast<std::size_t>(position)];
  return std::any_of(lines.begin(), lines.end(), [&](const CubeLine& l) { return l.cube == screenCube; });
}

int positionOf(CubeLine line) {
  for (int p = 1; p <= kPositions; ++p)
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)])
      if (l == line) return p;
  return 0;
}

plat::Colour inverseDesignColour(CubeLine line) {
  if (line.cube == 2 && (line.index == 9 || line.index == 11)) return kDarkRed;
  if (line.cube == 8 && line.index != 10 && line.index != 12) return kPureBlack;
  return homeColours[static_cast<std::size_t>(line.cube)];
}

// ---------------------------------------------------------------- corners

// In the normal view screen cube 8 is the outer cube and 6 the inner one; the
// inverse view turns the drawing inside out and half round in the plane.
const std::array<Corner, kCorners> corners = {{
    {{1, 3, 28, 31}, {280, 1200}, {13600, 2800}},     // outer front;  inner
    {{1, 4, 6, 26}, {7800, 1180}, {12300, 2800}},     // outer front;  inner
    {{21, 22, 28, 29}, {240, 8040}, {13600, 1540}},   // outer front;  inner
    {{23, 26, 29, 30}, {7800, 7980}, {12300, 1560}},  // outer front;  inner
    {{2, 3, 7, 8}, {3480, 240}, {12900, 3350}},       // outer back;   inner
    {{2, 4, 5, 27}, {9840, 240}, {11460, 3360}},      // outer back;   inner
    {{8, 20, 22, 25}, {3480, 6250}, {12900, 2040}},   // outer back;   inner
    {{24, 25, 27, 30}, {9840, 6270}, {11460, 2040}},  // outer back;   inner
    {{9, 10, 31, 32}, {3800, 3760}, {15060, 3600}},   // inner front;  outer back
    {{6, 12, 16, 32}, {5380, 3760}, {11780, 3600}},   // inner front;  outer back
    {{9, 18, 19, 21}, {3820, 5190}, {15060, 240}},    // inner front;  outer back
    {{14, 16, 19, 23}, {5380, 5160}, {11780, 240}},   // inner front;  outer back
    {{7, 10, 11, 17}, {4510, 3290}, {13980, 4680}},   // inner back;   outer front
    {{5, 11, 12, 13}, {6040, 3270}, {10100, 4680}},   // inner back;   outer front
    {{15, 17, 18, 20}, {4530, 4680}, {13980, 960}},   // inner back;   outer front
    {{13, 14, 15, 24}, {5980, 4730}, {10100, 960}},   // inner back;   outer front
}};

std::array<int, 2> cornersOf(int position) {
  std::array<int, 2> found{-1, -1};
  int n = 0;
  for (int c = 0; c < kCorners; ++c) {
    const auto& ps = corners[static_cast<std::size_t>(c)].positions;
    if (std::find(ps.begin(), ps.end(), position) != ps.end() && n < 2) found[static_cast<std::size_t>(n++)] = c;
  }
  if (n != 2) throw std::logic_error("position " + std::to_string(position) + " has no two corners");
  return found;
}

bool positionWithin(int position, std::initializer_list<int> screenCubes) {
  for (const CubeLine& l : edgelines[static_cast<std::size_t>(position)])
    if (std::find(screenCubes.begin(), screenCubes.end(), l.cube) == screenCubes.end()) return false;
  return true;
}

namespace {
std::array<int, 4> positionsWithin(std::initializer_list<int> screenCubes) {
  std::array<int, 4> out{};
  std::size_t n = 0;
  for (int p = 1; p <= kPositions; ++p)
    if (positionWithin(p, screenCubes) && n < out.size()) out[n++] = p;
  return out;
}
}  // namespace

// The four cubes farthest from the viewer in each view.
const std::array<int, 4> farSideNormal = positionsWithin({3, 4, 5, 8});
const std::array<int, 4> farSideInverse = positionsWithin({1, 2, 6, 7});

// ---------------------------------------------------------------- hint diagrams

const std::array<std::array<int, 3>, kScreenCubes + 1> trianglePositions = {{
    {},
    {{19, 21, 9}},   // a1
    {{11, 7, 10}},   // a2
    {{5, 27, 2}},    // a3
    {{23, 30, 29}},  // a4
    {{3, 28, 31}},   // a5
    {{12, 16, 32}},  // a6
    {{13, 24, 14}},  // a7
    {{25, 22, 8}},   // a8
}};
const std::array<int, 5> line1Positions = {0, 4, 6, 26, 1};
const std::array<int, 5> line2Positions = {0, 15, 20, 17, 18};

plat::Colour triangleColour(int triangle) {
  if (triangle == 2) return kDarkRed;
  if (triangle == 8) return kPureBlack;
  return homeColours[static_cast<std::size_t>(triangle)];
}
const std::array<plat::Colour, 5> line1Colours = {0, kPureBlack, kLightBlue, kYellow, kRed};
const std::array<plat::Colour, 5> line2Colours = {0, kBlue, kGreen, kMagenta, kWhite};

HintLine hintLineOf(int position) {
  for (int k = 1; k <= kScreenCubes; ++k)
    for (int i = 1; i <= 3; ++i)
      if (trianglePositions[static_cast<std::size_t>(k)][static_cast<std::size_t>(i - 1)] == position)
        return {HintFigure::Triangle, k, i};
  for (int i = 1; i <= 4; ++i) {
    if (line1Positions[static_cast<std::size_t>(i)] == position) return {HintFigure::Line1, 0, i};
    if (line2Positions[static_cast<std::size_t>(i)] == position) return {HintFigure::Line2, 0, i};
  }
  throw std::logic_error("no hint line for position " + std::to_string(position));
}

plat::Colour hintColourOf(int position) {
  const HintLine h = hintLineOf(position);
  switch (h.figure) {
    case HintFigure::Line1: return line1Colours[static_cast<std::size_t>(h.index)];
    case HintFigure::Line2: return line2Colours[static_cast<std::size_t>(h.index)];
    default: return triangleColour(h.number);
  }
}

plat::Colour hintFlashColourOf(int position) { return hintColourOf(position) == kGreen ? kYellow : kGreen; }

// ---------------------------------------------------------------- view turns

const std::array<Ring, kRingCount> turnRings = {{
    {TurnFrame::External, 1, {{1, 7, 3, 5}}},  // yellow, light blue, magenta, green
    {TurnFrame::External, 2, {{1, 2, 3, 4}}},  // yellow, red, magenta, blue
    {TurnFrame::External, 3, {{2, 7, 4, 5}}},  // red, light blue, blue, green
    {TurnFrame::Internal, 1, {{5, 6, 7, 8}}},  // green, white, light blue, black
    {TurnFrame::Internal, 2, {{2, 8, 4, 6}}},  // red, black, blue, white
    {TurnFrame::Internal, 3, {{1, 6, 3, 8}}},  // yellow, white, magenta, black
}};

const std::array<TurnButton, kExternalButtons + kInternalButtons> turnButtons = {{
    {TurnFrame::External, 0, 0, +1},   // "<"
    {TurnFrame::External, 1, 1, -1},   // "^"
    {TurnFrame::External, 2, 0, -1},   // ">"
    {TurnFrame::External, 3, 1, +1},   // "\/"
    {TurnFrame::External, 4, 2, +1},   // "\-"
    {TurnFrame::External, 5, 2, -1},   // "_/"
    {TurnFrame::External, 6, -1, 0},   // "\_", beyond the frame's edge
    {TurnFrame::External, 7, -1, 0},   // "_/", beyond the frame's edge
    {TurnFrame::Internal, 0, 3, -1},   // "<"
    {TurnFrame::Internal, 1, 4, -1},   // "^"
    {TurnFrame::Internal, 2, 3, +1},   // ">"
    {TurnFrame::Internal, 3, 4, +1},   // "\/"
    {TurnFrame::Internal, 4, 5, +1},   // "\_"
    {TurnFrame::Internal, 5, 5, -1},   // "-/"
}};

const TurnButton* turnButtonOf(TurnFrame frame, int index) {
  for (const TurnButton& b : turnButtons)
    if (b.frame == frame && b.index == index) return &b;
  return nullptr;
}

turns::Turn turnOf(int step) { return step > 0 ? turns::Turn::Forward : turns::Turn::Backward; }

int steppedCounter(int counter, int step) { return turns::turnedCounter(counter, turnOf(step)); }

int cubeShownAt(const Ring& ring, int slot, int counter) {
  return ring.cubes[static_cast<std::size_t>(turns::homeShownAt(slot + 1, counter) - 1)];
}

int savedVisibilityCube(const Ring& ring, int step) {
  return ring.cubes[static_cast<std::size_t>(turns::carriedFrom(turnOf(step)) - 1)];
}

// ---------------------------------------------------------------- half level

bool deadPosition(int position) { return std::find(kDeadPositions.begin(), kDeadPositions.end(), position) != kDeadPositions.end(); }
bool deadEdge(int edge) { return std::find(kDeadEdges.begin(), kDeadEdges.end(), edge) != kDeadEdges.end(); }

// ---------------------------------------------------------------- click zones

const std::array<Zone, kZones> zones = {{
    {{1080, 1080, 6375, 255}, 1},    // 0
    {{3840, 120, 5775, 255}, 2},     // 1
    {{600, 240, 2655, 735}, 3},      // 2
    {{7200, 360, 1695, 495}, 4},     // 3
    {{8520, 960, 735, 615}, 5},      // 4
    {{7200, 1800, 495, 855}, 5},     // 5
    {{6240, 1440, 1215, 735}, 6},    // 6
    {{6120, 1920, 735, 615}, 6},     // 7
    {{3720, 1440, 975, 1575}, 7},    // 8
    {{3360, 1320, 255, 1815}, 8},    // 9
    {{3240, 3720, 255, 1455}, 8},    // 10
    {{3600, 3720, 255, 1215}, 9},    // 11
    {{3840, 3120, 615, 375}, 10},    // 12
    {{4680, 2880, 975, 375}, 11},    // 13
    {{5640, 3360, 375, 375}, 12},    // 14
    {{6000, 3360, 255, 1215}, 13},   // 15
    {{5640, 4920, 495, 375}, 14},    // 16
    {{5520, 4560, 495, 255}, 15},    // 17
    {{4680, 4560, 615, 255}, 15},    // 18
    {{5280, 3720, 255, 1455}, 16},   // 19
    {{4440, 3720, 255, 855}, 17},    // 20
    {{3960, 4680, 495, 375}, 18},    // 21
    {{3960, 5160, 1335, 255}, 19},   // 22
    {{3720, 5400, 495, 615}, 20},    // 23
    {{1440, 6240, 1215, 615}, 21},   // 24
    {{1680, 5520, 1575, 735}, 21},   // 25
    {{2520, 6480, 855, 615}, 22},    // 26
    {{1800, 6840, 735, 615}, 22},    // 27
    {{5640, 5400, 855, 615}, 23},    // 28
    {{6600, 6600, 1095, 1215}, 23},  // 29
    {{6240, 4680, 1335, 855}, 24},   // 30
    {{8040, 5400, 975, 615}, 24},    // 31
    {{3960, 6120, 2175, 375}, 25},   // 32
    {{6840, 6120, 855, 375}, 25},    // 33
    {{7680, 1320, 255, 6615}, 26},   // 34
    {{9600, 600, 255, 5415}, 27},    // 35
    {{120, 1440, 255, 6135}, 28},    // 36
    {{960, 7920, 6615, 375}, 29},    // 37
    {{8040, 6600, 1695, 1335}, 30},  // 38
    {{600, 1560, 2655, 1815}, 31},   // 39
    {{3840, 3480, 1455, 255}, 32},   // 40
    {{3840, 9360, 855, 255}, 0},     // 41: " Player 2:"
    {{8040, 6120, 1095, 450}, 25},   // 42
    {{8040, 1200, 615, 735}, 5},     // 43
    {{6960, 2250, 495, 735}, 5},     // 44
    {{5880, 2280, 615, 495}, 6},     // 45
    {{6720, 2520, 375, 615}, 5},     // 46
    {{12720, 2040, 255, 1335}, 8},   // 47: inverse view
    {{11400, 1920, 1335, 255}, 25},  // 48
    {{12960, 1080, 735, 735}, 20},   // 49
    {{13290, 1590, 375, 375}, 22},   // 50
}};

bool placedByLoad(int zone) { return (zone >= 0 && zone <= 3) || (zone >= 8 && zone <= 40); }

// Descending by number, except that zone 5 lies above zones 44..0 and zone 39
// above zone 40.
const std::array<int, kZones> zoneStacking = {
    50, 49, 48, 47, 46, 45, 5,  44, 43, 42, 41, 39, 40, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26,
    25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  4,  3,  2,  1,  0,
};

}  // namespace game::fourd
