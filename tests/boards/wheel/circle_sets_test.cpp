// The lines one smash of each circle game paints, for every cell on both
// levels, against the tables by range of cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "boards/wheel/circle_sets.h"
#include "boards/wheel/tables.h"
#include "support/line_sets.h"

using namespace game::wheel;
using game::testing::join;
using game::testing::range;

namespace {

// A row of a table: the cells it covers and, for cell k, the lines it paints
// on Dazuridu and those Veziduzodo adds.
struct Row {
  // Both ends belong to the row.
  int first, last;
  std::function<std::vector<int>(int)> dazuridu;
  std::function<std::vector<int>(int)> addedOnVeziduzodo;
};

// Rows list their lines side by side as the rules give them; join brings them to the sorted form
// the set functions return. Dazuridu is checked without the added lines, so a twin painted on the
// plain wheel fails too.
void expectTable(std::vector<int> (*set)(int, Level), const std::vector<Row>& rows) {
  std::set<int> covered;
  for (const Row& row : rows)
    for (int k = row.first; k <= row.last; ++k) {
      covered.insert(k);
      EXPECT_EQ(set(k, Level::Dazuridu), join({row.dazuridu(k)})) << "cell " << k << " on Dazuridu";
      EXPECT_EQ(set(k, Level::Veziduzodo), join({row.dazuridu(k), row.addedOnVeziduzodo(k)})) << "cell " << k << " on Veziduzodo";
    }
  // Catches a gap between the rows. Being a set, it counts a cell once even if two rows overlap.
  EXPECT_EQ(covered.size(), static_cast<std::size_t>(kCells));
}

std::vector<int> none(int) { return {}; }

TEST(CircleSets, SmashPaintsTheFourSidesAndOnTheTorusTheTwinOfAnEdgeSide) {
  expectTable(smashSet, {
                            {1, 12, [](int k) { return std::vector{k, k + 1, k + 13, k + 26}; }, [](int k) { return std::vector{k + 78}; }},
                            {13, 13, [](int) { return std::vector{13, 1, 26, 39}; }, [](int) { return std::vector{91}; }},
                            {14, 25, [](int k) { return std::vector{k + 26, k + 27, k + 13, k + 39}; }, none},
                            {26, 26, [](int) { return std::vector{52, 40, 39, 65}; }, none},
                            {27, 38, [](int k) { return std::vector{k + 39, k + 40, k + 26, k + 52}; }, [](int k) { return std::vector{k - 13}; }},
                            {39, 39, [](int) { return std::vector{78, 66, 65, 91}; }, [](int) { return std::vector{26}; }},
                        });
}

// The first and last cell of each ring need their own rows, as their neighbours wrap round. For
// cell 1 the formula k + 12 would give 13, a radial, where the circle line before 14 is 26. On
// Veziduzodo cell 5 adds its twin 83 and the radials 70 and 71 across the seam, but cell 13 adds
// only 91, and cells 27 to 39 add two radials and no twin.
TEST(CircleSets, SuperSmashPaintsTheLinesAtTheCornersAndOnTheTorusOnlyPartOfTheSeam) {
  expectTable(superSmashSet,
              {
                  {1, 1, [](int) { return std::vector{1, 2, 14, 27, 40, 41, 26, 39, 15, 28}; },
                   [](int k) { return std::vector{k + 78, k + 65, k + 66}; }},
                  {2, 12,
                   [](int k) { return std::vector{k, k + 1, k + 13, k + 26, k + 39, k + 40, k + 12, k + 14, k + 25, k + 27}; },
                   [](int k) { return std::vector{k + 78, k + 65, k + 66}; }},
                  {13, 13, [](int) { return std::vector{13, 1, 26, 39, 40, 52, 14, 27, 25, 38}; }, [](int) { return std::vector{91}; }},
                  {14, 14, [](int) { return std::vector{40, 41, 27, 53, 1, 2, 66, 67, 39, 65, 28, 54}; }, none},
                  {15, 25,
                   [](int k) {
                     return std::vector{k + 26, k + 27, k + 13, k + 39, k - 13, k - 12, k + 52, k + 53, k + 12, k + 14, k + 38, k + 40};
                   },
                   none},
                  {26, 26, [](int) { return std::vector{52, 40, 39, 65, 13, 1, 78, 66, 38, 27, 64, 53}; }, none},
                  {27, 27, [](int) { return std::vector{66, 67, 53, 79, 40, 41, 65, 91, 54, 80}; },
                   [](int k) { return std::vector{k - 26, k - 25}; }},
                  {28, 38,
                   [](int k) { return std::vector{k + 39, k + 40, k + 26, k + 52, k + 13, k + 14, k + 25, k + 27, k + 51, k + 53}; },
                   [](int k) { return std::vector{k - 26, k - 25}; }},
                  {39, 39, [](int) { return std::vector{78, 66, 65, 91, 52, 40, 64, 90, 53, 79}; },
                   [](int) { return std::vector{13, 1}; }},
              });
}

TEST(CircleSets, RibbonSmashPaintsTheRadialsAndTheRingsTwoCirclesAndOnTheTorusTheTwinCircle) {
  // Taken from the table of sides, which already handles the wrap at the end of a ring, so one row
  // per ring is enough below.
  auto radials = [](int k) { return std::vector{kCellSides(kOwnRadial, k), kCellSides(kNextRadial, k)}; };
  expectTable(ribbonSet, {
                             {1, 13, [&](int k) { return join({radials(k), range(14, 26), range(27, 39)}); }, [](int) { return range(79, 91); }},
                             {14, 26, [&](int k) { return join({radials(k), range(27, 39), range(53, 65)}); }, none},
                             {27, 39, [&](int k) { return join({radials(k), range(53, 65), range(79, 91)}); }, [](int) { return range(14, 26); }},
                         });
}

// Written out as numbers, so an error shared by the formulas above and the code would still show.
// The plain vectors for cell 1 also pin the ascending order of the result.
TEST(CircleSets, TheExamplesCellByCell) {
  EXPECT_EQ(smashSet(1, Level::Dazuridu), (std::vector{1, 2, 14, 27}));
  EXPECT_EQ(smashSet(1, Level::Veziduzodo), (std::vector{1, 2, 14, 27, 79}));
  EXPECT_EQ(smashSet(39, Level::Veziduzodo), join({{78, 66, 65, 91, 26}}));
  EXPECT_EQ(smashSet(20, Level::Dazuridu), join({{46, 47, 33, 59}}));
  EXPECT_EQ(smashSet(20, Level::Veziduzodo), join({{46, 47, 33, 59}}));
  EXPECT_EQ(superSmashSet(13, Level::Veziduzodo), join({{13, 1, 26, 39, 40, 52, 14, 27, 25, 38, 91}}));
  // Line 14, the twin of 79, stays as it was.
  EXPECT_EQ(superSmashSet(27, Level::Veziduzodo), join({{66, 67, 53, 79, 40, 41, 65, 91, 54, 80, 1, 2}}));
  EXPECT_EQ(ribbonSet(20, Level::Veziduzodo), join({{46, 47}, range(27, 39), range(53, 65)}));
  EXPECT_EQ(ribbonSet(5, Level::Veziduzodo), join({{5, 6}, range(14, 26), range(27, 39), range(79, 91)}));
}

TEST(CircleSets, SizesByRingAndTheCellsOwnSidesAlwaysPainted) {
  // A second look by counting, which also exposes a line listed twice or one too many without
  // relying on the rows above.
  for (int k = 1; k <= kCells; ++k) {
    const int ring = ringOfCell(k);
    const bool middle = ring == 1;
    const auto& sides = kCellSides.of(k);
    for (Level level : {Level::Dazuridu, Level::Veziduzodo}) {
      const bool torus = level == Level::Veziduzodo;
      for (auto* set : {smashSet, superSmashSet, ribbonSet}) {
        // The binary search below needs this list in ascending order.
        const std::vector<int> lines = set(k, level);
        for (int slot = 1; slot <= kSlots; ++slot)
          EXPECT_TRUE(std::binary_search(lines.begin(), lines.end(), sides[slot])) << k << " slot " << slot;
      }
      EXPECT_EQ(smashSet(k, level).size(), torus && !middle ? 5u : 4u) << k;
      // Two radials and two circles of 13 lines make 28; the twin circle adds 13 more for 41.
      EXPECT_EQ(ribbonSet(k, level).size(), torus && !middle ? 41u : 28u) << k;
      // A middle cell has radials at its corners in both neighbouring rings, hence 12; an inner or
      // outer cell has them on one side, hence 10.
      std::size_t super = middle ? 12 : 10;
      if (torus && ring == 0) super = k == 13 ? 11 : 13;
      if (torus && ring == 2) super = 12;
      EXPECT_EQ(superSmashSet(k, level).size(), super) << k;
    }
    // Every middle cell paints the same lines on both levels.
    if (middle) {
      for (auto* set : {smashSet, superSmashSet, ribbonSet}) EXPECT_EQ(set(k, Level::Dazuridu), set(k, Level::Veziduzodo)) << k;
    }
  }
}

}  // namespace
