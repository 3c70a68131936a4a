// The sudden-death clock on the house: armed after the computer's plain
// move only, given full time by every human claim without being stopped,
// "You lose." once on the tick after the time ran out, and the items that
// stop it.
#include "boards/ourhouse/tables.h"
#include "fixture.h"

namespace game::ourhouse::testing {
namespace {

using Clock = OurHouse;

TEST_F(Clock, ItRunsOnlyOnceTheComputersPlainMoveIsOver) {
  choose("sd", 8);  // 10 seconds
  EXPECT_EQ(w->game().sdtime, 10000);
  h.advance(20000);  // the first move of a game Blue opens is not timed
  EXPECT_FALSE(clock().running());
  bool ranDuringReply = false;
  h.onEveryPause([&](int, bool) { ranDuringReply = ranDuringReply || clock().running(); });
  h.scriptRandom({0.0});
  claim(12);
  EXPECT_FALSE(ranDuringReply);
  ASSERT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 10000);
  h.advance(5000);
  EXPECT_EQ(w->get<plat::PictureBox>("Picture6").left(), 3690 / 2);
}

TEST_F(Clock, AHumanClaimGivesItFullTimeAndLeavesItRunning) {
  choose("sd", 8);
  h.scriptRandom({0.0, 0.0});
  claim(12);  // the computer takes line 1 and the clock runs
  h.advance(4000);
  ASSERT_EQ(w->game().sdleft, 6000);
  std::vector<std::pair<bool, int>> inPreview;  // running, time left
  h.onEveryPause([&](int, bool) { inPreview.push_back({clock().running(), w->game().sdleft}); });
  claim(2);
  // Through the computer's reply the clock runs on with full time, held by
  // the pause; the reply arms it afresh.
  EXPECT_EQ(inPreview, (std::vector<std::pair<bool, int>>{{true, 10000}}));
  EXPECT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 10000);
}

TEST_F(Clock, TimedPlayToTheEndKeepsEveryTurnOfTheHumanOnTheClock) {
  choose("sd", 2);  // 2 minutes
  h.scriptRandom(std::vector<double>(100, 0.0));
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  int scoringClaims = 0;
  for (int turn = 0; turn < kLines && h.boxesLeft() > 0; ++turn) {
    int l = 1;
    while (owner(l) != rules::kFree) ++l;
    const std::string before = blueScore();
    claim(l);
    if (h.boxesLeft() == 0) break;
    SCOPED_TRACE("line " + std::to_string(l));
    // Scoring or not, the human's next move is timed from full time.  A
    // claim that scores keeps the clock running through its flash, whose
    // hold leaves one late tick.
    const bool scored = blueScore() != before;
    const int late = scored ? rules::kClockTickMs : 0;
    EXPECT_TRUE(clock().running());
    EXPECT_EQ(w->game().sdleft, 120000 - late);
    scoringClaims += scored;
    h.advance(1000);
    EXPECT_EQ(w->game().sdleft, 119000 - late);
  }
  EXPECT_GT(scoringClaims, 0);
  EXPECT_FALSE(h.ended());
}

TEST_F(Clock, OutOfTimeYouLoseOnceOnTheFortyFirstTick) {
  choose("sd", 10);  // 4 seconds
  h.scriptRandom({0.0});
  claim(12);
  h.advance(4000);  // 40 ticks: nothing left, the strip covered
  EXPECT_EQ(w->game().sdleft, 0);
  EXPECT_EQ(w->get<plat::PictureBox>("Picture6").left(), 0);
  EXPECT_FALSE(h.ended());
  h.expectBox("You lose.");
  h.advance(100);
  EXPECT_TRUE(h.ended());
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
}

TEST_F(Clock, NoTimeLimitAndTwoPlayersNeverLetItRun) {
  choose("sd", 10);
  choose("sd", 1);
  EXPECT_EQ(w->game().sdtime, 4000);  // "No time limit" leaves the time
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(item("sd", i).checked(), i == 1) << i;
  h.scriptRandom({0.0});
  claim(12);
  EXPECT_FALSE(clock().running());
  newGame();
  newGame();
  choose("sd", 10);
  twoPlayers();
  claim({12, 14, 15});
  EXPECT_FALSE(clock().running());
  h.advance(10000);
  EXPECT_FALSE(h.ended());
}

TEST_F(Clock, TheItemsThatEndTimedPlayStopARunningClock) {
  for (const char* what : {"No time limit", "2 Players"}) {
    SCOPED_TRACE(what);
    choose("sd", 10);
    h.scriptRandom({0.0});
    claim(12);
    ASSERT_TRUE(clock().running());
    h.run([&] { item("ks").setEnabled(true); });
    if (std::string(what) == "No time limit")
      choose("sd", 1);
    else
      twoPlayers();
    EXPECT_FALSE(clock().running());
    h.advance(10000);
    EXPECT_FALSE(h.ended());
    choose("ip", 0);
    newGame();
    newGame();
  }
}

}  // namespace
}  // namespace game::ourhouse::testing
