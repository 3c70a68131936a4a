#pragma once
// The Wall: a wall of 3 x 3 x 1 unit cubes, two layers of 4 x 4 dots (Front
// and Back) joined by 64 unit lines, with 42 unit squares (Nurel, Tworel) and
// 9 unit cubes (Dovrel).  Everything is numbered from 1 by formula:
//
//   dot        16 x layer + 4 x (4 - row) + column
//              layer 0 Front, 1 Back; row 4 (top) .. 1; column 1 L .. 4 R
//   vertical   24 x layer + 4 x (b - 1) + c        b the row band 1 (top) .. 3,
//              from its dot down to the dot below   c the column line 1 .. 4
//   horizontal 24 x layer + 12 + 3 x (r - 1) + k   r the row line 1 (top) .. 4,
//              from its dot to the dot on its right k the column band 1 .. 3
//   depth      48 + d, from Front dot d to Back dot d + 16
//
// A dot is named by its layer, column and row: "F-L-4" .. "B-R-1".
//
// The levels hide some of the lines (and on three of them the corner dots),
// and dimension wrapping glues the left boundary of the wall to the right one
// and the top to the bottom: a line lying on a glued boundary is one line with
// its images across the glue, its partners.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "boards/rules/slot_table.h"

namespace game::wall {

inline constexpr int kDots = 32;
inline constexpr int kLines = 64;
inline constexpr int kSquares = 42;
inline constexpr int kCubes = 9;
inline constexpr int kSize = 4;  // dots along a row or a column

inline constexpr int kFront = 0;
inline constexpr int kBack = 1;

// ---------------------------------------------------------------- dots

struct DotPlace {
  int layer;   // kFront or kBack
  int row;     // 4 (top) .. 1 (bottom)
  int column;  // 1 (left) .. 4 (right)
  friend constexpr bool operator==(const DotPlace&, const DotPlace&) = default;
};

constexpr int dotAt(int layer, int row, int column) { return 16 * layer + 4 * (kSize - row) + column; }
constexpr DotPlace placeOfDot(int dot) {
  const int inLayer = (dot - 1) % 16;
  return {(dot - 1) / 16, kSize - inLayer / 4, inLayer % 4 + 1};
}

enum class DotKind { Corner, Edge, Inner };
constexpr bool onRim(int coordinate) { return coordinate == 1 || coordinate == kSize; }
constexpr DotKind kindOf(int dot) {
  const DotPlace p = placeOfDot(dot);
  const int rims = (onRim(p.row) ? 1 : 0) + (onRim(p.column) ? 1 : 0);
  return rims == 2 ? DotKind::Corner : rims == 1 ? DotKind::Edge : DotKind::Inner;
}
constexpr bool isCorner(int dot) { return kindOf(dot) == DotKind::Corner; }

// `dotname`: "F-L-4", "B-RC-1".
std::string dotname(int dot);

// ---------------------------------------------------------------- lines

enum class Direction { Vertical, Horizontal, Depth };

constexpr int verticalLine(int layer, int band, int columnLine) { return 24 * layer + 4 * (band - 1) + columnLine; }
constexpr int horizontalLine(int layer, int rowLine, int band) { return 24 * layer + 12 + 3 * (rowLine - 1) + band; }
constexpr int depthLine(int frontDot) { return 48 + frontDot; }

constexpr Direction directionOf(int line) {
  if (line > 48) return Direction::Depth;
  return (line - 1) % 24 < 12 ? Direction::Vertical : Direction::Horizontal;
}

// The two dots of a line, in the order the line table names them: a vertical
// from the top, a horizontal from the left, a depth line from the Front.
struct LineEnds {
  int from;
  int to;
};
constexpr LineEnds lineEnds(int line) {
  if (line > 48) return {line - 48, line - 48 + 16};
  const int layer = (line - 1) / 24;
  const int inLayer = (line - 1) % 24 + 1;
  if (inLayer <= 12) {
    const int top = 16 * layer + inLayer;
    return {top, top + 4};
  }
  const int rowLine = (inLayer - 13) / 3 + 1;
  const int band = (inLayer - 13) % 3 + 1;
  const int left = 16 * layer + 4 * (rowLine - 1) + band;
  return {left, left + 1};
}

// The line between two dots, 0 when no line joins them.
int lineBetween(int a, int b);

// ---------------------------------------------------------------- boxes

// `faceedges`: squares 1..9 in the Front layer, 10..18 the same squares of the
// Back layer (slots: left vertical, top horizontal, right vertical, bottom
// horizontal); 19..30 lying flat between the layers along a row line (Front
// horizontal, depth line at its left end, Back horizontal, depth line at its
// right end); 31..42 standing upright along a column line (Front vertical,
// depth line at its top end, Back vertical, depth line at its bottom end).
const rules::SlotTable& faceedges();
// `cubeedges`: cube q stands on Front square q: that square's four slots,
// the four of Back square q + 9, then the depth lines at its top-left,
// top-right, bottom-left and bottom-right corners.
const rules::SlotTable& cubeedges();

// ---------------------------------------------------------------- wrapping

using LineSet = std::bitset<kLines + 1>;

// The other lines of a line's wrap group, ascending: one for a line on one
// glued boundary, three for a corner depth line, none for the others.
const std::vector<int>& partners(int line);

// The lines whose second stroke shows only while wrapping is on: the rim of
// each layer and the four corner depth lines.  The rim depth lines between
// the corners wrap too, but their strokes always show.
const LineSet& wrapIndicators();

// ---------------------------------------------------------------- levels

inline constexpr int kLevels = 7;
// The design's level, which a window opened without a level request shows.
inline constexpr int kDesignLevel = 1;
inline constexpr int kTesseractalWall = 7;
// Only the Levels items 1..6 are ever checked or cleared.
inline constexpr int kCheckableLevelItems = 6;

struct Level {
  int number = 0;
  const char* item = "";  // the Levels item's caption
  LineSet hidden;
  bool hidesCorners = false;
  // The Levels item among 1..6 that the level checks; the Tesseractal wall
  // checks "&Plus", and item 7 is never checked.
  int checkedItem = 0;
  bool showsStubs = false;  // the sixteen lines that stub out from the rim

  // The number of lines the level leaves, and so the moves of a game on it.
  int lineCount() const { return kLines - static_cast<int>(hidden.count()); }
};

// Levels 1..7: The Wall, Snowflake, Plus, Shelfed, Darth V., Tic Toe and the
// Tesseractal wall.
const Level& level(int number);

}  // namespace game::wall
