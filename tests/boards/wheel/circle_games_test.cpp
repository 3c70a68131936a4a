// The circle games on the wheel: the lines a smash paints for a cell of
// each ring on both levels, refusals, the referees' recounts and marking,
// the computer's choices, the automatic last smash, the end of a game with
// its rounds list, a dead end, a nested end answered Yes, Red's opening
// through New and the clock.
#include <algorithm>

#include "circle_fixture.h"
#include "support/line_sets.h"

namespace game::wheel::testing {

using namespace plat::colours;
using game::testing::range;
namespace {

std::vector<int> sorted(std::vector<int> parts, const std::vector<std::vector<int>>& more = {}) {
  for (const auto& m : more) parts.insert(parts.end(), m.begin(), m.end());
  std::sort(parts.begin(), parts.end());
  return parts;
}

// Every line of the wheel but the given ones.
std::vector<int> allBut(const std::vector<int>& left) {
  std::vector<int> v;
  for (int l = 1; l <= kLines; ++l)
    if (std::find(left.begin(), left.end(), l) == left.end()) v.push_back(l);
  return v;
}

// ---------------------------------------------------------------- line sets

TEST_F(CircleGames, ASmashPaintsItsGamesLinesForACellOfEachRingOnBothLevels) {
  struct Case {
    int mode;
    Level level;
    int cell;
    std::vector<int> lines;
  };
  const Level D = Level::Dazuridu, V = Level::Veziduzodo;
  const std::vector<Case> cases = {
      // Smash: the four sides, on the torus with the twin of an edge side.
      {kSmash, D, 1, {1, 2, 14, 27}},
      {kSmash, V, 1, {1, 2, 14, 27, 79}},
      {kSmash, D, 13, {1, 13, 26, 39}},
      {kSmash, V, 13, {1, 13, 26, 39, 91}},
      {kSmash, D, 20, {33, 46, 47, 59}},
      {kSmash, V, 20, {33, 46, 47, 59}},
      {kSmash, D, 39, {65, 66, 78, 91}},
      {kSmash, V, 39, {26, 65, 66, 78, 91}},
      // Super Smash: the lines at the four corners; across the seam only in part.
      {kSuperSmash, D, 5, {5, 6, 17, 18, 19, 30, 31, 32, 44, 45}},
      {kSuperSmash, V, 5, {5, 6, 17, 18, 19, 30, 31, 32, 44, 45, 70, 71, 83}},
      {kSuperSmash, D, 13, {1, 13, 14, 25, 26, 27, 38, 39, 40, 52}},
      {kSuperSmash, V, 13, {1, 13, 14, 25, 26, 27, 38, 39, 40, 52, 91}},
      {kSuperSmash, D, 20, {7, 8, 32, 33, 34, 46, 47, 58, 59, 60, 72, 73}},
      {kSuperSmash, V, 20, {7, 8, 32, 33, 34, 46, 47, 58, 59, 60, 72, 73}},
      {kSuperSmash, D, 27, {40, 41, 53, 54, 65, 66, 67, 79, 80, 91}},
      {kSuperSmash, V, 27, {1, 2, 40, 41, 53, 54, 65, 66, 67, 79, 80, 91}},  // not 14, the twin of 79
      {kSuperSmash, D, 33, {46, 47, 58, 59, 60, 72, 73, 84, 85, 86}},
      {kSuperSmash, V, 33, {7, 8, 46, 47, 58, 59, 60, 72, 73, 84, 85, 86}},
      // Ribbon Smash: the two radials and the ring's two circles, on the
      // torus with the twin circle of an edge.
      {kRibbonSmash, D, 5, sorted({5, 6}, {range(14, 39)})},
      {kRibbonSmash, V, 5, sorted({5, 6}, {range(14, 39), range(79, 91)})},
      {kRibbonSmash, D, 20, sorted({46, 47}, {range(27, 39), range(53, 65)})},
      {kRibbonSmash, V, 20, sorted({46, 47}, {range(27, 39), range(53, 65)})},
      {kRibbonSmash, D, 39, sorted({66, 78}, {range(53, 65), range(79, 91)})},
      {kRibbonSmash, V, 39, sorted({66, 78}, {range(14, 26), range(53, 65), range(79, 91)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.mode) + " cell " + std::to_string(c.cell) + (c.level == V ? " on Veziduzodo" : ""));
    prepare(c.mode, c.level, 2);
    const std::size_t pauses = h.pauses().size();
    clickCircle(c.cell);
    EXPECT_EQ(paintedLines(), c.lines);
    EXPECT_EQ(linesIn(kBlue), c.lines);
    for (int l = 1; l <= kLines; ++l)
      if (!std::binary_search(c.lines.begin(), c.lines.end(), l)) {
        EXPECT_EQ(line(l).borderColor(), designColour(l)) << l;
      }
    EXPECT_EQ(smashedCells(), std::vector<int>{c.cell});
    EXPECT_EQ(circle(c.cell).borderColor(), kGreen);
    EXPECT_EQ(status().caption(), "Red player's turn");
    EXPECT_EQ(status().foreColor(), kRed);
    // Smash waits for nobody; the two others hold 2 s after every smash.
    EXPECT_EQ(pausesSince(pauses), c.mode == kSmash ? std::vector<int>{} : std::vector<int>{2000});
    EXPECT_TRUE(menusLocked());
  }
}

// ---------------------------------------------------------------- refusals and recounts

TEST_F(CircleGames, ASmashedCircleIsRefusedAndNothingChanges) {
  for (int mode : {kSmash, kSuperSmash, kRibbonSmash}) {
    SCOPED_TRACE(mode);
    prepare(mode, Level::Veziduzodo, 2);
    clickCircle(7);
    const std::vector<int> painted = paintedLines();
    const std::size_t pauses = h.pauses().size();
    h.expectBox("Invalid move");
    clickCircle(7);
    EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
    EXPECT_EQ(paintedLines(), painted);
    EXPECT_EQ(linesIn(kBlue), painted);
    EXPECT_EQ(status().caption(), "Red player's turn");
    EXPECT_EQ(pausesSince(pauses), std::vector<int>{});
  }
}

TEST_F(CircleGames, TheOtherSideRepaintsASideAndTheCellStopsCounting) {
  prepare(kSmash, Level::Dazuridu, 2);
  clickCircle(1);
  EXPECT_EQ(blueScore(), "1");
  EXPECT_EQ(circle(1).fillColor(), kBlue);
  clickCircle(2);  // Red takes line 2, a side of cell 1
  EXPECT_TRUE(paintedIn(2, kRed));
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(redScore(), "1");
  EXPECT_EQ(circle(1).fillColor(), kGrey);
  EXPECT_EQ(circle(2).fillColor(), kRed);
  EXPECT_EQ(status().caption(), "Blue player's turn");
  EXPECT_EQ(status().foreColor(), kBlue);
  // Two sides of each colour score for nobody.
  paint({46}, kBlue);
  paint({47, 33}, kRed);
  clickCircle(33);  // Blue: 59, the fourth side of cell 20
  EXPECT_EQ(blueScore(), "1");  // cell 33
  EXPECT_EQ(redScore(), "1");   // cell 2
  EXPECT_EQ(circle(20).fillColor(), kGrey);
  EXPECT_EQ(w->game().smashed[20], 0);
}

TEST_F(CircleGames, InSmashACellWonByItsNeighboursSmashesIsUsedUp) {
  for (int mode : {kSmash, kSuperSmash, kRibbonSmash}) {
    SCOPED_TRACE(mode);
    prepare(mode, Level::Dazuridu, 2);
    // Cell 20 lacks only its outer side, 59, a side of cell 33.
    paint({46, 47, 33}, kBlue);
    clickCircle(33);
    EXPECT_EQ(circle(20).fillColor(), kBlue);
    if (mode == kSmash) {
      EXPECT_EQ(blueScore(), "2");  // 33 and 20
      EXPECT_EQ(circle(20).borderColor(), kPurple);
      EXPECT_EQ(smashedCells(), (std::vector<int>{20, 33}));
      h.expectBox("Invalid move");
      clickCircle(20);
      EXPECT_EQ(status().caption(), "Red player's turn");
    } else {
      EXPECT_EQ(circle(20).borderColor(), kBlack);
      clickCircle(20);  // still open: Red smashes it
      EXPECT_EQ(status().caption(), "Blue player's turn");
      EXPECT_EQ(circle(20).fillColor(), kRed);
    }
  }
}

// ---------------------------------------------------------------- the computer

TEST_F(CircleGames, SuperSmashTheComputerTakesTheLowestCellWithThreeSidesAfterTwoSeconds) {
  prepare(kSuperSmash, Level::Dazuridu, 1);
  bool sevenOpenInPause = false;
  std::string statusInPause;
  h.duringNextPause([&] {
    sevenOpenInPause = w->game().smashed[7] == 0;
    statusInPause = status().caption();
  });
  const std::size_t pauses = h.pauses().size();
  clickCircle(20);  // cells 7, 19, 21 and 33 get three painted sides
  EXPECT_TRUE(sevenOpenInPause);
  EXPECT_EQ(statusInPause, "Red player's turn");
  EXPECT_EQ(pausesSince(pauses), (std::vector<int>{2000, 2000}));
  EXPECT_EQ(smashedCells(), (std::vector<int>{7, 20}));
  EXPECT_EQ(linesIn(kRed), (std::vector<int>{7, 8, 19, 20, 21, 32, 33, 34, 46, 47}));
  EXPECT_EQ(linesIn(kBlue), (std::vector<int>{58, 59, 60, 72, 73}));
  EXPECT_EQ(status().caption(), "Blue player's turn");
  EXPECT_EQ(status().foreColor(), kBlue);
}

TEST_F(CircleGames, SmashTheComputerReplies) {
  struct Case {
    const char* what;
    std::vector<int> blue;  // painted before Blue's smash of cell 1
    std::vector<int> red;
    std::vector<double> random;
    int reply;
  };
  const std::vector<Case> cases = {
      // No cell with two painted sides: the 20th of the 38 open circles.
      {"at random", {}, {}, {0.5}, 21},
      // Cell 3 has three sides, cell 10 four of mixed colours: four first.
      {"four mixed sides before three", {3, 4, 16, 10, 23}, {11, 36}, {}, 10},
      // Cell 2 has two (2 and 3), cell 9 three: three first.
      {"three sides before two", {3, 9, 10, 22}, {}, {}, 9},
      {"two sides", {3}, {}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(kSmash, Level::Dazuridu, 1);
    paint(c.blue, kBlue);
    paint(c.red, kRed);
    h.scriptRandom(c.random);
    const std::size_t pauses = h.pauses().size();
    clickCircle(1);
    EXPECT_EQ(h.rt().random().scriptedLeft(), 0u);
    EXPECT_EQ(smashedCells(), sorted({1, c.reply}));
    EXPECT_EQ(circle(c.reply).borderColor(), kGreen);
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_TRUE(paintedIn(kCellSides(slot, c.reply), kRed)) << slot;
    EXPECT_EQ(pausesSince(pauses), std::vector<int>{});  // the reply follows at once
    EXPECT_EQ(status().caption(), "Blue player's turn");
  }
}

TEST_F(CircleGames, RibbonSmashTheComputerAlwaysChoosesAtRandom) {
  prepare(kRibbonSmash, Level::Dazuridu, 1);
  paint({10, 11, 23, 36}, kBlue);  // cell 10: four painted sides
  h.scriptRandom({0.0});
  clickCircle(1);
  EXPECT_EQ(smashedCells(), (std::vector<int>{1, 2}));  // the first of the open circles
  EXPECT_EQ(h.rt().random().scriptedLeft(), 0u);
}

// ---------------------------------------------------------------- the end

TEST_F(CircleGames, TheLastCircleIsSmashedInBlackForNobodyAndTheGameEnds) {
  prepare(kRibbonSmash, Level::Dazuridu, 2);
  for (int k = 1; k <= 38; ++k)
    if (k != 26) clickCircle(k);
  // One circle, 26, is left after Red's move: its ribbon turns black and
  // takes a side of every cell.
  std::string caption;
  plat::Colour colour = kBlue;
  std::vector<int> black, smashed;
  std::pair<std::string, std::string> scores;
  plat::Colour border26 = kBlack;
  const std::size_t pauses = h.pauses().size();
  clickCircleAnsweringNo(39, [&] {
    caption = status().caption();
    colour = status().foreColor();
    black = linesIn(kBlack);
    smashed = smashedCells();
    scores = {blueScore(), redScore()};
    border26 = circle(26).borderColor();
  });
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(caption, "Smash!");
  EXPECT_EQ(colour, kBlack);
  EXPECT_EQ(black, sorted({40, 52}, {range(27, 39), range(53, 65)}));
  EXPECT_EQ(smashed, range(1, kCells));
  EXPECT_EQ(border26, kGreen);
  EXPECT_EQ(scores, (std::pair<std::string, std::string>{"0", "0"}));
  // Red's smash of 39 is followed by its 2 s; the black smash ends the game
  // without one.
  EXPECT_EQ(pausesSince(pauses), std::vector<int>{});
  const auto& box = h.boxes().back().request;
  EXPECT_EQ(box.title, "Try again?");
  EXPECT_EQ(box.buttons, plat::Buttons::YesNo);
  EXPECT_EQ(box.icon, plat::Icon::Question);
  EXPECT_EQ(box.defaultAnswer(), plat::Answer::No);
}

TEST_F(CircleGames, YesRecordsTheRoundAndRedOpensTheNextGame) {
  prepare(kRibbonSmash, Level::Dazuridu, 2);
  for (int k = 1; k <= 38; ++k)
    if (k != 26) clickCircle(k);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  clickCircle(39);
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Tie\t0\t0", "  Subtotal -Tie\t0\t0", " "}));
  // New has begun game 2, which Red opens: its referee passed the turn.
  EXPECT_EQ(status().caption(), "Red player's turn");
  EXPECT_EQ(status().foreColor(), kRed);
  EXPECT_TRUE(paintedLines().empty());
  EXPECT_TRUE(smashedCells().empty());
  EXPECT_TRUE(menusLocked());
  EXPECT_EQ(label("Label36").caption(), "Game = Ribbon Smash");
}

TEST_F(CircleGames, ADeadEndOfSmashEndsTheGameAtOnceWithoutAChoiceFromNothing) {
  // Every line Blue but cell 1's sides: Blue's smash of 1 wins every cell,
  // and the recount uses up all 38 circles still open.
  prepare(kSmash, Level::Dazuridu, 1);
  paint(allBut({1, 2, 14, 27}), kBlue);
  h.scriptRandom({0.0});
  std::vector<int> smashed, purple;
  std::pair<std::string, std::string> scores;
  std::string caption;
  clickCircleAnsweringNo(1, [&] {
    smashed = smashedCells();
    for (int k = 1; k <= kCells; ++k)
      if (circle(k).borderColor() == kPurple) purple.push_back(k);
    scores = {blueScore(), redScore()};
    caption = status().caption();
  });
  EXPECT_EQ(smashed, range(1, kCells));
  EXPECT_EQ(purple, range(2, kCells));
  EXPECT_EQ(scores, (std::pair<std::string, std::string>{"39", "0"}));
  EXPECT_EQ(caption, "Red player's turn");
  EXPECT_EQ(h.rt().random().scriptedLeft(), 1u);  // the computer chose nothing
}

TEST_F(CircleGames, InSmashAMarkingThatLeavesOneCircleLeavesItToTheNextMover) {
  prepare(kSmash, Level::Dazuridu, 2);
  paint(allBut({1, 2, 14, 27, 91}), kBlue);
  paint({91}, kRed);
  clickCircle(1);  // cell 39 alone stays open: its side 91 is Red
  EXPECT_EQ(smashedCells().size(), 38u);
  EXPECT_EQ(w->game().smashed[39], 0);
  EXPECT_EQ(status().caption(), "Red player's turn");
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  clickCircle(39);  // in Red: cells 26, 27 and 38 lose a side to it
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Blue\t35\t1", "  Subtotal -Blue\t35\t1", " "}));
}

TEST_F(CircleGames, ANestedEndAnsweredYesLeavesTheOuterRunsNothingMoreToDo) {
  prepare(kSuperSmash, Level::Veziduzodo, 1);
  choose("sd", 5);  // 30 seconds
  auto lowestOpen = [&] {
    for (int k = 1; k <= kCells; ++k)
      if (w->game().smashed[static_cast<std::size_t>(k)] == 0) return k;
    return 0;
  };
  for (int move = 1; move < 19; ++move) clickCircle(lowestOpen());
  ASSERT_EQ(smashedCells().size(), 36u);
  // Blue's 19th smash leaves two circles; the computer takes one, the last
  // is smashed in black, and Yes begins game 2, which Red opens.
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  // The computer's last choice may be its first open circle; its opening
  // smash in game 2 is.
  h.scriptRandom({0.0, 0.0});
  const std::size_t pauses = h.pauses().size();
  clickCircle(lowestOpen());
  ASSERT_EQ(h.boxesLeft(), 0u);
  ASSERT_EQ(roundsList().size(), 4u);
  EXPECT_EQ(roundsList()[1].rfind("Round 1 -", 0), 0u);
  // The pause after Blue's smash; then in game 2 those after the computer's
  // opening smash of cell 1 and after the referee's run that follows it.
  EXPECT_EQ(pausesSince(pauses), (std::vector<int>{2000, 2000, 2000}));
  EXPECT_EQ(smashedCells(), std::vector<int>{1});
  EXPECT_EQ(linesIn(kRed), (std::vector<int>{1, 2, 14, 15, 26, 27, 28, 39, 40, 41, 66, 67, 79}));
  EXPECT_TRUE(linesIn(kBlack).empty());
  EXPECT_EQ(status().caption(), "Blue player's turn");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(menusLocked());
  EXPECT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 30000);
}

// ---------------------------------------------------------------- New and the clock

TEST_F(CircleGames, RedOpensThroughNew) {
  // One player: the computer smashes first, and the menus are locked
  // before the human has moved.
  prepare(kSuperSmash, Level::Dazuridu, 1);
  h.scriptRandom({0.99});
  std::size_t pauses = h.pauses().size();
  newGame();
  EXPECT_EQ(w->game().whostarts, 0);
  EXPECT_EQ(smashedCells(), std::vector<int>{39});
  EXPECT_EQ(linesIn(kRed), (std::vector<int>{40, 52, 53, 64, 65, 66, 78, 79, 90, 91}));
  EXPECT_EQ(status().caption(), "Blue player's turn");
  EXPECT_EQ(pausesSince(pauses), (std::vector<int>{2000, 2000}));
  EXPECT_TRUE(menusLocked());
  EXPECT_EQ(w->game().tomove, 0);

  // Two players: Red is to move and nothing is painted.
  newGame();
  twoPlayers();
  pauses = h.pauses().size();
  newGame();
  EXPECT_EQ(status().caption(), "Red player's turn");
  EXPECT_EQ(status().foreColor(), kRed);
  EXPECT_TRUE(paintedLines().empty());
  EXPECT_EQ(pausesSince(pauses), std::vector<int>{2000});
  EXPECT_TRUE(menusLocked());
  clickCircle(5);
  EXPECT_EQ(linesIn(kRed), (std::vector<int>{5, 6, 17, 18, 19, 30, 31, 32, 44, 45}));
}

TEST_F(CircleGames, TheClockRunsForTheHumanOnlyOnceTheComputerHasReplied) {
  prepare(kRibbonSmash, Level::Dazuridu, 1);
  choose("sd", 5);  // 30 seconds
  std::vector<bool> runningInPauses;
  h.onEveryPause([&](int, bool) { runningInPauses.push_back(clock().running()); });
  h.scriptRandom({0.0});  // the computer replies on cell 2
  clickCircle(1);
  EXPECT_EQ(runningInPauses, (std::vector<bool>{false, false}));
  EXPECT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 30000);
  h.advance(1000);
  EXPECT_EQ(w->game().sdleft, 29000);
  clickCircle(20);  // full time again after the next reply
  EXPECT_EQ(w->game().sdleft, 30000);

  // Two players: no clock at all.
  newGame();
  newGame();
  twoPlayers();
  playGame(kRibbonSmash);
  clickCircle(1);
  clickCircle(2);
  EXPECT_FALSE(clock().running());
}

}  // namespace
}  // namespace game::wheel::testing
