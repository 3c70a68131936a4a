// The sudden-death clock on the Squared board: armed when Blue's claim hands
// the turn to the computer, counting down only once the reply is over,
// sliding its bar, "You lose." on the tick after the time ran out, and the
// stops of New and of two-player play.
#include "boards/rules/counting.h"
#include "boards/rules/sudden_death.h"
#include "boards/squared/fixture.h"
#include "boards/squared/profile.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

struct Clock : SquaredTest {
  plat::Timer& timer() { return w->get<plat::Timer>("Timer1"); }
  plat::Control& bar() { return w->control("Picture6"); }
  void SetUp() override {
    SquaredTest::SetUp();
    h.seed(7);
    ASSERT_TRUE(choose("sd", 10));  // 4 seconds
  }
};

TEST_F(Clock, TheItemsCarryTheirTimes) {
  const int times[] = {1000, 120000, 90000, 60000, 30000, 20000, 15000, 10000, 6000, 4000};
  ASSERT_TRUE(choose("sd", 1));
  EXPECT_EQ(w->game().sdtime, 4000);  // "No time limit" leaves the time
  for (int i = 2; i <= 10; ++i) {
    ASSERT_TRUE(choose("sd", i));
    EXPECT_EQ(w->game().sdtime, times[i - 1]) << i;
    EXPECT_EQ(item("sd", i).caption(), rules::kTimeLimitItems[static_cast<std::size_t>(i - 1)].caption);
  }
  EXPECT_EQ(item("sdm").caption(), "Sudden Death");
}

TEST_F(Clock, RunsOnlyAfterTheReplyAndTheTickAfterZeroLoses) {
  bool tickedDuringReply = false;
  h.onEveryPause([&](int, bool) { tickedDuringReply = tickedDuringReply || w->game().sdleft != 4000; });
  EXPECT_EQ(bar().left(), 34800);
  clickLine(1);
  EXPECT_FALSE(tickedDuringReply);
  EXPECT_TRUE(timer().running());
  // One tick fell due during the reply and is handled at once; none is made up.
  EXPECT_EQ(w->game().sdleft, 3900);
  EXPECT_EQ(bar().left(), 3690 * 3900 / 4000);
  h.advance(1900);
  EXPECT_EQ(w->game().sdleft, 2000);
  EXPECT_EQ(bar().left(), 3690 / 2);
  h.advance(2000);
  EXPECT_EQ(w->game().sdleft, 0);
  EXPECT_EQ(bar().left(), 0);
  EXPECT_FALSE(h.ended());
  h.expectBox("You lose.");
  h.advance(100);  // the 41st tick
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().size(), 1u);
}

TEST_F(Clock, BlueScoringStopsItAndTheExtraMoveIsUntimed) {
  h.scriptRandom({0.999});
  clickLine(54);  // no score; the computer takes the highest safe line, 53
  ASSERT_EQ(owner(53), rules::kRedOwner);
  ASSERT_TRUE(timer().running());
  for (int l : {1, 11, 3}) rules::recordClaim(w->game(), squaredProfile(), rules::kNurel, l, rules::kRedOwner);
  clickLine(12);  // Blue closes square 1
  EXPECT_EQ(status(), " Score!      Blue goes again.");
  EXPECT_FALSE(timer().running());
  h.advance(10000);
  EXPECT_FALSE(h.ended());
}

TEST_F(Clock, NewStopsARunningClock) {
  clickLine(7);
  ASSERT_TRUE(timer().running());
  ASSERT_TRUE(choose("new"));  // Red opens: the engine arms it again at full time
  EXPECT_TRUE(timer().running());
  EXPECT_EQ(w->game().sdleft, 4000 - 100);
  ASSERT_TRUE(choose("new"));  // Blue opens: stopped until Blue's first claim
  EXPECT_FALSE(timer().running());
  h.advance(10000);
  EXPECT_FALSE(h.ended());
}

TEST_F(Clock, NeverInTwoPlayerPlay) {
  twoPlayers();
  clickLines({1, 2, 3});
  EXPECT_FALSE(timer().running());
  h.advance(10000);
  EXPECT_FALSE(h.ended());
}

TEST_F(Clock, NeverWithoutALimit) {
  ASSERT_TRUE(choose("sd", 1));
  clickLine(1);
  EXPECT_FALSE(timer().running());
}

}  // namespace
