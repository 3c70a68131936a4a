// The two-click dot move on the two-square board: choosing the first dot,
// the claim by a neighbour, the refusals, "Clear", and the engine's hooks for
// a board that hides lines and ends its games with the verdicts box.
#include <gtest/gtest.h>

#include "boards/rules/dot_strip.h"
#include "boards/rules/two_click_move.h"

using namespace game;
using namespace game::rules;
using game::testing::DotStrip;
using game::testing::GameHarness;

namespace {

struct TwoClick : ::testing::Test {
  GameHarness h;
  DotStrip b{h};
  std::string from() { return b.label("Label8").caption(); }
  std::string to() { return b.label("Label10").caption(); }
  bool blueMarker() { return b.label("Label4").visible() && !b.label("Label3").visible(); }
  bool redMarker() { return b.label("Label3").visible() && !b.label("Label4").visible(); }
};

TEST_F(TwoClick, AFirstClickChoosesTheDotAndNothingElse) {
  b.click(5);
  EXPECT_EQ(b.game().fromdot, 5);
  EXPECT_EQ(from(), "E");
  EXPECT_EQ(to(), "     ");
  EXPECT_TRUE(b.dot(5).value());
  // The same dot again, then a dot that is no neighbour of it: each becomes
  // the first dot, silently.
  b.click(5);
  EXPECT_EQ(b.game().fromdot, 5);
  b.click(1);
  EXPECT_EQ(b.game().fromdot, 1);
  EXPECT_EQ(from(), "A");
  EXPECT_EQ(to(), "     ");
  EXPECT_TRUE(h.boxes().empty());
  EXPECT_EQ(b.game().tomove, 0);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(b.movesList().listCount(), 0);
  EXPECT_TRUE(b.item("opt").enabled());
  EXPECT_TRUE(b.log.empty());
}

TEST_F(TwoClick, ANeighbourClaimsTheLineBetweenForTheSideToMove) {
  b.clicks({2, 5});  // line 4, B to E
  EXPECT_EQ(b.game().lineowner[4], kBlueOwner);
  EXPECT_EQ(b.game().facegrid(2, 1), kBlueOwner);
  EXPECT_EQ(b.game().facegrid(4, 2), kBlueOwner);
  EXPECT_EQ(b.ln(4).borderColor(), kBlueLine);
  EXPECT_EQ(b.ln(4).borderWidth(), 5);
  EXPECT_EQ(b.label("Label21").caption(), "B to E");
  EXPECT_EQ(b.movesList().items(), std::vector<std::string>{"1   B to E  --Blue--"});
  EXPECT_EQ(from(), "");
  EXPECT_EQ(to(), "E");
  EXPECT_EQ(b.game().fromdot, 0);
  EXPECT_EQ(b.game().mover, kBlueOwner);
  EXPECT_EQ(b.log, std::vector<std::string>{"claimed 4 at E"});
  // The engine ran: the turn passed, the menus locked, the focus holder
  // took the dots' selection.
  EXPECT_EQ(b.label("Label33").caption(), "No score    Red's turn.");
  EXPECT_TRUE(redMarker());
  EXPECT_FALSE(b.item("opt").enabled());
  EXPECT_TRUE(b.focusHolder().value());
  EXPECT_FALSE(b.dot(5).value());

  // Red claims from the other end: the names in the order clicked.
  b.clicks({6, 3});
  EXPECT_EQ(b.game().lineowner[5], kRedOwner);
  EXPECT_EQ(b.ln(5).borderColor(), kRedLine);
  EXPECT_EQ(b.label("Label21").caption(), "F to C");
  EXPECT_EQ(b.movesList().list(1), "2   F to C  --Red--");
  EXPECT_TRUE(blueMarker());
}

TEST_F(TwoClick, ATakenOrClosedLineIsRefusedAndTheGameStaysAsItWas) {
  b.clicks({1, 2});  // Blue takes line 1
  b.hide(7);
  struct Case {
    const char* what;
    int first, second;
  };
  for (const Case& c : {Case{"taken", 2, 1}, Case{"closed", 5, 6}}) {
    SCOPED_TRACE(c.what);
    const std::vector<int> owners = b.game().lineowner;
    const auto log = b.log;
    h.expectBox("   Invalid move!");
    b.clicks({c.first, c.second});
    EXPECT_EQ(h.boxesLeft(), 0u);
    EXPECT_EQ(b.game().tomove, 1);
    EXPECT_TRUE(redMarker());
    EXPECT_EQ(b.game().fromdot, 0);
    EXPECT_EQ(from(), "      ");
    EXPECT_EQ(to(), b.dotName(c.second));
    EXPECT_EQ(b.game().lineowner, owners);
    EXPECT_EQ(b.movesList().listCount(), 1);
    EXPECT_EQ(b.log, log);
    // The dot clicked second stays marked.
    EXPECT_TRUE(b.dot(c.second).value());
  }
  const plat::MessageBoxRequest& box = h.boxes().back().request;
  EXPECT_EQ(box.buttons, plat::Buttons::Ok);
  EXPECT_EQ(box.icon, plat::Icon::None);
  EXPECT_EQ(box.title, plat::kAppTitle);
  // After a refusal the next click chooses a first dot again.
  b.click(3);
  EXPECT_EQ(b.game().fromdot, 3);
}

TEST_F(TwoClick, ClearDropsTheFirstDotAndUnmarksIt) {
  b.click(4);
  h.run([&] { clearDotMove(b); });
  EXPECT_EQ(b.game().fromdot, 0);
  EXPECT_EQ(from(), "      ");
  EXPECT_EQ(to(), "     ");
  EXPECT_TRUE(b.focusHolder().value());
  EXPECT_FALSE(b.dot(4).value());
  b.click(5);  // a neighbour of 4, but the move starts afresh
  EXPECT_EQ(b.game().fromdot, 5);
  EXPECT_EQ(b.game().lineowner[6], kFree);
}

TEST_F(TwoClick, AScoreBlanksTheFromNameAndKeepsTheTurn) {
  for (int line : {1, 3, 6}) b.preset(line, kBlueOwner);
  b.clicks({2, 5});
  EXPECT_EQ(b.label("Label33").caption(), " Score!      Blue goes again.");
  EXPECT_EQ(from(), "      ");
  EXPECT_EQ(b.game().tomove, 0);
  EXPECT_TRUE(blueMarker());
}

TEST(TwoClickBoards, ABoardWithoutAMovesListOnlyRecordsTheClaim) {
  GameHarness h;
  DotStrip b(h, game::testing::stripProfile(), false);
  b.clicks({1, 4});
  EXPECT_EQ(b.game().lineowner[3], kBlueOwner);
  EXPECT_EQ(b.label("Label21").caption(), "A to D");
}

// ---- the engine's hooks for such a board

struct HiddenLines : TwoClick {};

TEST_F(HiddenLines, TheGameEndsWhenNoShownLineIsFreeWithTheVerdicts) {
  b.hide(7);
  for (int line : {1, 2, 3, 5}) b.preset(line, kRedOwner);
  b.preset(6, kBlueOwner);
  // Line 4 finishes square 1 for Blue; square 2 lacks its hidden line.
  h.expectBox(" Game over!\n\nBlue wins by points.\n\nBlue wins by score.");
  b.clicks({5, 2});
  EXPECT_EQ(b.label("Label5").caption(), "1");
  EXPECT_EQ(b.game().lineowner[7], kFree);
  EXPECT_EQ(b.log, (std::vector<std::string>{"claimed 4 at B", "end"}));
  EXPECT_EQ(h.boxesLeft(), 0u);
}

TEST_F(HiddenLines, TheComputerFinishesNoBoxThatHoldsAHiddenLineAndPlaysNoHiddenLine) {
  BoardProfile p = game::testing::stripProfile();
  p.computer = {.previewMs = 1000, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false, .visibleLinesOnly = true, .wholeBoxesOnly = true};
  GameHarness h2;
  DotStrip d(h2, p);
  d.setPlayers(1);
  d.hide(7);
  // Square 2 lacks line 7 (hidden) and square 1 lacks line 3 and 1: the
  // computer's only lines are 1 and 3, of a box two short.
  for (int line : {2, 5, 4}) d.preset(line, kRedOwner);
  h2.scriptRandom({0.0});
  d.clicks({5, 4});  // Blue takes line 6: square 1 now lacks 1 and 3
  EXPECT_EQ(d.game().lineowner[7], kFree);
  EXPECT_EQ(d.game().lineowner[1], kRedOwner);
  EXPECT_EQ(d.log, (std::vector<std::string>{"claimed 6 at D", "computer 1"}));
  EXPECT_EQ(d.label("Label8").caption(), "A");
  EXPECT_EQ(d.label("Label10").caption(), "B");
  EXPECT_EQ(d.label("Label21").caption(), "A to B");
  EXPECT_EQ(d.label("Label33").caption(), "No score    Blue's turn.");
}

TEST_F(HiddenLines, AGameEndedByTheComputersPlainMoveEndsOnce) {
  BoardProfile p = game::testing::stripProfile();
  p.computer.visibleLinesOnly = true;
  p.computer.wholeBoxesOnly = true;
  p.computer.pauseBeforePlainMs = 0;
  GameHarness h2;
  DotStrip d(h2, p);
  d.setPlayers(1);
  d.hide(7);
  d.hide(6);
  for (int line : {1, 2, 5}) d.preset(line, kBlueOwner);
  // Blue takes 4; the computer's only line is 3, and with it the game ends.
  h2.expectBox(" Game over!\n\nBy points its a tie\n\nBy score its a tie");
  d.clicks({2, 5});
  EXPECT_EQ(d.game().lineowner[3], kRedOwner);
  EXPECT_EQ(d.log, (std::vector<std::string>{"claimed 4 at E", "computer 3", "end"}));
  EXPECT_EQ(h2.boxesLeft(), 0u);
}

}  // namespace
