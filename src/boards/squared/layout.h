#pragma once
// The design of the Squared window's main view: where the dots lie, the
// static second strokes beside the lines shared by several cubes, and the
// 90 transparent click zones over the lines.  Places in twips.
#include <array>
#include <string>
#include <vector>

#include "platform/units.h"

namespace game::squared {

struct DotPlace {
  const char* dot;
  plat::Point at;
};

// The dots' points in the main view.
extern const std::array<DotPlace, 27> mainViewDots;
// A dot's point in a table of dot places.
plat::Point placeOf(const std::array<DotPlace, 27>& places, const std::string& dot);

// A stroke beside a board line in the colour of another cube of that line;
// `control` is its index in the line array `LN` (0 and 55..89).
struct SecondStroke {
  int line;
  int control;
  plat::Colour colour;
};
extern const std::array<SecondStroke, 36> mainViewStrokes;

// The segment of a stroke: the line's own segment moved `by` twips,
// downwards for a slanting line and sideways for an upright one.
plat::Segment strokeBeside(plat::Segment line, int by);
// How far strokes lie from their line: one stroke on one side, the second
// stroke of a central line on the other.
inline constexpr int kStrokeOffset = 30;

// A click zone `Label22(i)`: its box and the line it claims (0: none).
struct ClickZone {
  plat::Rect rect;
  int line;
};
extern const std::array<ClickZone, 90> clickZones;
// The zones from the bottom of the stacking order to the top: where zones
// overlap, the higher one takes the click.
extern const std::array<int, 90> zoneStacking;

}  // namespace game::squared
