// The line games on the wheel: claims by click with the twins of Veziduzodo,
// completions with their circles, texts and flashes, Tworel, the computer's
// reply, whole games with the rounds list, and the sudden-death clock.
#include <set>

#include "fixture.h"
#include "platform/colours.h"

namespace game::wheel::testing {

using namespace plat::colours;
namespace {

struct LineGame : Wheel {
  void SetUp() override {
    Wheel::SetUp();
    playLines();
  }
  std::set<int> claimedLines() const {
    std::set<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (owner(l) != rules::kFree) out.insert(l);
    return out;
  }
  // Two New in a row: a fresh game that Blue opens.
  void freshGame() {
    newGame();
    newGame();
  }
};

using Captions = std::vector<std::string>;

constexpr int kFlashMs = 250;
const std::vector<int> kOneCellFlash(4, kFlashMs);

// ---------------------------------------------------------------- claims

TEST_F(LineGame, EachZoneClaimsItsLineAndOnVeziduzodoAnEdgeCircleTakesItsTwin) {
  twoPlayers();
  for (const Level lv : {Level::Dazuridu, Level::Veziduzodo}) {
    if (w->level() != lv) {
      freshGame();  // the Levels menu is free again
      toTorus();
    }
    for (int l = 1; l <= kLines; ++l) {
      SCOPED_TRACE("line " + std::to_string(l) + (lv == Level::Veziduzodo ? " on Veziduzodo" : ""));
      freshGame();
      claim(l);
      const int t = lv == Level::Veziduzodo ? twin(l) : 0;
      std::set<int> expected = {l};
      if (t != 0) expected.insert(t);
      ASSERT_EQ(claimedLines(), expected);
      for (int c : expected) {
        EXPECT_EQ(owner(c), rules::kBlueOwner);
        EXPECT_TRUE(claimedIn(c, kBlue));
      }
      // Every slot of the line, and the twin's one slot, say Blue.
      for (int cell = 1; cell <= kCells; ++cell)
        for (int slot = 1; slot <= kSlots; ++slot) {
          const int side = kCellSides(slot, cell);
          EXPECT_EQ(slotOwner(slot, cell), expected.count(side) ? rules::kBlueOwner : rules::kFree) << slot << "," << cell;
        }
      if (t != 0) {
        const SlotOfCell where = twinSlot(l);
        EXPECT_EQ(kCellSides(where.slot, where.cell), t);
      }
      EXPECT_EQ(status().caption(), "No score    Red's turn.");
    }
  }
}

TEST_F(LineGame, TheEdgeTwinsOfTheTableClaimEachOtherBothWays) {
  twoPlayers();
  toTorus();
  struct Case {
    int line, twin, slot, cell;
  };
  // Line 14 is a side of cell 1 only; its twin 79 is slot 4 of cell 27, and
  // line 91's twin 26 is slot 3 of cell 13.
  for (const Case c : {Case{14, 79, 4, 27}, Case{79, 14, 3, 1}, Case{91, 26, 3, 13}, Case{26, 91, 4, 39}, Case{20, 85, 4, 33}}) {
    SCOPED_TRACE(c.line);
    freshGame();
    claim(c.line);
    EXPECT_EQ(owner(c.twin), rules::kBlueOwner);
    EXPECT_EQ(slotOwner(c.slot, c.cell), rules::kBlueOwner);
    h.expectBox("Invalid move!");
    claim(c.twin);
    EXPECT_EQ(h.boxes().back().request.title, "Dovrel 2006 - 2D 3D 4D");
    EXPECT_EQ(w->game().tomove, 1);  // the refusal keeps Red to move
  }
}

TEST_F(LineGame, AClaimedLineIsRefusedAndNothingChanges) {
  twoPlayers();
  claim(5);
  h.expectBox("Invalid move!");
  claim(5);
  EXPECT_EQ(claimedLines(), std::set<int>{5});
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_TRUE(redMarkerShown());
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  claim(6);
  EXPECT_TRUE(claimedIn(6, kRed));
}

// ---------------------------------------------------------------- completions

TEST_F(LineGame, ARadialCompletingTwoCellsScoresDoubleFlashesTheLowerFirstAndKeepsTheTurn) {
  twoPlayers();
  claim({1, 14, 27, 3, 15, 28});  // cells 1 and 2 lack only their shared radial 2
  std::vector<std::pair<plat::Colour, plat::Colour>> seen;  // lines 1 and 3 in each pause
  h.onEveryPause([&](int, bool) { seen.push_back({line(1).borderColor(), line(3).borderColor()}); });
  const std::size_t before = h.pauses().size();
  claim(2);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_EQ(blueScore(), "2");
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(circle(1).fillColor(), kBlue);
  EXPECT_EQ(circle(2).fillColor(), kBlue);
  EXPECT_EQ(circle(3).fillColor(), kGrey);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(pausesSince(before), std::vector<int>(8, kFlashMs));
  const std::vector<std::pair<plat::Colour, plat::Colour>> expected = {
      {kGreen, kRed}, {kBlue, kRed}, {kGreen, kRed}, {kBlue, kRed},
      {kBlue, kGreen}, {kBlue, kRed}, {kBlue, kGreen}, {kBlue, kRed}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(w->game().boxdone[1], 1);
  EXPECT_EQ(w->game().boxdone[2], 1);
}

TEST_F(LineGame, OneCellScoresOnceAndTheScorerGoesAgain) {
  twoPlayers();
  claim({66, 67, 53});  // cell 27 lacks its outer side 79
  claim(79);            // Red's
  EXPECT_EQ(status().caption(), " Score!      Red goes again.");
  EXPECT_EQ(redScore(), "1");
  EXPECT_EQ(circle(27).fillColor(), kRed);
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_TRUE(redMarkerShown());
  EXPECT_EQ(owner(14), rules::kFree);  // no twin on the plain wheel
  claim(80);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
}

TEST_F(LineGame, OnVeziduzodoALineAndItsTwinCompleteACellOnEachSide) {
  twoPlayers();
  toTorus();
  claim({7, 8, 33, 72, 73, 59});  // cell 7 lacks line 20, cell 33 its twin 85
  claim(20);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(blueScore(), "2");
  EXPECT_EQ(circle(7).fillColor(), kBlue);
  EXPECT_EQ(circle(33).fillColor(), kBlue);
  EXPECT_TRUE(claimedIn(85, kBlue));
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(LineGame, OnTheTorusTheTwinAloneCompletesTheCellAcrossTheSeam) {
  twoPlayers();
  toTorus();
  claim({13, 1, 39});  // cell 13 lacks its inner side 26, whose twin is 91
  claim(91);           // Red's
  EXPECT_EQ(status().caption(), " Score!      Red goes again.");
  EXPECT_EQ(redScore(), "1");
  EXPECT_EQ(circle(13).fillColor(), kRed);
  EXPECT_EQ(circle(39).fillColor(), kGrey);
  EXPECT_EQ(slotOwner(kInnerSide, 13), rules::kRedOwner);
  EXPECT_EQ(slotOwner(kOuterSide, 39), rules::kRedOwner);
}

// ---------------------------------------------------------------- Tworel

TEST_F(LineGame, TworelScoresOnlyCellsAllOfOneSideAndPassesTheTurn) {
  playLines(kTworel);
  // Blue draws cells 1 and 2 but their shared radial, Red the radials of
  // the middle ring.
  claim({1, 40, 14, 41, 27, 42, 3, 43, 15, 44, 28, 45});
  claim(2);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), kRed);  // Red's full colour, not its no-score colour
  EXPECT_TRUE(redMarkerShown());
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(blueScore(), "2");
  EXPECT_EQ(circle(1).fillColor(), kBlue);
  // Cell 14's four sides are claimed, two of them Blue's: it never scores.
  claim(53);
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(circle(14).fillColor(), kGrey);
  EXPECT_EQ(w->game().boxdone[14], 0);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
}

TEST_F(LineGame, TworelSingleNamesTheSideToMoveNow) {
  playLines(kTworel);
  claim({66, 1, 67, 2, 53});
  claim(14);   // Red's
  claim(79);   // Blue's: cell 27 is all Blue's
  EXPECT_EQ(status().caption(), " Score!      Red's turn now.");
  EXPECT_EQ(status().foreColor(), kRed);
  EXPECT_EQ(circle(27).fillColor(), kBlue);
}

TEST_F(LineGame, OnVeziduzodoATworelClaimRecordsItsOwnerInBothCellsOfTheTwin) {
  playLines(kTworel);
  toTorus();
  claim(20);
  EXPECT_EQ(slotOwner(kInnerSide, 7), rules::kBlueOwner);
  EXPECT_EQ(slotOwner(kOuterSide, 33), rules::kBlueOwner);
  EXPECT_EQ(owner(85), rules::kBlueOwner);
}

// ---------------------------------------------------------------- the computer

TEST_F(LineGame, TheComputerFinishesTheLowerCellFirstByItsFirstFreeSlotThenPlaysSafe) {
  twoPlayers();
  claim({5, 6, 18, 9, 10, 22});  // cell 5 lacks slot 4 (31), cell 9 slot 4 (35)
  computerTakesOver();
  h.scriptRandom({0.0});
  std::vector<std::string> statusInPreviews;
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) statusInPreviews.push_back(status().caption());
  });
  const std::size_t before = h.pauses().size();
  claim(80);
  std::vector<int> expected = {500};
  expected.insert(expected.end(), kOneCellFlash.begin(), kOneCellFlash.end());
  expected.push_back(500);
  expected.insert(expected.end(), kOneCellFlash.begin(), kOneCellFlash.end());
  expected.push_back(500);
  EXPECT_EQ(pausesSince(before), expected);
  EXPECT_EQ(statusInPreviews,
            (std::vector<std::string>{"No score    Red's turn.", " Score!      Red goes again.", " Score!      Red goes again."}));
  EXPECT_EQ(redScore(), "2");
  EXPECT_EQ(circle(5).fillColor(), kRed);
  EXPECT_EQ(circle(9).fillColor(), kRed);
  // Then the lowest line that leaves no cell one line short.
  for (int l : {31, 35, 1}) EXPECT_TRUE(claimedIn(l, kRed)) << l;
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(LineGame, WithEveryFreeLineInATwoSidedCellTheComputerPicksAmongAllFreeLines) {
  struct Case {
    double r;
    int line;
  };
  // Every circle line but the last claimed: each cell has two sides, and the
  // 39 radials are the free lines.
  for (const Case c : {Case{0.0, 1}, Case{0.99, 78}}) {
    SCOPED_TRACE(c.line);
    twoPlayers();
    newGame();  // Red opens: the 51 claims leave Blue to move
    for (int l : {14, 27, 53, 79})
      for (int s = 0; s < kSpokes; ++s)
        if (l + s != 91) claim(l + s);
    computerTakesOver();
    h.scriptRandom({c.r});
    claim(91);
    EXPECT_TRUE(claimedIn(c.line, kRed));
    EXPECT_EQ(redScore(), "0");
    EXPECT_TRUE(h.boxes().empty());
    newGame();
  }
}

TEST_F(LineGame, OnVeziduzodoTheComputerJudgesAnEdgeLineByItsOwnCellAndClaimsTheTwinInRedAfterThePreview) {
  twoPlayers();
  toTorus();
  claim({66, 67});  // cell 27 has two sides: 53 and 79 are dangerous
  computerTakesOver();
  std::vector<std::pair<plat::Colour, plat::Colour>> inPreview;  // lines 14 and 79
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) inPreview.push_back({line(14).borderColor(), line(79).borderColor()});
  });
  // 86 safe lines, 1..13 first: the 14th is line 14, whose twin is 79.
  h.scriptRandom({13.5 / 86});
  claim(40);
  EXPECT_EQ(inPreview, (std::vector<std::pair<plat::Colour, plat::Colour>>{{kGreen, designColour(79)}}));
  EXPECT_TRUE(claimedIn(14, kRed));
  EXPECT_TRUE(claimedIn(79, kRed));
  EXPECT_EQ(owner(79), rules::kRedOwner);
  EXPECT_EQ(slotOwner(kOuterSide, 27), rules::kRedOwner);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  // Cell 27 is one short now, through line 53.
  claim(2);
  EXPECT_TRUE(claimedIn(53, kRed));
  EXPECT_EQ(redScore(), "1");
}

TEST_F(LineGame, OnVeziduzodoTheComputersCaptureWithItsTwinScoresBothCellsInOnePass) {
  twoPlayers();
  toTorus();
  claim({7, 8, 33, 72, 73, 59});  // cell 7 lacks line 20, cell 33 its twin 85
  computerTakesOver();
  h.scriptRandom({0.0});
  std::vector<std::string> statusInPreviews;
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) statusInPreviews.push_back(status().caption());
  });
  const std::size_t before = h.pauses().size();
  claim(45);
  std::vector<int> expected = {500};
  expected.insert(expected.end(), 8, kFlashMs);
  expected.push_back(500);
  EXPECT_EQ(pausesSince(before), expected);
  EXPECT_EQ(statusInPreviews, (std::vector<std::string>{"No score    Red's turn.", "  Double score!      Two cool!"}));
  EXPECT_EQ(redScore(), "2");
  for (int l : {20, 85, 1}) EXPECT_TRUE(claimedIn(l, kRed)) << l;
  EXPECT_EQ(circle(7).fillColor(), kRed);
  EXPECT_EQ(circle(33).fillColor(), kRed);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
}

// ---------------------------------------------------------------- whole games

// The 52 circle lines first, then the radials ring by ring: the first radial
// of a ring passes the turn, and the side that follows takes the whole ring,
// its last radial completing two cells.  The side that opens takes the
// middle ring.
std::vector<int> ringByRingOrder() {
  std::vector<int> order;
  for (int base : {14, 27, 53, 79})
    for (int s = 0; s < kSpokes; ++s) order.push_back(base + s);
  for (int base : {1, 40, 66})
    for (int s = 0; s < kSpokes; ++s) order.push_back(base + s);
  return order;
}

TEST_F(LineGame, TwoPlayerGamesFillTheRoundsListAndTotalsAndYesOpensTheNextForTheOtherSide) {
  twoPlayers();
  const std::vector<int> order = ringByRingOrder();
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) claim(order[i]);
  EXPECT_EQ(h.boxesLeft(), 1u);
  EXPECT_EQ(redScore(), "24");
  const std::size_t before = h.pauses().size();
  claim(order.back());  // the last line scores two: both flash, then the question
  EXPECT_EQ(pausesSince(before), std::vector<int>(8, kFlashMs));
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, "Try again?");
  EXPECT_EQ(roundsList(), (Captions{" ", "Round 1 -Red\t13\t26", "  Subtotal -Red\t13\t26", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "13");
  EXPECT_EQ(label("Label7", 6).caption(), "26");
  // New has run: Red opens the next game.
  EXPECT_EQ(w->game().whostarts, 0);
  EXPECT_EQ(blueScore(), "0");
  EXPECT_TRUE(claimedLines().empty());
  EXPECT_EQ(status().caption(), "No score    Red's turn.");

  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  for (int l : order) claim(l);
  EXPECT_EQ(roundsList(), (Captions{" ", "Round 1 -Red\t13\t26", "  Subtotal -Red\t13\t26", " ", "Round 2 -Blue\t26\t13",
                                    "  Subtotal -Tie\t39\t39", " "}));
  EXPECT_EQ(w->game().whostarts, 1);

  h.expectBox("Game Over. Would you like to play again?", plat::Answer::No);
  for (int l : order) claim(l);
  EXPECT_TRUE(h.ended());
}

TEST_F(LineGame, AOnePlayerGameByClicksOnTheLinesMiddlesEndsWithTheQuestion) {
  toTorus();
  h.seed(19);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  int claims = 0;
  while (h.boxesLeft() == 1 && claims < kLines) {
    int l = 1;
    while (owner(l) != rules::kFree) ++l;
    const plat::Line& drawn = line(l);
    h.clickAt(*w, (drawn.x1() + drawn.x2()) / 2, (drawn.y1() + drawn.y2()) / 2);
    if (h.boxesLeft() == 1) {
      ASSERT_EQ(owner(l), rules::kBlueOwner) << l;
      ASSERT_EQ(w->game().tomove, 0);
      if (twin(l) != 0) {
        ASSERT_EQ(owner(twin(l)), rules::kBlueOwner);
      }
    }
    ++claims;
  }
  ASSERT_EQ(h.boxesLeft(), 0u) << "the game did not end";
  EXPECT_EQ(roundsList().size(), 4u);
  const long blue = std::stol(label("Label7", 5).caption()), red = std::stol(label("Label7", 6).caption());
  EXPECT_EQ(blue + red, kCells);
}

// ---------------------------------------------------------------- the clock

TEST_F(LineGame, TheClockRunsForTheHumanOnlyAfterTheComputersPlainMoveAndLosesOnTheHundredAndFirstTick) {
  choose("sd", 8);  // 10 seconds
  EXPECT_FALSE(clock().running());
  bool ranDuringPauses = false;
  h.onEveryPause([&](int, bool) { ranDuringPauses |= clock().running(); });
  h.scriptRandom({0.0});
  claim(13);
  ASSERT_TRUE(clock().running());
  EXPECT_EQ(w->game().sdleft, 10000);
  h.advance(5000);
  EXPECT_EQ(w->get<plat::PictureBox>("Picture6").left(), 3690 / 2);
  // A claim stops the clock while the computer answers, then arms it afresh.
  h.scriptRandom({0.0});
  claim(15);
  EXPECT_FALSE(ranDuringPauses);
  EXPECT_EQ(w->game().sdleft, 10000);
  h.advance(10000);
  EXPECT_FALSE(h.ended());
  h.expectBox("You lose.");
  h.advance(100);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes().back().request.title, "Dovrel 2006 - 2D 3D 4D");
}

TEST_F(LineGame, AScoringClaimOfTheHumansLeavesTheClockStopped) {
  choose("sd", 9);  // 6 seconds
  twoPlayers();
  claim({66, 67, 53, 1});  // Blue to move, cell 27 one line short
  computerTakesOver();
  h.run([&] { clock().setEnabled(true); });
  claim(79);
  EXPECT_EQ(blueScore(), "1");
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_FALSE(clock().running());
}

}  // namespace
}  // namespace game::wheel::testing
