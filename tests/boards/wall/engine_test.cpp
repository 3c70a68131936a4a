// The after-move engine on the Wall: squares and cubes scored with their
// texts and points, the flash of a second on and a second off per box, the
// beep for squares only, wrapped claims completing boxes on both sides of
// the glue (five and more at once among them), Tworel, and the end of the
// game with its two verdicts.
#include <algorithm>

#include "boards/wall/fixture.h"

namespace game::wall::testing {
namespace {

using rules::kBlueOwner;
using rules::kRedOwner;

struct Engine : WallWindow {
  // The lines green during each pause, and the beeps heard before it.
  struct Seen {
    int ms;
    std::vector<int> green;
    int beeps;
  };
  std::vector<Seen> seen;
  void SetUp() override {
    WallWindow::SetUp();
    h.onEveryPause([this](int ms, bool) {
      std::vector<int> green;
      for (int l = 1; l <= kLines; ++l)
        if (line(l).borderColor() == rules::kGreen) green.push_back(l);
      seen.push_back({ms, green, h.beeps});
    });
  }
  std::vector<int> linesOf(int square) const {
    std::vector<int> out;
    for (int s = 1; s <= 4; ++s) out.push_back(faceedges().line(s, square));
    return out;
  }
  std::string points(rules::Side s) const { return label(s == rules::Side::Blue ? "Label29" : "Label30").caption(); }
  std::string score(rules::Side s) const { return label(s == rules::Side::Blue ? "Label5" : "Label6").caption(); }
};

TEST_F(Engine, ADoubleCompletionScoresFlashesBothSquaresWithABeepEachAndKeepsTheTurn) {
  // Squares 1 and 2 share line 2 (dots 2 and 6).
  for (int l : {1, 13, 16, 14, 3, 17}) claim(l, kBlueOwner);
  move(2, 6);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), 0x00FF0000u);
  EXPECT_EQ(score(rules::Side::Blue), "2");
  EXPECT_EQ(points(rules::Side::Blue), "4000");
  EXPECT_EQ(score(rules::Side::Red), "0");
  EXPECT_TRUE(blueToMove());
  // One second green, one second back in its colours, per square, in
  // ascending order, a beep before each green.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].green, (std::vector<int>{1, 2, 13, 16}));
  EXPECT_EQ(seen[1].green, std::vector<int>{});
  EXPECT_EQ(seen[2].green, (std::vector<int>{2, 3, 14, 17}));
  EXPECT_EQ(seen[3].green, std::vector<int>{});
  for (const Seen& s : seen) EXPECT_EQ(s.ms, 1000);
  EXPECT_EQ(seen[0].beeps, 1);
  EXPECT_EQ(seen[2].beeps, 2);
  EXPECT_EQ(h.beeps, 2);
  for (int l : {1, 2, 3, 13, 14, 16, 17}) EXPECT_EQ(line(l).borderColor(), rules::kBlueLine) << l;
  EXPECT_EQ(w->game().boxdone[1], 1);
  EXPECT_EQ(w->game().boxdone[2], 1);
  // The computer did not move.
  EXPECT_EQ(list("List1").listCount(), 1);
  EXPECT_EQ(from(), "      ");
}

TEST_F(Engine, AClaimThatScoresNothingHandsOverAndTheComputerReplies) {
  // Red's status and marker hold while its line shows green.
  struct During {
    std::string status;
    plat::Colour colour;
    bool redMarker;
    plat::Colour line;
  };
  std::vector<During> during;
  h.scriptRandom({0.0});
  h.onEveryPause([&](int, bool) { during.push_back({status().caption(), status().foreColor(), label("Label3").visible(), line(1).borderColor()}); });
  move(6, 7);  // line 17
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(during[0].status, "No score    Red's turn.");
  EXPECT_EQ(during[0].colour, 0x000040C0u);
  EXPECT_TRUE(during[0].redMarker);
  EXPECT_EQ(during[0].line, rules::kGreen);
  EXPECT_EQ(h.pauses().back().ms, 1000);
  // The first safe line is line 1, drawn red and named by its dots.
  EXPECT_EQ(owner(1), kRedOwner);
  EXPECT_EQ(line(1).borderColor(), 0x000000FFu);
  EXPECT_EQ(line(1).borderWidth(), 5);
  EXPECT_EQ(from(), "F-L-4");
  EXPECT_EQ(to(), "F-L-3");
  EXPECT_EQ(label("Label21").caption(), "F-L-4 to F-L-3");
  EXPECT_EQ(list("List1").list(1), "2   F-L-4 to F-L-3  --Red--");
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), 0x00FF0000u);
  EXPECT_TRUE(blueToMove());
  EXPECT_EQ(w->state().movesleft, 62);
  EXPECT_EQ(label("Label34").caption(), "62");
}

TEST_F(Engine, TheComputerCapturesTheLowestSquareFirstOneAtATimeThenPlaysSafe) {
  // Squares 7 and 12 each lack one line: 7 lacks its slot 2 (line 19), 12
  // its slot 3 (line 28).
  for (int l : {9, 10, 22, 27, 39, 42}) claim(l, kBlueOwner);
  std::vector<std::string> statuses;
  h.onEveryPause([&](int, bool) { statuses.push_back(status().caption()); });
  h.scriptRandom({0.0});
  move(6, 7);  // line 17, nothing completed
  const std::vector<std::string> items = list("List1").items();
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[1], "2   F-L-2 to F-LC-2  --Red--");  // line 19
  EXPECT_EQ(items[2], "3   B-R-4 to B-R-3  --Red--");   // line 28
  EXPECT_EQ(items.size(), 4u);
  EXPECT_EQ(score(rules::Side::Red), "2");
  EXPECT_EQ(points(rules::Side::Red), "2000");
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), " Score!      Red goes again."), statuses.end());
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_TRUE(blueToMove());
  // Preview 1 s, flash 2 s, preview 1 s, flash 2 s, preview 1 s.
  EXPECT_EQ(pausesSince(0), std::vector<int>(7, 1000));
}

TEST_F(Engine, OnSnowflakeTheComputerLeavesASquareWhoseMissingLineIsHidden) {
  chooseLevel(2);
  // Square 2 (2, 14, 3, 17) lacks only line 14, hidden on Snowflake.
  for (int l : {2, 3, 17}) claim(l, kBlueOwner);
  h.scriptRandom({0.0});
  move(1, 5);  // line 1: no square one short but square 2
  EXPECT_EQ(score(rules::Side::Red), "0");
  EXPECT_EQ(list("List1").listCount(), 2);
  EXPECT_EQ(owner(14), rules::kFree);
  // The first safe line: line 4 (squares 3 and 34 untouched, line 1's
  // squares 1 and 31 only one line in).
  EXPECT_EQ(owner(4), kRedOwner);
}

TEST(EngineDanger, ASquareTwoShortMakesItsLinesDangerousEvenWhenOneOfThemIsHidden) {
  // On Snowflake square 2 (2, 14, 3, 17) holds the hidden line 14.  With 2
  // and 3 claimed it is two short, so line 17 is left out of the computer's
  // safe lines, although claiming it could never give the square away; with
  // only line 2 claimed, line 17 is a safe line like any other.
  for (const bool twoShort : {true, false}) {
    SCOPED_TRACE(twoShort ? "two short" : "three short");
    WallRig t;
    t.open();
    t.chooseLevel(2);
    t.claim(2, kBlueOwner);
    if (twoShort) t.claim(3, kBlueOwner);
    t.h.scriptRandom({0.0});
    t.move(1, 5);  // line 1
    const std::vector<int>& safe = t.w->game().picks;
    ASSERT_FALSE(safe.empty());
    EXPECT_EQ(std::find(safe.begin(), safe.end(), 17) != safe.end(), !twoShort);
    EXPECT_EQ(t.owner(safe.front()), kRedOwner);
    EXPECT_EQ(t.owner(17), rules::kFree);
  }
}

TEST_F(Engine, TworelScoresOnlyTheClaimersOwnSquaresAndPassesTheTurn) {
  twoPlayers();
  choose("game", rules::kTworel);
  for (int l : {1, 13, 16}) claim(l, kBlueOwner);  // square 1 lacks line 2
  for (int l : {14, 3}) claim(l, kRedOwner);       // square 2 lacks 2 and 17
  move(2, 6);  // Blue takes line 2
  EXPECT_EQ(status().caption(), " Score!      Red's turn now.");
  EXPECT_EQ(status().foreColor(), 0x000040C0u);
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(score(rules::Side::Blue), "1");
  EXPECT_EQ(points(rules::Side::Blue), "1000");
  // Red closes square 2, of mixed owners: no score.
  move(6, 7);  // line 17
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(score(rules::Side::Red), "0");
  EXPECT_EQ(w->game().boxdone[2], 0);
}

TEST_F(Engine, TworelDoubleTakesTheNextSidesColourAndMarker) {
  twoPlayers();
  choose("game", rules::kTworel);
  for (int l : {1, 13, 16, 14, 3, 17}) claim(l, kBlueOwner);
  move(2, 6);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), 0x000040C0u);
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(points(rules::Side::Blue), "4000");
}

TEST_F(Engine, OnePlayerTworelIsPlayedByTheHumanForBothSides) {
  choose("game", rules::kTworel);
  move(6, 7);
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(list("List1").listCount(), 1);
  move(10, 11);
  EXPECT_EQ(owner(20), kRedOwner);
  EXPECT_EQ(list("List1").list(1), "2   F-LC-2 to F-RC-2  --Red--");
  EXPECT_TRUE(blueToMove());
}

TEST_F(Engine, DovrelScoresCubesFlashesTwelveLinesWithoutABeep) {
  twoPlayers();
  choose("game", rules::kDovrel);
  // A claim that finishes squares but no cube: the no-score text.
  for (int l : {1, 13, 16}) claim(l, kBlueOwner);
  move(2, 6);
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_TRUE(seen.empty());
  // Cube 5 (the middle one) with all but line 54.
  for (int s = 1; s <= 12; ++s)
    if (const int l = cubeedges().line(s, 5); l != 54 && owner(l) == rules::kFree) claim(l, kBlueOwner);
  move(6, 22);  // Red takes line 54
  EXPECT_EQ(status().caption(), " Score!      Red goes again.");
  EXPECT_EQ(score(rules::Side::Red), "1");
  EXPECT_EQ(points(rules::Side::Red), "1000");
  ASSERT_EQ(seen.size(), 2u);
  std::vector<int> cube;
  for (int s = 1; s <= 12; ++s) cube.push_back(cubeedges().line(s, 5));
  std::sort(cube.begin(), cube.end());
  EXPECT_EQ(seen[0].green, cube);
  EXPECT_EQ(seen[1].green, std::vector<int>{});
  EXPECT_EQ(h.beeps, 0);
}

TEST_F(Engine, TheComputersLinesInDovrelAreTaggedRed) {
  choose("game", rules::kDovrel);
  h.scriptRandom({0.0});
  move(6, 7);
  EXPECT_EQ(list("List1").list(1), "2   F-L-4 to F-L-3  --Red--");
}

TEST_F(Engine, AWrappedClaimFinishesSquaresOnBothSidesOfTheGlueInOnePass) {
  choose("dwp");
  for (int l : {1, 4, 2, 16, 9, 12, 10, 19}) claim(l, kBlueOwner);
  move(1, 2);  // line 13, and with it 22
  EXPECT_EQ(owner(22), kBlueOwner);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(score(rules::Side::Blue), "2");
  EXPECT_EQ(points(rules::Side::Blue), "4000");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].green, (std::vector<int>{1, 2, 13, 16}));
  EXPECT_EQ(seen[2].green, (std::vector<int>{9, 10, 19, 22}));
  EXPECT_TRUE(blueToMove());
}

// The corner depth lines are one line with wrapping: with every other line
// of their eight squares (or four cubes) claimed, one claim completes them all.
void readyTheCorners(Engine& t, const rules::SlotTable& boxes, const std::vector<int>& which) {
  for (int box : which)
    for (int s = 1; s <= boxes.boxsize(); ++s)
      if (const int l = boxes.line(s, box); l != 49 && l != 52 && l != 61 && l != 64 && t.owner(l) == rules::kFree)
        t.claim(l, kRedOwner);
}

TEST_F(Engine, FiveOrMoreAtOnceShareTheFourBoxTextAndEarnPointsByTheTablesStep) {
  choose("dwp");
  readyTheCorners(*this, faceedges(), {19, 21, 28, 30, 31, 34, 39, 42});
  move(1, 17);  // line 49, and 52, 61, 64
  EXPECT_EQ(status().caption(), " Quadruple score!   Killer move!");
  EXPECT_EQ(score(rules::Side::Blue), "8");
  EXPECT_EQ(points(rules::Side::Blue), "22000");
  EXPECT_EQ(seen.size(), 16u);
  EXPECT_EQ(h.beeps, 8);
  EXPECT_TRUE(blueToMove());
}

TEST(EngineWrapped, OneToEightSquaresAtOnceEachHaveTheirTextPointsFlashesAndBeeps) {
  // The eight squares round the corner depth lines, readied in turn: the
  // one claim of line 49 (with 52, 61 and 64) completes as many as are ready.
  struct Case {
    int n;
    const char* text;
    const char* points;
  };
  const Case cases[] = {{1, " Score!      Blue goes again.", "1000"},   {2, "  Double score!      Two cool!", "4000"},
                        {3, "  Triple score!      Awesome!", "7000"},     {4, " Quadruple score!   Killer move!", "10000"},
                        {5, " Quadruple score!   Killer move!", "13000"}, {6, " Quadruple score!   Killer move!", "16000"},
                        {7, " Quadruple score!   Killer move!", "19000"}, {8, " Quadruple score!   Killer move!", "22000"}};
  const std::vector<int> corners = {19, 21, 28, 30, 31, 34, 39, 42};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    WallRig t;
    t.open();
    t.choose("dwp");
    const std::vector<int> ready(corners.begin(), corners.begin() + c.n);
    for (int square : ready)
      for (int s = 1; s <= 4; ++s)
        if (const int l = faceedges().line(s, square); l != 49 && l != 52 && l != 61 && l != 64 && t.owner(l) == rules::kFree)
          t.claim(l, kRedOwner);
    std::vector<std::vector<int>> greens;
    std::vector<int> beepsBefore;
    t.h.onEveryPause([&](int ms, bool) {
      EXPECT_EQ(ms, 1000);
      std::vector<int> green;
      for (int l = 1; l <= kLines; ++l)
        if (t.line(l).borderColor() == rules::kGreen) green.push_back(l);
      greens.push_back(green);
      beepsBefore.push_back(t.h.beeps);
    });
    t.move(1, 17);  // line 49
    EXPECT_EQ(t.status().caption(), c.text);
    EXPECT_EQ(t.label("Label5").caption(), std::to_string(c.n));
    EXPECT_EQ(t.label("Label29").caption(), c.points);
    EXPECT_TRUE(t.blueToMove());
    // Each square green for a second with a beep before it, then a second
    // in its colours, in ascending order.
    ASSERT_EQ(greens.size(), static_cast<std::size_t>(2 * c.n));
    std::vector<int> sorted = ready;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < c.n; ++i) {
      std::vector<int> lines;
      for (int s = 1; s <= 4; ++s) lines.push_back(faceedges().line(s, sorted[static_cast<std::size_t>(i)]));
      std::sort(lines.begin(), lines.end());
      EXPECT_EQ(greens[static_cast<std::size_t>(2 * i)], lines) << i;
      EXPECT_TRUE(greens[static_cast<std::size_t>(2 * i + 1)].empty()) << i;
      EXPECT_EQ(beepsBefore[static_cast<std::size_t>(2 * i)], i + 1) << i;
    }
  }
}

TEST_F(Engine, FourCubesAtOnceInDovrel) {
  choose("dwp");
  choose("game", rules::kDovrel);
  readyTheCorners(*this, cubeedges(), {1, 3, 7, 9});
  move(1, 17);
  EXPECT_EQ(status().caption(), " Quadruple score!   Killer move!");
  EXPECT_EQ(score(rules::Side::Blue), "4");
  EXPECT_EQ(points(rules::Side::Blue), "10000");
  EXPECT_EQ(h.beeps, 0);
}

TEST_F(Engine, TheComputersCaptureBringsItsPartnersAndTheirSquares) {
  // Squares 1 and 7 each lack line 13 or its partner 22: the computer's
  // capture of line 13 finishes both in the pass after it.
  choose("dwp");
  for (int l : {1, 4, 2, 16, 9, 12, 10, 19}) claim(l, kBlueOwner);
  h.scriptRandom({0.0, 0.0});
  move(6, 7);  // line 17 completes nothing
  EXPECT_EQ(owner(13), kRedOwner);
  EXPECT_EQ(owner(22), kRedOwner);
  EXPECT_EQ(line(22).borderColor(), 0x000000FFu);
  EXPECT_EQ(score(rules::Side::Red), "2");
  EXPECT_EQ(points(rules::Side::Red), "4000");
  // The partner makes no entry of its own.
  EXPECT_EQ(list("List1").list(1), "2   F-L-4 to F-LC-4  --Red--");
  // Blue's eight, Blue's line 17, Red's capture with its partner, Red's
  // plain move.
  EXPECT_EQ(w->state().movesleft, 64 - 8 - 1 - 2 - 1);
  int free = 0;
  for (int l = 1; l <= kLines; ++l) free += owner(l) == rules::kFree;
  EXPECT_EQ(w->state().movesleft, free);
}

TEST_F(Engine, TheLastLineTakenByTheComputersCaptureEndsTheGame) {
  // Every line but 17 and 20 is Blue's, and every square but square 5 was
  // scored earlier: Blue's line 20 scores nothing and leaves square 5 one
  // line short.
  for (int l = 1; l <= kLines; ++l)
    if (l != 17 && l != 20) claim(l, kBlueOwner);
  for (int q = 1; q <= kSquares; ++q) w->game().boxdone[static_cast<std::size_t>(q)] = q == 5 ? 0 : 1;
  h.run([&] {
    label("Label5").setCaption("41");
    label("Label29").setCaption("41000");
  });
  h.expectBox(" Game over!\n\nBlue wins by points.\n\nBlue wins by score.");
  h.expectInput("Ann");  // 41000 points make the list
  move(10, 11);
  EXPECT_EQ(owner(17), kRedOwner);
  EXPECT_EQ(w->highScores().hinames[4], "Ann");
  EXPECT_EQ(score(rules::Side::Red), "1");
  EXPECT_EQ(h.boxesLeft(), 0u);
  EXPECT_EQ(w->state().winpoints, 41000);
  EXPECT_EQ(w->state().movesleft, 0);
  // The board and the lock stay until New.
  for (const char* m : {"opt", "zx", "xq", "sd"}) EXPECT_FALSE(item(m).enabled()) << m;
}

TEST_F(Engine, TheLastLineTakenByTheComputersPlainMoveEndsTheGame) {
  // On Shelfed every cube holds a hidden line: in Dovrel nothing ever
  // completes, and the computer's every move is a plain one.
  chooseLevel(4);
  choose("game", rules::kDovrel);
  const std::vector<int> shown = visibleLines();
  for (std::size_t i = 0; i + 2 < shown.size(); ++i) claim(shown[i], kBlueOwner);
  h.scriptRandom({0.0});
  h.expectBox(" Game over!\n\nBy points its a tie\n\nBy score its a tie");
  play(shown[shown.size() - 2]);
  EXPECT_EQ(owner(shown.back()), kRedOwner);
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(h.boxesLeft(), 0u);
  EXPECT_EQ(w->state().movesleft, 0);
  EXPECT_EQ(label("Label34").caption(), "0");
}

TEST_F(Engine, APointsTieWithAWinByScore) {
  twoPlayers();
  for (int l = 1; l <= kLines; ++l)
    if (l != 17) claim(l, kBlueOwner);
  for (int q = 1; q <= kSquares; ++q) w->game().boxdone[static_cast<std::size_t>(q)] = 1;
  h.run([&] {
    label("Label5").setCaption("3");
    label("Label6").setCaption("1");
    label("Label29").setCaption("4000");
    label("Label30").setCaption("4000");
    w->state().winpoints = 777;
  });
  h.expectBox(" Game over!\n\nBy points its a tie\n\nBlue wins by score.");
  move(6, 7);
  EXPECT_EQ(h.boxesLeft(), 0u);
  // No winner by points: the points of an earlier win stay.
  EXPECT_EQ(w->state().winpoints, 777);
  const plat::MessageBoxRequest& box = h.boxes().back().request;
  EXPECT_EQ(box.buttons, plat::Buttons::Ok);
  EXPECT_EQ(box.icon, plat::Icon::None);
  EXPECT_EQ(box.title, plat::kAppTitle);
}

TEST_F(Engine, TheLastLineOnALevelWithHiddenLinesEndsTheGame) {
  twoPlayers();
  chooseLevel(6);  // Tic Toe, 36 lines
  const std::vector<int> shown = visibleLines();
  ASSERT_EQ(shown.size(), 36u);
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) claim(shown[i], kBlueOwner);
  h.expectBox();
  h.expectInput("Bea");  // the squares all score at once, which makes the list
  play(shown.back());
  EXPECT_EQ(h.boxesLeft(), 0u);
  EXPECT_EQ(h.boxTexts().back().substr(0, 11), " Game over!");
  EXPECT_EQ(label("Label34").caption(), "0");
}

}  // namespace
}  // namespace game::wall::testing
