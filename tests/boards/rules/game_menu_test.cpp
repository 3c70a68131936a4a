// The Games Menu and the players items as the rules run them for every
// board: each board's Tworel guard, the mode label and the opening text the
// menu writes, the clock stopped between two players, and New's mode label
// and opening text.
#include <gtest/gtest.h>

#include "boards/dazuridu/profile.h"
#include "boards/duderi/profile.h"
#include "boards/fourd/profile.h"
#include "boards/ourhouse/profile.h"
#include "boards/rules/new_game.h"
#include "boards/rules/smash_referee.h"
#include "boards/rules/strip_board.h"
#include "boards/squared/profile.h"
#include "boards/wall/profile.h"
#include "boards/wheel/profile.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

// The strip board with a board's Games Menu.
BoardProfile withMenuOf(const BoardProfile& board) {
  BoardProfile p = game::testing::stripProfile();
  p.gamesMenu = board.gamesMenu;
  p.openingText = board.openingText;
  p.squareOpeningText = board.squareOpeningText;
  p.newFitsClockBar = board.newFitsClockBar;
  return p;
}

// What each board's guard does.
struct Guard {
  const char* board;
  const BoardProfile& (*profile)();
  // Tworel chosen with "1 Player" checked: the box, whether Tworel is then
  // the game, and the players then checked.
  const char* tworelBox;
  bool tworelChosen;
  int playersAfter;
  // "1 Player" chosen while Tworel is checked: the box (null: allowed).
  const char* onePlayerBox;
};

const Guard kGuards[] = {
    {"Squared", squared::squaredProfile, kTworelSetTwoFirst, false, 1, kTworelTwoOnly},
    {"4D", fourd::fourdProfile, kTworelSetTwoFirst, false, 1, kTworelTwoOnly},
    {"2D", dazuridu::dazuriduProfile, nullptr, true, 2, kTworelTwoOnly},
    {"wheel", wheel::wheelProfile, nullptr, true, 2, kTworelTwoOnly},
    {"Our House", ourhouse::ourHouseProfile, nullptr, true, 2, kTworelTwoOnly},
    {"Duderi", duderi::duderiProfile, kTworelTwoOnly, false, 1, kTworelTwoOnly},
    {"Wall", wall::wallProfile, nullptr, true, 1, nullptr},
};

void expectPlayers(StripBoard& b, int players, const char* board) {
  EXPECT_EQ(b.item("ip", 0).checked(), players == 1) << board;
  EXPECT_EQ(b.item("ip", 1).checked(), players == 2) << board;
}

void expectMode(StripBoard& b, int mode, const std::string& label, const char* board) {
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(b.item("game", i).checked(), i == mode) << board << " " << i;
  EXPECT_EQ(b.mode(), mode) << board;
  EXPECT_EQ(b.label("Label36").caption(), label) << board;
}

TEST(TworelGuard, TworelChosenWithOnePlayerAsEachBoardKeepsIt) {
  for (const Guard& g : kGuards) {
    GameHarness h;
    StripBoard b(h, withMenuOf(g.profile()));
    b.setPlayers(1);
    h.run([&] { b.label("Label33").setCaption("as it was"); });
    if (g.tworelBox) h.expectBox(g.tworelBox);
    ASSERT_TRUE(h.menu(b.form(), "game", kTworel)) << g.board;
    EXPECT_EQ(h.boxes().size(), g.tworelBox ? 1u : 0u) << g.board;
    EXPECT_EQ(h.boxesLeft(), 0u) << g.board;
    if (g.tworelChosen)
      expectMode(b, kTworel, "Game = Tworel", g.board);
    else
      expectMode(b, kNurel, "Game = Nurel", g.board);
    expectPlayers(b, g.playersAfter, g.board);
    if (!g.tworelChosen) {
      EXPECT_EQ(b.label("Label33").caption(), "as it was") << g.board;  // a refusal changes nothing
    }
  }
}

TEST(TworelGuard, OnePlayerChosenWhileTworelIsCheckedAsEachBoardKeepsIt) {
  for (const Guard& g : kGuards) {
    GameHarness h;
    StripBoard b(h, withMenuOf(g.profile()));
    b.setPlayers(2);
    // With two players every board lets Tworel be chosen, silently.
    ASSERT_TRUE(h.menu(b.form(), "game", kTworel)) << g.board;
    ASSERT_TRUE(h.boxes().empty()) << g.board;
    if (g.onePlayerBox) h.expectBox(g.onePlayerBox);
    ASSERT_TRUE(h.menu(b.form(), "ip", 0)) << g.board;
    EXPECT_EQ(h.boxes().size(), g.onePlayerBox ? 1u : 0u) << g.board;
    expectPlayers(b, g.onePlayerBox ? 2 : 1, g.board);
    expectMode(b, kTworel, "Game = Tworel", g.board);
    // Nurel again keeps the players as they are.
    ASSERT_TRUE(h.menu(b.form(), "game", kNurel)) << g.board;
    expectPlayers(b, g.onePlayerBox ? 2 : 1, g.board);
  }
}

TEST(GamesMenu, TheChosenGameIsNamedAndInvitedToWhereTheBoardSaysSo) {
  struct Case {
    const BoardProfile& board;
    int mode;
    const char* label;
    const char* status;  // after the choice; the colour stays
  } cases[] = {
      {dazuridu::dazuriduProfile(), kSmash, "Game = Smash", "Click a square to begin playing"},
      {dazuridu::dazuriduProfile(), kNurel, "Game = Nurel", "Click a line to begin playing"},
      {wheel::wheelProfile(), kSmash, "Game = Smash", "Click a circle to begin playing"},
      {ourhouse::ourHouseProfile(), kTworel, "Game = Tworel", "Click a line to begin playing"},
      {squared::squaredProfile(), kDovrel, "Game = Dovrel", "No score    Red's turn."},
      {wall::wallProfile(), kDovrel, "Game = Dovrel", "No score    Red's turn."},
  };
  for (const Case& c : cases) {
    GameHarness h;
    StripBoard b(h, withMenuOf(c.board));
    b.setPlayers(2);
    h.run([&] {
      b.label("Label33").setCaption("No score    Red's turn.");
      b.label("Label33").setForeColor(kRedStatus);
    });
    ASSERT_TRUE(h.menu(b.form(), "game", c.mode));
    expectMode(b, c.mode, c.label, c.label);
    EXPECT_EQ(b.label("Label33").caption(), c.status) << c.label;
    EXPECT_EQ(b.label("Label33").foreColor(), kRedStatus) << c.label;
  }
}

TEST(PlayersItems, TwoPlayersStopTheClockAndOtherItemsDoNothing) {
  GameHarness h;
  StripBoard b(h);
  b.setPlayers(1);
  ASSERT_TRUE(h.menu(b.form(), "sd", 10));
  h.run([&] { b.armClock(); });
  ASSERT_TRUE(h.menu(b.form(), "ip", 0));
  EXPECT_TRUE(b.clockTimer().running());  // one player: the clock runs on
  ASSERT_TRUE(h.menu(b.form(), "ip", 1));
  EXPECT_FALSE(b.clockTimer().running());
  expectPlayers(b, 2, "strip");
  // A hidden item of a board that has more, as its handler passes it on.
  bool chosen = true;
  h.run([&] { chosen = choosePlayers(b, 3); });
  EXPECT_FALSE(chosen);
  expectPlayers(b, 2, "strip");
}

TEST(NewGame, TheModeLabelAndTheOpeningTextFollowTheBoardsPlan) {
  struct Case {
    const BoardProfile& board;
    int mode;
    const char* label;   // after New, from "Game = <name>"
    const char* status;  // after New
  } cases[] = {
      {dazuridu::dazuriduProfile(), kNurel, "Nurel", "Click a line to begin playing"},
      {dazuridu::dazuriduProfile(), kSmash, "Smash", "Click a square to begin playing"},
      {dazuridu::dazuriduProfile(), kSuperSmash, "Game = Super Smash", "Click a square to begin playing"},
      {wheel::wheelProfile(), kRibbonSmash, "Game = Ribbon Smash", "Click a circle to begin playing"},
      {ourhouse::ourHouseProfile(), kTworel, "Tworel", "Click a line to begin playing"},
      {squared::squaredProfile(), kDovrel, "Game = Dovrel", "Click a line to start playing"},
  };
  for (const Case& c : cases) {
    GameHarness h;
    StripBoard b(h, withMenuOf(c.board));
    h.run([&] {
      b.game().gamemode = c.mode;
      b.label("Label36").setCaption(std::string("Game = ") + c.board.gamesMenu.modeNames[static_cast<std::size_t>(c.mode)]);
      b.label("Label33").setForeColor(kRedStatus);
      beginNewGame(b);
    });
    EXPECT_EQ(b.label("Label36").caption(), c.label);
    EXPECT_EQ(b.label("Label33").caption(), c.status) << c.label;
    EXPECT_EQ(b.label("Label33").foreColor(), kBlueStatus) << c.label;
  }
}

TEST(NewGame, TheBarFitsItsStripWhereTheBoardSaysSo) {
  for (bool fits : {false, true}) {
    GameHarness h;
    BoardProfile p = game::testing::stripProfile();
    p.newFitsClockBar = fits;
    StripBoard b(h, p);
    h.run([&] { b.timeBar().setLeft(1200); });
    const plat::Twips width = b.timeBar().width();
    h.run([&] { beginNewGame(b); });
    EXPECT_EQ(b.timeBar().width(), fits ? b.form().control("Picture5").width() : width) << fits;
    EXPECT_EQ(b.timeBar().left(), 1200) << fits;  // where the clock left it
  }
}

}  // namespace
