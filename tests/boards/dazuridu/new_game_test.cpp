// New, the Games Menu, the players items and the Levels toggle.
#include "fixture.h"
#include "support/scripted_form.h"

namespace game::dazuridu::testing {
namespace {

using NewGame = Board2D;

TEST_F(NewGame, ClearsTheBoardAndScoresAndKeepsRoundsLevelAndDisplay) {
  twoPlayers();
  toTorus();
  choose("dm", 4);
  claim({1, 13});
  h.run([&] {
    // Captions are planted because these two claims complete no square and so score nothing.
    // Label7 at index 5 must still read 9 after New, as it belongs to the rounds.
    label("Label5", 0).setCaption("3");
    label("Label7", 5).setCaption("9");
  });
  newGame();
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(line(l).borderWidth(), 1) << l;
    EXPECT_EQ(w->game().lineowner[l], rules::kFree) << l;
  }
  EXPECT_EQ(line(1).borderColor(), 0x0000C0C0u);
  EXPECT_EQ(line(26).borderColor(), 0x0000C0C0u);
  EXPECT_EQ(line(13).borderColor(), 0x0000C0C0u);
  EXPECT_EQ(w->game().facegrid(kLeft, 1), rules::kFree);
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(redScore(), "0");
  EXPECT_TRUE(movesList().empty());
  EXPECT_EQ(label("Label7", 5).caption(), "9");
  // A single blank entry is the list before any round has been recorded.
  EXPECT_EQ(roundsList(), std::vector<std::string>{" "});
  EXPECT_TRUE(item("ver", 2).checked());
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_TRUE(w->get<plat::PictureBox>("Picture3").visible());
  // New drops the "Game = " prefix that choosing from the Games Menu puts in front of this mode's
  // name.
  EXPECT_EQ(label("Label36").caption(), "Nurel");
  // Red opens the second game: the engine announces it.
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), kRedStatus);
}

// The two fields count in opposite senses: whostarts is 1 when Blue opens and 0 when Red does,
// while tomove is 0 for Blue and 1 for Red. Successive games therefore go 1 and 0, then 0 and 1,
// then 1 and 0 again.
TEST_F(NewGame, TheOpenerAlternatesFromGameToGame) {
  twoPlayers();
  EXPECT_EQ(w->game().whostarts, 1);
  newGame();
  EXPECT_EQ(w->game().whostarts, 0);
  EXPECT_EQ(w->game().tomove, 1);
  newGame();
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_TRUE(item("opts").enabled());
  newGame();
  EXPECT_EQ(w->game().whostarts, 0);
  // Red's opening runs the engine at once, which locks the menus.
  EXPECT_FALSE(item("opts").enabled());
  EXPECT_FALSE(item("kda").enabled());
  EXPECT_FALSE(item("sks").enabled());
  EXPECT_FALSE(item("ks").enabled());
  EXPECT_TRUE(item("amc").enabled());
  newGame();
  EXPECT_TRUE(item("opts").enabled());
}

TEST_F(NewGame, TheMenusLockAtTheFirstClaimUntilNew) {
  twoPlayers();
  claim(13);
  for (const char* m : {"opts", "kda", "sks", "ks"}) EXPECT_FALSE(item(m).enabled()) << m;
  // The harness returns false for an item that cannot be chosen, so neither the mode nor the level
  // can be changed this way during a game.
  EXPECT_FALSE(h.menu(*w, "game", 2));
  EXPECT_FALSE(h.menu(*w, "cbm", 1));
  h.key(*w, plat::kKeyF5);  // Red opens, and its opening locks them again
  EXPECT_FALSE(item("opts").enabled());
  // This New hands the opening back to Blue, and with no move made yet the menus stay open.
  h.key(*w, plat::kKeyF5);
  for (const char* m : {"opts", "kda", "sks", "ks"}) EXPECT_TRUE(item(m).enabled()) << m;
}

TEST_F(NewGame, TheGamesMenuSetsModeLabelZonesAndStatus) {
  struct Case {
    int index;
    const char* label;
    bool squares;
  };
  // The square modes run first, so the return to mode 0 also proves that the line zones come back
  // and the square zones are hidden again.
  for (const Case c : {Case{2, "Game = Smash", true}, Case{3, "Game = Super Smash", true},
                       Case{4, "Game = Ribbon Smash", true}, Case{0, "Game = Nurel", false},
                       Case{1, "Game = Tworel", false}}) {
    playGame(c.index);
    EXPECT_EQ(w->game().gamemode, c.index);
    EXPECT_EQ(label("Label36").caption(), c.label);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(item("game", i).checked(), i == c.index);
    EXPECT_EQ(status().caption(), c.squares ? "Click a square to begin playing" : "Click a line to begin playing");
    EXPECT_EQ(label("Label2", 13).visible(), c.squares);
    EXPECT_EQ(label("Label1", 13).visible(), !c.squares);
  }
}

TEST_F(NewGame, NewKeepsTheFullModeNameOfSuperAndRibbonSmashAndTheSquareZones) {
  twoPlayers();
  playGame(kSuperSmash);
  newGame();  // Red opens: the referee passes the turn
  EXPECT_EQ(label("Label36").caption(), "Game = Super Smash");
  EXPECT_TRUE(label("Label2", 1).visible());
  EXPECT_FALSE(label("Label1", 1).visible());
  // Blue opens this game, so the status is the opening prompt again instead of a player's turn.
  newGame();
  EXPECT_EQ(status().caption(), "Click a square to begin playing");
  playGame(kSmash);
  newGame();
  // Plain Smash loses the "Game = " prefix on New, whereas Super Smash kept it above.
  EXPECT_EQ(label("Label36").caption(), "Smash");
}

TEST_F(NewGame, TworelSwitchesToTwoPlayersSilentlyAndRefusesOnePlayer) {
  playGame(kTworel);
  EXPECT_FALSE(item("ip", 0).checked());
  EXPECT_TRUE(item("ip", 1).checked());
  h.expectBox("   Tworel is a two player game only.");
  choose("ip", 0);
  EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
  EXPECT_TRUE(item("ip", 1).checked());
  // Leaving Tworel does not restore one player by itself; it just makes the choice acceptable
  // again.
  playGame(kNurel);
  EXPECT_TRUE(item("ip", 1).checked());
  choose("ip", 0);
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
}

// The item's index does not select the level: either one flips it. A request of 1 opens the load
// on Veziduzodo; after that, each switch to Dazuridu leaves bubbleflag at -1 and the switch to
// Veziduzodo leaves it at 0, so the old request cannot return on a later load.
TEST_F(NewGame, EitherLevelItemTogglesAndUsesUpTheLaunchersRequest) {
  shellModule().bubbleflag = 1;
  choose("cbm", 1);
  ASSERT_EQ(w->level(), Level::Veziduzodo);
  choose("ver", 2);  // the checked item
  EXPECT_EQ(w->level(), Level::Dazuridu);
  EXPECT_EQ(shellModule().bubbleflag, -1);
  choose("ver", 1);
  EXPECT_EQ(w->level(), Level::Veziduzodo);
  EXPECT_TRUE(item("ver", 2).checked());
  EXPECT_EQ(shellModule().bubbleflag, 0);
  choose("ver", 2);
  EXPECT_EQ(w->level(), Level::Dazuridu);
  EXPECT_EQ(shellModule().bubbleflag, -1);
  choose("cbm", 1);  // the next load opens on Dazuridu
  EXPECT_EQ(w->level(), Level::Dazuridu);
}

TEST_F(NewGame, AWindowReopenedMidGameStartsAFreshNurelGame) {
  twoPlayers();
  playGame(kSuperSmash);
  clickSquare(13);
  // The smashed square and its refusal prove there is state from the old game for the reopened
  // window to clear.
  ASSERT_EQ(w->game().smashed[13], 1);
  h.expectBox("Invalid move");
  clickSquare(13);
  // Closed by its close box while another window keeps the program running.
  game::testing::ScriptedForm::registerAs(h.rt(), "keeper", [](game::testing::ScriptedForm&) {});
  h.open("keeper");
  h.closeBox(*w);
  ASSERT_FALSE(h.ended());
  h.open("Form1");
  // Reopening resets more than New does: the mode, the number of players and the opener all return
  // to their starting values, where New would keep the first two and pass the opening to Red.
  EXPECT_EQ(w->game().gamemode, kNurel);
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_TRUE(label("Label1", 13).visible());
  EXPECT_FALSE(label("Label2", 13).visible());
  for (int s = 1; s <= kSquares; ++s) EXPECT_EQ(w->game().smashed[s], 0);
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(status().caption(), "Click a line to begin playing");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_EQ(roundsList(), std::vector<std::string>{" "});
}

}  // namespace
}  // namespace game::dazuridu::testing
