// The computer's choice as a table of positions on the two-square board, and
// its move inside the engine: display, pauses, recording, the chain of
// captures and the "No good moves left" message.
#include <gtest/gtest.h>

#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "boards/rules/strip_board.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

TEST(ComputerChoice, FinishesTheLowestBoxElseASafeLineElseAnyLine) {
  struct Case {
    const char* position;
    std::vector<int> taken;
    double r;
    int line;
    // A capture row expects safe to be false as well, so safe only tells the two kinds of random
    // choice apart. Both false means that whatever line is played leaves a box one short.
    bool capture, safe;
  };
  const Case cases[] = {
      {"square 1 lacks its slot 4", {1, 4, 6}, 0.0, 3, true, false},
      {"square 1 lacks its slot 2", {1, 6, 3}, 0.0, 4, true, false},
      {"both lack one line: the lower box", {1, 4, 6, 2, 5}, 0.0, 3, true, false},
      {"empty board, first candidate", {}, 0.0, 1, false, true},
      {"empty board, last candidate", {}, 0.999, 7, false, true},
      {"one line of square 1 taken", {1}, 0.0, 2, false, true},
      {"square 1 two short: its lines are unsafe", {1, 6}, 0.5, 5, false, true},
      {"both two short: any free line", {1, 6, 2, 7}, 0.0, 3, false, false},
      {"both two short, last free line", {1, 6, 2, 7}, 0.9, 5, false, false},
  };
  const BoardProfile p = game::testing::stripProfile();
  for (const Case& c : cases) {
    GameState g(p);
    for (int line : c.taken) recordClaim(g, p, kNurel, line, kBlueOwner);
    plat::Random r;
    r.script({c.r});
    bool warned = false;
    const Choice choice = chooseLine(g, p, kNurel, r, {}, [&] { warned = true; });
    EXPECT_EQ(choice.line, c.line) << c.position;
    EXPECT_EQ(choice.capture, c.capture) << c.position;
    EXPECT_EQ(choice.safe, c.safe) << c.position;
    // The callback must fire exactly when neither a capture nor a safe line exists.
    EXPECT_EQ(warned, !c.capture && !c.safe) << c.position;
    // A capture draws no random number, so the scripted value is still there; any other choice
    // uses it up. Tests that script a whole turn rely on this when they count their values.
    EXPECT_EQ(r.scriptedLeft(), c.capture ? 1u : 0u) << c.position;
  }
}

TEST(ComputerChoice, TheBoardsFiltersLeaveLinesAndBoxesOut) {
  const BoardProfile p = game::testing::stripProfile();
  GameState g(p);
  for (int line : {1, 4, 6}) recordClaim(g, p, kNurel, line, kRedOwner);
  plat::Random r;
  r.script({0.0});
  const CandidateFilter filter{[](int line) { return line != 2; }, [](int box) { return box != 1; }};
  // Square 1 may not be finished, and line 2 may not be played: the free
  // lines of no box two short remain.
  const Choice choice = chooseLine(g, p, kNurel, r, filter);
  EXPECT_FALSE(choice.capture);
  EXPECT_EQ(g.picks, (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(choice.line, 3);
}

TEST(ComputerChoice, DovrelPlaysOnTheCubes) {
  const BoardProfile p = game::testing::stripProfile();
  GameState g(p);
  for (int line : {1, 2, 3, 4, 5, 6}) recordClaim(g, p, kDovrel, line, kBlueOwner);
  plat::Random r;
  EXPECT_EQ(chooseLine(g, p, kDovrel, r, {}).line, 7);
  EXPECT_EQ(g.boxcount[1], 6);
}

// The harness is declared before the board because members are built in that order and the board
// takes the harness.
struct ComputerMove : ::testing::Test {
  GameHarness h;
  StripBoard b{h};
  std::vector<int> pauses;
  std::vector<plat::Colour> pendingColour;  // line 2 and line 4 during each pause
  void SetUp() override {
    b.setPlayers(1);
    // The hook runs inside each engine pause, the only point where a test can see the board
    // halfway through a move.
    h.onEveryPause([this](int ms, bool) { pauses.push_back(ms); });
  }
  std::string status() { return b.label("Label33").caption(); }
};

TEST_F(ComputerMove, APlainReplyWaitsShowsItsLineGreenThenRedAndHandsBackToBlue) {
  h.scriptRandom({0.0});
  std::vector<plat::Colour> line2;
  // This takes the place of the hook set in SetUp; if both ran, each pause would be recorded
  // twice.
  h.onEveryPause([&](int ms, bool) {
    pauses.push_back(ms);
    line2.push_back(b.ln(2).borderColor());
  });
  b.claim(1);
  EXPECT_EQ(pauses, (std::vector<int>{1000, 1000}));
  EXPECT_EQ(line2, (std::vector<plat::Colour>{0, kGreen}));
  EXPECT_EQ(b.ln(2).borderColor(), kRedLine);
  EXPECT_EQ(b.ln(2).borderWidth(), 5);
  EXPECT_EQ(b.game().lineowner[2], kRedOwner);
  EXPECT_EQ(b.game().facegrid(1, 2), kRedOwner);
  // The list counts from 0, so entry 1 is Red's reply, after Blue's own claim.
  EXPECT_EQ(b.movesList().list(1), "2   2 to x  --Red--");
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(b.label("Label33").foreColor(), kBlueStatus);
  EXPECT_TRUE(b.label("Label4").visible());
  EXPECT_FALSE(b.label("Label3").visible());
  EXPECT_EQ(b.game().tomove, 0);
}

TEST_F(ComputerMove, CapturesOneBoxAtATimeAndKeepsTheTurnUntilAPlainMove) {
  for (int line : {1, 6}) b.preset(line, kBlueOwner);
  h.scriptRandom({0.0});
  b.claim(3);  // square 1 now lacks line 4
  EXPECT_EQ(b.log, (std::vector<std::string>{"shown 4", "flash 1", "shown 2"}));
  // capture shown 1 s, square flashed 0.5 s, then the plain move: 1 s still, 1 s green
  EXPECT_EQ(pauses, (std::vector<int>{1000, 500, 1000, 1000}));
  EXPECT_EQ(b.label("Label6").caption(), "1");
  EXPECT_EQ(b.label("Label30").caption(), "1000");
  // Blue's 3, then Red's 4 and 2; preset lines add no entry.
  EXPECT_EQ(b.movesList().listCount(), 3);
  EXPECT_EQ(b.movesList().list(1), "2   4 to x  --Red--");
  EXPECT_EQ(status(), "No score    Blue's turn.");
}

TEST_F(ComputerMove, WithNoSafeLineUnderCheatItSaysSoFirst) {
  h.run([&] { b.setCheat(true); });
  for (int line : {1, 6, 2}) b.preset(line, kRedOwner);
  h.scriptRandom({0.0});
  // The box opens while the claim is still running, so its answer has to be queued beforehand.
  h.expectBox("No good moves left");
  b.claim(7);  // both squares now two short
  EXPECT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(b.game().lineowner[3], kRedOwner);
}

// Same position and same line as the test above; only the message depends on the cheat setting.
TEST_F(ComputerMove, WithNoSafeLineAndNoCheatItSaysNothing) {
  for (int line : {1, 6, 2}) b.preset(line, kRedOwner);
  h.scriptRandom({0.0});
  b.claim(7);
  EXPECT_TRUE(h.boxes().empty());
  EXPECT_EQ(b.game().lineowner[3], kRedOwner);
}

// The turn passes to Red, yet no reply follows even with one player, so the list keeps Blue's
// single entry.
TEST_F(ComputerMove, NeverPlaysTworel) {
  b.setMode(kTworel);
  b.claim(1);
  EXPECT_EQ(b.movesList().listCount(), 1);
  EXPECT_EQ(status(), "No score    Red's turn.");
}

TEST(ComputerProfiles, TheDisplayFollowsTheProfile) {
  GameHarness h;
  BoardProfile p = game::testing::stripProfile();
  // The braces replace the whole group of settings, so members not named here take their defaults
  // instead of the strip profile's values.
  p.computer = {.previewMs = 500, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false};
  p.claimedWidth = 8;
  StripBoard b(h, p);
  b.setPlayers(1);
  std::vector<int> pauses;
  h.onEveryPause([&](int ms, bool) { pauses.push_back(ms); });
  h.scriptRandom({0.0});
  b.claim(1);
  // A pause of 0 is left out altogether, not run with no length.
  EXPECT_EQ(pauses, std::vector<int>{500});
  EXPECT_EQ(b.ln(2).borderWidth(), 8);
}

TEST(ComputerProfiles, AStillMomentBeforeACaptureTooWhenTheProfileAsksForOne) {
  GameHarness h;
  BoardProfile p = game::testing::stripProfile();
  p.computer.pauseBeforeCaptureMs = 700;
  StripBoard b(h, p);
  b.setPlayers(1);
  for (int line : {1, 6}) b.preset(line, kBlueOwner);
  // The pauses, and the colour of line 4 (the capture) during each.
  std::vector<std::pair<int, plat::Colour>> pauses;
  h.onEveryPause([&](int ms, bool) { pauses.push_back({ms, b.ln(4).borderColor()}); });
  h.scriptRandom({0.0});
  b.claim(3);  // square 1 now lacks line 4
  // Still, then the capture green, the flash; still, then the plain move green.
  using Seen = std::vector<std::pair<int, plat::Colour>>;
  ASSERT_EQ(pauses, (Seen{{700, 0}, {1000, kGreen}, {500, kGreen}, {1000, kRedLine}, {1000, kRedLine}}));
  EXPECT_EQ(b.game().lineowner[4], kRedOwner);
  EXPECT_EQ(b.label("Label6").caption(), "1");
}

}  // namespace
