// The after-move engine on the house: completions of one to five cells at
// once with their texts, turns and flashes, in Nurel and Tworel; the
// claims that score nothing; the computer's replies, captures and safe
// lines.
#include <algorithm>
#include <set>

#include "boards/ourhouse/tables.h"
#include "fixture.h"

namespace game::ourhouse::testing {
namespace {

using Engine = OurHouse;
using rules::Side;

// The lines of a cell, ascending.
std::vector<int> linesOf(int cell) {
  std::vector<int> out;
  for (int s = 1; s <= kSlots; ++s) out.push_back(cellLine(s, cell));
  std::sort(out.begin(), out.end());
  return out;
}

struct Completion {
  const char* what;
  int mode;
  std::vector<int> before;  // claimed in turn, Blue first, none scoring
  int claim;                // Blue's
  std::vector<int> cells;
  const char* text;
  plat::Colour colour;
  Side next;
};

TEST_F(Engine, OneClaimCompletesOneToFiveCellsWithTheirTextsTurnsAndFlashes) {
  const Completion cases[] = {
      {"one cell", rules::kNurel, {1, 2, 4, 8}, 3, {1}, " Score!      Blue goes again.", kBlue, Side::Blue},
      {"two cells", rules::kNurel, {12, 21, 25, 22}, 26, {10, 11}, "  Double score!      Two cool!", kBlue, Side::Blue},
      {"three cells", rules::kNurel, {5, 12, 13, 19, 23, 24}, 11, {4, 5, 7}, "  Triple score!      Awesome!", kBlue, Side::Blue},
      {"four cells", rules::kNurel, {5, 11, 12, 19, 20, 24}, 23, {4, 7, 8, 9}, " Quadruple score!   Killer move!", kBlue, Side::Blue},
      {"five cells: the corner", rules::kNurel, {5, 11, 23, 13, 24, 3, 14, 15, 20, 21, 25, 26}, 12, {4, 5, 6, 9, 10},
       " Quadruple score!   Killer move!", kBlue, Side::Blue},
      {"Tworel, one cell", rules::kTworel, {1, 8, 2, 9, 4, 13}, 3, {1}, " Score!      Red's turn now.", kRed, Side::Red},
      {"Tworel, two cells", rules::kTworel, {12, 1, 21, 2, 25, 6, 22, 8}, 26, {10, 11}, "  Double score!      Two cool!", kRed,
       Side::Red},
      {"Tworel, five cells",
       rules::kTworel,
       {5, 1, 11, 2, 23, 4, 13, 6, 24, 7, 3, 8, 14, 9, 15, 16, 20, 17, 21, 18, 25, 27, 26, 28},
       12,
       {4, 5, 6, 9, 10},
       " Quadruple score!   Killer move!",
       kRed,
       Side::Red},
  };
  twoPlayers();
  for (const Completion& c : cases) {
    SCOPED_TRACE(c.what);
    choose("game", c.mode);
    for (int l : c.before) claim(l);
    ASSERT_EQ(blueScore(), "0");
    ASSERT_EQ(redScore(), "0");
    ASSERT_EQ(w->game().tomove, 0);

    // The green lines in every pause.
    std::vector<std::vector<int>> green;
    h.onEveryPause([&](int, bool) {
      std::vector<int> g;
      for (int l = 1; l <= kLines; ++l)
        if (line(l).borderColor() == kGreen) g.push_back(l);
      green.push_back(g);
    });
    const std::size_t before = h.pauses().size();
    claim(c.claim);

    EXPECT_EQ(blueScore(), std::to_string(c.cells.size()));
    EXPECT_EQ(redScore(), "0");
    EXPECT_EQ(status().caption(), c.text);
    EXPECT_EQ(status().foreColor(), c.colour);
    EXPECT_EQ(rules::sideOfToMove(w->game().tomove), c.next);
    EXPECT_EQ(blueMarkerShown(), c.next == Side::Blue);
    EXPECT_EQ(redMarkerShown(), c.next == Side::Red);
    // Each cell in ascending order, twice green for a quarter second and a
    // quarter second back in its colours.
    std::vector<std::vector<int>> expected;
    for (int cell : c.cells)
      for (int blink = 0; blink < 2; ++blink) {
        expected.push_back(linesOf(cell));
        expected.push_back({});
      }
    EXPECT_EQ(green, expected);
    EXPECT_EQ(pausesSince(before), std::vector<int>(4 * c.cells.size(), 250));
    for (int cell = 1; cell <= kCells; ++cell)
      EXPECT_EQ(w->game().boxdone[static_cast<std::size_t>(cell)], std::count(c.cells.begin(), c.cells.end(), cell)) << cell;
    EXPECT_TRUE(claimedIn(c.claim, kBlue));
    // Two News: the next case is Blue's to open.
    newGame();
    newGame();
  }
}

TEST_F(Engine, TworelNeverScoresACellOfBothColours) {
  choose("game", rules::kTworel);
  claim({1, 2, 4});  // cell 1: Blue, Red, Blue
  claim(3);          // Red closes it
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(w->game().boxdone[1], 0);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(h.pauses().empty());
}

TEST_F(Engine, AClaimThatCompletesNothingPassesTheTurnInTheNextSidesColour) {
  twoPlayers();
  claim(12);
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), kRedStatus);
  claim(14);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  for (const char* m : {"opts", "kda", "ks"}) EXPECT_FALSE(item(m).enabled()) << m;
  for (const char* m : {"amc", "th"}) EXPECT_TRUE(item(m).enabled()) << m;
}

TEST_F(Engine, TheComputersLineShowsGreenForHalfASecondThenTurnsRed) {
  struct Seen {
    std::string status;
    plat::Colour statusColour;
    plat::Colour line1;
    int width1;
  };
  std::vector<Seen> seen;
  h.onEveryPause([&](int, bool) {
    seen.push_back({status().caption(), status().foreColor(), line(1).borderColor(), line(1).borderWidth()});
  });
  h.scriptRandom({0.0});
  claim(12);  // nothing scores; every line is safe, the lowest is 1
  ASSERT_EQ(h.pauses().size(), 1u);
  EXPECT_EQ(h.pauses()[0].ms, 500);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].status, "No score    Red's turn.");
  EXPECT_EQ(seen[0].statusColour, kRedStatus);
  EXPECT_EQ(seen[0].line1, kGreen);
  EXPECT_EQ(seen[0].width1, 6);
  EXPECT_TRUE(claimedIn(1, kRed));
  EXPECT_EQ(owner(1), rules::kRedOwner);
  EXPECT_EQ(w->game().facegrid(1, 1), rules::kRedOwner);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(Engine, TheComputerFinishesTheLowestCellOneLineShortFirstThenPlaysSafe) {
  twoPlayers();
  // Cell 6 will lack only line 3 and cell 12 only line 16; Red's 34 closes
  // cell 13 and Red moves again.
  claim({12, 14, 15, 17, 18, 34, 8});
  ASSERT_EQ(redScore(), "1");
  computerTakesOver();
  std::vector<std::string> inPreviews;
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) inPreviews.push_back(status().caption());
  });
  h.scriptRandom({0.0});
  const std::size_t before = h.pauses().size();
  claim(27);
  const std::vector<int> flash(4, 250);
  std::vector<int> expected = {500};
  expected.insert(expected.end(), flash.begin(), flash.end());
  expected.push_back(500);
  expected.insert(expected.end(), flash.begin(), flash.end());
  expected.push_back(500);
  EXPECT_EQ(pausesSince(before), expected);
  EXPECT_EQ(inPreviews, (std::vector<std::string>{"No score    Red's turn.", " Score!      Red goes again.", " Score!      Red goes again."}));
  EXPECT_EQ(owner(3), rules::kRedOwner);
  EXPECT_EQ(owner(16), rules::kRedOwner);
  EXPECT_EQ(owner(1), rules::kRedOwner);  // then the lowest safe line
  EXPECT_EQ(w->game().boxdone[6], 1);
  EXPECT_EQ(w->game().boxdone[12], 1);
  EXPECT_EQ(redScore(), "3");
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_TRUE(blueMarkerShown());
}

TEST_F(Engine, WithNoCellOneLineShortTheComputerTakesOnlyLinesOutsideCellsTwoLinesIn) {
  // Cells 1, 4, 6 and 9 hold two claimed lines each after Blue's line 1;
  // 21 free lines lie outside them, from 6 to 33.
  const std::set<int> danger = {1, 2, 3, 4, 5, 11, 12, 14, 15, 20, 23, 24};
  struct Case {
    double r;
    int line;
  };
  for (const Case c : {Case{0.0, 6}, Case{0.5, 21}, Case{0.99, 33}}) {
    SCOPED_TRACE(c.line);
    twoPlayers();
    claim({12, 3, 23, 34});
    computerTakesOver();
    h.scriptRandom({c.r});
    claim(1);
    EXPECT_EQ(owner(c.line), rules::kRedOwner);
    EXPECT_FALSE(danger.contains(c.line));
    newGame();
    newGame();
  }
}

}  // namespace
}  // namespace game::ourhouse::testing
