// Whole games on Duderi played by clicks on the dots, in Nurel and Tworel,
// with one player and two, refusals and "Clear" among the moves; and New
// chosen in the middle of a game, from inside its own handler.
#include "fixture.h"

namespace game::duderi::testing {
namespace {

using rules::Side;

struct Games : DuderiTest {
  // Each line's owner as the game left it.
  std::string owners() const {
    std::string out;
    for (int l = 1; l <= kLines; ++l) out += owner(l) == kBlueOwner ? 'B' : owner(l) == kRedOwner ? 'R' : '.';
    return out;
  }
  int scored() const {
    int n = 0;
    for (int t = 1; t <= kTriangles; ++t) n += w->game().boxdone[static_cast<std::size_t>(t)];
    return n;
  }
};

TEST_F(Games, NurelTwoPlayersEveryLineInTurnAPointsTieAndAWinByScore) {
  twoPlayers();
  h.expectBox("   Invalid move!");
  h.expectBox(" Game over!\n\nBy points its a tie\n\nBlue wins by score.");
  for (int l = 1; l <= kLines; ++l) {
    SCOPED_TRACE(l);
    if (l == 4) {
      // A taken line and a first dot dropped by "Clear" change nothing.
      move(2, 1);
      ASSERT_EQ(h.boxes().size(), 1u);
      h.click(dot(6));
      clear();
      ASSERT_TRUE(redToMove());
    }
    // Half of the lines from their larger dot.
    const LineDots d = lineDots(l);
    if (l % 2 == 0)
      move(d.high, d.low);
    else
      move(d.low, d.high);
    ASSERT_NE(owner(l), rules::kFree);
  }
  EXPECT_EQ(h.boxesLeft(), 0u);
  // Who took each line: a scorer moves again.
  EXPECT_EQ(owners(), "BRBRRRRBRBBBBBRBBBBBBRRR");
  EXPECT_EQ(score(Side::Blue), "11");
  EXPECT_EQ(score(Side::Red), "9");
  EXPECT_EQ(points(Side::Blue), "15000");
  EXPECT_EQ(points(Side::Red), "15000");
  EXPECT_EQ(scored(), kTriangles);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(lastMove(), "10 to 8");
}

TEST_F(Games, TworelTwoPlayersOnlyOnesOwnTrianglesScoreAndTheTurnAlwaysPasses) {
  tworel();
  const std::vector<int> order = {1, 7, 2, 8, 4, 10, 3, 5, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  h.expectBox(" Game over!\n\nBy points its a tie\n\nBy score its a tie");
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    ASSERT_EQ(w->game().tomove, static_cast<int>(i % 2));
    play(order[i]);
  }
  EXPECT_EQ(h.boxesLeft(), 0u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(owner(order[i]), i % 2 == 0 ? kBlueOwner : kRedOwner) << order[i];
  // Blue's triangles 1 and 3, Red's 5 and 7; every other one is mixed.
  std::vector<int> done;
  for (int t = 1; t <= kTriangles; ++t)
    if (w->game().boxdone[static_cast<std::size_t>(t)]) done.push_back(t);
  EXPECT_EQ(done, (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(score(Side::Blue), "2");
  EXPECT_EQ(score(Side::Red), "2");
  EXPECT_EQ(points(Side::Blue), "2000");
  EXPECT_EQ(points(Side::Red), "2000");
  EXPECT_EQ(caption("Label36"), "Game = Tworel");
}

TEST_F(Games, NurelOnePlayerTheComputerAnswersEveryMoveUntilTheEnd) {
  // Blue takes the lowest free line each time; the computer, its first
  // candidate.
  h.scriptRandom(std::vector<double>(kLines, 0.0));
  h.expectBox(" Game over!\n\nRed wins by points.\n\nRed wins by score.");
  std::vector<int> blues;
  while (h.boxesLeft() > 0) {
    ASSERT_TRUE(blueToMove());
    int l = 1;
    while (owner(l) != rules::kFree) ++l;
    blues.push_back(l);
    play(l);
    ASSERT_LE(blues.size(), static_cast<std::size_t>(kLines));
  }
  EXPECT_EQ(blues, (std::vector<int>{1, 2, 8, 9, 14}));
  EXPECT_EQ(owners(), "BBRRRRRBBRRRRBRRRRRRRRRR");
  EXPECT_EQ(score(Side::Red), "20");
  EXPECT_EQ(points(Side::Red), "30000");
  EXPECT_EQ(score(Side::Blue), "0");
  // 19 computer moves of two seconds, 20 triangles flashed for two each.
  EXPECT_EQ(h.pauses().size(), 2u * 19 + 2u * 20);
  for (const auto& p : h.pauses()) EXPECT_EQ(p.ms, 1000);
  EXPECT_EQ(h.beeps, 20);
}

TEST_F(Games, NewInTheMiddleOfAGameStartsAFreshOneThatPlays) {
  h.scriptRandom({0.0, 0.0});
  move(1, 2);  // the computer answers with line 5
  ASSERT_EQ(owner(5), kRedOwner);
  h.click(dot(6));  // a half-made move
  const int loads = w->generation();
  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(w->generation(), loads + 1);
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(owner(l), rules::kFree) << l;
    EXPECT_EQ(ln(l).borderWidth(), 1) << l;
    EXPECT_EQ(ln(l).borderColor(), designColour(l)) << l;
  }
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(from(), "      ");
  EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
  EXPECT_TRUE(blueToMove());
  for (const char* m : {"opt", "zw", "kkj"}) EXPECT_TRUE(item(m).enabled()) << m;

  // The fresh board takes moves: the dots, the engine and the computer work
  // on the new controls.
  move(2, 1);
  EXPECT_EQ(owner(1), kBlueOwner);
  EXPECT_EQ(lastMove(), "3 to 4");
  EXPECT_EQ(owner(5), kRedOwner);
  EXPECT_EQ(ln(5).borderColor(), rules::kRedLine);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_FALSE(item("opt").enabled());
}

TEST_F(Games, NewDuringATworelGameKeepsTwoPlayersAndPlaysNurel) {
  tworel();
  play({1, 2, 3});
  ASSERT_TRUE(choose("new"));
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_TRUE(item("ga", 0).checked());
  EXPECT_EQ(w->mode(), rules::kNurel);
  // Two players take turns again, with no computer; a Nurel scorer goes again.
  claim({2, 4}, kBlueOwner);
  play(1);
  EXPECT_EQ(status().caption(), " Score!      Blue goes again.");
  EXPECT_TRUE(blueToMove());
  play(24);
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(h.pauses().size(), 2u);
}

}  // namespace
}  // namespace game::duderi::testing
