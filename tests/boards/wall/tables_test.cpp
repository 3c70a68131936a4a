// The Wall's tables, built by formula from the lattice, against the tables
// the board's description prints and against the lattice itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boards/wall/tables.h"
#include "support/line_sets.h"

namespace game::wall {
namespace {

using game::testing::range;

// ---------------------------------------------------------------- as printed

struct PrintedDot {
  // Numbers 1 to 16 run through the Front layer from row 4 down to row 1, four columns to a row,
  // and 17 to 32 do the same in Back, so dot d in Front faces dot d + 16: dot 6 faces dot 22.
  int dot;
  const char* name;
  // The dot's place within its own layer; the depth line to the other layer does not count. It
  // fixes how many neighbours the row must list.
  DotKind kind;
  std::vector<std::pair<int, int>> neighbours;  // neighbour, line
};
// Every dot with its name, its kind, and its neighbours with the line to each.
const std::vector<PrintedDot> kPrintedDots = {
      {1, "F-L-4", DotKind::Corner, {{2, 13}, {5, 1}, {17, 49}}},
      {2, "F-LC-4", DotKind::Edge, {{1, 13}, {3, 14}, {6, 2}, {18, 50}}},
      {3, "F-RC-4", DotKind::Edge, {{2, 14}, {4, 15}, {7, 3}, {19, 51}}},
      {4, "F-R-4", DotKind::Corner, {{3, 15}, {8, 4}, {20, 52}}},
      {5, "F-L-3", DotKind::Edge, {{1, 1}, {6, 16}, {9, 5}, {21, 53}}},
      {6, "F-LC-3", DotKind::Inner, {{2, 2}, {5, 16}, {7, 17}, {10, 6}, {22, 54}}},
      {7, "F-RC-3", DotKind::Inner, {{3, 3}, {6, 17}, {8, 18}, {11, 7}, {23, 55}}},
      {8, "F-R-3", DotKind::Edge, {{4, 4}, {7, 18}, {12, 8}, {24, 56}}},
      {9, "F-L-2", DotKind::Edge, {{5, 5}, {10, 19}, {13, 9}, {25, 57}}},
      {10, "F-LC-2", DotKind::Inner, {{6, 6}, {9, 19}, {11, 20}, {14, 10}, {26, 58}}},
      {11, "F-RC-2", DotKind::Inner, {{7, 7}, {10, 20}, {12, 21}, {15, 11}, {27, 59}}},
      {12, "F-R-2", DotKind::Edge, {{8, 8}, {11, 21}, {16, 12}, {28, 60}}},
      {13, "F-L-1", DotKind::Corner, {{9, 9}, {14, 22}, {29, 61}}},
      {14, "F-LC-1", DotKind::Edge, {{10, 10}, {13, 22}, {15, 23}, {30, 62}}},
      {15, "F-RC-1", DotKind::Edge, {{11, 11}, {14, 23}, {16, 24}, {31, 63}}},
      {16, "F-R-1", DotKind::Corner, {{12, 12}, {15, 24}, {32, 64}}},
      {17, "B-L-4", DotKind::Corner, {{1, 49}, {18, 37}, {21, 25}}},
      {18, "B-LC-4", DotKind::Edge, {{2, 50}, {17, 37}, {19, 38}, {22, 26}}},
      {19, "B-RC-4", DotKind::Edge, {{3, 51}, {18, 38}, {20, 39}, {23, 27}}},
      {20, "B-R-4", DotKind::Corner, {{4, 52}, {19, 39}, {24, 28}}},
      {21, "B-L-3", DotKind::Edge, {{5, 53}, {17, 25}, {22, 40}, {25, 29}}},
      {22, "B-LC-3", DotKind::Inner, {{6, 54}, {18, 26}, {21, 40}, {23, 41}, {26, 30}}},
      {23, "B-RC-3", DotKind::Inner, {{7, 55}, {19, 27}, {22, 41}, {24, 42}, {27, 31}}},
      {24, "B-R-3", DotKind::Edge, {{8, 56}, {20, 28}, {23, 42}, {28, 32}}},
      {25, "B-L-2", DotKind::Edge, {{9, 57}, {21, 29}, {26, 43}, {29, 33}}},
      {26, "B-LC-2", DotKind::Inner, {{10, 58}, {22, 30}, {25, 43}, {27, 44}, {30, 34}}},
      {27, "B-RC-2", DotKind::Inner, {{11, 59}, {23, 31}, {26, 44}, {28, 45}, {31, 35}}},
      {28, "B-R-2", DotKind::Edge, {{12, 60}, {24, 32}, {27, 45}, {32, 36}}},
      {29, "B-L-1", DotKind::Corner, {{13, 61}, {25, 33}, {30, 46}}},
      {30, "B-LC-1", DotKind::Edge, {{14, 62}, {26, 34}, {29, 46}, {31, 47}}},
      {31, "B-RC-1", DotKind::Edge, {{15, 63}, {27, 35}, {30, 47}, {32, 48}}},
      {32, "B-R-1", DotKind::Corner, {{16, 64}, {28, 36}, {31, 48}}},
};

// The two dots of each line, in the order the line table names them.
const std::vector<std::pair<std::string, std::string>> kPrintedLineDots = {
      {"F-L-4", "F-L-3"}, {"F-LC-4", "F-LC-3"}, {"F-RC-4", "F-RC-3"}, {"F-R-4", "F-R-3"},
      {"F-L-3", "F-L-2"}, {"F-LC-3", "F-LC-2"}, {"F-RC-3", "F-RC-2"}, {"F-R-3", "F-R-2"},
      {"F-L-2", "F-L-1"}, {"F-LC-2", "F-LC-1"}, {"F-RC-2", "F-RC-1"}, {"F-R-2", "F-R-1"},
      {"F-L-4", "F-LC-4"}, {"F-LC-4", "F-RC-4"}, {"F-RC-4", "F-R-4"}, {"F-L-3", "F-LC-3"},
      {"F-LC-3", "F-RC-3"}, {"F-RC-3", "F-R-3"}, {"F-L-2", "F-LC-2"}, {"F-LC-2", "F-RC-2"},
      {"F-RC-2", "F-R-2"}, {"F-L-1", "F-LC-1"}, {"F-LC-1", "F-RC-1"}, {"F-RC-1", "F-R-1"},
      {"B-L-4", "B-L-3"}, {"B-LC-4", "B-LC-3"}, {"B-RC-4", "B-RC-3"}, {"B-R-4", "B-R-3"},
      {"B-L-3", "B-L-2"}, {"B-LC-3", "B-LC-2"}, {"B-RC-3", "B-RC-2"}, {"B-R-3", "B-R-2"},
      {"B-L-2", "B-L-1"}, {"B-LC-2", "B-LC-1"}, {"B-RC-2", "B-RC-1"}, {"B-R-2", "B-R-1"},
      {"B-L-4", "B-LC-4"}, {"B-LC-4", "B-RC-4"}, {"B-RC-4", "B-R-4"}, {"B-L-3", "B-LC-3"},
      {"B-LC-3", "B-RC-3"}, {"B-RC-3", "B-R-3"}, {"B-L-2", "B-LC-2"}, {"B-LC-2", "B-RC-2"},
      {"B-RC-2", "B-R-2"}, {"B-L-1", "B-LC-1"}, {"B-LC-1", "B-RC-1"}, {"B-RC-1", "B-R-1"},
      {"F-L-4", "B-L-4"}, {"F-LC-4", "B-LC-4"}, {"F-RC-4", "B-RC-4"}, {"F-R-4", "B-R-4"},
      {"F-L-3", "B-L-3"}, {"F-LC-3", "B-LC-3"}, {"F-RC-3", "B-RC-3"}, {"F-R-3", "B-R-3"},
      {"F-L-2", "B-L-2"}, {"F-LC-2", "B-LC-2"}, {"F-RC-2", "B-RC-2"}, {"F-R-2", "B-R-2"},
      {"F-L-1", "B-L-1"}, {"F-LC-1", "B-LC-1"}, {"F-RC-1", "B-RC-1"}, {"F-R-1", "B-R-1"},
};

// `faceedges`, squares 1..42.
const std::vector<std::vector<int>> kPrintedSquares = {
      {1, 13, 2, 16}, {2, 14, 3, 17}, {3, 15, 4, 18},
      {5, 16, 6, 19}, {6, 17, 7, 20}, {7, 18, 8, 21},
      {9, 19, 10, 22}, {10, 20, 11, 23}, {11, 21, 12, 24},
      {25, 37, 26, 40}, {26, 38, 27, 41}, {27, 39, 28, 42},
      {29, 40, 30, 43}, {30, 41, 31, 44}, {31, 42, 32, 45},
      {33, 43, 34, 46}, {34, 44, 35, 47}, {35, 45, 36, 48},
      {13, 49, 37, 50}, {14, 50, 38, 51}, {15, 51, 39, 52},
      {16, 53, 40, 54}, {17, 54, 41, 55}, {18, 55, 42, 56},
      {19, 57, 43, 58}, {20, 58, 44, 59}, {21, 59, 45, 60},
      {22, 61, 46, 62}, {23, 62, 47, 63}, {24, 63, 48, 64},
      {1, 49, 25, 53}, {2, 50, 26, 54}, {3, 51, 27, 55},
      {4, 52, 28, 56}, {5, 53, 29, 57}, {6, 54, 30, 58},
      {7, 55, 31, 59}, {8, 56, 32, 60}, {9, 57, 33, 61},
      {10, 58, 34, 62}, {11, 59, 35, 63}, {12, 60, 36, 64},
};

// `cubeedges`, cubes 1..9.
const std::vector<std::vector<int>> kPrintedCubes = {
      {1, 13, 2, 16, 25, 37, 26, 40, 49, 50, 53, 54},
      {2, 14, 3, 17, 26, 38, 27, 41, 50, 51, 54, 55},
      {3, 15, 4, 18, 27, 39, 28, 42, 51, 52, 55, 56},
      {5, 16, 6, 19, 29, 40, 30, 43, 53, 54, 57, 58},
      {6, 17, 7, 20, 30, 41, 31, 44, 54, 55, 58, 59},
      {7, 18, 8, 21, 31, 42, 32, 45, 55, 56, 59, 60},
      {9, 19, 10, 22, 33, 43, 34, 46, 57, 58, 61, 62},
      {10, 20, 11, 23, 34, 44, 35, 47, 58, 59, 62, 63},
      {11, 21, 12, 24, 35, 45, 36, 48, 59, 60, 63, 64},
};

// The lines carrying the wrap indicator, and the wrap groups.
const std::vector<int> kPrintedIndicators = {1,  4,  5,  8,  9,  12, 13, 14, 15, 22, 23, 24, 25, 28,
                                             29, 32, 33, 36, 37, 38, 39, 46, 47, 48, 49, 52, 61, 64};
// The groups do not overlap, and each is in ascending order because partners() is compared with it
// in order. The corner depth lines form a group of four since both gluings apply to them: 49 goes
// with 52 across and with 61 down, and each of those leads on to 64.
const std::vector<std::vector<int>> kPrintedWrapGroups = {
    {1, 4},   {5, 8},   {9, 12},  {25, 28}, {29, 32}, {33, 36},          // left with right
    {13, 22}, {14, 23}, {15, 24}, {37, 46}, {38, 47}, {39, 48},          // top with bottom
    {50, 62}, {51, 63}, {53, 56}, {57, 60},                              // depth lines on the rim
    {49, 52, 61, 64},                                                    // the corner depth lines
};

// One level as the description gives it. The lists must be ascending, because the tests compare
// them in order with vectors collected by counting upwards.
struct PrintedLevel {
  int number;
  // The caption with its ampersand, compared as text, so moving the ampersand to another letter
  // also fails the test.
  const char* item;
  std::vector<int> hidden;
  bool hidesCorners;
  int lineCount;
  // Not always the level's own number: level 7 has 3, the same as Plus.
  int checkedItem;
  // The boxes the computer never tries to finish there: those holding a
  // hidden line.
  std::vector<int> squaresLeftOut;
  std::vector<int> cubesLeftOut;
};
// These are the lines that end at a corner dot of either layer: 8 corner dots with 2 lines each
// inside their layer, plus 4 depth lines shared between facing corners, 20 in all. With them gone
// no line reaches a corner dot, which fits hidesCorners being true wherever this list is used.
const std::vector<int> kPlus = {1, 4, 9, 12, 13, 15, 22, 24, 25, 28, 33, 36, 37, 39, 46, 48, 49, 52, 61, 64};
// The middle line of each side of the rim, in both layers: 5 and 8 on the left and right of Front,
// 14 and 23 at its top and bottom, and the same four plus 24 in Back. It shares no line with
// kPlus.
const std::vector<int> kSnowflake = {5, 8, 14, 23, 29, 32, 38, 47};
const std::vector<int> kPlusSquares = {1, 3, 7, 9, 10, 12, 16, 18, 19, 21, 28, 30, 31, 34, 39, 42};
const std::vector<int> kSnowflakeSquares = {2, 4, 6, 8, 11, 13, 15, 17, 20, 29, 35, 38};

// Merges two lists into one ascending list. Duplicates are kept, so the two must have nothing in
// common: a number present in both would appear twice and never match a list collected from the
// tables.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

// The calls to joined() run while the program starts, and objects in one source file are
// initialised in the order they are defined. The lists used here must therefore stay above this
// table, or they would still be empty when copied. The entries are in level order, so level n sits
// at index n - 1.
const std::vector<PrintedLevel> kPrintedLevels = {
    {1, "The &Wall", {}, false, 64, 1, {}, {}},
    {2, "S&nowflake", kSnowflake, false, 56, 2, kSnowflakeSquares, {2, 4, 6, 8}},
    {3, "&Plus", kPlus, true, 44, 3, kPlusSquares, {1, 3, 7, 9}},
    {4, "Shel&fed", {2, 3, 6, 7, 10, 11, 26, 27, 30, 31, 34, 35}, false, 52, 4,
     joined(range(1, 18), {32, 33, 36, 37, 40, 41}), range(1, 9)},
    {5, "&Darth V.", {13, 15, 22, 24, 37, 39, 46, 48}, false, 56, 5, {1, 3, 7, 9, 10, 12, 16, 18, 19, 21, 28, 30},
     {1, 3, 7, 9}},
    {6, "Tic To&e", joined(kPlus, kSnowflake), true, 36, 6, joined(kPlusSquares, kSnowflakeSquares),
     {1, 2, 3, 4, 6, 7, 8, 9}},
    {7, "Tesseractal wall", kPlus, true, 44, 3, kPlusSquares, {1, 3, 7, 9}},
};

// ---------------------------------------------------------------- helpers

std::vector<int> rowOf(const rules::SlotTable& t, int box) {
  // Boxes and slots both count from 1, while the returned vector counts from 0: slot 1 of the
  // table is element 0 of the row.
  std::vector<int> v;
  for (int s = 1; s <= t.boxsize(); ++s) v.push_back(t.line(s, box));
  return v;
}

// Turns a set of lines into an ascending list, so that it can be compared with a printed one and a
// failure shows the numbers. A line's number is its index in the set, so the scan starts at 1 and
// index 0 is not looked at.
std::vector<int> linesIn(const LineSet& s) {
  std::vector<int> v;
  for (int l = 1; l <= kLines; ++l)
    if (s.test(static_cast<std::size_t>(l))) v.push_back(l);
  return v;
}

// A dot as a point of the lattice: column, row, layer.
struct Point3 {
  int x, y, z;
  // Gives the ordering that std::map and std::set need for their keys, and the equality used when
  // whole sets of corners are compared.
  auto operator<=>(const Point3&) const = default;
};
// The layer becomes z as it is. latticeBoxes() counts z over 0 and 1, so the two agree only while
// the layers carry those numbers.
Point3 pointOf(int dot) {
  const DotPlace p = placeOfDot(dot);
  return {p.column, p.row, p.layer};
}

// The dots of a box's lines, each with the number of its lines it ends.
std::map<Point3, int> cornersOf(const rules::SlotTable& t, int box) {
  std::map<Point3, int> seen;
  for (int l : rowOf(t, box)) {
    ++seen[pointOf(lineEnds(l).from)];
    ++seen[pointOf(lineEnds(l).to)];
  }
  return seen;
}

// The unit boxes of the lattice: squares in each of the three planes, and
// cubes, as the sets of their corners.
std::set<std::set<Point3>> latticeBoxes(bool cubes) {
  // Built from coordinates alone, without the line tables, so that it can serve as an independent
  // check on them. Each box is produced once, from its corner with the lowest coordinates.
  std::set<std::set<Point3>> out;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y)
      for (int z = 0; z <= 1; ++z)
        for (int axes = 0; axes < 8; ++axes) {
          // The box spans one step along the axes whose bit is set.
          const int dx = axes & 1, dy = (axes >> 1) & 1, dz = (axes >> 2) & 1;
          // Two axes make a square and three a cube. Of the masks 0 to 7, squares use 3 (within a
          // layer), 5 and 6 (between the layers), and cubes use 7.
          if (dx + dy + dz != (cubes ? 3 : 2)) continue;
          // Drops boxes that would stick out of the lattice, such as one starting in the last
          // column and stepping along x. What remains is 18 squares within the layers, 24 between
          // them, and 9 cubes.
          if (x + dx > kSize || y + dy > kSize || z + dz > 1) continue;
          std::set<Point3> corners;
          // An axis the box does not span has a step of 0, so its loop runs once: a square
          // collects 2 x 2 corners and a cube 2 x 2 x 2.
          for (int i = 0; i <= dx; ++i)
            for (int j = 0; j <= dy; ++j)
              for (int k = 0; k <= dz; ++k) corners.insert({x + i, y + j, z + k});
          out.insert(corners);
        }
  return out;
}

// ---------------------------------------------------------------- dots and lines

TEST(WallTables, DotNamesKindsAndPlacesFollowTheNumbering) {
  ASSERT_EQ(kPrintedDots.size(), static_cast<std::size_t>(kDots));
  for (const PrintedDot& d : kPrintedDots) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(dotname(d.dot), d.name);
    EXPECT_EQ(kindOf(d.dot), d.kind);
    const DotPlace p = placeOfDot(d.dot);
    // Place and number must be inverses of each other. Dot 30 is Back, row 1, column 2, and 16 + 4
    // * (4 - 1) + 2 leads back to 30.
    EXPECT_EQ(dotAt(p.layer, p.row, p.column), d.dot);
  }
  // Fixed places, because the round trip above would also hold for a numbering that was
  // consistently different. They pin row 4 as the first row and the column as what changes
  // fastest.
  EXPECT_EQ(placeOfDot(1), (DotPlace{kFront, 4, 1}));
  EXPECT_EQ(placeOfDot(16), (DotPlace{kFront, 1, 4}));
  EXPECT_EQ(placeOfDot(30), (DotPlace{kBack, 1, 2}));
}

// The order of the two ends matters as well as the pair: other tests rely on `from` being the
// left, upper or Front end of a line.
TEST(WallTables, EveryLineJoinsTheDotsTheLineTableNames) {
  ASSERT_EQ(kPrintedLineDots.size(), static_cast<std::size_t>(kLines));
  for (int l = 1; l <= kLines; ++l) {
    const auto& [from, to] = kPrintedLineDots[static_cast<std::size_t>(l - 1)];
    EXPECT_EQ(dotname(lineEnds(l).from), from) << l;
    EXPECT_EQ(dotname(lineEnds(l).to), to) << l;
    // A unit step along exactly one axis of the lattice.
    const Point3 a = pointOf(lineEnds(l).from), b = pointOf(lineEnds(l).to);
    // A sum of 1 rules out a line from a dot to itself, which gives 0, and a diagonal, which gives
    // 2.
    EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z), 1) << l;
    const Direction expected = a.z != b.z ? Direction::Depth : a.x == b.x ? Direction::Vertical : Direction::Horizontal;
    EXPECT_EQ(directionOf(l), expected) << l;
  }
  EXPECT_EQ(dotname(lineEnds(49).from), "F-L-4");
  EXPECT_EQ(dotname(lineEnds(49).to), "B-L-4");
  EXPECT_EQ(dotname(lineEnds(24).from), "F-RC-1");
  EXPECT_EQ(dotname(lineEnds(24).to), "F-R-1");
}

// Checks lineBetween() for every ordered pair of dots: the listed neighbours must give their line
// from both sides, and all other pairs must give 0.
TEST(WallTables, NeighboursAreTheDotsOneLineAwayFromEitherEnd) {
  int pairs = 0;
  for (const PrintedDot& d : kPrintedDots) {
    // A corner has two neighbours in its layer, an edge dot three and an inner dot four; the
    // facing dot in the other layer adds one to each.
    const std::size_t expected = d.kind == DotKind::Corner ? 3 : d.kind == DotKind::Edge ? 4 : 5;
    EXPECT_EQ(d.neighbours.size(), expected) << d.name;
    for (const auto& [other, line] : d.neighbours) {
      EXPECT_EQ(lineBetween(d.dot, other), line) << d.name << " to " << other;
      EXPECT_EQ(lineBetween(other, d.dot), line) << d.name << " to " << other;
      ++pairs;
    }
    // The loop includes the dot itself, which is never listed as its own neighbour, so
    // lineBetween(d, d) must be 0 as well.
    for (int other = 1; other <= kDots; ++other) {
      const bool listed = std::any_of(d.neighbours.begin(), d.neighbours.end(), [&](auto& n) { return n.first == other; });
      if (!listed) {
        EXPECT_EQ(lineBetween(d.dot, other), 0) << d.name << " to " << other;
      }
    }
  }
  // 8 corners with 3 neighbours, 16 edge dots with 4 and 8 inner dots with 5 make 24 + 64 + 40 =
  // 128, twice the 64 lines.
  EXPECT_EQ(pairs, 2 * kLines);  // every line from both of its ends
}

// ---------------------------------------------------------------- squares and cubes

TEST(WallTables, SquaresAndCubesAreThePrintedTablesSlotForSlot) {
  // The sizes are asserted rather than expected, so the test stops here instead of reading boxes
  // or slots that the table does not have.
  ASSERT_EQ(faceedges().boxes(), kSquares);
  ASSERT_EQ(faceedges().boxsize(), 4);
  for (int q = 1; q <= kSquares; ++q) EXPECT_EQ(rowOf(faceedges(), q), kPrintedSquares[static_cast<std::size_t>(q - 1)]) << "square " << q;
  ASSERT_EQ(cubeedges().boxes(), kCubes);
  ASSERT_EQ(cubeedges().boxsize(), 12);
  for (int c = 1; c <= kCubes; ++c) EXPECT_EQ(rowOf(cubeedges(), c), kPrintedCubes[static_cast<std::size_t>(c - 1)]) << "cube " << c;
}

// Checks the shape of the boxes apart from the printed lists, so a slip copied into both the
// formula and the printed table would still show up.
TEST(WallTables, EverySquareAndCubeIsAUnitBoxOfTheLatticeAndEachOneIsThere) {
  for (bool cubes : {false, true}) {
    const rules::SlotTable& t = cubes ? cubeedges() : faceedges();
    const int lines = cubes ? 12 : 4, corners = cubes ? 8 : 4, linesAtCorner = cubes ? 3 : 2;
    std::set<std::set<Point3>> found;
    for (int box = 1; box <= t.boxes(); ++box) {
      SCOPED_TRACE((cubes ? "cube " : "square ") + std::to_string(box));
      const std::vector<int> row = rowOf(t, box);
      // The set drops repeats, so a box that names one line twice comes out too small.
      EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), static_cast<std::size_t>(lines));
      const std::map<Point3, int> seen = cornersOf(t, box);
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(corners));
      std::set<Point3> set;
      for (const auto& [p, n] : seen) {
        EXPECT_EQ(n, linesAtCorner);
        set.insert(p);
      }
      found.insert(set);
    }
    // Equality works both ways: no box in the table is foreign to the lattice, and none of the
    // lattice is missing. A box listed twice is caught too, since it merges into one entry of the
    // set and leaves `found` a box short.
    EXPECT_EQ(found, latticeBoxes(cubes));
  }
}

TEST(WallTables, SlotsGoRoundTheirSquareInTheirOrder) {
  // Layer squares: left, top, right, bottom.  Between the layers: the Front
  // line, the depth line at its first end, the Back line, the depth line at
  // its other end.
  for (int q = 1; q <= kSquares; ++q) {
    SCOPED_TRACE("square " + std::to_string(q));
    const std::vector<int> s = rowOf(faceedges(), q);
    // Squares 1 to 9 lie in Front and 10 to 18 in Back; from 19 on they span the two layers.
    if (q <= 18) {
      EXPECT_EQ(directionOf(s[0]), Direction::Vertical);
      EXPECT_EQ(directionOf(s[1]), Direction::Horizontal);
      EXPECT_LT(pointOf(lineEnds(s[0]).from).x, pointOf(lineEnds(s[2]).from).x);
      // Rows count upwards from the bottom, so the top line has the greater y.
      EXPECT_GT(pointOf(lineEnds(s[1]).from).y, pointOf(lineEnds(s[3]).from).y);
    } else {
      EXPECT_EQ(placeOfDot(lineEnds(s[0]).from).layer, kFront);
      EXPECT_EQ(placeOfDot(lineEnds(s[2]).from).layer, kBack);
      EXPECT_EQ(lineEnds(s[1]).from, lineEnds(s[0]).from);
      EXPECT_EQ(lineEnds(s[3]).from, lineEnds(s[0]).to);
    }
  }
}

TEST(WallTables, EachLineLiesInTwoToFourSquaresAndOneToFourCubes) {
  for (int l = 1; l <= kLines; ++l) {
    const std::size_t squares = faceedges().slotsOf(l).size(), cubes = cubeedges().slotsOf(l).size();
    EXPECT_GE(squares, 2u) << l;
    EXPECT_LE(squares, 4u) << l;
    EXPECT_GE(cubes, 1u) << l;
    EXPECT_LE(cubes, 4u) << l;
  }
  using Slots = std::vector<std::pair<int, int>>;  // slot, box
  EXPECT_EQ(faceedges().slotsOf(1), (Slots{{1, 1}, {1, 31}}));
  EXPECT_EQ(cubeedges().slotsOf(1), (Slots{{1, 1}}));
  EXPECT_EQ(faceedges().slotsOf(13), (Slots{{2, 1}, {1, 19}}));
  EXPECT_EQ(faceedges().slotsOf(54), (Slots{{4, 22}, {2, 23}, {4, 32}, {2, 36}}));
  EXPECT_EQ(cubeedges().slotsOf(54), (Slots{{12, 1}, {11, 2}, {10, 4}, {9, 5}}));
}

// ---------------------------------------------------------------- wrapping

TEST(WallTables, WrapGroupsAreTheLinesGluedAcrossOppositeBoundaries) {
  std::set<int> grouped;
  for (const std::vector<int>& group : kPrintedWrapGroups)
    for (int l : group) {
      std::vector<int> others;
      for (int o : group)
        if (o != l) others.push_back(o);
      // A line is not its own partner, and the partners come in ascending order: those of 52 are
      // 49, 61 and 64.
      EXPECT_EQ(partners(l), others) << l;
      grouped.insert(l);
    }
  // 16 pairs and one group of four make 36. A line printed in two groups would lower the count.
  EXPECT_EQ(grouped.size(), 36u);
  for (int l = 1; l <= kLines; ++l)
    if (!grouped.count(l)) {
      EXPECT_TRUE(partners(l).empty()) << l;
    }
}

// 12 rim lines in each layer and the 4 corner depth lines give the 28 indicators.
TEST(WallTables, TheIndicatorsAreTheLayersRimsAndTheCornerDepthLines) {
  EXPECT_EQ(linesIn(wrapIndicators()), kPrintedIndicators);
  // The rim depth lines between the corners wrap, but show no indicator.
  for (int l : {50, 51, 53, 56, 57, 60, 62, 63}) {
    EXPECT_FALSE(wrapIndicators().test(static_cast<std::size_t>(l))) << l;
    // Each of these lies on one side of the rim only, so it is glued in one direction and has a
    // single partner, as 50 has 62.
    EXPECT_EQ(partners(l).size(), 1u) << l;
  }
}

// ---------------------------------------------------------------- levels

TEST(WallTables, EachLevelHidesItsLinesAndCornersAndLeavesItsLineCount) {
  for (const PrintedLevel& p : kPrintedLevels) {
    SCOPED_TRACE(p.item);
    const Level& lv = level(p.number);
    EXPECT_EQ(lv.number, p.number);
    EXPECT_STREQ(lv.item, p.item);
    EXPECT_EQ(linesIn(lv.hidden), p.hidden);
    EXPECT_EQ(lv.hidesCorners, p.hidesCorners);
    // The 64 lines less the hidden ones: Plus hides 20 and keeps 44, Tic Toe hides 28 and keeps
    // 36.
    EXPECT_EQ(lv.lineCount(), p.lineCount);
    EXPECT_EQ(lv.checkedItem, p.checkedItem);
    // Of the values checked here, only this flag, the number and the caption tell level 7 from
    // Plus.
    EXPECT_EQ(lv.showsStubs, p.number == kTesseractalWall);
  }
}

TEST(WallTables, TheBoxesALevelLeavesOutAreThoseHoldingAHiddenLine) {
  for (const PrintedLevel& p : kPrintedLevels) {
    SCOPED_TRACE(p.item);
    const Level& lv = level(p.number);
    for (bool cubes : {false, true}) {
      const rules::SlotTable& t = cubes ? cubeedges() : faceedges();
      std::vector<int> out;
      for (int box = 1; box <= t.boxes(); ++box) {
        const std::vector<int> row = rowOf(t, box);
        if (std::any_of(row.begin(), row.end(), [&](int l) { return lv.hidden.test(static_cast<std::size_t>(l)); }))
          out.push_back(box);
      }
      EXPECT_EQ(out, cubes ? p.cubesLeftOut : p.squaresLeftOut) << (cubes ? "cubes" : "squares");
    }
  }
  // Plus leaves 26 squares and 5 cubes to win; Shelfed 18 squares and no cube.
  EXPECT_EQ(kSquares - static_cast<int>(kPlusSquares.size()), 26);
  // Index 3 is level 4, Shelfed: 42 squares less the 24 left out.
  EXPECT_EQ(kSquares - static_cast<int>(kPrintedLevels[3].squaresLeftOut.size()), 18);
}

// With wrapping on, a line and its partners always have the same owner, and a hidden line is never
// claimed. Both can hold only if a group is hidden or shown as a whole, so a change to a level's
// hidden lines must take in the partners: Plus hides 13 together with 22.
TEST(WallTables, EveryLevelHidesWholeWrapGroups) {
  for (int n = 1; n <= kLevels; ++n)
    for (int l = 1; l <= kLines; ++l)
      for (int p : partners(l))
        EXPECT_EQ(level(n).hidden.test(static_cast<std::size_t>(l)), level(n).hidden.test(static_cast<std::size_t>(p)))
            << "level " << n << " line " << l << " partner " << p;
}

// Describes level 6 by geometry instead of by list: 12 inner lines in each layer and 12 depth
// lines away from the corners make its 36 lines.
TEST(WallTables, TicToeLeavesTheInnerLinesOfBothLayersAndTheDepthLinesOffTheCorners) {
  for (int l = 1; l <= kLines; ++l) {
    const DotPlace a = placeOfDot(lineEnds(l).from), b = placeOfDot(lineEnds(l).to);
    const bool innerOfLayer = directionOf(l) != Direction::Depth &&
                              !((a.column == b.column && onRim(a.column)) || (a.row == b.row && onRim(a.row)));
    // Testing one end is enough, since a depth line joins the same place in both layers.
    const bool depthOffCorner = directionOf(l) == Direction::Depth && !isCorner(lineEnds(l).from);
    EXPECT_EQ(!level(6).hidden.test(static_cast<std::size_t>(l)), innerOfLayer || depthOffCorner) << l;
  }
}

}  // namespace
}  // namespace game::wall
