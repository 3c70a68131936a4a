// The steps a board may take over from the shared run: its own start, its
// own flash, lines the computer may not choose, its own showing of the
// computer's line; the flash pauses that keep the clock ticking; the clock
// armed when the engine hands the move back; a board without a moves list;
// New that keeps the status line.
#include <gtest/gtest.h>

#include "boards/rules/engine.h"
#include "boards/rules/new_game.h"
#include "boards/rules/strip_board.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

// The strip board with every step it may take over recorded, and some of
// them changed.
class HookedStrip : public StripBoard {
 public:
  using StripBoard::StripBoard;

  bool ownFlash = false;
  int outOfPlay = 0;  // lines that never count as left to claim (-1: the game never ends)
  int barred = 0;        // a line the computer may not choose
  bool ownShowing = false;

  void engineStarts() override { log.push_back("start"); }
  void flashCompleted(int box) override {
    if (!ownFlash) {
      StripBoard::flashCompleted(box);
      return;
    }
    log.push_back("own flash " + std::to_string(box) + (game().boxdone[static_cast<std::size_t>(box)] ? " marked" : ""));
  }
  int linesLeft() const override { return StripBoard::linesLeft() - outOfPlay; }
  bool computerMayChoose(int line) const override { return line != barred; }
  void showComputerLine(int line, bool capture) override {
    log.push_back(std::string(capture ? "capture " : "plain ") + std::to_string(line));
    if (!ownShowing) StripBoard::showComputerLine(line, capture);
  }
};

rules::BoardProfile tickingProfile() {
  rules::BoardProfile p = game::testing::stripProfile();
  p.squareFlash = {.blinks = 2, .onMs = 500, .offMs = 500, .beep = false, .keepTicking = true};
  p.clockArming = ClockArming::WhenHumanToMove;
  return p;
}

TEST(BoardSteps, TheBoardsStartRunsOnceAtEveryCallBeforeTheFirstPass) {
  GameHarness h;
  HookedStrip b(h);
  b.setPlayers(1);
  h.scriptRandom({0.0});
  b.claim(1);  // nothing scores; the computer replies once
  ASSERT_GE(b.log.size(), 2u);
  EXPECT_EQ(b.log.front(), "start");
  EXPECT_EQ(std::count(b.log.begin(), b.log.end(), "start"), 1);
}

TEST(BoardSteps, ABoardsOwnFlashTakesOverWithTheBoxMarkedFirstInAscendingOrder) {
  GameHarness h;
  HookedStrip b(h);
  b.ownFlash = true;
  for (int line : {1, 6, 3, 2, 5, 7}) b.preset(line, kBlueOwner);
  b.outOfPlay = -1;  // no end of game: the test looks at the flash alone
  b.claim(4);
  EXPECT_EQ(b.log, (std::vector<std::string>{"start", "own flash 1 marked", "own flash 2 marked"}));
  EXPECT_TRUE(h.pauses().empty());  // the shared flash did not run
  EXPECT_EQ(b.ln(4).borderColor(), kBlueLine);
}

TEST(BoardSteps, TheComputerNeverChoosesABarredLineAtRandomButFinishesABoxWithIt) {
  // Random choices over every seed position: line 3 is never picked.
  for (double r : {0.0, 0.2, 0.4, 0.6, 0.8, 0.99}) {
    GameHarness h;
    HookedStrip b(h);
    b.setPlayers(1);
    b.barred = 3;
    b.ownShowing = true;
    h.scriptRandom({r});
    b.claim(2);
    ASSERT_EQ(b.log.size(), 2u) << r;
    EXPECT_NE(b.log[1], "plain 3") << r;
  }
  // Square 1 one line short of line 3: the capture takes it.
  GameHarness h;
  HookedStrip b(h);
  b.setPlayers(1);
  b.barred = 3;
  b.ownShowing = true;
  for (int line : {1, 4}) b.preset(line, kRedOwner);
  h.scriptRandom({0.0, 0.0});
  b.claim(6);
  ASSERT_GE(b.log.size(), 2u);
  EXPECT_EQ(b.log[1], "capture 3");
  EXPECT_EQ(b.game().lineowner[3], kRedOwner);
}

TEST(BoardSteps, ABoardsOwnShowingOfTheComputersLineReplacesTheGreenPreview) {
  GameHarness h;
  HookedStrip b(h);
  b.setPlayers(1);
  b.ownShowing = true;
  h.scriptRandom({0.0});
  b.claim(1);
  ASSERT_EQ(b.log.size(), 2u);
  const int line = std::stoi(b.log[1].substr(6));
  EXPECT_EQ(b.log[1].substr(0, 6), "plain ");
  // Recorded, but drawn by the board alone: no pause, no colour of the shared drawing.
  EXPECT_EQ(b.game().lineowner[static_cast<std::size_t>(line)], kRedOwner);
  EXPECT_EQ(b.ln(line).borderColor(), 0u);
  ASSERT_EQ(h.pauses().size(), 1u);  // only the stillness before a random line
  EXPECT_EQ(h.pauses()[0].ms, 1000);
  EXPECT_EQ(b.label("Label33").caption(), "No score    Blue's turn.");
}

TEST(FlashPauses, APlanThatKeepsTickingLetsTheClockRunThroughItsPauses) {
  for (bool ticking : {true, false}) {
    GameHarness h;
    StripBoard b(h);
    ASSERT_TRUE(h.menu(b.form(), "sd", 5));  // 30 seconds
    FlashPlan plan{.blinks = 2, .onMs = 500, .offMs = 500, .beep = false, .keepTicking = ticking};
    std::vector<std::string> steps;
    h.run([&] {
      b.armClock();
      blink(b.runtime(), plan, [&] { steps.push_back("on"); }, [&] { steps.push_back("off"); });
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"on", "off", "on", "off"}));
    ASSERT_EQ(h.pauses().size(), 3u);
    for (const auto& p : h.pauses()) {
      EXPECT_EQ(p.ms, 500);
      EXPECT_EQ(p.ticking, ticking);
    }
    // Fifteen ticks in 1.5 s, or none while the pauses hold the clock.
    EXPECT_EQ(b.game().sdleft, ticking ? 30000 - 1500 : 30000) << ticking;
  }
}

TEST(ClockArming, WhenTheHumanIsToMoveTheEngineArmsTheClockAsItReturns) {
  struct Case {
    const char* what;
    int players;
    std::vector<int> blue;  // lines Blue holds before the claim
    std::vector<int> red;   // and Red
    int claim;
    bool armed;
  } cases[] = {
      {"a claim that scores nothing: the computer replies, then the clock runs", 1, {}, {}, 1, true},
      {"the computer's reply finishes a box before its plain move: the clock runs", 1, {}, {2, 5, 7}, 1, true},
      {"a claim that scores: Blue moves again, untimed", 1, {1, 6, 3}, {}, 4, false},
      {"two players: never", 2, {}, {}, 1, false},
  };
  for (const Case& c : cases) {
    GameHarness h;
    StripBoard b(h, tickingProfile());
    b.setPlayers(c.players);
    ASSERT_TRUE(h.menu(b.form(), "sd", 10));
    for (int line : c.blue) b.preset(line, kBlueOwner);
    for (int line : c.red) b.preset(line, kRedOwner);
    bool ranDuringRun = false;
    h.onEveryPause([&](int, bool) { ranDuringRun = ranDuringRun || b.clockTimer().running(); });
    h.scriptRandom({0.0, 0.0});
    b.claim(c.claim);
    EXPECT_FALSE(ranDuringRun) << c.what;
    EXPECT_EQ(b.clockTimer().running(), c.armed) << c.what;
    if (c.armed) {
      EXPECT_EQ(b.game().sdleft, 4000) << c.what;
      EXPECT_EQ(b.game().tomove, 0) << c.what;
    }
  }
}

// New as the boards begin it, which counts the games.
class CountingStrip : public StripBoard {
 public:
  using StripBoard::StripBoard;
  void newGame() override {
    ++newGames;
    beginNewGame(*this, "Click a line to start playing");
  }
};

TEST(ClockArming, AGameThatEndedAndBeganAnewIsLeftToTheNewGame) {
  // The last line ends the game; Yes starts the next one, which Blue opens
  // without a run of the engine: the ended run arms nothing.
  GameHarness h;
  CountingStrip b(h, tickingProfile());
  b.game().whostarts = 0;  // New lets Blue open
  b.setPlayers(1);
  ASSERT_TRUE(h.menu(b.form(), "sd", 10));
  for (int line : {1, 6, 3, 2, 5, 7}) b.preset(line, kBlueOwner);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  b.claim(4);
  EXPECT_EQ(b.newGames, 1);
  EXPECT_FALSE(b.clockTimer().running());
}

TEST(NoMovesList, ABoardWithoutOneRecordsClaimsAndBeginsNewGames) {
  GameHarness h;
  StripBoard b(h);
  b.setPlayers(1);
  plat::ListBox& list = b.movesList();
  b.controls().moves = nullptr;
  h.scriptRandom({0.0});
  b.claim(1);
  EXPECT_EQ(b.game().lineowner[1], kBlueOwner);
  EXPECT_EQ(std::count(b.game().lineowner.begin() + 1, b.game().lineowner.end(), kRedOwner), 1);
  EXPECT_TRUE(list.items().empty());  // the list the board no longer names

  // New without an opening text keeps the last message and its colour.
  h.run([&] { b.label("Label33").setForeColor(kRedStatus); });
  bool redOpens = true;
  h.run([&] { redOpens = beginNewGame(b, std::nullopt); });
  EXPECT_TRUE(redOpens);  // the second game
  EXPECT_EQ(b.label("Label33").caption(), "No score    Blue's turn.");
  EXPECT_EQ(b.label("Label33").foreColor(), kRedStatus);
  EXPECT_TRUE(std::all_of(b.game().lineowner.begin(), b.game().lineowner.end(), [](int o) { return o == kFree; }));
  h.run([&] { beginNewGame(b, "Click a line to start playing"); });
  EXPECT_EQ(b.label("Label33").caption(), "Click a line to start playing");
  EXPECT_EQ(b.label("Label33").foreColor(), kBlueStatus);
}

}  // namespace
