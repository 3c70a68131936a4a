// Whole games on the house: Nurel with two players and against the
// computer, Tworel with two; the end exactly at the 34th line, the question,
// the rounds list with its totals, and the next game's opener.
#include "boards/ourhouse/tables.h"
#include "fixture.h"

namespace game::ourhouse::testing {
namespace {

using Games = OurHouse;
using Rounds = std::vector<std::string>;

constexpr const char* kQuestion = "Game Over. Would you like to play again?";

struct Scores {
  std::string blue, red;
};

// Plays the lowest free line (or the highest), one click at a time, and
// returns the scores last seen before the question: the last line always
// completes a cell, whose flash shows them.  Empty when nothing flashed.
class PlayedOut : public OurHouse {
 public:
  Scores playOut(plat::Answer answer, bool highest = false) {
    Scores last;
    // Until the question is answered: a new game that Red opens pauses too.
    h.onEveryPause([&](int, bool) {
      if (h.boxesLeft() > 0) last = {blueScore(), redScore()};
    });
    h.expectBox(kQuestion, answer);
    for (int guard = 0; guard < kLines && h.boxesLeft() > 0; ++guard) {
      int l = highest ? kLines : 1;
      while (l >= 1 && l <= kLines && owner(l) != rules::kFree) l += highest ? -1 : 1;
      if (l < 1 || l > kLines) break;
      claim(l);
    }
    h.onEveryPause({});
    return last;
  }
};

TEST_F(PlayedOut, TwoPlayersInNurelScoreEveryCellAndTheRoundsAddUp) {
  twoPlayers();
  // In line order Blue's 24 takes four cells at once, Red's 26, 33 and 34
  // two each.
  const Scores first = playOut(plat::Answer::Yes);
  EXPECT_EQ(first.blue, "5");
  EXPECT_EQ(first.red, "12");
  const plat::MessageBoxRequest& box = h.boxes().back().request;
  EXPECT_EQ(box.title, "Try again?");
  EXPECT_EQ(box.buttons, plat::Buttons::YesNo);
  EXPECT_EQ(box.icon, plat::Icon::Question);
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_EQ(roundsList(), (Rounds{" ", "Round 1 -Red\t5\t12", "  Subtotal -Red\t5\t12", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "5");
  EXPECT_EQ(label("Label7", 6).caption(), "12");
  // The next game is Red's to open: Red's turn, the menus locked.
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_FALSE(item("opts").enabled());
  for (int l = 1; l <= kLines; ++l) EXPECT_TRUE(isFree(l)) << l;

  const Scores second = playOut(plat::Answer::Yes);
  EXPECT_EQ(second.blue, "12");
  EXPECT_EQ(second.red, "5");
  EXPECT_EQ(roundsList(), (Rounds{" ", "Round 1 -Red\t5\t12", "  Subtotal -Red\t5\t12", " ", "Round 2 -Blue\t12\t5",
                                  "  Subtotal -Tie\t17\t17", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "17");
  EXPECT_EQ(label("Label7", 6).caption(), "17");
  EXPECT_EQ(status().caption(), "Click a line to begin playing");

  playOut(plat::Answer::No);
  EXPECT_TRUE(h.ended());
}

TEST_F(PlayedOut, AgainstTheComputerTheGameEndsWhenEitherSideTakesTheLastLine) {
  // The computer's random choices are all the lowest line it may take.
  h.scriptRandom(std::vector<double>(100, 0.0));
  const Scores first = playOut(plat::Answer::Yes);
  EXPECT_EQ(first.blue, "4");  // Blue's 33 is the last line
  EXPECT_EQ(first.red, "13");
  EXPECT_EQ(roundsList(), (Rounds{" ", "Round 1 -Red\t4\t13", "  Subtotal -Red\t4\t13", " "}));
  // The computer opens the next game at once.
  EXPECT_EQ(owner(1), rules::kRedOwner);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  // Blue takes the highest line each time: the computer takes every cell,
  // three at once with line 14, and the last line.
  const Scores second = playOut(plat::Answer::Yes, true);
  EXPECT_EQ(second.blue, "0");
  EXPECT_EQ(second.red, "17");
  EXPECT_EQ(roundsList(), (Rounds{" ", "Round 1 -Red\t4\t13", "  Subtotal -Red\t4\t13", " ", "Round 2 -Red\t0\t17",
                                  "  Subtotal -Red\t4\t30", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "4");
  EXPECT_EQ(label("Label7", 6).caption(), "30");
  EXPECT_EQ(h.boxes().size(), 2u);
}

TEST_F(PlayedOut, TworelInLineOrderScoresNothingAndTheRoundIsATie) {
  choose("game", rules::kTworel);
  const Scores first = playOut(plat::Answer::Yes);
  EXPECT_EQ(first.blue, "");  // no cell ever flashed
  EXPECT_EQ(roundsList(), (Rounds{" ", "Round 1 -Tie\t0\t0", "  Subtotal -Tie\t0\t0", " "}));
  // Tworel again, Red opening, with the bare name on the mode label.
  EXPECT_EQ(label("Label36").caption(), "Tworel");
  EXPECT_TRUE(item("game", 1).checked());
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), kRedStatus);
}

}  // namespace
}  // namespace game::ourhouse::testing
