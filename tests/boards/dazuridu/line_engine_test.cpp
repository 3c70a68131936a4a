// The after-move engine of the line games on the 2D board: completions with
// their fills, texts and flashes, Tworel, the computer's reply, the end of
// the game with its rounds list, and the sudden-death clock.
#include "fixture.h"
#include "platform/colours.h"

namespace game::dazuridu::testing {

using namespace plat::colours;
namespace {

using LineEngine = Board2D;

constexpr std::array<int, 8> kFlash = {250, 250, 250, 250, 250, 250, 250, 250};

TEST_F(LineEngine, AnInnerLineCompletingTwoSquaresScoresDoubleAndKeepsTheTurn) {
  twoPlayers();
  claim({42, 47, 8, 43, 18, 48});  // squares 12 and 13 lack only line 13
  std::vector<std::pair<plat::Colour, plat::Colour>> seen;  // lines 42 and 43 in each pause
  h.onEveryPause([&](int, bool) { seen.push_back({line(42).borderColor(), line(43).borderColor()}); });
  const std::size_t before = h.pauses().size();
  claim(13);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_EQ(blueScore(), "2");
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(marker(12).fillColor(), kBlue);
  EXPECT_EQ(marker(13).fillColor(), kBlue);
  EXPECT_EQ(w->game().tomove, 0);  // Blue again
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(pausesSince(before), std::vector<int>(kFlash.begin(), kFlash.end()));
  // Square 12 blinks twice, then square 13; each blink then its old colours.
  const std::vector<std::pair<plat::Colour, plat::Colour>> expected = {
      {kGreen, kRed}, {kBlue, kRed}, {kGreen, kRed}, {kBlue, kRed},
      {kBlue, kGreen}, {kBlue, kRed}, {kBlue, kGreen}, {kBlue, kRed}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(w->game().boxdone[12], 1);
  EXPECT_EQ(w->game().boxdone[13], 1);
  EXPECT_FALSE(clock().running());
}

TEST_F(LineEngine, OnVeziduzodoASeamLineCompletesASquareOnEachSide) {
  twoPlayers();
  toTorus();
  claim({31, 6, 36, 35, 40, 21});  // square 1 lacks its left side 1, square 5 its right side 26
  claim(1);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(blueScore(), "2");
  EXPECT_EQ(marker(1).fillColor(), kBlue);
  EXPECT_EQ(marker(5).fillColor(), kBlue);
  EXPECT_EQ(movesList().back(), "7   A-0 to A-1  --Blue--");
  EXPECT_EQ(movesList().size(), 7u);
}

TEST_F(LineEngine, OnVeziduzodoTheTwinCompletesTheSquareAcrossTheSeam) {
  twoPlayers();
  toTorus();
  claim({51, 10, 5});  // square 21 lacks its bottom, 56, whose twin is 31
  claim(31);
  EXPECT_EQ(status().caption(), " Score!      Red goes again.");
  EXPECT_EQ(redScore(), "1");
  EXPECT_EQ(marker(21).fillColor(), kRed);
  EXPECT_EQ(w->game().facegrid(kTop, 1), rules::kRedOwner);
  EXPECT_EQ(w->game().facegrid(kBottom, 21), rules::kRedOwner);
}

TEST_F(LineEngine, AClaimThatCompletesNothingPassesTheTurn) {
  twoPlayers();
  claim(13);
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), kRedStatus);
  claim(14);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
}

TEST_F(LineEngine, TworelScoresOnlyTheMoversOwnSquaresAndPassesTheTurn) {
  playGame(kTworel);
  claim({42, 1, 47, 2, 8, 3});
  claim(13);  // square 12 is all Blue's
  EXPECT_EQ(status().caption(), " Score!      Red's turn now.");
  EXPECT_EQ(status().foreColor(), kRed);
  EXPECT_TRUE(redMarkerShown());
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(blueScore(), "1");
  EXPECT_EQ(marker(12).fillColor(), kBlue);
  // Red completes square 13's count with a side of its own: sides of both
  // colours never score.
  claim({43, 4, 48, 5});
  claim(18);
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(marker(13).fillColor(), kGrey);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
}

TEST_F(LineEngine, TworelDoubleShowsTheNextSidesColourAndMarker) {
  playGame(kTworel);
  claim({42, 1, 47, 2, 8, 3, 43, 4, 18, 5, 48, 21});
  claim(13);  // squares 12 and 13, all Blue's
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), kRed);
  EXPECT_TRUE(redMarkerShown());
  EXPECT_EQ(blueScore(), "2");
  EXPECT_EQ(w->game().tomove, 1);
}

TEST_F(LineEngine, TheComputerFinishesAChainSquareBySquareThenPlaysSafe) {
  twoPlayers();
  claim({31, 36, 1, 32, 37, 33, 38, 34});  // squares 1 to 3 will fall in turn
  computerTakesOver();
  std::vector<std::string> statusInPreviews;
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) statusInPreviews.push_back(status().caption());
  });
  h.scriptRandom({0.0});
  const std::size_t before = h.pauses().size();
  claim(60);
  // Each capture: 0.5 s green, then two blinks of the square.
  std::vector<int> expected;
  for (int i = 0; i < 3; ++i) {
    expected.push_back(500);
    expected.insert(expected.end(), kFlash.begin(), kFlash.begin() + 4);
  }
  expected.push_back(500);
  EXPECT_EQ(pausesSince(before), expected);
  EXPECT_EQ(statusInPreviews, (std::vector<std::string>{"No score    Red's turn.", " Score!      Red goes again.",
                                                       " Score!      Red goes again.", " Score!      Red goes again."}));
  EXPECT_EQ(redScore(), "3");
  for (int s : {1, 2, 3}) EXPECT_EQ(marker(s).fillColor(), kRed) << s;
  // Through the first free side of each, then the lowest line that leaves
  // no square one line short.
  for (int l : {6, 11, 16, 2}) EXPECT_TRUE(paintedIn(l, kRed)) << l;
  const auto moves = movesList();
  ASSERT_EQ(moves.size(), 13u);
  EXPECT_EQ(moves[9], "10   A-1 to A-2  --Red--");
  EXPECT_EQ(moves[10], "11   A-2 to A-3  --Red--");
  EXPECT_EQ(moves[11], "12   A-3 to A-4  --Red--");
  EXPECT_EQ(moves[12], "13   B-0 to B-1  --Red--");
  EXPECT_EQ(label("Label21").caption(), "B-0 to B-1");
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(LineEngine, TheComputerTakesOnlySafeLinesWhileThereAreAny) {
  // Every horizontal line but 31: squares 2 to 25 have two sides, so only
  // lines 1 and 31 of square 1 leave no square one line short.
  struct Case {
    double r;
    int line;
  };
  for (const Case c : {Case{0.0, 1}, Case{0.99, 31}}) {
    SCOPED_TRACE(c.line);
    twoPlayers();
    for (int l = 32; l <= 59; ++l) claim(l);
    computerTakesOver();
    h.scriptRandom({c.r});
    claim(60);
    EXPECT_TRUE(paintedIn(c.line, kRed));
    EXPECT_EQ(movesList().size(), 30u);
    choose("gmc");
    choose("gmc");
  }
}

TEST_F(LineEngine, WithNoSafeLineTheComputerTakesAnyFreeLine) {
  struct Case {
    double r;
    int line;
  };
  for (const Case c : {Case{0.0, 1}, Case{0.99, 30}}) {
    SCOPED_TRACE(c.line);
    twoPlayers();
    newGame();  // Red opens: the 29 claims leave Blue to move
    for (int l = 31; l <= 59; ++l) claim(l);
    computerTakesOver();
    h.scriptRandom({c.r});
    claim(60);  // every free line now gives a square its third side
    EXPECT_TRUE(paintedIn(c.line, kRed));
    EXPECT_EQ(h.boxes().size(), 0u);  // no message on this board
    newGame();
  }
}

TEST_F(LineEngine, OnVeziduzodoTheComputersSeamLineTakesItsTwinAtOnceInRed) {
  toTorus();
  std::vector<std::pair<plat::Colour, plat::Colour>> inPreview;  // lines 1 and 26
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) inPreview.push_back({line(1).borderColor(), line(26).borderColor()});
  });
  h.scriptRandom({0.0});
  newGame();  // Red opens: the lowest safe line is 1
  EXPECT_EQ(inPreview, (std::vector<std::pair<plat::Colour, plat::Colour>>{{kGreen, kRed}}));
  EXPECT_TRUE(paintedIn(1, kRed));
  EXPECT_TRUE(paintedIn(26, kRed));
  EXPECT_EQ(w->game().lineowner[26], rules::kRedOwner);
  EXPECT_EQ(w->game().facegrid(kRight, 5), rules::kRedOwner);
  EXPECT_EQ(movesList(), std::vector<std::string>{"1   A-0 to A-1  --Red--"});
  h.expectBox("Invalid move!");
  claim(26);
}

TEST_F(LineEngine, EveryOtherNewTheComputerOpensAtOnce) {
  h.scriptRandom({0.0});
  newGame();
  ASSERT_EQ(movesList().size(), 1u);
  EXPECT_EQ(movesList()[0], "1   A-0 to A-1  --Red--");
  EXPECT_TRUE(paintedIn(1, kRed));
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_FALSE(item("opts").enabled());
  newGame();
  EXPECT_TRUE(movesList().empty());
  EXPECT_EQ(status().caption(), "Click a line to begin playing");
  EXPECT_TRUE(item("opts").enabled());
}

TEST_F(LineEngine, FinishedGamesFillTheRoundsListWithOneTab) {
  twoPlayers();
  // Horizontal lines first, then the left border: every later line completes
  // a square, so the side that claims line 6 takes all 25.
  auto playOut = [&] {
    for (int l = 31; l <= 60; ++l) claim(l);
    for (int l = 1; l <= 29; ++l) claim(l);
    claim(30);
  };
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  playOut();  // Blue opens: Red claims line 6
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Red\t0\t25", "  Subtotal -Red\t0\t25", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "0");
  EXPECT_EQ(label("Label7", 6).caption(), "25");
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  playOut();  // Red opens: Blue claims line 6
  EXPECT_EQ(roundsList(), (std::vector<std::string>{" ", "Round 1 -Red\t0\t25", "  Subtotal -Red\t0\t25", " ",
                                                   "Round 2 -Blue\t25\t0", "  Subtotal -Tie\t25\t25", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "25");
  EXPECT_EQ(label("Label7", 6).caption(), "25");
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::No);
  playOut();
  EXPECT_TRUE(h.ended());
}

TEST_F(LineEngine, TheClockRunsOnlyAfterTheComputersPlainMove) {
  choose("sd", 8);  // 10 seconds
  EXPECT_EQ(w->game().sdtime, 10000);
  EXPECT_FALSE(clock().running());  // Blue's first move of a game Blue opens is not timed
  h.scriptRandom({0.0});
  claim(13);
  ASSERT_TRUE(clock().running());
  h.advance(5000);
  EXPECT_EQ(w->get<plat::PictureBox>("Picture6").left(), 3690 / 2);
  h.advance(5000);
  EXPECT_FALSE(h.ended());
  h.expectBox("You lose.");
  h.advance(100);  // the 101st tick
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
}

TEST_F(LineEngine, AClaimStopsTheClockAndAScoringClaimDoesNotRestartIt) {
  choose("sd", 9);  // 6 seconds
  twoPlayers();
  claim({42, 47, 8, 56});  // square 12 will lack only line 13
  computerTakesOver();
  h.scriptRandom({0.0});
  claim(43);  // the computer finishes square 12 through line 13, then plays safe
  ASSERT_TRUE(clock().running());
  EXPECT_EQ(redScore(), "1");
  h.advance(3000);
  h.scriptRandom({0.0});
  claim(59);
  EXPECT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 6000);  // armed afresh after the reply
}

TEST_F(LineEngine, NoTimeLimitAndTwoPlayersNeverArmTheClock) {
  choose("sd", 2);
  EXPECT_EQ(w->game().sdtime, 120000);
  choose("sd", 1);
  EXPECT_EQ(w->game().sdtime, 120000);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(item("sd", i).checked(), i == 1);
  h.scriptRandom({0.0});
  claim(13);
  EXPECT_FALSE(clock().running());
  newGame();
  newGame();
  choose("sd", 10);
  EXPECT_EQ(w->game().sdtime, 4000);
  twoPlayers();
  claim({13, 14, 15});
  EXPECT_FALSE(clock().running());
}

}  // namespace
}  // namespace game::dazuridu::testing
