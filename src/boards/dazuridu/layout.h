#pragma once
// Where the board lies on the window, in twips of its client area: the dots,
// the lines between them, the click zones over the lines and the squares.
#include "boards/dazuridu/tables.h"
#include "platform/units.h"

namespace game::dazuridu {

inline constexpr plat::Twips kBoardLeft = 960;
inline constexpr plat::Twips kBoardTop = 720;
inline constexpr plat::Twips kSquareWidth = 1320;
inline constexpr plat::Twips kSquareHeight = 1440;
// The Last Moves panel, over the right-hand column from the window's top.
inline constexpr plat::Twips kMovesPanelLeft = 7800;

// Dot on column line i and row line j (both 0..5).
constexpr plat::Point dotAt(int i, int j) { return {kBoardLeft + kSquareWidth * i, kBoardTop + kSquareHeight * j}; }

// A line runs down (vertical) or to the right (horizontal) from its first dot.
constexpr plat::Segment lineEnds(int line) {
  const LinePlace p = placeOf(line);
  if (p.vertical) return {dotAt(p.gridLine, p.along), dotAt(p.gridLine, p.along + 1)};
  return {dotAt(p.along, p.gridLine), dotAt(p.along + 1, p.gridLine)};
}

// The click zone over a line.
plat::Rect lineZone(int line);
// The square's marker and, in the same place, its click zone.
plat::Rect squareMarker(int square);

}  // namespace game::dazuridu
