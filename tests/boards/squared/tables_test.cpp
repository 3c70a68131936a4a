// The Squared board's constant tables checked against the lattice they
// describe: lines, squares, cubes, colours, codes, strokes and zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "boards/squared/tables.h"
#include "boards/squared/views_layout.h"
#include "boards/squared/layout.h"

using namespace game::squared;

namespace {

// linedots is indexed by the line number itself, from 1, while faceedges and cubeedges start at 0,
// so square or cube n sits at n - 1.
LatticePoint from(int line) { return latticePoint(linedots[static_cast<std::size_t>(line)].from); }
LatticePoint to(int line) { return latticePoint(linedots[static_cast<std::size_t>(line)].to); }

// The result is 1 only for dots one step apart along a single axis; a diagonal neighbour gives 2
// or 3.
int manhattan(LatticePoint a, LatticePoint b) {
  return std::abs(a.layer - b.layer) + std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

// Ends that coincide merge in the set, so the size tells how lines join: four lines closing a
// square have eight ends but four dots.
std::set<std::tuple<int, int, int>> dotsOf(const std::vector<int>& lines) {
  std::set<std::tuple<int, int, int>> dots;
  for (int l : lines)
    for (LatticePoint p : {from(l), to(l)}) dots.insert({p.layer, p.column, p.row});
  return dots;
}

// This counts slots rather than squares, so a line entered twice in one square would push the
// count past the expected number.
int squaresHolding(int line) {
  int n = 0;
  for (const auto& s : faceedges) n += static_cast<int>(std::count(s.begin(), s.end(), line));
  return n;
}
int cubesHolding(int line) {
  int n = 0;
  for (const auto& c : cubeedges) n += static_cast<int>(std::count(c.begin(), c.end(), line));
  return n;
}
// Returns cube numbers from 1 in rising order; cubecolours takes them as they are, cubeedges needs
// one less.
std::vector<int> cubesOf(int line) {
  std::vector<int> out;
  for (int c = 1; c <= kCubes; ++c)
    if (std::count(cubeedges[c - 1].begin(), cubeedges[c - 1].end(), line)) out.push_back(c);
  return out;
}
// The middle coordinate is 1 on each axis, so a corner has none, while {1, 1, 1} is the centre
// dot.
bool isCorner(LatticePoint p) { return p.layer != 1 && p.column != 1 && p.row != 1; }

TEST(BoardTables, EveryLineJoinsTwoNeighbouringDotsAndEveryPairOnce) {
  // The two names are put in order before insertion, so a line listed from the other end counts as
  // the same pair. A 3 by 3 by 3 lattice has 3 * 9 * 2 = 54 neighbouring pairs, so 54 distinct
  // ones cover it.
  std::set<std::pair<std::string, std::string>> seen;
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(manhattan(from(l), to(l)), 1) << l;
    const auto& d = linedots[static_cast<std::size_t>(l)];
    EXPECT_TRUE(seen.insert({std::min<std::string>(d.from, d.to), std::max<std::string>(d.from, d.to)}).second) << l;
  }
  // The numbering rule: rows 3, 2, 1 for 1-36, the verticals downwards after.
  for (int l = 1; l <= 36; ++l) EXPECT_EQ(from(l).row, 2 - (l - 1) / 12) << l;
  // The difference is signed, so a vertical listed from its lower dot fails although its length is
  // right.
  for (int l = 37; l <= 54; ++l) EXPECT_EQ(from(l).row - to(l).row, 1) << l;
}

TEST(BoardTables, EverySquareIsAUnitSquareGoingRoundInSlotOrder) {
  std::set<std::set<std::tuple<int, int, int>>> distinct;
  for (int s = 0; s < kSquares; ++s) {
    const auto& e = faceedges[static_cast<std::size_t>(s)];
    const auto dots = dotsOf({e.begin(), e.end()});
    EXPECT_EQ(dots.size(), 4u) << s + 1;
    distinct.insert(dots);
    // Neighbouring slots share a dot, opposite ones do not: the slots go round.
    for (int i = 0; i < 4; ++i) {
      // Two lines with a common end have three dots, two apart have four. The remainder wraps slot
      // 4 round to slot 1.
      EXPECT_EQ(dotsOf({e[i], e[(i + 1) % 4]}).size(), 3u) << s + 1;
      EXPECT_EQ(dotsOf({e[i], e[(i + 2) % 4]}).size(), 4u) << s + 1;
    }
  }
  // Three directions, three parallel planes in each and four squares in a plane make 36.
  EXPECT_EQ(distinct.size(), 36u);
}

TEST(BoardTables, EveryCubeIsAUnitCubeWithItsTopAndBottomSquares) {
  std::set<std::set<std::tuple<int, int, int>>> distinct;
  for (int c = 1; c <= kCubes; ++c) {
    const auto& e = cubeedges[static_cast<std::size_t>(c - 1)];
    EXPECT_EQ(std::set<int>(e.begin(), e.end()).size(), 12u) << c;
    const auto dots = dotsOf({e.begin(), e.end()});
    EXPECT_EQ(dots.size(), 8u) << c;
    distinct.insert(dots);
    for (int i = 0; i < 4; ++i) {
      // Cube c takes slots 1-4 from square c and slots 9-12 from square c + 4, in the same order.
      // Square 5 is thus the lower face of cube 1 and the upper face of cube 5, and renumbering
      // squares breaks the cubes too.
      EXPECT_EQ(e[i], faceedges[static_cast<std::size_t>(c - 1)][i]) << c;
      EXPECT_EQ(e[8 + i], faceedges[static_cast<std::size_t>(c + 3)][i]) << c;
      EXPECT_EQ(from(e[4 + i]).row - to(e[4 + i]).row, 1) << c;  // slots 5-8 are verticals
    }
    // Verticals front-left, rear-left, front-right, rear-right.
    EXPECT_LT(from(e[4]).layer, from(e[5]).layer);
    EXPECT_LT(from(e[4]).column, from(e[6]).column);
    EXPECT_LT(from(e[6]).layer, from(e[7]).layer);
  }
  EXPECT_EQ(distinct.size(), 8u);
}

TEST(BoardTables, EveryLineLiesInAsManyBoxesAsItsClassSays) {
  for (int l = 1; l <= kLines; ++l) {
    // No line is both corner and central, since one step from a corner changes a single
    // coordinate. The classes hold 24, 6 and 24 lines, which fills the tables exactly: 48 + 24 +
    // 72 = 144 square slots and 24 + 24 + 48 = 96 cube slots.
    const bool corner = isCorner(from(l)) || isCorner(to(l));
    const bool central = from(l) == LatticePoint{1, 1, 1} || to(l) == LatticePoint{1, 1, 1};
    const int squares = corner ? 2 : central ? 4 : 3;
    const int cubes = corner ? 1 : central ? 4 : 2;
    EXPECT_EQ(squaresHolding(l), squares) << l;
    EXPECT_EQ(cubesHolding(l), cubes) << l;
  }
  const std::vector<int> centralLines{15, 16, 20, 23, 41, 50};
  for (int l : centralLines) EXPECT_EQ(cubesHolding(l), 4) << l;
}

TEST(BoardTables, LineFortyOneSitsInTheSlotsTheBoardNames) {
  EXPECT_EQ(faceedges[16][1], 41);  // square 17, slot 2
  EXPECT_EQ(faceedges[28][1], 41);  // square 29, slot 2
  EXPECT_EQ(faceedges[17][3], 41);  // square 18, slot 4
  EXPECT_EQ(faceedges[29][3], 41);  // square 30, slot 4
  // The four upper cubes meet at this vertical, so it is the rear-right one of cube 1 and the
  // front-left one of cube 4.
  EXPECT_EQ(cubeedges[0][7], 41);   // cube 1, slot 8
  EXPECT_EQ(cubeedges[1][6], 41);
  EXPECT_EQ(cubeedges[2][5], 41);
  EXPECT_EQ(cubeedges[3][4], 41);  // cube 4, slot 5
}

TEST(BoardTables, AFreeLineWearsTheColourOfOneOfItsCubes) {
  for (int l = 1; l <= kLines; ++l) {
    const plat::Colour c = linedots[static_cast<std::size_t>(l)].free;
    if (l == 18 || l == 19) {
      EXPECT_EQ(c, 0x0000C000u);
      continue;
    }
    if (l == 39) {
      EXPECT_EQ(c, 0x0000C0C0u);
      continue;
    }
    bool own = false;
    for (int cube : cubesOf(l)) own = own || cubecolours[static_cast<std::size_t>(cube)] == c;
    EXPECT_TRUE(own) << l;
  }
}

TEST(BoardTables, MoveCodesAreTheDotNamesInLowerCaseAndAllDiffer) {
  std::set<std::string> codes;
  for (int l = 1; l <= kLines; ++l) {
    const std::string code = movecode(l);
    EXPECT_EQ(code.size(), 6u);
    EXPECT_TRUE(codes.insert(code).second) << code;
  }
  EXPECT_EQ(movecode(1), "fl3ml3");
  EXPECT_EQ(movecode(24), "fl2fc2");
  EXPECT_EQ(movecode(41), "mc3mc2");
  EXPECT_EQ(movecode(54), "br2br1");
}

TEST(MainView, SecondStrokesShowTheOtherCubesOfTheSharedLines) {
  std::map<int, std::vector<plat::Colour>> byLine;
  std::set<int> controls;
  for (const SecondStroke& s : mainViewStrokes) {
    byLine[s.line].push_back(s.colour);
    EXPECT_TRUE(controls.insert(s.control).second) << s.control;
    // The allowed numbers are 0 and 55 to 89, which is 36 values; with 36 distinct controls
    // required below, each is used exactly once.
    EXPECT_TRUE(s.control == 0 || (s.control >= 55 && s.control <= 89)) << s.control;
  }
  EXPECT_EQ(controls.size(), 36u);
  for (int l = 1; l <= kLines; ++l) {
    const auto cubes = cubesOf(l);
    // A line in four cubes gets two strokes, not three, so the total is 24 * 1 + 6 * 2 = 36.
    const std::size_t expected = cubes.size() == 1 ? 0 : cubes.size() == 2 ? 1 : 2;
    EXPECT_EQ(byLine[l].size(), expected) << l;
    // Each stroke wears the colour of a cube of the line other than the line's own.
    for (plat::Colour c : byLine[l]) {
      bool other = false;
      for (int cube : cubes) other = other || (cubecolours[static_cast<std::size_t>(cube)] == c && c != linedots[static_cast<std::size_t>(l)].free);
      EXPECT_TRUE(other) << l;
    }
  }
}

// Clamping t keeps the nearest point within the segment: from (130, 40) to the segment (0,
// 0)-(100, 0), t falls from 1.3 to 1 and the distance is 50. The ends must differ, or the division
// is by zero.
double distanceToSegment(plat::Point p, plat::Point a, plat::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(MainView, EveryZoneLiesOverItsLine) {
  int zonesPerLine[kLines + 1] = {};
  for (int z = 0; z < 90; ++z) {
    const ClickZone& zone = clickZones[static_cast<std::size_t>(z)];
    if (zone.line == 0) {
      EXPECT_TRUE(z == 51 || z == 72) << z;
      continue;
    }
    ++zonesPerLine[zone.line];
    const BoardLine& l = linedots[static_cast<std::size_t>(zone.line)];
    const plat::Point a = placeOf(mainViewDots, l.from), b = placeOf(mainViewDots, l.to);
    // The nearest point of the zone's box to the line is within the drawing's slack.
    double best = 1e9;
    const plat::Rect& r = zone.rect;
    // The box is sampled every 15 units, so the distance found is an upper estimate of the true
    // one.
    for (int y = r.top; y <= r.bottom(); y += 15)
      for (int x = r.left; x <= r.right(); x += 15) best = std::min(best, distanceToSegment({x, y}, a, b));
    EXPECT_LE(best, 90.0) << "zone " << z << " line " << zone.line;
  }
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_GE(zonesPerLine[l], 1) << l;
    EXPECT_LE(zonesPerLine[l], 3) << l;
  }
  // Sorted, a permutation of 0 to 89 equals its own indices; a repeated or missing zone shifts an
  // entry and fails.
  std::array<int, 90> sorted = zoneStacking;
  std::sort(sorted.begin(), sorted.end());
  for (int z = 0; z < 90; ++z) EXPECT_EQ(sorted[static_cast<std::size_t>(z)], z);
}

TEST(InverseView, TheMapSendsCornersInwardAndTheCentreOut) {
  std::map<int, int> marks;
  for (int l = 1; l <= kLines; ++l) {
    const auto& m = inverseMap[static_cast<std::size_t>(l)];
    const bool central = cubesOf(l).size() == 4;
    const bool corner = cubesOf(l).size() == 1;
    EXPECT_EQ(m.size(), central ? 4u : 1u) << l;
    // Several board lines may mark one inverse line, which is why the random play test keeps the
    // latest mark. The total is 6 * 4 + 48 * 1 = 72.
    for (int i : m) ++marks[i];
    if (corner) {
      EXPECT_EQ(cubesOf(inverseLines[static_cast<std::size_t>(m[0])].place).size(), 4u) << l;
    }
  }
  // The six central inverse-view lines take the 24 corner lines four by four.
  for (int l : {1, 5, 4, 12, 37, 2}) EXPECT_EQ(marks[l], 4) << l;
  std::set<int> places;
  for (int m = 1; m <= kLines; ++m) places.insert(inverseLines[static_cast<std::size_t>(m)].place);
  EXPECT_EQ(places.size(), 54u);
  // One entry for each line shared by cubes: 24 in two cubes and 6 in four.
  EXPECT_EQ(reverseViewStrokes.size(), 30u);
  EXPECT_EQ(inverseViewStrokes.size(), 30u);
}

TEST(ExtraViews, EachHoldsTheBoardLinesAndThenAStrokeForEveryOtherCubeOfALine) {
  for (const auto* strokes : {&reverseViewStrokes, &inverseViewStrokes}) {
    int n = kLines;
    // An entry can hold several colours, so strokes are summed by colour rather than by entry.
    for (const StrokesOf& s : *strokes) n += static_cast<int>(s.colours.size());
    EXPECT_EQ(n, kViewLines);
  }
}

}  // namespace
