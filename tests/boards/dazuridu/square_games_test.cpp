// The square games: the moves with their line sets and refusals, the
// referee's turn, recount, fills and borders, the automatic last move, the
// end of the game, the computer's choice and the clock.
#include <set>

#include "boards/dazuridu/square_sets.h"
#include "fixture.h"
#include "platform/colours.h"

namespace game::dazuridu::testing {

using namespace plat::colours;
namespace {

struct SquareGames : Board2D {
  std::vector<int> setOf(int mode, int s, Level level) {
    switch (mode) {
      case kSmash: return smashSet(s, level);
      case kSuperSmash: return superSmashSet(s, level);
      default: return ribbonSet(s, level);
    }
  }
  // Both scores as the status line and labels show them.
  std::pair<std::string, std::string> scores() const { return {blueScore(), redScore()}; }
};

TEST_F(SquareGames, AFirstMovePaintsItsSetInBlueAndPassesTheTurn) {
  struct Case {
    int mode;
    bool torus;
    int square;
    std::size_t lines;
    std::vector<int> pauses;
  };
  const std::vector<Case> cases = {
      {kSmash, false, 1, 4, {}},          {kSmash, true, 1, 6, {}},           {kSmash, true, 13, 4, {}},
      {kRibbonSmash, false, 13, 20, {2000}}, {kRibbonSmash, true, 1, 30, {2000}}, {kSuperSmash, false, 1, 8, {2000}},
      {kSuperSmash, true, 1, 18, {2000}},  {kSuperSmash, true, 22, 15, {2000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " square " + std::to_string(c.square) + (c.torus ? " torus" : ""));
    if (w->level() != (c.torus ? Level::Veziduzodo : Level::Dazuridu)) choose("ver", 1);
    if (!item("ip", 1).checked()) twoPlayers();
    playGame(c.mode);
    const std::size_t before = h.pauses().size();
    clickSquare(c.square);
    const std::vector<int> expected = setOf(c.mode, c.square, w->level());
    EXPECT_EQ(expected.size(), c.lines);
    EXPECT_EQ(paintedLines(), expected);
    for (int l : expected) EXPECT_EQ(line(l).borderColor(), kBlue) << l;
    EXPECT_EQ(marker(c.square).borderColor(), kGreen);
    EXPECT_EQ(w->game().smashed[c.square], 1);
    EXPECT_EQ(status().caption(), "Red player's turn");
    EXPECT_EQ(status().foreColor(), kRed);
    EXPECT_EQ(pausesSince(before), c.pauses);
    EXPECT_FALSE(item("kda").enabled());
    EXPECT_FALSE(clock().running());
    newGame();  // Red opens the next: its referee passes the turn to Red
    EXPECT_EQ(status().caption(), "Red player's turn");
    newGame();
  }
}

TEST_F(SquareGames, TwoPlayersPaintByTurnsAndRepaintEachOthersLines) {
  twoPlayers();
  playGame(kRibbonSmash);
  clickSquare(13);
  clickSquare(14);  // Red: repaints the row lines and column line 3 shared with 13
  for (int l = 41; l <= 50; ++l) EXPECT_TRUE(paintedIn(l, kRed)) << l;
  for (int l = 11; l <= 15; ++l) EXPECT_TRUE(paintedIn(l, kBlue)) << l;
  for (int l = 16; l <= 25; ++l) EXPECT_TRUE(paintedIn(l, kRed)) << l;
  EXPECT_EQ(status().caption(), "Blue player's turn");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_EQ(scores(), (std::pair<std::string, std::string>{"0", "1"}));  // 14: all four sides red
  EXPECT_EQ(marker(14).fillColor(), kRed);
  EXPECT_EQ(marker(13).fillColor(), kGrey);
}

TEST_F(SquareGames, ASmashedSquareIsRefusedAndNothingChanges) {
  for (int mode : {kSmash, kSuperSmash, kRibbonSmash}) {
    SCOPED_TRACE(mode);
    if (!item("ip", 1).checked()) twoPlayers();
    playGame(mode);
    clickSquare(7);
    const auto painted = paintedLines();
    const std::size_t pauses = h.pauses().size();
    h.expectBox("Invalid move");
    clickSquare(7);
    EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
    EXPECT_EQ(paintedLines(), painted);
    EXPECT_EQ(status().caption(), "Red player's turn");
    EXPECT_EQ(h.pauses().size(), pauses);
    newGame();
    newGame();
  }
}

TEST_F(SquareGames, ASquareScoresOnlyWhenAllFourSidesShowOneColour) {
  twoPlayers();
  playGame(kSmash);
  // Square 8's other sides: two Blue, one Red; Blue's smash of 13 paints its bottom.
  paint({38, 17}, kBlue);
  paint(12, kRed);
  clickSquare(13);
  EXPECT_EQ(scores(), (std::pair<std::string, std::string>{"1", "0"}));  // 13 itself
  EXPECT_EQ(marker(8).fillColor(), kGrey);
  EXPECT_EQ(marker(13).fillColor(), kBlue);
  EXPECT_EQ(w->game().smashed[8], 0);
}

TEST_F(SquareGames, InSmashASquareWonInOneColourIsSmashedAndFramedMagenta) {
  for (int mode : {kSmash, kSuperSmash, kRibbonSmash}) {
    SCOPED_TRACE(mode);
    if (!item("ip", 1).checked()) twoPlayers();
    playGame(mode);
    paint({38, 17, 12}, kBlue);  // square 8 lacks only its bottom, 43, a side of 13
    clickSquare(13);
    EXPECT_EQ(marker(8).fillColor(), kBlue);
    EXPECT_EQ(std::stoi(blueScore()) >= 1, true);
    if (mode == kSmash) {
      EXPECT_EQ(marker(8).borderColor(), kPurple);
      EXPECT_EQ(w->game().smashed[8], 1);
      h.expectBox("Invalid move");
      clickSquare(8);
      EXPECT_EQ(status().caption(), "Red player's turn");
    } else {
      EXPECT_EQ(marker(8).borderColor(), kBlack);
      clickSquare(8);  // still open to a move
      EXPECT_EQ(status().caption(), "Blue player's turn");
      EXPECT_EQ(marker(8).fillColor(), kRed);
    }
    newGame();
    newGame();
  }
}

TEST_F(SquareGames, TheLastSquareIsSmashedInBlackForNobodyAndTheGameEnds) {
  twoPlayers();
  playGame(kSmash);
  // Played in order, a square keeps only its own top and left in its colour.
  for (int s = 1; s <= 22; ++s) clickSquare(s);
  paint({50, 29, 55, 24}, kRed);  // square 20 in red
  clickSquare(23);                // Blue wins 23 with it, for now
  ASSERT_EQ(scores(), (std::pair<std::string, std::string>{"1", "1"}));
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  clickSquare(24);  // Red: one square is left, and the referee smashes it
  const auto& box = h.boxes().back().request;
  EXPECT_EQ(box.title, "Try again?");
  EXPECT_EQ(box.buttons, plat::Buttons::YesNo);
  EXPECT_EQ(box.icon, plat::Icon::Question);
  EXPECT_EQ(box.defaultAnswer(), plat::Answer::No);
  // Red's move took 23 from Blue; square 25's black sides took 20 from Red
  // and 24 from Red.
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Tie\t0\t0", "  Subtotal -Tie\t0\t0", " "}));
  // New has begun game 2, which Red opens.
  EXPECT_EQ(status().caption(), "Red player's turn");
  EXPECT_TRUE(paintedLines().empty());
}

TEST_F(SquareGames, TheAutomaticMoveIsPaintedBlackUnderTheSmashCaption) {
  twoPlayers();
  playGame(kRibbonSmash);
  for (int s = 1; s <= 23; ++s) clickSquare(s);
  std::string captionInPause;
  plat::Colour colourInPause = 0;
  std::vector<int> blackLines;
  // The question shows over the finished board: look at it as No ends the
  // program.
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::No);
  h.run([&] {
    try {
      w->compmove(24);  // as the computer would, in Red's turn
    } catch (...) {
      captionInPause = status().caption();
      colourInPause = status().foreColor();
      for (int l = 1; l <= kLines; ++l)
        if (paintedIn(l, kBlack)) blackLines.push_back(l);
      throw;
    }
  });
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(captionInPause, "Smash!");
  EXPECT_EQ(colourInPause, kBlack);
  EXPECT_EQ(blackLines, ribbonSet(25, Level::Dazuridu));
}

}  // namespace
}  // namespace game::dazuridu::testing
