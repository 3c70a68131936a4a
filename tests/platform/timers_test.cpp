// Timers tick through the runtime: held during pauses and modal boxes, with
// at most one late tick afterwards, and free to run during ticking pauses.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

struct Timers : ::testing::Test {
  GameHarness h;
  std::vector<long long> ticks;
  Form* board = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "clock", [this](ScriptedForm& f) {
      f.setBounds(0, 0, 6000, 4000);
      f.addTimer("Timer1", {.interval = 100, .enabled = true}).onTimer = [this] { ticks.push_back(h.now()); };
      f.add<CommandButton>("Hold", {.rect = {0, 0, 1000, 500}}).onClick = [&f] { f.runtime().pause(1000); };
      f.add<CommandButton>("Flash", {.rect = {1000, 0, 1000, 500}}).onClick = [&f] { f.runtime().pauseTicking(350); };
      f.add<CommandButton>("Ask", {.rect = {2000, 0, 1000, 500}}).onClick = [this, &f] {
        h.advance(0);  // nothing may tick from inside a handler
        f.runtime().msgBox("Question?");
      };
    });
    board = &h.open("clock");
  }
  long long start() const { return h.now(); }
};

TEST_F(Timers, TickAtTheirIntervalOnTheVirtualClock) {
  const long long t0 = h.now();
  h.advance(350);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0] - t0, 100);
  EXPECT_EQ(ticks[2] - t0, 300);
}

TEST_F(Timers, AreHeldDuringAPauseAndNotMadeUp) {
  const long long t0 = h.now();
  h.advance(50);
  h.click(board->get<CommandButton>("Hold"));  // one second with nothing ticking
  // Ten ticks fell due; one is handled as soon as the window is idle again.
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0] - t0, 1050);
  h.advance(100);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(Timers, AreHeldWhileAModalBoxIsOpen) {
  h.expectBox("Question?");
  h.advance(90);
  h.click(board->get<CommandButton>("Ask"));
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(h.boxes().size(), 1u);
}

TEST_F(Timers, TickDuringATickingPause) {
  const long long t0 = h.now();
  h.click(board->get<CommandButton>("Flash"));
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0] - t0, 100);
  EXPECT_EQ(ticks[2] - t0, 300);
}

TEST_F(Timers, RestartAFullIntervalWhenEnabledAgainAndStopAtUnload) {
  auto& timer = board->get<Timer>("Timer1");
  h.advance(60);
  h.run([&] {
    timer.setEnabled(false);
    timer.setEnabled(true);
  });
  const long long armed = h.now();
  h.advance(150);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0] - armed, 100);
  h.run([&] { board->unload(); });
  h.advance(1000);
  EXPECT_EQ(ticks.size(), 1u);
}

TEST(LateTimers, CatchUpOnTheTicksOfTheLastMomentsButNoFurtherBack) {
  // The host wakes for a fast timer once a frame: the ticks due meanwhile
  // all come, in order; a slow timer late by more than that gets its latest
  // tick only.
  GameHarness h;
  std::vector<std::pair<char, long long>> ticks;
  ScriptedForm::registerAs(h.rt(), "stars", [&](ScriptedForm& f) {
    f.addTimer("Fast", {.interval = 1, .enabled = true}).onTimer = [&] { ticks.emplace_back('f', h.now()); };
    f.addTimer("Slow", {.interval = 100, .enabled = true}).onTimer = [&] { ticks.emplace_back('s', h.now()); };
  });
  h.open("stars");
  h.wakeLate(33);
  EXPECT_EQ(ticks.size(), 33u);
  // Woken 127 ms late: the slow timer's tick at 100 is 60 late, the fast
  // timer 126 ms behind; each gets its latest tick.
  h.wakeLate(127);
  ASSERT_EQ(ticks.size(), 35u);
  EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const auto& t) { return t.first == 's'; }), 1);
  ticks.clear();
  // Within a frame again: every tick due comes, together at the wake.
  h.wakeLate(20);
  ASSERT_EQ(ticks.size(), 20u);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].second, ticks[i - 1].second);
}

}  // namespace
