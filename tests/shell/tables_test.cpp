// The start-up window's constant tables against the shapes they draw.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "shell/level_list.h"
#include "shell/title_drawing.h"

namespace {

using game::title_drawing::DrawnLine;

// Every corner of a closed outline is the end of exactly two of its lines.
template <std::size_t N>
void expectClosedOutline(const DrawnLine (&lines)[N]) {
  std::map<std::pair<int, int>, int> ends;
  for (const DrawnLine& l : lines) {
    ++ends[{l.at.from.x, l.at.from.y}];
    ++ends[{l.at.to.x, l.at.to.y}];
  }
  EXPECT_EQ(ends.size(), N);
  for (const auto& [corner, count] : ends) EXPECT_EQ(count, 2) << corner.first << "," << corner.second;
}

TEST(SplashDrawing, TheHexagonAndBothTrianglesAreClosed) {
  expectClosedOutline(game::title_drawing::kHexagon);
  expectClosedOutline(game::title_drawing::kLeftTriangle);
  expectClosedOutline(game::title_drawing::kRightTriangle);
}

TEST(SplashDrawing, TheTrianglesPointAwayFromTheHexagonsMiddle) {
  // The left one's apex lies left of its upright side, the right one's right.
  EXPECT_LT(game::title_drawing::kLeftTriangle[0].at.from.x, game::title_drawing::kLeftTriangle[2].at.from.x);
  EXPECT_GT(game::title_drawing::kRightTriangle[1].at.from.x, game::title_drawing::kRightTriangle[0].at.from.x);
}

TEST(LevelList, EveryEntryLiesInsideTheLauncherPanel) {
  constexpr int kPanelWidth = 7095, kPanelHeight = 5055;
  for (const auto& e : game::kLevelList) {
    SCOPED_TRACE(e.caption);
    EXPECT_GE(e.place.left, 0);
    EXPECT_GE(e.place.top, 0);
    EXPECT_LE(e.place.right(), kPanelWidth);
    EXPECT_LE(e.place.bottom(), kPanelHeight);
  }
}

TEST(LevelList, OnlyLaunchingEntriesNameABoardAndOnlyWallEntriesALevel) {
  for (const auto& e : game::kLevelList) {
    SCOPED_TRACE(e.caption);
    EXPECT_EQ(e.target != nullptr, e.role == game::EntryRole::Launch);
    if (e.wallboard != 0) {
      EXPECT_STREQ(e.target, game::windows::kWall);
    }
    if (e.veziduzodo) {
      EXPECT_STREQ(e.target, game::windows::kDazuridu);
    }
  }
}

}  // namespace
