#pragma once
// The 2D board: a 5 x 5 grid of squares drawn with 6 x 6 dots and 60 lines,
// and its torus level, Veziduzodo, whose opposite borders are one seam.
//
// Numbering, all from 1:
//   squares   s = 5r + c + 1        row r = 0..4 from the top (A..E),
//                                   column c = 0..4 from the left (1..5)
//   vertical  5c + r + 1   (1..30)  on column line c = 0..5, beside row r
//   horizontal 31 + 5k + c (31..60) on row line k = 0..5, along column c
// So 1..5 is the left border, 26..30 the right, 31..35 the top, 56..60 the
// bottom; on Veziduzodo line i and line i + 25 (i = 1..5, 31..35) are the two
// drawn copies of one seam, each the other's twin.
//
// Also here: the cell names of the lines (the moves list's names) and the
// lines' design colours.
#include <array>
#include <string>

#include "boards/rules/moves_list.h"
#include "platform/units.h"

namespace game::dazuridu {

inline constexpr int kLines = 60;
inline constexpr int kSquares = 25;
inline constexpr int kSides = 5;       // squares along a side
inline constexpr int kSlots = 4;       // sides of a square
inline constexpr int kVerticalLines = 30;

constexpr int rowOfSquare(int s) { return (s - 1) / kSides; }
constexpr int columnOfSquare(int s) { return (s - 1) % kSides; }

// The vertical line on column line c beside row r, and the horizontal line on
// row line k along column c.
constexpr int verticalLine(int columnLine, int row) { return kSides * columnLine + row + 1; }
constexpr int horizontalLine(int rowLine, int column) { return kVerticalLines + 1 + kSides * rowLine + column; }
constexpr bool isVertical(int line) { return line <= kVerticalLines; }

// Where a line lies: a vertical line's column line and row, or a horizontal
// line's row line and column.
struct LinePlace {
  bool vertical;
  int gridLine;  // column line (vertical) or row line (horizontal), 0..5
  int along;     // row (vertical) or column (horizontal), 0..4
};
constexpr LinePlace placeOf(int line) {
  if (isVertical(line)) return {true, (line - 1) / kSides, (line - 1) % kSides};
  const int h = line - kVerticalLines - 1;
  return {false, h / kSides, h % kSides};
}

constexpr bool isBorder(int line) {
  const LinePlace p = placeOf(line);
  return p.gridLine == 0 || p.gridLine == kSides;
}

// From a line of the left or top border to its copy on the right or bottom
// one, five grid lines on.
inline constexpr int kTwinShift = kSides * kSides;

// The other drawn copy of a border line on Veziduzodo; 0 for an inner line.
constexpr int twin(int line) {
  const LinePlace p = placeOf(line);
  if (p.gridLine == 0) return line + kTwinShift;
  if (p.gridLine == kSides) return line - kTwinShift;
  return 0;
}

// The four sides of each square by slot: 1 top, 2 right, 3 bottom, 4 left.
enum Slot { kTop = 1, kRight = 2, kBottom = 3, kLeft = 4 };

class FaceEdges {
 public:
  constexpr FaceEdges() {
    for (int s = 1; s <= kSquares; ++s) {
      const int r = rowOfSquare(s), c = columnOfSquare(s);
      lines_[s][kTop] = horizontalLine(r, c);
      lines_[s][kRight] = verticalLine(c + 1, r);
      lines_[s][kBottom] = horizontalLine(r + 1, c);
      lines_[s][kLeft] = verticalLine(c, r);
    }
  }
  // faceedges(slot, square), as the game indexes it.
  constexpr int operator()(int slot, int square) const { return lines_[square][slot]; }
  constexpr const std::array<int, kSlots + 1>& of(int square) const { return lines_[square]; }

 private:
  std::array<std::array<int, kSlots + 1>, kSquares + 1> lines_{};
};

inline constexpr FaceEdges kFaceEdges{};

// A line's names in the moves list: the two cells it separates.  A cell is
// row, dash, column ("C-3"); the cells beyond the board are column "0",
// row "-A" and row "F".  The right border names the first cell of its row as
// the cell beyond it ("A-5" to "A-1"), on both levels.
rules::LineNames linecells(int line);

// The Grid captions 0..9 as the "Grid" item shows them: the rows A..E down
// the left, then the columns 1..5 along the bottom.
inline constexpr int kGridCaptions = 2 * kSides;
std::string gridName(int caption);

// The design colour of line 1..60, in which it is drawn on a fresh board;
// line i + 30 has the colour of line i.
plat::Colour designColour(int line);

}  // namespace game::dazuridu
