// New with its opener alternating, the computer opening every second game in
// one-player play, the Games Menu and the players items with their guards.
#include "boards/squared/fixture.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

TEST_F(SquaredTest, NewAlternatesTheOpenerAndAReloadStartsWithBlue) {
  twoPlayers();
  const char* expected[] = {"No score    Red's turn.", "Click a line to start playing", "No score    Red's turn."};
  for (const char* text : expected) {
    ASSERT_TRUE(choose("new"));
    EXPECT_EQ(status(), text);
  }
  // Three calls of New have run, Red, Blue, Red, so the value is 0 after a game that Red opened
  // and 1 after one that Blue opened.
  EXPECT_EQ(w->whostarts(), 0);
  // When Red opens, the engine runs and locks the menus, so the board item could not be chosen
  // now. This fourth New lets Blue open and unlocks them.
  ASSERT_TRUE(choose("new"));
  ASSERT_TRUE(choose("cbm", 2));  // reloaded: one player, Blue opens
  EXPECT_EQ(w->whostarts(), 1);
  EXPECT_EQ(status(), "Click a line to start playing");
  // The reload went back to one player. Without this the computer would play Red's opening inside
  // New and the status would already name Blue.
  twoPlayers();
  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(status(), "No score    Red's turn.");
}

TEST_F(SquaredTest, OnePlayerTheComputerOpensEverySecondGameInsideNew) {
  h.scriptRandom({0.0});
  const std::size_t mark = h.pauses().size();
  ASSERT_TRUE(choose("new"));
  ASSERT_EQ(moves().listCount(), 1);
  EXPECT_EQ(moves().list(0), "1   F-L-3 to M-L-3  --Red--");
  EXPECT_EQ(owner(1), rules::kRedOwner);
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(statusColour(), rules::kBlueStatus);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(pausesSince(mark), (std::vector<int>{1000, 1000}));
  EXPECT_EQ(an(1).borderColor(), rules::kRedLine);
  EXPECT_FALSE(item("opt").enabled());
  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(moves().listCount(), 0);
  EXPECT_TRUE(item("opt").enabled());
}

TEST_F(SquaredTest, NewClearsTheGameButKeepsRoundsTotalsAndThePanel) {
  twoPlayers();
  // Blue takes 1 and 3, Red takes 11 and closes square 1 with 12, then goes again with 5. New
  // therefore has a score, a finished square and coloured lines to clear.
  clickLines({1, 11, 3, 12, 5});
  ASSERT_TRUE(choose("cuscore"));
  h.run([&] {
    rounds().addItem("kept");
    label("Label7", 5).setCaption("3");
  });
  ASSERT_TRUE(choose("new"));
  // All 54 lines can be free only because two people play: Red is to open but has claimed nothing
  // yet.
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(owner(l), rules::kFree);
    EXPECT_EQ(ln(l).borderWidth(), 1);
    EXPECT_EQ(ln(l).borderColor(), linedots[static_cast<std::size_t>(l)].free);
  }
  for (const char* l : {"Label5", "Label6", "Label29", "Label30"}) EXPECT_EQ(caption(l), "0") << l;
  EXPECT_EQ(w->game().boxdone[1], 0);
  EXPECT_EQ(w->game().facegrid(1, 1), rules::kFree);
  // The heading row and the row added above.
  EXPECT_EQ(rounds().listCount(), 2);
  EXPECT_EQ(caption("Label7", 5), "3");
  EXPECT_TRUE(w->control("Picture1").visible());
  EXPECT_EQ(caption("Label34"), "54");
}

TEST_F(SquaredTest, NewHidesTheMovesPanelAndKeepsItsMark) {
  ASSERT_TRUE(choose("mvs"));
  ASSERT_TRUE(choose("new"));
  EXPECT_FALSE(w->control("Picture3").visible());
  EXPECT_TRUE(item("mvs").checked());
}

TEST_F(SquaredTest, TworelNeedsTwoPlayersAndKeepsThem) {
  h.expectBox("   Tworel is a two player game only. Set number of players to two, then set to Tworel.");
  // The item is enabled, so the choice itself succeeds; the refusal shows only in the box, the
  // marks and the mode.
  ASSERT_TRUE(choose("game", 1));
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_FALSE(item("game", 1).checked());
  EXPECT_EQ(caption("Label36"), "Game = Nurel");
  EXPECT_EQ(w->gamemode(), rules::kNurel);

  ASSERT_TRUE(choose("game", 2));
  twoPlayers();
  ASSERT_TRUE(choose("game", 1));
  EXPECT_EQ(caption("Label36"), "Game = Tworel");
  EXPECT_EQ(w->gamemode(), rules::kTworel);
  EXPECT_FALSE(item("game", 2).checked());
  h.expectBox("   Tworel is a two player game only.");
  ASSERT_TRUE(choose("ip", 0));
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());
  EXPECT_TRUE(w->control("Text1").visible());
  // Just the two refusals: Dovrel with one player, and Tworel with two, raise no box.
  EXPECT_EQ(h.boxes().size(), 2u);
}

TEST_F(SquaredTest, TheModeAndPlayersSurviveNew) {
  twoPlayers();
  ASSERT_TRUE(choose("game", 2));
  // Two calls cover both openers, Red first and then Blue.
  ASSERT_TRUE(choose("new"));
  ASSERT_TRUE(choose("new"));
  EXPECT_TRUE(item("game", 2).checked());
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_EQ(caption("Label36"), "Game = Dovrel");
}

}  // namespace
