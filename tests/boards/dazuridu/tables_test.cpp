// The 2D board's numbering, square table, twins, cell names, palette and
// click zones, checked against the geometry they encode.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "boards/dazuridu/tables.h"
#include "boards/dazuridu/layout.h"

using namespace game::dazuridu;

namespace {

// Pins the direction of each line as well as its place: horizontal lines run left to right and
// vertical ones top to bottom. The arguments of dotAt are column, then row, so the top of square 1
// goes from dotAt(0, 0) to dotAt(1, 0).
TEST(Board, EverySquareIsBoundedByTheFourLinesBetweenItsCornerDots) {
  for (int s = 1; s <= kSquares; ++s) {
    const int r = rowOfSquare(s), c = columnOfSquare(s);
    const auto top = lineEnds(kFaceEdges(kTop, s));
    const auto right = lineEnds(kFaceEdges(kRight, s));
    const auto bottom = lineEnds(kFaceEdges(kBottom, s));
    const auto left = lineEnds(kFaceEdges(kLeft, s));
    EXPECT_EQ(top.from, dotAt(c, r)) << s;
    EXPECT_EQ(top.to, dotAt(c + 1, r)) << s;
    EXPECT_EQ(right.from, dotAt(c + 1, r)) << s;
    EXPECT_EQ(right.to, dotAt(c + 1, r + 1)) << s;
    EXPECT_EQ(bottom.from, dotAt(c, r + 1)) << s;
    EXPECT_EQ(bottom.to, dotAt(c + 1, r + 1)) << s;
    EXPECT_EQ(left.from, dotAt(c, r)) << s;
    EXPECT_EQ(left.to, dotAt(c, r + 1)) << s;
  }
}

TEST(Board, SquareTableExamples) {
  const std::map<int, std::array<int, 4>> expected = {
      {1, {31, 6, 36, 1}}, {7, {37, 12, 42, 7}}, {13, {43, 18, 48, 13}}, {21, {51, 10, 56, 5}}, {25, {55, 30, 60, 25}}};
  // Slots run top, right, bottom, left and count from 1, hence the slot - 1 into the array. Square
  // 7, in row 1 and column 1, has 37 above, 12 to the right, 42 below and 7 to the left.
  for (const auto& [s, sides] : expected)
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(kFaceEdges(slot, s), sides[slot - 1]) << s << " slot " << slot;
}

// Tallies how often each line turns up as a side. The 25 squares have 100 sides: 20 border lines
// counted once and 40 inner lines counted twice.
TEST(Board, BorderLinesLieInOneSquareAndInnerLinesInTwo) {
  std::map<int, int> squaresOf;
  for (int s = 1; s <= kSquares; ++s)
    for (int slot = 1; slot <= 4; ++slot) ++squaresOf[kFaceEdges(slot, s)];
  // Must hold before the loop below, where operator[] would quietly add a zero entry for a line
  // that is absent.
  ASSERT_EQ(squaresOf.size(), 60u);
  for (int line = 1; line <= kLines; ++line) EXPECT_EQ(squaresOf[line], isBorder(line) ? 1 : 2) << line;
  EXPECT_EQ(lineEnds(1).from, dotAt(0, 0));
  EXPECT_EQ(lineEnds(30).to, dotAt(5, 5));
  EXPECT_EQ(lineEnds(31).from, dotAt(0, 0));
  EXPECT_EQ(lineEnds(60).to, dotAt(5, 5));
}

TEST(Board, TwinsAreTheSameSeamOnOppositeBorders) {
  std::set<int> withTwin;
  for (int line = 1; line <= kLines; ++line) {
    const int t = twin(line);
    // Having no twin is allowed only off the border, so this branch proves that every border line
    // has one.
    if (t == 0) {
      EXPECT_FALSE(isBorder(line)) << line;
      continue;
    }
    withTwin.insert(line);
    EXPECT_EQ(twin(t), line);
    const LinePlace a = placeOf(line), b = placeOf(t);
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.along, b.along) << line;                    // same row or column
    EXPECT_EQ(a.gridLine + b.gridLine, kSides) << line;   // opposite borders
  }
  EXPECT_EQ(withTwin.size(), 20u);
  EXPECT_EQ(twin(1), 26);
  EXPECT_EQ(twin(30), 5);
  EXPECT_EQ(twin(33), 58);
  EXPECT_EQ(twin(60), 35);
  EXPECT_EQ(twin(18), 0);
}

TEST(Cells, EachLineSeparatesTheTwoCellsOnEitherSide) {
  const std::map<int, std::pair<std::string, std::string>> expected = {
      {1, {"A-0", "A-1"}},   {4, {"D-0", "D-1"}},   {9, {"D-1", "D-2"}},   {13, {"C-2", "C-3"}},
      {26, {"A-5", "A-1"}},  {28, {"C-5", "C-1"}},  {33, {"-A-3", "A-3"}}, {40, {"A-5", "B-5"}},
      {47, {"C-2", "D-2"}},  {56, {"E-1", "F-1"}},  {60, {"E-5", "F-5"}},  {25, {"E-4", "E-5"}},
  };
  for (const auto& [line, names] : expected) {
    EXPECT_EQ(linecells(line).from, names.first) << line;
    EXPECT_EQ(linecells(line).to, names.second) << line;
  }
  // The groups of the naming table: columns by group of five vertical lines,
  // rows by group of five horizontal lines.
  for (int line = 1; line <= kLines; ++line) {
    const game::rules::LineNames n = linecells(line);
    const LinePlace p = placeOf(line);
    if (p.vertical) {
      EXPECT_EQ(n.from[0], 'A' + p.along) << line;
      EXPECT_EQ(n.from.substr(2), std::to_string(p.gridLine)) << line;
    } else {
      EXPECT_EQ(n.to, std::string(1, static_cast<char>('A' + p.gridLine)) + "-" + std::to_string(p.along + 1)) << line;
    }
  }
}

TEST(Palette, FiveColoursRepeatedOnTheHorizontalLines) {
  const std::map<plat::Colour, std::set<int>> table = {
      {0x0000C0C0, {1, 3, 5, 13, 18, 26, 28, 30}},
      {0x000040C0, {2, 14, 19, 21, 22, 23}},
      {0x00C0C000, {4, 7, 11, 16, 20, 24}},
      {0x00C000C0, {6, 15, 25, 27}},
      {0x0000C000, {8, 9, 10, 12, 17, 29}},
  };
  for (const auto& [colour, lines] : table)
    for (int line : lines) {
      EXPECT_EQ(designColour(line), colour) << line;
      EXPECT_EQ(designColour(line + 30), colour) << line + 30;
    }
  EXPECT_EQ(designColour(34), 0x00C0C000u);
  EXPECT_EQ(designColour(59), 0x0000C000u);
}

plat::Point middleOf(const plat::Segment& s) { return {(s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2}; }

// Tries every ordered pair of different lines, so an overlap that reaches a neighbour's middle
// fails whichever of the two zones is too large.
TEST(Zones, EveryZoneCoversTheMiddleOfItsOwnLineAndOfNoOtherLine) {
  // The zones reach over the dots at their ends, but a line's middle lies in
  // its own zone alone.
  for (int line = 1; line <= kLines; ++line) {
    const plat::Rect z = lineZone(line);
    EXPECT_TRUE(z.contains(middleOf(lineEnds(line)))) << line;
    for (int other = 1; other <= kLines; ++other) {
      if (other != line) {
        EXPECT_FALSE(z.contains(middleOf(lineEnds(other)))) << line << " over " << other;
      }
    }
  }
  EXPECT_EQ(lineZone(31), (plat::Rect{1080, 600, 1095, 255}));
  EXPECT_EQ(lineZone(60), (plat::Rect{1080 + 4 * 1320, 600 + 5 * 1440, 1095, 255}));
  EXPECT_EQ(lineZone(1), (plat::Rect{840, 720, 255, 1335}));
  EXPECT_EQ(lineZone(2), (plat::Rect{840, 720 + 1440 + 120, 255, 1335}));
  EXPECT_EQ(lineZone(30), (plat::Rect{840 + 5 * 1320, 720 + 4 * 1440 + 120, 255, 1335}));
}

// The comparisons are strict, so a marker may not even touch the lines around its square. Square
// 25 has its marker at 6600, 6960, four steps from that of square 1 in both directions.
TEST(Zones, SquareMarkersSitInsideTheirSquares) {
  for (int s = 1; s <= kSquares; ++s) {
    const plat::Rect m = squareMarker(s);
    const plat::Point corner = dotAt(columnOfSquare(s), rowOfSquare(s));
    EXPECT_GT(m.left, corner.x);
    EXPECT_GT(m.top, corner.y);
    EXPECT_LT(m.right(), corner.x + kSquareWidth);
    EXPECT_LT(m.bottom(), corner.y + kSquareHeight);
  }
  EXPECT_EQ(squareMarker(1), (plat::Rect{1320, 1200, 615, 495}));
  EXPECT_EQ(squareMarker(25), (plat::Rect{1320 + 4 * 1320, 1200 + 4 * 1440, 615, 495}));
}

}  // namespace
