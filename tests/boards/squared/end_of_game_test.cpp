// The end of a game on the Squared board: the question after the last
// line's flash, the rounds list and totals with the panel brought up, the
// new game that follows, and No ending the program.
#include "boards/rules/counting.h"
#include "boards/squared/fixture.h"
#include "boards/squared/profile.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

struct EndOfGame : SquaredTest {
  void SetUp() override {
    SquaredTest::SetUp();
    twoPlayers();
  }
  // Every line in order; the question comes at the last.
  void playToTheEnd(plat::Answer answer) {
    for (int l = 1; l < kLines; ++l) clickLine(l);
    h.expectBox("Game Over. Would you like to play again?", answer);
    clickLine(kLines);
  }
};

TEST_F(EndOfGame, NoEndsTheProgramAfterTheLastFlash) {
  for (int l = 1; l < kLines; ++l) clickLine(l);
  const std::size_t mark = h.pauses().size();
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::No);
  clickLine(kLines);
  EXPECT_FALSE(pausesSince(mark).empty());  // the last claim flashed first
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().back().request.defaultAnswer(), plat::Answer::No);  // Enter answers No
}

TEST_F(EndOfGame, YesAddsTheRoundShowsTheTotalsAndStartsTheNextGame) {
  playToTheEnd(plat::Answer::Yes);
  const std::vector<std::string>& r = rounds().items();
  ASSERT_EQ(r.size(), 4u);
  // The scores of the game just played, as the labels held them.
  const int blue = std::stoi(caption("Label7", 5));
  const int red = std::stoi(caption("Label7", 6));
  EXPECT_EQ(blue + red, kSquares);
  const std::string winner = blue > red ? "Blue" : blue < red ? "Red" : "Tie";
  EXPECT_EQ(r[1], "Round 1 -" + winner + "\t\t" + std::to_string(blue) + "\t\t" + std::to_string(red));
  EXPECT_EQ(r[2], "  Subtotal -" + winner + "\t\t" + std::to_string(blue) + "\t\t" + std::to_string(red));
  EXPECT_EQ(r[3], " ");
  EXPECT_TRUE(w->control("Picture1").visible());
  EXPECT_TRUE(item("cuscore").checked());
  EXPECT_EQ(w->width(), 14500);
  // New ran: Red opens the next game.
  EXPECT_EQ(caption("Label5"), "0");
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(owner(1), rules::kFree);
}

TEST_F(EndOfGame, APanelAlreadyShownStaysShown) {
  ASSERT_TRUE(choose("cuscore"));
  for (int l = 1; l < kLines; ++l) typeMove(movecode(l));  // typed claims leave the panel open
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  typeMove(movecode(kLines));
  EXPECT_TRUE(w->control("Picture1").visible());
  EXPECT_TRUE(item("cuscore").checked());
  EXPECT_EQ(rounds().listCount(), 4);
}

TEST_F(EndOfGame, TheMovesPanelMakesWayForTheTotalsAlreadyShown) {
  ASSERT_TRUE(choose("cuscore"));
  ASSERT_TRUE(choose("mvs"));  // the moves panel covers the totals
  for (int l = 1; l < kLines; ++l) typeMove(movecode(l));
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  typeMove(movecode(kLines));
  EXPECT_FALSE(w->control("Picture3").visible());
  EXPECT_FALSE(item("mvs").checked());
  EXPECT_TRUE(w->control("Picture1").visible());
  EXPECT_TRUE(item("cuscore").checked());
}

TEST_F(EndOfGame, TheSecondRoundAddsUpTheTotals) {
  playToTheEnd(plat::Answer::Yes);
  const int blue1 = std::stoi(caption("Label7", 5));
  const int red1 = std::stoi(caption("Label7", 6));
  // Red opens the second game; play every line again.
  for (int l = 1; l < kLines; ++l) clickLine(l);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  clickLine(kLines);
  ASSERT_EQ(rounds().listCount(), 7);
  EXPECT_EQ(rounds().list(4).substr(0, 9), "Round 2 -");
  EXPECT_EQ(std::stoi(caption("Label7", 5)) + std::stoi(caption("Label7", 6)), blue1 + red1 + kSquares);
}

TEST_F(SquaredTest, OnePlayerTheGameCanEndOnTheComputersCapture) {
  // Every line taken but 53 and 54, every square scored but those of line 54.
  for (int l = 1; l <= 52; ++l) rules::recordClaim(w->game(), squaredProfile(), rules::kNurel, l, rules::kBlueOwner);
  for (int b = 1; b <= kSquares; ++b) w->game().boxdone[static_cast<std::size_t>(b)] = b == 24 || b == 28 ? 0 : 1;
  std::size_t mark = h.pauses().size();
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::No);
  clickLine(53);
  // The capture shown for a second, both squares flashed, then the question.
  EXPECT_EQ(pausesSince(mark), (std::vector<int>{1000, 500, 500}));
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().size(), 1u);
}

}  // namespace
