#pragma once
// The Squared board: a 3 x 3 x 3 lattice of 27 dots joined by 54 unit lines,
// with 36 unit squares (Nurel, Tworel) and 8 unit cubes (Dovrel).
//
// A dot is named by its layer (F front, M middle, B back), its column (L
// left, C centre, R right) and its row (1 bottom .. 3 top): "F-L-3".  Lines
// 1-12 lie in row 3, 13-24 in row 2, 25-36 in row 1; 37-45 run down from
// row 3 to row 2 and 46-54 from row 2 to row 1.
#include <array>
#include <string>

#include "platform/units.h"

namespace game::squared {

inline constexpr int kLines = 54;
inline constexpr int kSquares = 36;
inline constexpr int kCubes = 8;

// A claimed line's width, in every view.
inline constexpr int kClaimedLineWidth = 5;

// A line from its from-dot to its to-dot (the order never changes), and the
// colour it is drawn in while free (`linepalette`).
struct BoardLine {
  const char* from;
  const char* to;
  plat::Colour free;
};

// `linedots`, lines 1..54 (entry 0 is unused).
extern const std::array<BoardLine, kLines + 1> linedots;

// The lines of each square by slot, going round it (`faceedges`).
extern const std::array<std::array<int, 4>, kSquares> faceedges;
// The lines of each cube by slot: its top square's four, the verticals
// front-left, rear-left, front-right, rear-right, its bottom square's four
// (`cubeedges`).
extern const std::array<std::array<int, 12>, kCubes> cubeedges;

// The colour of each cube, 1..8.
extern const std::array<plat::Colour, kCubes + 1> cubecolours;

// The move code of a line: both dot names in lower case without dashes,
// such as "fl3ml3" for line 1.
std::string movecode(int line);

// A dot's place in the lattice, each coordinate 0..2: layer front to back,
// column left to right, row bottom to top.
struct LatticePoint {
  int layer, column, row;
  friend bool operator==(const LatticePoint&, const LatticePoint&) = default;
};
LatticePoint latticePoint(const std::string& dotname);

}  // namespace game::squared
