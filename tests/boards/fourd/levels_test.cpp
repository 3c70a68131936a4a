// The Levels menu: what "Normal" and "1/2 Level" show, hide, enable and
// disable; the half level's refused positions, the computer's excluded edges
// and the end at four free edges; a level chosen in a turned view turns it
// home first.
#include "boards/fourd/fixture.h"
#include "boards/rules/sides.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kViews;
using game::fourd::testing::zoneOf;

namespace {

// Expected only for a claim that ends a game. The Yes given in claimFirstLiveEdge lets play go on
// into the next game.
constexpr const char* kTryAgain = "Game Over. Would you like to play again?";

struct Levels : FourDTest {
  // One hidden line is enough to make this false. It is not the opposite of cubeHidden: a cube
  // with only some of its lines visible fails both, so a half-drawn cube cannot pass as either.
  bool cubeShown(View v, int k) const {
    for (int i = 1; i <= kCubeLines; ++i)
      if (!cube(v, {k, i}).visible()) return false;
    return true;
  }
  bool cubeHidden(View v, int k) const {
    for (int i = 1; i <= kCubeLines; ++i)
      if (cube(v, {k, i}).visible()) return false;
    return true;
  }
  bool triangleShown(const char* diagram, int k) const {
    for (int i = 1; i <= 3; ++i)
      if (!line(diagram + std::to_string(k), i).visible()) return false;
    return true;
  }
  bool figureShown(const char* name) const {
    for (int i = 1; i <= 4; ++i)
      if (!line(name, i).visible()) return false;
    return true;
  }
  // The three boxes are queued before the choice because the item shows them while it runs.
  void accurateViewOn() {
    for (int i = 0; i < 3; ++i) h.expectBox(plat::Answer::Ok);
    choose("showfour");
  }
  // Checks the whole display rather than only what a test changed, so it can follow any starting
  // state: boxes, cubes, triangles, figures, turn buttons and menu marks.
  void expectHalfLevelDisplay() const {
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(box("Check1", k).enabled()) << k;
    for (int k = 1; k <= 8; ++k) {
      // Cubes 3 to 6 stay and 1, 2, 7 and 8 go. For k = 2 this is false, so its box must be
      // unchecked and all its lines hidden in both views.
      const bool kept = k >= 3 && k <= 6;
      EXPECT_EQ(box("Check1", k).checked(), kept) << k;
      for (View v : kViews) EXPECT_TRUE(kept ? cubeShown(v, k) : cubeHidden(v, k)) << "cube " << k;
      // The "a" triangles do not follow the cubes: a1, a2 and a7 stay although their cubes are
      // hidden, and only a8 goes. The "b" triangles go with the cubes, so only b3 to b6 stay.
      EXPECT_EQ(triangleShown("a", k), k != 8) << "a" << k;
      EXPECT_EQ(triangleShown("b", k), kept) << "b" << k;
    }
    // Boxes 9 and 10 stand for the two figures and not for cubes: 9 goes with Line1, which is
    // hidden, and 10 with Line2, which stays.
    EXPECT_FALSE(box("Check1", 9).checked());
    EXPECT_FALSE(line("Line1", 1).visible());
    EXPECT_TRUE(box("Check1", 10).checked());
    EXPECT_TRUE(figureShown("Line2"));
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(turnButton(TurnFrame::External, i).visible(), i >= 6) << i;
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(turnButton(TurnFrame::Internal, i).visible()) << i;
    EXPECT_FALSE(item("showfour").enabled());
    EXPECT_FALSE(item("showfour").checked());
    EXPECT_TRUE(item("opmen", 8).checked());
    EXPECT_FALSE(item("opmen", 7).checked());
  }
  void expectNormalDisplay() const {
    for (int k = 1; k <= 10; ++k) {
      EXPECT_TRUE(box("Check1", k).enabled()) << k;
      EXPECT_TRUE(box("Check1", k).checked()) << k;
    }
    for (int k = 1; k <= 8; ++k) {
      for (View v : kViews) EXPECT_TRUE(cubeShown(v, k)) << "cube " << k;
      EXPECT_TRUE(triangleShown("a", k)) << k;
      EXPECT_TRUE(triangleShown("b", k)) << k;
    }
    EXPECT_TRUE(figureShown("Line1"));
    EXPECT_TRUE(figureShown("Line2"));
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(turnButton(TurnFrame::External, i).visible()) << i;
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(turnButton(TurnFrame::Internal, i).visible()) << i;
    EXPECT_TRUE(item("showfour").enabled());
    EXPECT_TRUE(item("opmen", 7).checked());
    EXPECT_FALSE(item("opmen", 8).checked());
  }
  // Claims the first free live edge where it is drawn now, answering Yes
  // should the claim end the game.
  void claimFirstLiveEdge() {
    // Edges are tried in number order, so the player's choices are the same on each run. Dead
    // edges are passed over because a click on one would claim nothing.
    for (int e = 1; e <= kEdges; ++e)
      if (owner(e) == rules::kFree && !deadEdge(e)) {
        // The question is queued only when none is waiting. One queued at the first claim stays
        // unanswered until a claim ends the game, so boxesLeft falling to 0 afterwards tells that
        // the question was asked.
        if (h.boxesLeft() == 0) h.expectBox(kTryAgain, plat::Answer::Yes);
        claimEdge(e);
        return;
      }
    FAIL() << "no live edge is free";
  }
};

// ---------------------------------------------------------------- the display

TEST_F(Levels, HalfLevelHidesFourCubesTheTurnButtonsAndTheAccurateViewAndNormalBringsThemBack) {
  choose("opmen", 8);
  expectHalfLevelDisplay();
  choose("opmen", 7);
  expectNormalDisplay();
}

TEST_F(Levels, NormalChecksEveryBoxTheUserClearedAndBothMysteriousBoxes) {
  // Box 5 belongs to one of the cubes the half level keeps, and the check that follows proves the
  // click really hid it before Normal is chosen.
  h.click(box("Check1", 5));
  EXPECT_TRUE(cubeHidden(View::Normal, 5));
  choose("opmen", 7);
  expectNormalDisplay();
}

TEST_F(Levels, HalfLevelTwiceOrAfterTheMagentaBoxWasClearedShowsTheSameFourCubes) {
  // Cube 3 is among the four that stay, so the level has to check its box again and not merely
  // clear the other four.
  h.click(box("Check1", 3));
  choose("opmen", 8);
  expectHalfLevelDisplay();
  // A second choice must set the same state again. A level that toggled its boxes or its menu mark
  // would fail here.
  choose("opmen", 8);
  expectHalfLevelDisplay();
}

TEST_F(Levels, HalfLevelWithTheAccurateViewOnTurnsItOffAndShowsTheFarLinesBeforeHidingTheCubes) {
  accurateViewOn();
  // Shows that the accurate view is really hiding lines, so that their return below is the level's
  // doing.
  EXPECT_FALSE(w->L(3, 2).visible());
  choose("opmen", 8);
  expectHalfLevelDisplay();
  // Order matters here: far lines shown after the cubes were hidden would leave lines of cube 8
  // visible. In the normal view the far lines outside cube 8 must show, and in the inverse view
  // only those of cube 6.
  for (int p : farSideNormal)
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)])
      EXPECT_EQ(cube(View::Normal, l).visible(), l.cube != 8) << "L" << l.cube << "(" << l.index << ")";
  for (int p : farSideInverse)
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)])
      EXPECT_EQ(cube(View::Inverse, l).visible(), l.cube == 6) << "m" << l.cube << "(" << l.index << ")";
}

TEST_F(Levels, ALevelChangesNoGameStateAndNewKeepsItWithTheAccurateViewUsableAgain) {
  const std::string before = status();
  choose("opmen", 8);
  EXPECT_EQ(status(), before);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(label("Label5").caption(), "0");
  EXPECT_EQ(w->get<plat::ListBox>("List4").items(), std::vector<std::string>{""});
  // The second New lets Blue open again, so no engine run locks the menus.
  setPlayers(2);
  choose("gmen", 1);
  choose("gmen", 1);
  // New keeps the level's mark, its hidden cubes and its disabled boxes, but enables the accurate
  // view's item, which the level had disabled.
  EXPECT_TRUE(item("opmen", 8).checked());
  EXPECT_TRUE(cubeHidden(View::Normal, 1));
  EXPECT_FALSE(box("Check1", 3).enabled());
  EXPECT_TRUE(item("showfour").enabled());
}

// ---------------------------------------------------------------- a turned view

TEST_F(Levels, EitherLevelChosenInATurnedViewTurnsItHomeFirst) {
  press(TurnFrame::External, 0);
  choose("opmen", 8);
  EXPECT_EQ(w->board().exturn[1], 0);
  for (int k = 1; k <= kScreenCubes; ++k) EXPECT_EQ(w->L(k, 1).borderColor(), homeColours[static_cast<std::size_t>(k)]) << k;
  expectHalfLevelDisplay();
  // The refusals and the hidden cubes agree again: position 26 is drawn by
  // hidden cubes only and shows edge 26.
  EXPECT_EQ(w->edgeAt(26), 26);

  choose("opmen", 7);
  press(TurnFrame::Internal, 1, 2);
  h.click(box("Check1", 9));
  choose("opmen", 7);
  EXPECT_EQ(w->board().inturn[2], 0);
  for (int k = 1; k <= kScreenCubes; ++k) EXPECT_EQ(w->L(k, 1).borderColor(), homeColours[static_cast<std::size_t>(k)]) << k;
  expectNormalDisplay();
  expectVisibilityFollowsBoxes();
}

TEST_F(Levels, ATurnedViewWithAHiddenCubeComesHomeWithTheCubeStillHiddenWhereItBelongs) {
  h.click(box("Check1", 7));
  // The ring mixes cubes the half level keeps, 4 and 5, with cubes it hides, 2 and 7. A level
  // applied without first undoing the turn would hide the wrong colours.
  press(TurnFrame::External, 4, 3);  // ring 2-7-4-5, three steps on
  choose("opmen", 8);
  expectHalfLevelDisplay();
  choose("opmen", 7);
  expectNormalDisplay();
}

// ---------------------------------------------------------------- the game

TEST_F(Levels, OnTheHalfLevelTheDeadPositionsClaimNothingAndSayNothingUntilNormalReturns) {
  choose("opmen", 8);
  // A position can have several click zones, so every zone of each dead position is tried. The
  // view is at home, where position p shows edge p, which is why owner(p) is the right thing to
  // look at.
  for (int p : kDeadPositions)
    for (int z = 0; z < kZones; ++z)
      if (zones[static_cast<std::size_t>(z)].position == p) {
        clickZone(z);
        EXPECT_EQ(owner(p), rules::kFree) << "zone " << z;
      }
  EXPECT_TRUE(item("opmz").enabled());  // no engine ran
  choose("opmen", 7);
  // The same position can be claimed once Normal is back, so the refusal belongs to the level and
  // not to the zone.
  clickZone(zoneOf(26));
  EXPECT_EQ(owner(26), rules::kBlueOwner);
}

TEST_F(Levels, AHalfLevelGameAgainstTheComputerNeverTakesADeadEdgeAndEndsWithFourFree) {
  choose("opmen", 8);
  const int games = w->game().games;
  // The bound of 40 is above the 28 live edges, so a game that never ends still stops the loop.
  // HasFailure is needed because FAIL in claimFirstLiveEdge leaves only that helper, not this
  // test.
  for (int clicks = 0; w->game().games == games && clicks < 40 && !HasFailure(); ++clicks) {
    claimFirstLiveEdge();
    // Checked after each claim, so that a dead edge taken by the computer's reply is caught at
    // that move.
    for (int e : kDeadEdges) ASSERT_EQ(owner(e), rules::kFree) << "dead edge " << e;
  }
  EXPECT_EQ(w->game().games, games + 1) << "the game did not end";
  EXPECT_EQ(h.boxesLeft(), 0);
}

TEST_F(Levels, ATwoPlayerHalfLevelGameEndsAtTheTwentyEighthClaim) {
  // With two players no computer replies, so each call makes exactly one claim and n counts the
  // claims of the game.
  setPlayers(2);
  choose("opmen", 8);
  for (int n = 1; n <= 27; ++n) {
    claimFirstLiveEdge();
    // The question queued at the first claim must still be waiting. Had the game ended early it
    // would have been answered and the count would be 0. All 32 edges less the 4 dead ones give 28
    // claims.
    ASSERT_EQ(h.boxesLeft(), 1) << "the game ended at claim " << n;
  }
  claimFirstLiveEdge();
  EXPECT_EQ(h.boxesLeft(), 0);
  const auto& rounds = w->get<plat::ListBox>("List4").items();
  ASSERT_GE(rounds.size(), 2u);
  // The list starts with one entry of its own, so the first round is at index 1. A result of 0
  // from rfind means the entry begins with "Round 1".
  EXPECT_EQ(rounds[1].rfind("Round 1", 0), 0u) << rounds[1];
}

}  // namespace
