// The end of a game: the question, the rounds list with its tabs, the
// running totals, and No ending the program.
#include <gtest/gtest.h>

#include "boards/rules/end_of_game.h"
#include "boards/rules/strip_board.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

// The harness is declared first because the board is built on it, and so it also outlives the
// board.
struct EndOfGame : ::testing::Test {
  GameHarness h;
  StripBoard b{h};
  // Plays out one round's end. The scores go in as captions, and the answer is queued before
  // endOfGame runs because the box opens inside that call. Rounds and totals build up over
  // repeated calls.
  void finish(int blue, int red, plat::Answer answer) {
    b.scoreLabel(Side::Blue).setCaption(std::to_string(blue));
    b.scoreLabel(Side::Red).setCaption(std::to_string(red));
    h.expectBox("Game Over. Would you like to play again?", answer);
    h.run([&] { endOfGame(b); });
  }
};

TEST_F(EndOfGame, TheQuestionIsYesNoWithNoAsItsDefault) {
  finish(1, 0, plat::Answer::No);
  ASSERT_EQ(h.boxes().size(), 1u);
  const plat::MessageBoxRequest& box = h.boxes()[0].request;
  EXPECT_EQ(box.title, "Try again?");
  EXPECT_EQ(box.buttons, plat::Buttons::YesNo);
  EXPECT_EQ(box.icon, plat::Icon::Question);
  EXPECT_EQ(box.defaultAnswer(), plat::Answer::No);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(b.newGames, 0);
}

// The window's design puts one empty entry in the list and each round adds three, so three rounds
// give 1 + 3 * 3 = 10.
TEST_F(EndOfGame, ThreeRoundsGiveTenEntriesWithWinnersAndSubtotals) {
  finish(3, 5, plat::Answer::Yes);
  finish(4, 4, plat::Answer::Yes);
  finish(10, 9, plat::Answer::Yes);
  const std::vector<std::string> expected{
      "",
      "Round 1 -Red\t\t3\t\t5",
      "  Subtotal -Red\t\t3\t\t5",
      " ",
      "Round 2 -Tie\t\t4\t\t4",
      "  Subtotal -Red\t\t7\t\t9",
      " ",
      "Round 3 -Blue\t\t10\t\t9",
      "  Subtotal -Red\t\t17\t\t18",
      " ",
  };
  EXPECT_EQ(b.roundsList().items(), expected);
  // Blue has 3 + 4 + 10 and Red 5 + 4 + 9, so Red still leads the subtotal after Blue wins round
  // 3.
  EXPECT_EQ(b.totalLabel(Side::Blue).caption(), "17");
  EXPECT_EQ(b.totalLabel(Side::Red).caption(), "18");
  EXPECT_EQ(b.newGames, 3);
}

TEST_F(EndOfGame, TheRoundGoesByBoxesNotByPoints) {
  // Points favour Blue while the boxes favour Red, so the winner's name shows which was used.
  b.pointsLabel(Side::Blue)->setCaption("10000");
  b.pointsLabel(Side::Red)->setCaption("3000");
  finish(2, 3, plat::Answer::Yes);
  EXPECT_EQ(b.roundsList().list(1), "Round 1 -Red\t\t2\t\t3");
}

TEST(Rounds, TextsAndWinnersComparedAsNumbers) {
  // As text "10" would sort before "9" and Red would win.
  EXPECT_EQ(winnerOf(10, 9), "Blue");
  EXPECT_EQ(winnerOf(9, 10), "Red");
  EXPECT_EQ(winnerOf(4, 4), "Tie");
  // With 1 as the last argument a single tab precedes each count, where the list above has two.
  EXPECT_EQ(roundline(2, "Red", 12, 13, 1), "Round 2 -Red\t12\t13");
  EXPECT_EQ(subtotalline("Blue", 26, 24, 1), "  Subtotal -Blue\t26\t24");
}

}  // namespace
