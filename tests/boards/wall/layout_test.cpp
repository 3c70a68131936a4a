// Where the Wall lies on its window: the dots' buttons in the oblique view,
// each line drawn between its own two dots in the colour of one of its cubes,
// and each second stroke beside its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "boards/wall/layout.h"

namespace game::wall {
namespace {

int distance(plat::Point a, plat::Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

TEST(WallLayout, TheBackLayerLiesUpAndRightOfTheFrontAndRowsSlopeDownToTheRight) {
  for (int d = 1; d <= 16; ++d) {
    const plat::Point front = kDotButtons[static_cast<std::size_t>(d)].at;
    const plat::Point back = kDotButtons[static_cast<std::size_t>(d + 16)].at;
    EXPECT_GE(back.x - front.x, 1070) << d;
    EXPECT_LE(back.x - front.x, 1320) << d;
    EXPECT_GE(front.y - back.y, 350) << d;
    EXPECT_LE(front.y - back.y, 620) << d;
  }
  for (int d = 1; d <= kDots; ++d) {
    const DotPlace p = placeOfDot(d);
    const plat::Point at = kDotButtons[static_cast<std::size_t>(d)].at;
    if (p.column < kSize) {
      const plat::Point right = kDotButtons[static_cast<std::size_t>(d + 1)].at;
      EXPECT_GT(right.x, at.x + kDotSize) << d;
      EXPECT_GT(right.y, at.y) << d;  // down to the right
    }
    if (p.row > 1) {
      EXPECT_GT(kDotButtons[static_cast<std::size_t>(d + 4)].at.y, at.y + kDotSize) << d;
    }
  }
  // Dot 30's button is the one member of its control array.
  EXPECT_STREQ(kDotButtons[30].control, "Option29");
  EXPECT_EQ(kDotButtons[30].index, 4);
  for (int d = 1; d <= kDots; ++d)
    if (d != 30) {
      EXPECT_EQ(kDotButtons[static_cast<std::size_t>(d)].index, -1) << d;
    }
}

TEST(WallLayout, EveryLineRunsBetweenItsTwoDotsAndItsSecondStrokeBesideIt) {
  for (int l = 1; l <= kLines; ++l) {
    SCOPED_TRACE("line " + std::to_string(l));
    const LineStrokes& s = kLineStrokes[static_cast<std::size_t>(l)];
    const plat::Point from = dotCentre(kDotButtons[static_cast<std::size_t>(lineEnds(l).from)]);
    const plat::Point to = dotCentre(kDotButtons[static_cast<std::size_t>(lineEnds(l).to)]);
    // Either end may come first; each lies within a dot's reach of its dot.
    const int straight = std::max(distance(s.line.from, from), distance(s.line.to, to));
    const int crossed = std::max(distance(s.line.from, to), distance(s.line.to, from));
    EXPECT_LE(std::min(straight, crossed), 150);
    // The second stroke: beside the line, some shifted or lengthened along it.
    const int alongside = std::max(distance(s.second.from, s.line.from), distance(s.second.to, s.line.to));
    const int reversed = std::max(distance(s.second.from, s.line.to), distance(s.second.to, s.line.from));
    EXPECT_LE(std::min(alongside, reversed), 150);
    EXPECT_NE(s.second.colour, s.line.colour);
  }
}

TEST(WallLayout, ALinesColourIsTheColourOfOneOfItsCubes) {
  for (int l = 1; l <= kLines; ++l) {
    bool found = false;
    for (const auto& [slot, cube] : cubeedges().slotsOf(l))
      found = found || kCubeColours[static_cast<std::size_t>(cube)] == kLineStrokes[static_cast<std::size_t>(l)].line.colour;
    EXPECT_TRUE(found) << "line " << l;
  }
}

TEST(WallLayout, EachGridPointerStartsAtItsCaption) {
  for (int i = 1; i <= kGridMarks; ++i) {
    const GridMark& g = kGridMarkDesign[static_cast<std::size_t>(i)];
    EXPECT_LE(std::min(distance(g.pointer.from, g.captionAt), distance(g.pointer.to, g.captionAt)), 900) << g.text;
  }
}

}  // namespace
}  // namespace game::wall
