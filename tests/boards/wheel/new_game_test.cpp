// New on the wheel: the board cleared while the window, its rounds list and
// its options stay, the opener flipped with Red's opening played at once,
// the menus locked from the first claim, and a window closed in the middle
// of a game that comes back with a fresh one.
#include "fixture.h"
#include "platform/colours.h"
#include "support/scripted_form.h"

namespace game::wheel::testing {

using namespace plat::colours;
namespace {

using NewGame = Wheel;
using Captions = std::vector<std::string>;

int claimedCount(const Form1b& w) {
  int n = 0;
  for (int l = 1; l <= kLines; ++l) n += w.game().lineowner[static_cast<std::size_t>(l)] != rules::kFree;
  return n;
}

TEST_F(NewGame, ClearsTheBoardAndScoresAndKeepsRoundsTotalsAndOptions) {
  playLines();
  twoPlayers();
  toTorus();
  choose("sd", 5);
  claim({66, 67, 53, 79});  // Red completes cell 27
  ASSERT_EQ(redScore(), "1");
  h.run([&] {
    label("Label7", 5).setCaption("9");
    w->get<plat::ListBox>("List2").addItem("kept");
  });
  newGame();
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(line(l).borderWidth(), 1) << l;
    EXPECT_EQ(line(l).borderColor(), designColour(l)) << l;
    EXPECT_EQ(owner(l), rules::kFree) << l;
  }
  for (int k = 1; k <= kCells; ++k) {
    EXPECT_EQ(circle(k).fillColor(), kGrey) << k;
    EXPECT_EQ(circle(k).borderColor(), kBlack) << k;
    EXPECT_EQ(w->game().boxdone[static_cast<std::size_t>(k)], 0) << k;
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(slotOwner(slot, k), rules::kFree);
  }
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(label("Label7", 5).caption(), "9");
  EXPECT_EQ(roundsList(), (Captions{" ", "kept"}));
  EXPECT_EQ(w->level(), Level::Veziduzodo);
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{1});
  EXPECT_EQ(checkedOf("sd"), std::vector<int>{5});
  EXPECT_EQ(w->game().sdtime, 30000);
  // The bar is as wide as its strip again.
  EXPECT_EQ(w->get<plat::PictureBox>("Picture6").width(), w->get<plat::PictureBox>("Picture5").width());
}

TEST_F(NewGame, TheOpenerAlternatesAndRedsOpeningLocksTheMenusAtOnce) {
  playLines();
  twoPlayers();
  EXPECT_EQ(w->game().whostarts, 1);
  for (int round = 0; round < 2; ++round) {
    newGame();
    EXPECT_EQ(w->game().whostarts, 0);
    EXPECT_EQ(w->game().tomove, 1);
    for (const char* m : {"opts", "kda", "sks", "ks"}) EXPECT_FALSE(item(m).enabled()) << m;
    for (const char* m : {"amc", "th"}) EXPECT_TRUE(item(m).enabled()) << m;
    newGame();
    EXPECT_EQ(w->game().whostarts, 1);
    EXPECT_EQ(w->game().tomove, 0);
    for (const char* m : {"opts", "kda", "sks", "ks"}) EXPECT_TRUE(item(m).enabled()) << m;
    EXPECT_EQ(status().caption(), "Click a line to begin playing");
    EXPECT_EQ(status().foreColor(), kBlue);
  }
}

TEST_F(NewGame, InOnePlayerNurelTheComputerOpensAndTheClockRunsForBlue) {
  playLines();
  choose("sd", 6);  // 20 seconds
  h.scriptRandom({0.5});
  newGame();
  EXPECT_EQ(claimedCount(*w), 1);
  // Half-way through the 91 lines of an empty wheel.
  EXPECT_TRUE(claimedIn(46, kRed));
  EXPECT_EQ(owner(46), rules::kRedOwner);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 20000);
  // The next New, which Blue opens, stops it.
  newGame();
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(claimedCount(*w), 0);
}

TEST_F(NewGame, WithTwoPlayersRedsOpeningOnlyAnnouncesRedsTurn) {
  for (const int mode : {kNurel, kTworel}) {
    SCOPED_TRACE(mode);
    playLines(mode);
    twoPlayers();
    newGame();
    EXPECT_EQ(status().caption(), "No score    Red's turn.");
    EXPECT_EQ(status().foreColor(), kRedStatus);
    EXPECT_EQ(claimedCount(*w), 0);
    EXPECT_EQ(blueScore(), "0");
    EXPECT_EQ(redScore(), "0");
    for (int k = 1; k <= kCells; ++k) EXPECT_EQ(circle(k).fillColor(), kGrey) << k;
    claim(30);
    EXPECT_TRUE(claimedIn(30, kRed));
    EXPECT_EQ(owner(30), rules::kRedOwner);
    newGame();
  }
}

TEST_F(NewGame, TheModeLabelLosesGameEqualsAfterNewExceptInTheTwoLongerGames) {
  struct Case {
    int mode;
    const char* afterNew;
    const char* status;
  };
  const Case cases[] = {
      {kNurel, "Nurel", "Click a line to begin playing"},
      {kTworel, "Tworel", "Click a line to begin playing"},
      {kSmash, "Smash", "Click a circle to begin playing"},
      {kSuperSmash, "Game = Super Smash", "Click a circle to begin playing"},
      {kRibbonSmash, "Game = Ribbon Smash", "Click a circle to begin playing"},
  };
  twoPlayers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterNew);
    choose("game", c.mode);
    newGame();  // Red opens
    EXPECT_EQ(label("Label36").caption(), c.afterNew);
    EXPECT_EQ(w->game().gamemode, c.mode);
    newGame();  // Blue opens
    EXPECT_EQ(label("Label36").caption(), c.afterNew);
    EXPECT_EQ(status().caption(), c.status);
    EXPECT_EQ(w->game().tomove, 0);
  }
}

TEST_F(NewGame, NewInTheMiddleOfAGameDropsItWithoutARound) {
  playLines();
  twoPlayers();
  claim({1, 14, 27, 2});
  newGame();
  EXPECT_EQ(roundsList(), Captions{" "});
  EXPECT_EQ(label("Label7", 5).caption(), "0");
  EXPECT_EQ(label("Label7", 6).caption(), "0");
}

TEST_F(NewGame, TheMenusLockAtTheFirstClaimUntilNew) {
  playLines();
  twoPlayers();
  claim(13);
  for (const char* m : {"opts", "kda", "sks", "ks"}) EXPECT_FALSE(item(m).enabled()) << m;
  EXPECT_FALSE(h.menu(*w, "game", kSmash));
  EXPECT_FALSE(h.menu(*w, "cbm", 1));
  h.key(*w, plat::kKeyF5);  // Red opens, and its opening locks them again
  EXPECT_FALSE(item("opts").enabled());
  h.key(*w, plat::kKeyF5);
  for (const char* m : {"opts", "kda", "sks", "ks"}) EXPECT_TRUE(item(m).enabled()) << m;
}

TEST_F(NewGame, AWindowClosedInTheMiddleOfAGameOpensAgainOnAFreshOne) {
  playLines();
  twoPlayers();
  newGame();  // Red opens: the next opening would be Blue's
  claim({66, 67, 53, 79, 80});  // Blue completes cell 27 and moves again
  ASSERT_EQ(blueScore(), "1");
  // Closed by its close box while another window keeps the program running.
  game::testing::ScriptedForm::registerAs(h.rt(), "keeper", [](game::testing::ScriptedForm&) {});
  h.open("keeper");
  h.closeBox(*w);
  ASSERT_FALSE(h.ended());
  ASSERT_FALSE(w->loaded());
  open();
  for (int l = 1; l <= kLines; ++l) ASSERT_EQ(owner(l), rules::kFree) << l;
  for (int k = 1; k <= kCells; ++k) {
    EXPECT_EQ(w->game().boxdone[static_cast<std::size_t>(k)], 0) << k;
    EXPECT_EQ(w->game().smashed[static_cast<std::size_t>(k)], 0) << k;
    for (int slot = 1; slot <= kSlots; ++slot) ASSERT_EQ(slotOwner(slot, k), rules::kFree);
  }
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(w->game().mover, 0);
  EXPECT_EQ(w->game().gamemode, kSuperSmash);
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(roundsList(), Captions{" "});
  // The first claim is Blue's and counts from nothing.
  playLines();
  twoPlayers();
  claim(79);
  EXPECT_TRUE(claimedIn(79, kBlue));
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(circle(27).fillColor(), kGrey);
  // And the first New hands the opening to Red.
  newGame();
  EXPECT_EQ(w->game().whostarts, 0);
}

}  // namespace
}  // namespace game::wheel::testing
