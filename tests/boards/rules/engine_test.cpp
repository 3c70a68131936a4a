// The after-move engine on the two-square board: completions, texts, points,
// turns, the flash with its pauses and beeps, the menu lock, the refusal.
#include <gtest/gtest.h>

#include "boards/rules/engine.h"
#include "boards/rules/moves_list.h"
#include "boards/rules/status_texts.h"
#include "boards/rules/strip_board.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

// Records what the window shows while the engine is pausing, since the green of a flash is gone
// again by the time claim returns.
struct Engine : ::testing::Test {
  GameHarness h;
  StripBoard b{h};
  // The colours of lines 1..7 during every pause, and the pauses' lengths.
  std::vector<std::vector<plat::Colour>> seen;
  // Grows in step with seen: entry i of both belongs to the same pause.
  std::vector<int> pauses;

  void SetUp() override {
    h.onEveryPause([this](int ms, bool) {
      pauses.push_back(ms);
      std::vector<plat::Colour> colours;
      for (int i = 1; i <= 7; ++i) colours.push_back(b.ln(i).borderColor());
      seen.push_back(colours);
    });
  }
  std::string status() { return b.label("Label33").caption(); }
  plat::Colour statusColour() { return b.label("Label33").foreColor(); }
  // Both markers are checked, so showing the two at once fails as well.
  bool blueMarker() { return b.label("Label4").visible() && !b.label("Label3").visible(); }
  bool redMarker() { return b.label("Label3").visible() && !b.label("Label4").visible(); }
};

TEST_F(Engine, AClaimThatCompletesNothingPassesTheTurnAndLocksTheMenus) {
  b.claim(1);
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(statusColour(), kRedStatus);
  EXPECT_TRUE(redMarker());
  // 0 is Blue to move and 1 is Red.
  EXPECT_EQ(b.game().tomove, 1);
  EXPECT_EQ(b.ln(1).borderColor(), kBlueLine);
  EXPECT_EQ(b.ln(1).borderWidth(), 5);
  for (const char* menu : {"opt", "xq", "sdz"}) EXPECT_FALSE(b.item(menu).enabled()) << menu;
  // The item itself was not disabled, but its parent menu "xq" was, and the harness reports that
  // it could not be chosen.
  EXPECT_FALSE(h.menu(b.form(), "game", 1));
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(h.beeps, 0);

  b.claim(2);
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(statusColour(), kBlueStatus);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(b.ln(2).borderColor(), kRedLine);
}

TEST_F(Engine, ASingleCompletionScoresFlashesGreenAndKeepsTheTurn) {
  for (int line : {1, 6, 3}) b.preset(line, kBlueOwner);
  b.claim(4);
  EXPECT_EQ(status(), " Score!      Blue goes again.");
  EXPECT_EQ(b.label("Label5").caption(), "1");
  EXPECT_EQ(b.label("Label29").caption(), "1000");
  EXPECT_EQ(b.label("Label6").caption(), "0");
  EXPECT_EQ(b.game().tomove, 0);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(h.beeps, 1);
  // One blink of the strip profile's 500 ms and no pause after it.
  ASSERT_EQ(pauses, std::vector<int>{500});
  // Square 1 (lines 1, 4, 6, 3) is green for the whole pause, and only it.
  const std::vector<plat::Colour> during{kGreen, 0, kGreen, kGreen, 0, kGreen, 0};
  EXPECT_EQ(seen[0], during);
  // The claimed line ends in Blue's colour, while the others get back the colour they had before
  // the flash.
  EXPECT_EQ(b.ln(4).borderColor(), kBlueLine);
  EXPECT_EQ(b.ln(1).borderColor(), 0u);
  EXPECT_EQ(b.game().boxdone[1], 1);
  EXPECT_EQ(b.game().flashlines[1], 1);
  EXPECT_EQ(b.game().flashlines[4], 3);
}

TEST_F(Engine, ADoubleCompletionFlashesBothBoxesInAscendingOrder) {
  for (int line : {1, 6, 3, 2, 5, 7}) b.preset(line, kRedOwner);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);  // the last line
  b.claim(4);
  EXPECT_EQ(b.newGames, 1);
  // Still readable after Yes, because the strip's newGame resets claims, turn and menus but no
  // captions.
  EXPECT_EQ(status(), "  Double score!      Two cool!");
  EXPECT_EQ(b.label("Label5").caption(), "2");
  // Two boxes at once are worth 4000, not twice the 1000 of a single one.
  EXPECT_EQ(b.label("Label29").caption(), "4000");
  EXPECT_EQ(b.log, (std::vector<std::string>{"flash 1", "flash 2"}));
  EXPECT_EQ(pauses, (std::vector<int>{500, 500}));
  EXPECT_EQ(h.beeps, 2);
  EXPECT_EQ(seen[1], (std::vector<plat::Colour>{0, kGreen, 0, kGreen, kGreen, 0, kGreen}));
}

TEST_F(Engine, ABoxCompletedEarlierNeverScoresAgain) {
  for (int line : {1, 6, 3}) b.preset(line, kBlueOwner);
  b.claim(4);
  b.claim(2);
  EXPECT_EQ(b.label("Label5").caption(), "1");
  EXPECT_EQ(status(), "No score    Red's turn.");
}

TEST_F(Engine, TworelCountsOnlyTheClaimersLinesAndPassesTheTurnOnAScore) {
  // Set before the presets, which are recorded under the current mode.
  b.setMode(kTworel);
  b.preset(1, kBlueOwner);
  b.preset(6, kRedOwner);
  b.preset(3, kBlueOwner);
  b.claim(4);  // Blue closes square 1, which holds a Red line
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(b.label("Label5").caption(), "0");
  EXPECT_TRUE(pauses.empty());
  // The square is full but was not won, so it is not marked as done.
  EXPECT_EQ(b.game().boxdone[1], 0);
}

TEST_F(Engine, TworelScoreNamesTheNextSideInItsColour) {
  b.setMode(kTworel);
  for (int line : {1, 6, 3}) b.preset(line, kBlueOwner);
  b.claim(4);
  // Unlike Nurel, the text names Red, because in Tworel the turn passes even after a score.
  EXPECT_EQ(status(), " Score!      Red's turn now.");
  EXPECT_EQ(statusColour(), kRedStatus);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(b.game().tomove, 1);
  EXPECT_EQ(b.label("Label5").caption(), "1");
  EXPECT_EQ(b.label("Label29").caption(), "1000");
}

TEST_F(Engine, TworelBeforeAnyClaimCountsNoFreeSlot) {
  b.setMode(kTworel);
  b.game().mover = 0;
  b.game().tomove = 1;  // Red opens
  // Runs the check with no line claimed: four free slots are all alike, but must not pass for a
  // square owned by one side.
  h.run([&] { checkwins(b); });
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(b.label("Label6").caption(), "0");
  EXPECT_TRUE(pauses.empty());
}

TEST_F(Engine, DovrelScoresTheCubesWithTheCubePlan) {
  b.setMode(kDovrel);
  // The one cube holds all seven lines, so only the last claim can complete it, and that claim
  // also ends the game.
  for (int line : {1, 2, 3, 5, 6, 7}) b.preset(line, kRedOwner);
  h.expectBox("Game Over. Would you like to play again?", plat::Answer::Yes);
  b.claim(4);
  EXPECT_EQ(status(), " Score!      Blue goes again.");
  // The cube's pause of 1000 ms instead of 500 shows that the cube plan ran and the squares' did
  // not, although both squares are full too.
  EXPECT_EQ(pauses, std::vector<int>{1000});
  EXPECT_EQ(seen[0], std::vector<plat::Colour>(7, kGreen));
  // The squares' grid was not written in Dovrel.
  EXPECT_EQ(b.game().facegrid(2, 1), kFree);
}

TEST_F(Engine, ARefusedClaimShowsTheTextAndChangesNothing) {
  b.claim(1);
  // Queued after the first claim, as only the repeated one may open a box.
  h.expectBox("   Invalid move!");
  b.claim(1);
  EXPECT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(b.game().tomove, 1);
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(b.movesList().listCount(), 1);
}

TEST(EngineProfiles, FlashPlanBeepAndTworelColourFollowTheProfile) {
  GameHarness h;
  BoardProfile p = game::testing::stripProfile();
  p.squareFlash = {.blinks = 2, .onMs = 250, .offMs = 250, .holdAfterLast = true, .beep = false};
  p.tworelRedStatus = kRedLine;
  p.points = false;
  StripBoard b(h, p);
  std::vector<int> pauses;
  h.onEveryPause([&](int ms, bool) { pauses.push_back(ms); });
  b.setMode(kTworel);
  for (int line : {1, 6, 3}) b.preset(line, kBlueOwner);
  b.claim(4);
  // Two blinks of 250 on and 250 off give four pauses; holdAfterLast keeps the off pause of the
  // final blink.
  EXPECT_EQ(pauses, (std::vector<int>{250, 250, 250, 250}));
  EXPECT_EQ(h.beeps, 0);
  EXPECT_EQ(b.label("Label33").foreColor(), kRedLine);
  // The square was scored, but with points switched off the label keeps its first caption.
  EXPECT_EQ(b.label("Label29").caption(), "0");
}

TEST(StatusTexts, ByNumberOfBoxesAndMode) {
  struct Case {
    int n, mode;
    Side scorer, next;
    const char* text;
    long points;
  };
  // Mode and next side matter for a single box only. Points follow 3000 * n - 2000, so five boxes
  // give 13000 although they share the text of four.
  const Case cases[] = {
      {1, kNurel, Side::Blue, Side::Blue, " Score!      Blue goes again.", 1000},
      {1, kDovrel, Side::Red, Side::Red, " Score!      Red goes again.", 1000},
      {1, kTworel, Side::Blue, Side::Red, " Score!      Red's turn now.", 1000},
      {2, kTworel, Side::Blue, Side::Red, "  Double score!      Two cool!", 4000},
      {3, kNurel, Side::Red, Side::Red, "  Triple score!      Awesome!", 7000},
      {4, kNurel, Side::Red, Side::Red, " Quadruple score!   Killer move!", 10000},
      {5, kNurel, Side::Red, Side::Red, " Quadruple score!   Killer move!", 13000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scoreText(c.n, c.mode, c.scorer, c.next), c.text) << c.n;
    EXPECT_EQ(pointsFor(c.n), c.points) << c.n;
  }
  EXPECT_EQ(noScoreText(Side::Red), "No score    Red's turn.");
  EXPECT_EQ(captionNumber("10"), 10);
  EXPECT_EQ(captionNumber(""), 0);
  // The index counts from 0 and the printed number from 1, so 11 is shown as 12.
  EXPECT_EQ(moveline(0, lastmove("F-L-3", "M-L-3"), kBlueOwner), "1   F-L-3 to M-L-3  --Blue--");
  EXPECT_EQ(moveline(11, "a to b", kRedOwner), "12   a to b  --Red--");
}

}  // namespace
