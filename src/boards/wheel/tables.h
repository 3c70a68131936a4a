#pragma once
// The wheel of "Beyond Veziduzodo": 52 dots on four circles of 13, joined by
// 91 lines into 39 four-sided cells in three rings of 13, and its torus
// level, Veziduzodo, on which the innermost and the outermost circle are one.
//
// Numbering, all from 1:
//   dot (c, s)   circle c = 0..3 from the inside out, spoke s = 1..13
//                clockwise, spoke 1 a little left of straight up
//   lines        seven groups of 13 in the order below; line base + s
//                belongs to spoke s
//       1..13  inner radials        (0, s) to (1, s)
//      14..26  innermost circle     (0, s) to (0, next s)
//      27..39  inner/middle circle  (1, s) to (1, next s)
//      40..52  middle radials       (1, s) to (2, s)
//      53..65  middle/outer circle  (2, s) to (2, next s)
//      66..78  outer radials        (2, s) to (3, s)
//      79..91  outermost circle     (3, s) to (3, next s)
//   cells        cell 13r + s, ring r = 0..2 from the inside out, between
//                spokes s and next s and circles r and r + 1
// On Veziduzodo line j of 14..26 and line j + 65 are the two drawn copies of
// one line, each the other's twin.
#include <array>

#include "platform/units.h"

namespace game::wheel {

inline constexpr int kSpokes = 13;
inline constexpr int kCircles = 4;
inline constexpr int kRings = 3;
inline constexpr int kLines = 91;
inline constexpr int kLineGroups = kLines / kSpokes;  // 7 groups of 13
inline constexpr int kCells = kRings * kSpokes;  // 39
inline constexpr int kSlots = 4;                 // sides of a cell
inline constexpr int kTwinShift = 65;            // from the innermost circle to the outermost

// The spoke after s, 1 after 13.
constexpr int next(int spoke) { return spoke == kSpokes ? 1 : spoke + 1; }

// ---------------------------------------------------------------- lines

// The radial of ring r on spoke s, joining circle r to circle r + 1.
constexpr int radialLine(int ring, int spoke) {
  constexpr int kBase[kRings] = {0, 39, 65};
  return kBase[ring] + spoke;
}
// The line of circle c from spoke s to the next spoke.
constexpr int circleLine(int circle, int spoke) {
  constexpr int kBase[kCircles] = {13, 26, 52, 78};
  return kBase[circle] + spoke;
}

struct Dot {
  int circle;
  int spoke;
  friend constexpr bool operator==(Dot, Dot) = default;
};

// Where a line lies: a radial of a ring, or the line of a circle, on its spoke.
struct LinePlace {
  bool radial;
  int ringOrCircle;  // the ring of a radial, the circle of a circle line
  int spoke;
};
constexpr LinePlace placeOf(int line) {
  // The groups in numbering order: radial of ring 0, circle 0, circle 1,
  // radial of ring 1, circle 2, radial of ring 2, circle 3.
  constexpr LinePlace kGroups[kLineGroups] = {{true, 0, 0},  {false, 0, 0}, {false, 1, 0}, {true, 1, 0},
                                              {false, 2, 0}, {true, 2, 0},  {false, 3, 0}};
  LinePlace p = kGroups[(line - 1) / kSpokes];
  p.spoke = (line - 1) % kSpokes + 1;
  return p;
}

// The two dots a line joins: a radial from the inner circle outwards, a
// circle line from its spoke clockwise to the next.
struct LineDots {
  Dot from;
  Dot to;
};
constexpr LineDots dotsOf(int line) {
  const LinePlace p = placeOf(line);
  if (p.radial) return {{p.ringOrCircle, p.spoke}, {p.ringOrCircle + 1, p.spoke}};
  return {{p.ringOrCircle, p.spoke}, {p.ringOrCircle, next(p.spoke)}};
}

// The other drawn copy of a line of the innermost or outermost circle on
// Veziduzodo; 0 for every other line.
constexpr int twin(int line) {
  if (line >= circleLine(0, 1) && line <= circleLine(0, kSpokes)) return line + kTwinShift;
  if (line >= circleLine(3, 1) && line <= circleLine(3, kSpokes)) return line - kTwinShift;
  return 0;
}

// ---------------------------------------------------------------- cells

constexpr int cellOf(int ring, int spoke) { return kSpokes * ring + spoke; }
constexpr int ringOfCell(int cell) { return (cell - 1) / kSpokes; }
constexpr int spokeOfCell(int cell) { return (cell - 1) % kSpokes + 1; }

// The four sides of a cell by slot: 1 the radial on its own spoke, 2 the
// radial on the next spoke, 3 its line on the inner circle, 4 its line on the
// outer one.  The computer finishes a cell by its first free slot.
enum Slot { kOwnRadial = 1, kNextRadial = 2, kInnerSide = 3, kOuterSide = 4 };

constexpr int sideOf(int slot, int cell) {
  const int r = ringOfCell(cell), s = spokeOfCell(cell);
  switch (slot) {
    case kOwnRadial: return radialLine(r, s);
    case kNextRadial: return radialLine(r, next(s));
    case kInnerSide: return circleLine(r, s);
    default: return circleLine(r + 1, s);
  }
}

// `faceedges`: the sides of every cell, built once (`start`).
class CellSides {
 public:
  constexpr CellSides() {
    for (int c = 1; c <= kCells; ++c)
      for (int slot = 1; slot <= kSlots; ++slot) lines_[c][slot] = sideOf(slot, c);
  }
  // faceedges(slot, cell), as the game indexes it.
  constexpr int operator()(int slot, int cell) const { return lines_[cell][slot]; }
  constexpr const std::array<int, kSlots + 1>& of(int cell) const { return lines_[cell]; }

 private:
  std::array<std::array<int, kSlots + 1>, kCells + 1> lines_{};
};

inline constexpr CellSides kCellSides{};

// Where the twin of a line of an edge circle is a side: slot 4 of the outer
// cell on its spoke for a line of the innermost circle, slot 3 of the inner
// cell for a line of the outermost; {0, 0} for a line without a twin.
struct SlotOfCell {
  int slot;
  int cell;
  friend constexpr bool operator==(SlotOfCell, SlotOfCell) = default;
};
constexpr SlotOfCell twinSlot(int line) {
  const int t = twin(line);
  if (t == 0) return {0, 0};
  const int s = placeOf(t).spoke;
  return t > line ? SlotOfCell{kOuterSide, cellOf(kRings - 1, s)} : SlotOfCell{kInnerSide, cellOf(0, s)};
}

// ---------------------------------------------------------------- colours

// The colour a line is drawn in on a fresh board.
plat::Colour designColour(int line);

}  // namespace game::wheel
