// The wheel's numbering, cell table, twins, palette, dots, click zones and
// circles, checked against the geometry they encode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "boards/wheel/layout.h"
#include "boards/wheel/profile.h"
#include "boards/wheel/tables.h"
#include "platform/colours.h"

using namespace game::wheel;

namespace {

// ---------------------------------------------------------------- lines

TEST(Lines, EachGroupJoinsTheDotsItsRowNames) {
  // First line, last line, and the dots line b + s joins.
  struct Group {
    int first;
    // A radial runs outward along one spoke from the given circle to the one above it; the other
    // groups run round a single circle, so both their dots share its number.
    bool radial;
    int circle;  // the inner circle of a radial
  };
  // The first lines lie 13 apart because each group holds one line per spoke, and the seven groups
  // together make the 91 lines of the wheel.
  const Group groups[] = {{1, true, 0},  {14, false, 0}, {27, false, 1}, {40, true, 1},
                          {53, false, 2}, {66, true, 2},  {79, false, 3}};
  for (const Group& g : groups)
    for (int s = 1; s <= kSpokes; ++s) {
      const int line = g.first + s - 1;
      const LineDots d = dotsOf(line);
      const int s2 = s == 13 ? 1 : s + 1;
      EXPECT_EQ(d.from, (Dot{g.circle, s})) << line;
      EXPECT_EQ(d.to, (g.radial ? Dot{g.circle + 1, s} : Dot{g.circle, s2})) << line;
      // The way back from place to number must agree with the way out, so a renumbering has to
      // change both.
      EXPECT_EQ(g.radial ? radialLine(g.circle, s) : circleLine(g.circle, s), line);
    }
}

TEST(Lines, EveryTwoNeighbouringDotsAreJoinedByExactlyOneLine) {
  std::set<std::pair<int, int>> joined;
  // Spokes stay below 100, so circle and spoke can't run into each other: dot 7 of circle 2
  // becomes 207.
  auto key = [](Dot d) { return d.circle * 100 + d.spoke; };
  for (int line = 1; line <= kLines; ++line) {
    const LineDots d = dotsOf(line);
    const int a = key(d.from), b = key(d.to);
    // The smaller key goes first, so a line drawn from the other end still counts as the same pair
    // of dots.
    EXPECT_TRUE(joined.insert({std::min(a, b), std::max(a, b)}).second) << "line " << line << " repeats another";
  }
  // 13 radials between each two circles and 13 lines round each circle.
  EXPECT_EQ(joined.size(), 3u * 13 + 4u * 13);
}

// ---------------------------------------------------------------- cells

TEST(Cells, EveryCellIsClosedByItsFourLinesInSlotOrder) {
  for (int cell = 1; cell <= kCells; ++cell) {
    // Cells run ring by ring, 13 to a ring: cell 27 is spoke 1 of ring 2, which lies between
    // circles 2 and 3.
    const int r = ringOfCell(cell), s = spokeOfCell(cell), s2 = next(s);
    EXPECT_EQ(cellOf(r, s), cell);
    const LineDots own = dotsOf(kCellSides(kOwnRadial, cell));
    const LineDots nextOne = dotsOf(kCellSides(kNextRadial, cell));
    const LineDots inner = dotsOf(kCellSides(kInnerSide, cell));
    const LineDots outer = dotsOf(kCellSides(kOuterSide, cell));
    EXPECT_EQ(own.from, (Dot{r, s})) << cell;
    EXPECT_EQ(own.to, (Dot{r + 1, s})) << cell;
    EXPECT_EQ(nextOne.from, (Dot{r, s2})) << cell;
    EXPECT_EQ(nextOne.to, (Dot{r + 1, s2})) << cell;
    EXPECT_EQ(inner.from, (Dot{r, s})) << cell;
    EXPECT_EQ(inner.to, (Dot{r, s2})) << cell;
    EXPECT_EQ(outer.from, (Dot{r + 1, s})) << cell;
    EXPECT_EQ(outer.to, (Dot{r + 1, s2})) << cell;
  }
}

TEST(Cells, TheSidesTableRowByRow) {
  // The table as the cells' ranges give it, each slot a function of c.
  struct Row {
    int first, last;
    // Zero can mark an offset because lines are numbered from 1.
    int slot[4][2];  // {fixed line, or 0 and an offset from c}
  };
  const Row rows[] = {
      {1, 12, {{0, 0}, {0, 1}, {0, 13}, {0, 26}}},
      {13, 13, {{13, 0}, {1, 0}, {26, 0}, {39, 0}}},
      {14, 25, {{0, 26}, {0, 27}, {0, 13}, {0, 39}}},
      {26, 26, {{52, 0}, {40, 0}, {39, 0}, {65, 0}}},
      {27, 38, {{0, 39}, {0, 40}, {0, 26}, {0, 52}}},
      {39, 39, {{78, 0}, {66, 0}, {65, 0}, {91, 0}}},
  };
  int checked = 0;
  for (const Row& row : rows)
    for (int c = row.first; c <= row.last; ++c, ++checked)
      for (int slot = 1; slot <= kSlots; ++slot) {
        const auto& [fixed, offset] = row.slot[slot - 1];
        EXPECT_EQ(kCellSides(slot, c), fixed != 0 ? fixed : c + offset) << "cell " << c << " slot " << slot;
      }
  // The count shows that the ranges of the rows add up to the whole wheel, so a row that is
  // dropped or cut short doesn't pass unnoticed.
  EXPECT_EQ(checked, kCells);
  // The wrap at spoke 13.
  EXPECT_EQ(kCellSides(kNextRadial, 13), 1);
  EXPECT_EQ(kCellSides(kNextRadial, 26), 40);
  EXPECT_EQ(kCellSides(kNextRadial, 39), 66);
}

TEST(Cells, EdgeCircleLinesBoundOneCellAndEveryOtherLineTwo) {
  std::map<int, int> cellsOf;
  for (int cell = 1; cell <= kCells; ++cell)
    for (int slot = 1; slot <= kSlots; ++slot) ++cellsOf[kCellSides(slot, cell)];
  // The sums agree: 39 cells with 4 sides make 156, and so do 26 edge lines counted once and 65
  // others counted twice.
  ASSERT_EQ(cellsOf.size(), static_cast<std::size_t>(kLines));
  for (int line = 1; line <= kLines; ++line) {
    const bool edge = (line >= 14 && line <= 26) || (line >= 79 && line <= 91);
    EXPECT_EQ(cellsOf[line], edge ? 1 : 2) << line;
  }
}

TEST(Cells, TheProfileHoldsTheSameTableForTheSharedRules) {
  const game::rules::SlotTable& t = wheelProfile().squares;
  ASSERT_EQ(t.boxes(), kCells);
  ASSERT_EQ(t.boxsize(), kSlots);
  for (int cell = 1; cell <= kCells; ++cell)
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(t.line(slot, cell), kCellSides(slot, cell));
  EXPECT_EQ(wheelProfile().lines, kLines);
  // Line 46, a middle radial, lies in cells 19 and 20.
  EXPECT_EQ(t.slotsOf(46), (std::vector<std::pair<int, int>>{{2, 19}, {1, 20}}));
}

// ---------------------------------------------------------------- twins

TEST(Twins, TheInnermostAndOutermostCirclesAreOneCircle) {
  int twinned = 0;
  for (int line = 1; line <= kLines; ++line) {
    const int t = twin(line);
    const LinePlace p = placeOf(line);
    // The number alone doesn't make an edge: a radial of ring 0 also carries 0 here, so radials
    // are ruled out first.
    const bool edge = !p.radial && (p.ringOrCircle == 0 || p.ringOrCircle == 3);
    if (!edge) {
      EXPECT_EQ(t, 0) << line;
      // A line without a twin answers zero for line, slot and cell alike, which no real one uses.
      EXPECT_EQ(twinSlot(line), (SlotOfCell{0, 0})) << line;
      continue;
    }
    ++twinned;
    // Twins point at each other, so following the relation twice must lead back to the start.
    EXPECT_EQ(twin(t), line) << line;
    // The circles' first lines are 14 and 79, hence 65 between twins on the same spoke.
    EXPECT_EQ(std::abs(t - line), 65) << line;
    EXPECT_EQ(placeOf(t).spoke, p.spoke) << line;
    EXPECT_EQ(placeOf(t).ringOrCircle, 3 - p.ringOrCircle) << line;
    // The twin's slot holds the twin, in the one cell it bounds.
    const SlotOfCell at = twinSlot(line);
    EXPECT_EQ(kCellSides(at.slot, at.cell), t) << line;
  }
  // Thirteen lines on each of the two circles; without the count a loop that skipped every line
  // would pass.
  EXPECT_EQ(twinned, 26);
}

TEST(Twins, TheExamples) {
  EXPECT_EQ(twin(14), 79);
  EXPECT_EQ(twinSlot(14), (SlotOfCell{4, 27}));
  EXPECT_EQ(twin(91), 26);
  EXPECT_EQ(twinSlot(91), (SlotOfCell{3, 13}));
  EXPECT_EQ(twin(20), 85);
  EXPECT_EQ(twinSlot(20), (SlotOfCell{4, 33}));
  EXPECT_EQ(kCellSides(kInnerSide, 7), 20);
  EXPECT_EQ(twin(26), 91);
  EXPECT_EQ(twin(79), 14);
}

TEST(Twins, OneClaimWithItsTwinReachesAtMostTwoCells) {
  for (int line = 1; line <= kLines; ++line) {
    std::set<int> cells;
    for (int cell = 1; cell <= kCells; ++cell)
      for (int slot = 1; slot <= kSlots; ++slot) {
        const int side = kCellSides(slot, cell);
        if (side == line || (twin(line) != 0 && side == twin(line))) cells.insert(cell);
      }
    // An edge line brings its own cell and its twin's, any other line the two cells it divides, so
    // the number comes to two for both kinds.
    EXPECT_EQ(cells.size(), 2u) << line;
  }
}

// ---------------------------------------------------------------- palette

TEST(Palette, SixColoursByGroupAndSpoke) {
  using namespace plat::colours;
  const std::map<int, plat::Colour> samples = {
      {1, kDarkGreen}, {2, 0x000000C0}, {3, kOchre},      {4, 0x00800080}, {5, kRust},     {10, kTeal},
      {14, kTeal},     {26, kOchre},    {27, 0x00800080}, {39, 0x000000C0}, {40, kOchre},  {52, kDarkGreen},
      {53, kDarkGreen}, {65, 0x00800080}, {66, 0x000000C0}, {78, kOchre},   {79, 0x00800080}, {91, kTeal},
  };
  for (const auto& [line, colour] : samples) EXPECT_EQ(designColour(line), colour) << line;
  std::set<plat::Colour> used;
  for (int line = 1; line <= kLines; ++line) used.insert(designColour(line));
  // Comparing whole sets catches a seventh colour as well as one that has dropped out.
  EXPECT_EQ(used, (std::set<plat::Colour>{kDarkGreen, 0x000000C0, kOchre, 0x00800080, kTeal, kRust}));
  // Rust marks line 5 alone.
  for (int line = 1; line <= kLines; ++line)
    if (line != 5) {
      EXPECT_NE(designColour(line), kRust) << line;
    }
}

// ---------------------------------------------------------------- dots

double radius(plat::Point p) { return std::hypot(p.x - kWheelCentre.x, p.y - kWheelCentre.y); }
// Degrees clockwise from straight up, -180..180.
double bearing(plat::Point p) { return std::atan2(p.x - kWheelCentre.x, kWheelCentre.y - p.y) * 180 / std::numbers::pi; }

TEST(Dots, FourRoughCirclesOfThirteenSpokesClockwise) {
  const double meanRadius[] = {830, 1610, 2410, 3330};
  for (int c = 0; c < kCircles; ++c) {
    double sum = 0;
    for (int s = 1; s <= kSpokes; ++s) {
      const plat::Point p = dotAt({c, s});
      sum += radius(p);
      // Single dots may stray by 12 percent, about 400 on the outermost circle, while the mean of
      // the circle is held to within 10 below.
      EXPECT_NEAR(radius(p), meanRadius[c], 0.12 * meanRadius[c]) << c << "," << s;
      if (c > 0) {
        EXPECT_GT(radius(p), radius(dotAt({c - 1, s})) + 400) << c << "," << s;
      }
      // Each spoke a little under a thirteenth of a turn clockwise from the last.
      double step = bearing(dotAt({c, next(s)})) - bearing(p);
      // Bearings jump from 180 to -180 at the bottom of the wheel: a step from 170 to -162 reads
      // as -332 and becomes 28.
      if (step < 0) step += 360;
      EXPECT_GT(step, 20) << c << "," << s;
      EXPECT_LT(step, 36) << c << "," << s;
    }
    EXPECT_NEAR(sum / kSpokes, meanRadius[c], 10) << c;
    // Spoke 1 about ten degrees left of straight up.
    EXPECT_LT(bearing(dotAt({c, 1})), 0);
    // With the check above, this pins where the numbering starts; the steps alone would also pass
    // on a turned wheel.
    EXPECT_GT(bearing(dotAt({c, 1})), -20);
  }
  EXPECT_EQ(dotAt({0, 1}), (plat::Point{3840, 3720}));
  EXPECT_EQ(dotAt({3, 8}), (plat::Point{3960, 7740}));
  EXPECT_EQ(dotAt({2, 13}), (plat::Point{2520, 2520}));
}

// ---------------------------------------------------------------- zones and circles

plat::Point middleOf(const plat::Segment& s) { return {(s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2}; }
plat::Point centreOf(const plat::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

TEST(Zones, EveryZoneLiesOverTheMiddleOfItsOwnLineAndOfNoOtherLine) {
  for (int line = 1; line <= kLines; ++line) {
    const plat::Rect z = lineZone(line);
    EXPECT_TRUE(z.contains(middleOf(lineEnds(line)))) << line;
    for (int other = 1; other <= kLines; ++other)
      if (other != line) {
        // Only the middles are compared, so a click at the middle of a line meets one line zone,
        // though zones may still overlap elsewhere.
        EXPECT_FALSE(z.contains(middleOf(lineEnds(other)))) << line << " over " << other;
      }
  }
}

TEST(Zones, TallOverSteepLinesWideOverFlatOnesSmallOnTheInnermostCircle) {
  for (int line = 1; line <= kLines; ++line) {
    const plat::Segment s = lineEnds(line);
    const double dx = std::abs(s.to.x - s.from.x), dy = std::abs(s.to.y - s.from.y);
    const plat::Rect z = lineZone(line);
    // The innermost circle is taken first because its zones are held to a size, whatever the slope
    // of the line.
    if (line >= 14 && line <= 26) {
      EXPECT_LE(z.width, 320) << line;
      // Lines whose two extents are within a factor of 1.5 count as neither steep nor flat, and
      // their zone may have either shape.
      EXPECT_LE(z.height, 320) << line;
    } else if (dy > 1.5 * dx) {
      EXPECT_GT(z.height, z.width) << line;
    } else if (dx > 1.5 * dy) {
      EXPECT_GT(z.width, z.height) << line;
    }
  }
  EXPECT_EQ(lineZone(1), (plat::Rect{3720, 3120, 255, 615}));
  EXPECT_EQ(lineZone(24), (plat::Rect{3105, 4240, 199, 255}));
  EXPECT_EQ(lineZone(91), (plat::Rect{2040, 1080, 1335, 735}));
}

TEST(Circles, EachCircleSitsAtTheMiddleOfItsCellUnderItsZone) {
  for (int cell = 1; cell <= kCells; ++cell) {
    const int r = ringOfCell(cell), s = spokeOfCell(cell);
    const plat::Point corners[] = {dotAt({r, s}), dotAt({r, next(s)}), dotAt({r + 1, s}), dotAt({r + 1, next(s)})};
    double mx = 0, my = 0;
    for (const plat::Point& p : corners) {
      // Dividing by 4.0 keeps the fractions, so rounding doesn't eat into the allowance of 70.
      mx += p.x / 4.0;
      my += p.y / 4.0;
    }
    const plat::Rect circle = cellCircle(cell);
    const double cx = circle.left + circle.width / 2.0, cy = circle.top + circle.height / 2.0;
    EXPECT_LE(std::hypot(cx - mx, cy - my), 70) << cell;
    // One comparison covers both demands: the cell's own zone must hold the centre of the circle
    // and the other 38 must not.
    for (int other = 1; other <= kCells; ++other)
      EXPECT_EQ(circleZone(other).contains(centreOf(circle)), other == cell) << cell << " under zone " << other;
  }
  EXPECT_EQ(cellCircle(1), (plat::Rect{3915, 3120, 390, 360}));
  EXPECT_EQ(circleZone(20), (plat::Rect{4200, 6120, 495, 495}));
  EXPECT_EQ(cellCircle(39), (plat::Rect{2535, 1545, 615, 615}));
}

}  // namespace
