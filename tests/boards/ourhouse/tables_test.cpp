// The house's tables checked against the drawing they encode: every cell is
// closed by its four lines, every line lies in the cells listed for it, every
// click zone lies over its line, and where zones overlap the higher number
// takes the click.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/profile.h"
#include "boards/ourhouse/tables.h"
#include "platform/hittest.h"
#include "support/game_harness.h"

namespace game::ourhouse {
namespace {

// ---------------------------------------------------------------- plane geometry

struct Vec {
  double x = 0, y = 0;
};
Vec at(plat::Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double length(Vec a) { return std::hypot(a.x, a.y); }

struct Seg {
  Vec a, b;
  Vec along(double t) const { return a + t * (b - a); }
};
Seg segOf(int line) { return {at(lineEnds(line).from), at(lineEnds(line).to)}; }

double distanceToSegment(Vec p, const Seg& s) {
  const Vec d = s.b - s.a;
  const double t = std::clamp(dot(p - s.a, d) / dot(d, d), 0.0, 1.0);
  return length(s.along(t) - p);
}

bool cross_(const Seg& s, const Seg& u) {
  const double d1 = cross(u.b - u.a, s.a - u.a), d2 = cross(u.b - u.a, s.b - u.a);
  const double d3 = cross(s.b - s.a, u.a - s.a), d4 = cross(s.b - s.a, u.b - s.a);
  return d1 * d2 <= 0 && d3 * d4 <= 0;
}

// How far apart two segments stay: 0 where they cross or touch.
double gap(const Seg& s, const Seg& u) {
  if (cross_(s, u)) return 0;
  return std::min({distanceToSegment(s.a, u), distanceToSegment(s.b, u), distanceToSegment(u.a, s), distanceToSegment(u.b, s)});
}

// Where the two lines through the segments meet.
Vec meeting(const Seg& s, const Seg& u) {
  const Vec d = s.b - s.a, e = u.b - u.a;
  return s.along(cross(u.a - s.a, e) / cross(d, e));
}

bool segmentMeetsRect(const Seg& s, const plat::Rect& r) {
  // Sampled at every twip of the segment's length: exact enough for zones
  // hundreds of twips across.
  const int steps = static_cast<int>(length(s.b - s.a)) + 1;
  for (int i = 0; i <= steps; ++i) {
    const Vec p = s.along(static_cast<double>(i) / steps);
    if (r.contains(static_cast<plat::Twips>(std::lround(p.x)), static_cast<plat::Twips>(std::lround(p.y)))) return true;
  }
  return false;
}

// Lines that end on another line stop up to four pixels short of it or run
// that far past it, as the house was drawn.
constexpr double kMeetTolerance = 5 * plat::kTwipsPerPixel;

// ---------------------------------------------------------------- cells

// The cell's lines in an order in which each meets the next and the last
// the first; empty when there is none.
std::vector<int> ringOf(int cell) {
  std::array<int, kSlots> order{};
  for (int slot = 1; slot <= kSlots; ++slot) order[static_cast<std::size_t>(slot - 1)] = cellLine(slot, cell);
  std::sort(order.begin(), order.end());
  do {
    bool closed = true;
    for (std::size_t k = 0; k < order.size(); ++k)
      closed = closed && gap(segOf(order[k]), segOf(order[(k + 1) % order.size()])) <= kMeetTolerance;
    if (closed) return {order.begin(), order.end()};
  } while (std::next_permutation(order.begin(), order.end()));
  return {};
}

TEST(Cells, EachIsAFourSidedFigureClosedByItsOwnLines) {
  for (int cell = 1; cell <= kCells; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const std::set<int> lines(cellLines()[static_cast<std::size_t>(cell - 1)].begin(),
                              cellLines()[static_cast<std::size_t>(cell - 1)].end());
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<int> ring = ringOf(cell);
    ASSERT_EQ(ring.size(), 4u) << "the lines do not close";

    // Its corners lie on both lines that meet there; the opposite sides stay
    // well apart; the corners make a convex figure of some size.
    std::array<Vec, 4> corners{};
    for (std::size_t k = 0; k < 4; ++k) {
      const Seg s = segOf(ring[k]), u = segOf(ring[(k + 1) % 4]);
      corners[k] = meeting(s, u);
      EXPECT_LE(distanceToSegment(corners[k], s), kMeetTolerance) << ring[k] << " and " << ring[(k + 1) % 4];
      EXPECT_LE(distanceToSegment(corners[k], u), kMeetTolerance) << ring[k] << " and " << ring[(k + 1) % 4];
    }
    EXPECT_GT(gap(segOf(ring[0]), segOf(ring[2])), 4 * kMeetTolerance);
    EXPECT_GT(gap(segOf(ring[1]), segOf(ring[3])), 4 * kMeetTolerance);
    double turn = 0, area = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const Vec p = corners[k], q = corners[(k + 1) % 4], r = corners[(k + 2) % 4];
      const double c = cross(q - p, r - q);
      EXPECT_TRUE(turn == 0 || (c > 0) == (turn > 0)) << "not convex at corner " << k;
      turn = c;
      area += cross(p, q) / 2;
    }
    EXPECT_GT(std::abs(area), 100.0 * 100.0);
  }
}

TEST(Cells, EachLineLiesInTheCellsTheHouseDrawsItIn) {
  // The cells of each line as the drawing shows them, typed apart from the
  // cell table; the profile's slot table, as the rules see it, must agree.
  const std::map<int, std::vector<int>> drawn = {
      {1, {1}},           {2, {1}},        {3, {1, 6}},          {4, {1, 2}},         {5, {2, 4}},     {6, {2}},
      {7, {2, 3}},        {8, {3}},        {9, {3}},             {10, {3}},           {11, {4, 5, 7}}, {12, {4, 5, 6, 9, 10}},
      {13, {5}},          {14, {6, 12, 13}}, {15, {6, 15, 17}},  {16, {12}},          {17, {12, 13}},  {18, {13}},
      {19, {7, 8}},       {20, {8, 9}},    {21, {10, 11}},       {22, {11}},          {23, {4, 7, 8, 9}}, {24, {5, 7, 8, 9}},
      {25, {10, 11}},     {26, {10, 11}},  {27, {14, 16}},       {28, {14, 15}},      {29, {16, 17}},  {30, {14, 15}},
      {31, {15, 17}},     {32, {16, 17}},  {33, {14, 16}},       {34, {12, 13}},
  };
  const rules::BoardProfile& p = ourHouseProfile();
  ASSERT_EQ(p.lines, kLines);
  ASSERT_EQ(p.squares.boxes(), kCells);
  ASSERT_EQ(p.squares.boxsize(), kSlots);
  for (int line = 1; line <= kLines; ++line) {
    std::vector<int> cells;
    for (auto [slot, cell] : p.squares.slotsOf(line)) {
      EXPECT_EQ(p.squares.line(slot, cell), line);
      EXPECT_EQ(cellLine(slot, cell), line);
      cells.push_back(cell);
    }
    EXPECT_EQ(cells, drawn.at(line)) << "line " << line;
  }
  // One claim can complete up to five cells: only the house's corner lies in five.
  EXPECT_EQ(p.squares.slotsOf(12).size(), 5u);
}

TEST(Cells, SlotOrderIsTheTablesOwn) {
  // The computer finishes a cell through its first free slot, so the order
  // within a cell is part of the game.
  const std::map<int, std::array<int, 4>> rows = {
      {4, {5, 11, 12, 23}}, {9, {20, 12, 23, 24}}, {12, {14, 17, 34, 16}}, {14, {28, 27, 30, 33}}, {17, {31, 32, 29, 15}}};
  for (const auto& [cell, lines] : rows)
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(cellLine(slot, cell), lines[static_cast<std::size_t>(slot - 1)]) << cell;
}

// ---------------------------------------------------------------- zones

TEST(Zones, ZonesStandForTheirLinesAndTheLongLinesHaveExtraOnes) {
  for (int zone = 1; zone <= kLines; ++zone) EXPECT_EQ(lineOfZone(zone), zone);
  const std::map<int, int> extra = {{35, 3}, {36, 23}, {37, 24}, {38, 25}, {39, 26}, {40, 28}, {41, 29}, {42, 14}, {43, 14}, {44, 14}};
  for (const auto& [zone, line] : extra) EXPECT_EQ(lineOfZone(zone), line) << zone;
}

TEST(Zones, EveryZoneLiesOverItsLine) {
  for (int zone = 1; zone <= kZones; ++zone)
    EXPECT_TRUE(segmentMeetsRect(segOf(lineOfZone(zone)), zoneRect(zone))) << "zone " << zone;
}

// ---------------------------------------------------------------- zones on the window

struct ZonesOnTheWindow : ::testing::Test {
  game::testing::GameHarness h;
  Form1c* f = nullptr;
  void SetUp() override { f = &h.open<Form1c>(Form1c::kName); }

  // The zone that takes a click at a point of the client area; 0 for none.
  int zoneAt(plat::Point p) const {
    const plat::Hit hit = plat::hitTest(*f, p);
    if (!hit.control || hit.control->name() != "Label1") return 0;
    return hit.control->index();
  }
};

TEST_F(ZonesOnTheWindow, WhereZonesOverlapTheHigherNumberTakesTheClick) {
  int overlaps = 0;
  for (int a = 1; a <= kZones; ++a)
    for (int b = a + 1; b <= kZones; ++b) {
      const plat::Rect ra = zoneRect(a), rb = zoneRect(b);
      const plat::Rect both{std::max(ra.left, rb.left), std::max(ra.top, rb.top),
                            std::min(ra.right(), rb.right()) - std::max(ra.left, rb.left),
                            std::min(ra.bottom(), rb.bottom()) - std::max(ra.top, rb.top)};
      if (both.width <= 0 || both.height <= 0) continue;
      ++overlaps;
      int top = b;
      for (int c = b + 1; c <= kZones; ++c)
        if (zoneRect(c).contains(both.centre())) top = c;
      EXPECT_EQ(zoneAt(both.centre()), top) << "zones " << a << " and " << b;
    }
  EXPECT_GT(overlaps, 0);
}

TEST_F(ZonesOnTheWindow, AClickAlongALineClaimsThatLine) {
  // At a quarter, half and three quarters of its length every line lies
  // under a zone of its own, on top of any other.
  for (int line = 1; line <= kLines; ++line)
    for (double t : {0.25, 0.5, 0.75}) {
      const Vec p = segOf(line).along(t);
      const int zone = zoneAt({static_cast<plat::Twips>(std::lround(p.x)), static_cast<plat::Twips>(std::lround(p.y))});
      ASSERT_NE(zone, 0) << "line " << line << " at " << t;
      EXPECT_EQ(lineOfZone(zone), line) << "line " << line << " at " << t << " lies under zone " << zone;
    }
}

}  // namespace
}  // namespace game::ourhouse
