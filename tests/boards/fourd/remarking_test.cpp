// Re-marking after a turn: every claim mark wiped and drawn again where the
// claimed edge's colours show now, in its owner's colour, at one position.
#include "boards/fourd/fixture.h"
#include "boards/rules/sides.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kViews;

namespace {

struct Remarking : FourDTest {
  // Counts over both views. A claimed edge is drawn by three lines in each view, so one claim adds
  // 6.
  int thickLines() const {
    int n = 0;
    for (plat::Line* l : cubeLines()) n += l->borderWidth() > 1;
    return n;
  }
  // A claimed edge shows one overlay in each view, so this should be twice the number of claimed
  // edges.
  int shownOverlays() const {
    int n = 0;
    for (View v : kViews)
      for (int p = 1; p <= kPositions; ++p) n += w->overlay(v, p).visible();
    return n;
  }
};

TEST_F(Remarking, WithNothingClaimedEveryMarkIsWipedAndEveryLineThin) {
  // These marks are drawn without giving any edge an owner. The routine must go by the owners, so
  // it has to wipe them.
  drawClaimed(5);
  drawClaimed(1, rules::kRedLine);
  h.run([&] { w->afterturner(); });
  EXPECT_EQ(shownOverlays(), 0);
  EXPECT_EQ(thickLines(), 0);
}

TEST_F(Remarking, AtHomeEveryClaimedEdgeIsMarkedAtItsOwnNumberInItsOwnersColour) {
  // Edges 3, 6 and so on up to 30 are Red and the rest Blue, so every position is marked and
  // neighbouring numbers often differ in colour.
  for (int e = 1; e <= kEdges; ++e) preset(e, e % 3 == 0 ? rules::kRedOwner : rules::kBlueOwner);
  h.run([&] { w->afterturner(); });
  for (int e = 1; e <= kEdges; ++e) EXPECT_EQ(whereIs(e), e);
  expectMarksFollowOwners();
  // Position 1's inverse-view lines are 3 wide.
  EXPECT_EQ(w->m(1, 1).borderWidth(), 3);
  EXPECT_EQ(w->m(2, 3).borderWidth(), 3);
  EXPECT_EQ(w->m(8, 8).borderWidth(), 3);
}

TEST_F(Remarking, OneInternalPressMovesEdgeTwoToPositionElevenAndPositionTwoShowsEdgeTwentyFive) {
  preset(2, rules::kRedOwner);
  press(TurnFrame::Internal, 3);
  EXPECT_EQ(whereIs(2), 11);
  // Edge 25 has no owner, so position 2 must lose its overlay and its three lines must go back to
  // width 1.
  EXPECT_EQ(w->edgeAt(2), 25);
  for (View v : kViews) {
    EXPECT_TRUE(w->overlay(v, 11).visible());
    EXPECT_EQ(w->overlay(v, 11).borderColor(), rules::kRedLine);
    EXPECT_FALSE(w->overlay(v, 2).visible());
    for (CubeLine l : {CubeLine{2, 9}, CubeLine{6, 5}, CubeLine{3, 11}}) EXPECT_EQ(cube(v, l).borderWidth(), 4);
    for (const CubeLine& l : edgelines[2]) EXPECT_EQ(cube(v, l).borderWidth(), 1);
  }
  EXPECT_EQ(pow(11).borderWidth(), 7);
  EXPECT_EQ(slam(11).borderWidth(), 6);
  // Three lines in each of two views belong to the one claimed edge. A higher count would mean
  // that a mark was left behind somewhere.
  EXPECT_EQ(thickLines(), 6);
}

TEST_F(Remarking, AMarkTakesTheColourOfTheEdgeNowPlacedThereNeverTheOverlaysOldOne) {
  preset(2, rules::kBlueOwner);   // drawn Blue at position 2
  // Position 2 is marked both before and after the press, so only the colour can tell a fresh mark
  // from a stale one.
  preset(25, rules::kRedOwner);   // comes to position 2 with the press
  press(TurnFrame::Internal, 3);
  EXPECT_EQ(pow(2).borderColor(), rules::kRedLine);
  EXPECT_EQ(slam(2).borderColor(), rules::kRedLine);
  EXPECT_EQ(pow(11).borderColor(), rules::kBlueLine);
  expectMarksFollowOwners();
  // Three more presses make four in all, a full circle, so both edges are home again with their
  // own colours.
  press(TurnFrame::Internal, 3, 3);
  EXPECT_EQ(pow(2).borderColor(), rules::kBlueLine);
  EXPECT_EQ(pow(25).borderColor(), rules::kRedLine);
}

TEST_F(Remarking, AHiddenCubesLinesAreWidenedWithoutShowingAndTheOverlaysShow) {
  preset(2, rules::kRedOwner);
  h.click(box("Check1", 2));  // cube 2 hidden
  h.run([&] { w->afterturner(); });
  for (View v : kViews) {
    // The width is kept up on hidden lines too, so the claim is already drawn when the cube is
    // shown again.
    EXPECT_EQ(cube(v, {2, 1}).borderWidth(), 4);
    EXPECT_FALSE(cube(v, {2, 1}).visible());
    EXPECT_TRUE(w->overlay(v, 2).visible());
  }
}

TEST_F(Remarking, TheRoutineShowsTheFarOverlaysAndTheTurnHidesThemAgainUnderTheAccurateView) {
  preset({8, 6}, rules::kBlueOwner);
  for (int i = 0; i < 3; ++i) h.expectBox(plat::Answer::Ok);
  choose("showfour");
  // Run by itself the routine shows overlays without regard to the accurate view. The turn
  // therefore has to hide the far ones after re-marking, not before.
  h.run([&] { w->afterturner(); });
  EXPECT_TRUE(pow(8).visible());
  EXPECT_TRUE(slam(6).visible());
  press(TurnFrame::External, 6);
  EXPECT_FALSE(pow(8).visible());
  EXPECT_FALSE(slam(6).visible());
  // Each position is far in one view only: 8 in the normal view and 6 in the inverse. Their
  // overlays in the other view must stay.
  EXPECT_TRUE(slam(8).visible());
  EXPECT_TRUE(pow(6).visible());
}

TEST_F(Remarking, TwiceInARowGivesTheSameDrawingAndNoHintLineOrColourChanges) {
  preset({3, 14, 29}, rules::kRedOwner);
  // The width is set by hand, as a mark the re-marking must leave alone.
  h.run([&] { w->hintLine(3).setBorderWidth(2); });
  press(TurnFrame::External, 3);
  // The press has already re-marked once, so this records the first result and the direct call
  // below makes the second.
  std::vector<std::tuple<plat::Colour, bool, int>> first;
  for (plat::Line* l : cubeLines()) first.emplace_back(l->borderColor(), l->visible(), l->borderWidth());
  h.run([&] { w->afterturner(); });
  std::vector<std::tuple<plat::Colour, bool, int>> second;
  for (plat::Line* l : cubeLines()) second.emplace_back(l->borderColor(), l->visible(), l->borderWidth());
  EXPECT_EQ(first, second);
  EXPECT_EQ(w->hintLine(3).borderWidth(), 2);
  // Three claimed edges, each with one overlay in each of the two views.
  EXPECT_EQ(shownOverlays(), 6);
}

}  // namespace
