// The computer in the square games: its target search and random choice,
// its opening when Red begins, the clock, and the end of a game reached
// inside nested moves.
#include "fixture.h"

namespace game::dazuridu::testing {
namespace {

using SquareComputer = Board2D;

int smashedSquares(const Board2D& b) {
  int n = 0;
  for (int s = 1; s <= kSquares; ++s) n += b.w->game().smashed[s];
  return n;
}

TEST_F(SquareComputer, ChoosesTheLowestSquareWithTheMostPaintedSidesElseAtRandom) {
  struct Position {
    const char* name;
    std::vector<int> blue, red;
  };
  const Position fourSides{"square 3 painted all round in two colours, 9 on three sides", {33, 16, 39, 22, 44}, {38, 11}};
  const Position threeSides{"squares 9 and 17 on three sides", {39, 22, 44, 47, 14, 52}, {}};
  const Position twoSides{"squares 12 and 16 on two sides", {46, 51, 42, 47}, {}};
  const Position bare{"nothing painted", {}, {}};
  struct Case {
    int mode;
    const Position& position;
    int expected;
  };
  // Blue's move is on square 25 each time; the random number 0.5 picks the
  // 13th of the 24 unsmashed squares.
  const std::vector<Case> cases = {
      {kSmash, fourSides, 3},      {kSmash, threeSides, 9},       {kSmash, twoSides, 12},
      {kSmash, bare, 13},          {kSuperSmash, fourSides, 3},   {kSuperSmash, threeSides, 9},
      {kSuperSmash, twoSides, 20},  // its own move leaves 20 and 24 on three sides
      {kRibbonSmash, fourSides, 13}, {kRibbonSmash, threeSides, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ": " + c.position.name);
    playGame(c.mode);
    for (int l : c.position.blue) paint(l, kBlue);
    for (int l : c.position.red) paint(l, kRed);
    const bool random = c.expected == 13;
    if (random) h.scriptRandom({0.5});
    clickSquare(25);
    EXPECT_EQ(w->game().smashed[c.expected], 1);
    EXPECT_EQ(marker(c.expected).borderColor(), kGreen);
    EXPECT_TRUE(paintedIn(w->faceedges()(kLeft, c.expected), kRed));
    EXPECT_EQ(smashedSquares(*this), 2);
    EXPECT_EQ(status().caption(), "Blue player's turn");
    EXPECT_EQ(status().foreColor(), kBlue);
    EXPECT_EQ(h.rt().random().scriptedLeft(), 0u);
    newGame();
    newGame();
  }
}

TEST_F(SquareComputer, SuperSmashRepliesDeterministicallyWithPausesBeforeEachChoice) {
  playGame(kSuperSmash);
  const std::size_t before = h.pauses().size();
  clickSquare(13);
  // Of 8, 12, 14 and 18, left on three sides by Blue's move, 8 is the lowest.
  EXPECT_EQ(w->game().smashed[8], 1);
  for (int l : superSmashSet(8, Level::Dazuridu)) EXPECT_TRUE(paintedIn(l, kRed)) << l;
  EXPECT_TRUE(paintedIn(48, kBlue));
  EXPECT_EQ(redScore(), "1");
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(marker(8).fillColor(), kRed);
  EXPECT_EQ(pausesSince(before), (std::vector<int>{2000, 2000}));
  EXPECT_EQ(status().caption(), "Blue player's turn");
  EXPECT_EQ(smashedSquares(*this), 2);
}

TEST_F(SquareComputer, WhenRedOpensTheComputerSmashesBeforeNewReturns) {
  struct Case {
    int mode;
    std::vector<int> pauses;
  };
  for (const Case& c : {Case{kSmash, {}}, Case{kSuperSmash, {2000, 2000}}, Case{kRibbonSmash, {2000, 2000}}}) {
    SCOPED_TRACE(c.mode);
    playGame(c.mode);
    h.scriptRandom({0.0});
    const std::size_t before = h.pauses().size();
    newGame();
    EXPECT_EQ(w->game().smashed[1], 1);
    EXPECT_TRUE(paintedIn(31, kRed));
    EXPECT_EQ(status().caption(), "Blue player's turn");
    EXPECT_EQ(pausesSince(before), c.pauses);
    EXPECT_FALSE(item("sks").enabled());
    newGame();
  }
}

TEST_F(SquareComputer, TheClockRunsForTheHumanAfterEveryRefereeRunAndOnlyAgainstTheComputer) {
  choose("sd", 8);  // 10 seconds
  playGame(kSmash);
  h.scriptRandom({0.0});
  clickSquare(25);
  ASSERT_TRUE(clock().running());
  h.advance(10000);
  EXPECT_FALSE(h.ended());
  h.expectBox("You lose.");
  h.advance(100);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
}

TEST_F(SquareComputer, TwoPlayersHaveNoClockAndNoComputer) {
  choose("sd", 9);
  twoPlayers();
  playGame(kSuperSmash);
  clickSquare(13);
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(status().caption(), "Red player's turn");
  EXPECT_EQ(smashedSquares(*this), 1);
}

TEST_F(SquareComputer, ARecountThatSmashesTheLastSquaresEndsTheGameAtOnce) {
  twoPlayers();
  playGame(kSmash);
  for (int s = 1; s <= 22; ++s) clickSquare(s);
  paint({54, 25, 59, 20, 55, 30, 60}, kBlue);  // squares 24 and 25 in Blue
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  clickSquare(23);  // three were left; the move takes one and the recount two
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Blue\t3\t0", "  Subtotal -Blue\t3\t0", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "3");
  EXPECT_EQ(label("Label7", 6).caption(), "0");
  EXPECT_EQ(h.boxesLeft(), 0u);
}

TEST_F(SquareComputer, AGameEndedInsideTheComputersReplyLeavesTheNewGameAlone) {
  choose("sd", 8);
  playGame(kSmash);
  h.scriptRandom({0.0});
  newGame();  // Red opens on square 1; Blue's clock runs
  ASSERT_TRUE(clock().running());
  for (int l = 1; l <= kLines; ++l)
    if (l != 58 && l != 59 && l != 60 && l != 20 && l != 25 && l != 30) paint(l, kBlue);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  // Blue's move on 25 leaves 23 and 24 after the recount; the computer takes
  // 23, which leaves 24 to the automatic move, which ends the game; New then
  // lets Blue open the next.
  clickSquare(25);
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Blue\t19\t0", "  Subtotal -Blue\t19\t0", " "}));
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(status().caption(), "Click a square to begin playing");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(paintedLines().empty());
  EXPECT_TRUE(item("sks").enabled());
  h.advance(20000);
  EXPECT_FALSE(h.ended());
}

}  // namespace
}  // namespace game::dazuridu::testing
