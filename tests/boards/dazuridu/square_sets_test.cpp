// The lines a move of each square game paints, on both levels.
#include <gtest/gtest.h>

#include <set>

#include "boards/dazuridu/tables.h"
#include "boards/dazuridu/square_sets.h"
#include "support/line_sets.h"

using namespace game::dazuridu;
using game::testing::join;
using game::testing::range;

namespace {

// One row of an expected table. Each row yields two checks, one for each level, and states the
// Veziduzodo result only by its difference from Dazuridu.
struct SetCase {
  int square;
  std::vector<int> dazuridu;
  // Empty for a square away from the border, such as 13, which paints the same lines on both
  // levels.
  std::vector<int> addedOnVeziduzodo;
};

// Whole vectors are compared, so a missing, extra or repeated line fails, and Veziduzodo may add
// lines but never drop one that Dazuridu paints.
void expectSets(std::vector<int> (*set)(int, Level), const std::vector<SetCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(set(c.square, Level::Dazuridu), join({c.dazuridu})) << "square " << c.square;
    EXPECT_EQ(set(c.square, Level::Veziduzodo), join({c.dazuridu, c.addedOnVeziduzodo})) << "square " << c.square;
  }
}

// Square 15 lies in row 2, column 4, so its right side 28 is on the border and brings in its twin
// 3. A corner such as square 1 has two border sides and gains two lines.
TEST(SquareSets, SmashPaintsTheFourSides) {
  expectSets(smashSet, {
                           {1, {1, 6, 31, 36}, {26, 56}},
                           {3, {11, 16, 33, 38}, {58}},
                           {13, {13, 18, 43, 48}, {}},
                           {15, {23, 28, 45, 50}, {3}},
                           {21, {5, 10, 51, 56}, {30, 31}},
                           {25, {25, 30, 55, 60}, {5, 35}},
                       });
}

TEST(SquareSets, RibbonSmashPaintsTheWholeGridLinesOfRowAndColumn) {
  expectSets(ribbonSet, {
                            {1, join({range(31, 40), range(1, 10)}), join({range(56, 60), range(26, 30)})},
                            {3, join({range(31, 40), range(11, 20)}), range(56, 60)},
                            {13, join({range(41, 50), range(11, 20)}), {}},
                            {15, join({range(41, 50), range(21, 30)}), range(1, 5)},
                            {21, join({range(51, 60), range(1, 10)}), join({range(31, 35), range(26, 30)})},
                            {25, join({range(51, 60), range(21, 30)}), join({range(31, 35), range(1, 5)})},
                        });
}

TEST(SquareSets, SuperSmashPaintsEveryLineAtTheCornerDots) {
  expectSets(superSmashSet, {
                                {1, {1, 2, 6, 7, 31, 32, 36, 37}, {5, 10, 26, 27, 30, 35, 40, 56, 57, 60}},
                                {2, join({{6, 7, 11, 12}, range(31, 33), range(36, 38)}), join({{10, 15}, range(56, 58)})},
                                {6, join({range(1, 3), range(6, 8), {36, 37, 41, 42}}), {26, 27, 28, 40, 45}},
                                {13, join({range(12, 14), range(17, 19), range(42, 44), range(47, 49)}), {}},
                                {22, join({{9, 10, 14, 15}, range(51, 53), range(56, 58)}), join({{6, 11}, range(31, 33)})},
                                {25, {24, 25, 29, 30, 54, 55, 59, 60}, {1, 4, 5, 21, 26, 31, 34, 35, 51, 56}},
                            });
}

TEST(SquareSets, SizesByPlaceOnTheBoardAndTwinsAlwaysTogether) {
  // The result indexes the size arrays below: square 13 gives 0, square 3 gives 1 and square 25
  // gives 2.
  auto ring = [](int s) {
    const int r = rowOfSquare(s), c = columnOfSquare(s);
    const bool edgeRow = r == 0 || r == 4, edgeCol = c == 0 || c == 4;
    return edgeRow && edgeCol ? 2 : (edgeRow || edgeCol ? 1 : 0);  // corner, border, inner
  };
  const int smashDaz[] = {4, 4, 4}, smashVez[] = {4, 5, 6};
  const int ribbonVez[] = {20, 25, 30};
  // An inner square has 4 dots with 4 lines each, less its 4 sides counted twice, which makes 12.
  // On Dazuridu a border square lacks the 2 lines that would leave the board and a corner lacks 4,
  // hence 10 and 8.
  const int superDaz[] = {12, 10, 8}, superVez[] = {12, 15, 18};
  for (int s = 1; s <= kSquares; ++s) {
    const int k = ring(s);
    EXPECT_EQ(smashSet(s, Level::Dazuridu).size(), static_cast<size_t>(smashDaz[k])) << s;
    EXPECT_EQ(smashSet(s, Level::Veziduzodo).size(), static_cast<size_t>(smashVez[k])) << s;
    EXPECT_EQ(ribbonSet(s, Level::Dazuridu).size(), 20u) << s;
    EXPECT_EQ(ribbonSet(s, Level::Veziduzodo).size(), static_cast<size_t>(ribbonVez[k])) << s;
    EXPECT_EQ(superSmashSet(s, Level::Dazuridu).size(), static_cast<size_t>(superDaz[k])) << s;
    EXPECT_EQ(superSmashSet(s, Level::Veziduzodo).size(), static_cast<size_t>(superVez[k])) << s;
    for (auto set : {smashSet, ribbonSet, superSmashSet}) {
      const auto lines = set(s, Level::Veziduzodo);
      const std::set<int> in(lines.begin(), lines.end());
      for (int line : lines) {
        // An inner line has twin 0, so there is no partner to look for.
        if (twin(line)) {
          EXPECT_TRUE(in.count(twin(line))) << s << ": " << line;
        }
      }
      for (int side = 1; side <= 4; ++side) EXPECT_TRUE(in.count(kFaceEdges(side, s))) << s;
    }
  }
}

}  // namespace
