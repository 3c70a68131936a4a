#pragma once
// The design of the two extra views of the Squared window: the reverse view
// (the main picture turned by a half turn) and the inverse view (the lattice
// turned inside out, the corners and the centre changing places), and the
// inverse map that `anpaint` follows.
#include <array>
#include <vector>

#include "boards/squared/tables.h"
#include "boards/squared/layout.h"
#include "platform/units.h"

namespace game::squared {

// The lines of each of the two views, `bN(1..90)` and `aN(1..90)`: the 54
// board lines, then their static strokes.
inline constexpr int kViewLines = 90;

// ---- reverse view: `bN(1..54)` join the board lines' dots at these points
extern const std::array<DotPlace, 27> reverseViewDots;

// The reverse view's lines that carry a colour of their own until the first New.
struct LineColour {
  int line;
  plat::Colour colour;
};
extern const std::array<LineColour, 20> reverseColoursAtLoad;

// Static strokes `bN(55..90)`, by board line in this order: the colours of
// the line's other cubes.
struct StrokesOf {
  int line;  // a board line (reverse view) or a place (inverse view)
  std::vector<plat::Colour> colours;
};
extern const std::vector<StrokesOf> reverseViewStrokes;

// ---- inverse view: line m `aN(m)` lies at the place of a main-view line,
// moved right and up
inline constexpr plat::Point kInverseShift{7200, -720};
struct InverseLine {
  int place;            // the main-view line whose drawing it takes
  plat::Colour atLoad;  // its colour until the first New
};
extern const std::array<InverseLine, kLines + 1> inverseLines;  // 1..54
// Static strokes `aN(55..90)`, by place in this order.
extern const std::vector<StrokesOf> inverseViewStrokes;
// For each board line, the inverse-view lines a claim of it marks.
extern const std::array<std::vector<int>, kLines + 1> inverseMap;

// ---- the diagram window of the lines that invert in place: the places of
// the 24 lines that lie in two cubes, drawn as the inverse view shows them at
// load, moved left and up from their main-view places
inline constexpr plat::Point kDiagramShift{-960, -720};

}  // namespace game::squared
