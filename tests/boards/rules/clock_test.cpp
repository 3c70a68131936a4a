// The sudden-death clock: its items, arming where the engine arms it, the
// sliding bar, "You lose." once on the tick after the time ran out, and
// held while the engine pauses.
#include <gtest/gtest.h>

#include "boards/rules/engine.h"
#include "boards/rules/strip_board.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

struct Clock : ::testing::Test {
  GameHarness h;
  StripBoard b{h};
  plat::Timer& timer() { return b.clockTimer(); }
  void choose(int item) { ASSERT_TRUE(h.menu(b.form(), "sd", item)); }
};

TEST_F(Clock, TheItemsSetTheTimeAndKeepOneCheckMark) {
  choose(10);
  EXPECT_EQ(b.game().sdtime, 4000);
  choose(2);
  EXPECT_EQ(b.game().sdtime, 120000);
  choose(1);
  EXPECT_EQ(b.game().sdtime, 120000);  // "No time limit" leaves the time
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(b.item("sd", i).checked(), i == 1) << i;
}

TEST_F(Clock, NoTimeLimitStopsARunningClock) {
  choose(9);
  h.run([&] { b.armClock(); });
  ASSERT_TRUE(timer().running());
  choose(1);
  EXPECT_FALSE(timer().running());
}

TEST_F(Clock, ArmedOnlyInOnePlayerPlayWithALimitWhenTheTurnPasses) {
  struct Case {
    int players, item;
    bool armed;
  } cases[] = {{1, 10, true}, {1, 1, false}, {2, 10, false}};
  for (const Case& c : cases) {
    GameHarness hh;
    StripBoard bb(hh);
    bb.setPlayers(c.players);
    ASSERT_TRUE(hh.menu(bb.form(), "sd", c.item));
    // Red opens: the engine's call arms the clock before the computer replies.
    bb.game().tomove = 1;
    bool runningDuringReply = false;
    hh.onEveryPause([&](int, bool) { runningDuringReply = bb.clockTimer().running(); });
    hh.scriptRandom({0.0});
    hh.run([&] { checkwins(bb); });
    EXPECT_EQ(bb.clockTimer().running(), c.armed) << c.players << " " << c.item;
    if (c.players == 1) {
      EXPECT_EQ(runningDuringReply, c.armed);
    }
  }
}

TEST_F(Clock, AScoringClaimStopsItAndDoesNotArmIt) {
  b.setPlayers(1);
  choose(10);
  h.run([&] { b.armClock(); });
  for (int line : {1, 6, 3}) b.preset(line, kBlueOwner);
  b.claim(4);
  EXPECT_FALSE(timer().running());
}

TEST(ClockThroughTheEngine, AProfileThatLeavesItRunningKeepsItThroughTheRunsPauses) {
  // A board whose engine leaves the clock alone: a scoring claim keeps it
  // running, with no tick during the flash; a claim that hands the move to
  // the computer keeps it too, and the computer's plain move arms it afresh.
  BoardProfile p = game::testing::stripProfile();
  p.engineStopsClock = false;
  p.clockArming = ClockArming::AfterComputerPlainMove;
  GameHarness h;
  StripBoard b(h, p);
  b.setPlayers(1);
  ASSERT_TRUE(h.menu(b.form(), "sd", 10));
  h.run([&] { b.armClock(); });
  h.advance(1000);
  ASSERT_EQ(b.game().sdleft, 3000);
  for (int line : {1, 6, 3}) b.preset(line, kBlueOwner);
  bool ranDuringFlash = false;
  h.onEveryPause([&](int, bool) { ranDuringFlash = ranDuringFlash || b.clockTimer().running(); });
  b.claim(4);  // square 1: Blue moves again
  ASSERT_EQ(b.game().tomove, 0);
  EXPECT_TRUE(ranDuringFlash);
  EXPECT_TRUE(b.clockTimer().running());
  EXPECT_EQ(b.game().sdleft, 3000);  // held through the half second of green
  h.advance(0);  // the one late tick, once the window is idle
  EXPECT_EQ(b.game().sdleft, 2900);
  h.advance(500);
  EXPECT_EQ(b.game().sdleft, 2400);

  h.scriptRandom({0.0});
  b.claim(2);  // nothing scores: the computer replies, then full time
  EXPECT_EQ(b.game().tomove, 0);
  EXPECT_TRUE(b.clockTimer().running());
  EXPECT_EQ(b.game().sdleft, 4000);
}

TEST_F(Clock, TheBarSlidesInAndTheTickAfterZeroLoses) {
  choose(10);  // 4 seconds
  h.run([&] { b.armClock(); });
  plat::Control& bar = b.timeBar();
  EXPECT_EQ(bar.left(), 34800);  // outside the strip until the first tick
  h.advance(100);
  EXPECT_EQ(b.game().sdleft, 3900);
  EXPECT_EQ(bar.left(), 3690 * 3900 / 4000);
  h.advance(1000);
  EXPECT_EQ(bar.left(), 3690 * 2900 / 4000);
  h.advance(2900);  // 40 ticks: 0 left, the strip covered
  EXPECT_EQ(b.game().sdleft, 0);
  EXPECT_EQ(bar.left(), 0);
  EXPECT_FALSE(h.ended());
  h.expectBox("You lose.");
  h.advance(100);  // the 41st tick
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().size(), 1u);
}

TEST_F(Clock, NoTickDuringTheEnginesPauses) {
  b.setPlayers(1);
  choose(10);
  h.scriptRandom({0.0});
  b.claim(1);  // armed, then the computer's two seconds
  EXPECT_EQ(b.game().sdleft, 4000);
  h.advance(0);  // the one late tick is handled once the window is idle
  EXPECT_EQ(b.game().sdleft, 3900);
}

}  // namespace
