// The after-move engine on Duderi: triangles scored singly, doubly and
// triply with their texts, points, beeps and flashes of a second on and a
// second off; Tworel; the computer's reply with its second of stillness
// before every move and its second of green; and the end of the game with
// the two verdicts.
#include "fixture.h"

namespace game::duderi::testing {
namespace {

using rules::Side;
using Lines = std::vector<int>;

constexpr plat::Colour kBlueStatus = 0x00FF0000;
constexpr plat::Colour kRedStatus = 0x000040C0;

struct Engine : WatchedGame {};

TEST_F(Engine, OnePlayerAClaimThatScoresNothingAndTheComputersReply) {
  h.scriptRandom({0.0});
  move(1, 2);  // line 1
  // A second of stillness with Red to move, then Red's line a second green.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].ms, 1000);
  EXPECT_EQ(seen[0].green, Lines{});
  EXPECT_EQ(seen[0].status, "No score    Red's turn.");
  EXPECT_EQ(seen[0].statusColour, kRedStatus);
  EXPECT_EQ(seen[1].ms, 1000);
  // The first line in no triangle with a claimed side: line 5.
  EXPECT_EQ(seen[1].green, Lines{5});
  EXPECT_EQ(seen[1].status, "No score    Red's turn.");
  EXPECT_EQ(owner(5), kRedOwner);
  EXPECT_EQ(ln(5).borderColor(), 0x000000FFu);
  EXPECT_EQ(ln(5).borderWidth(), 5);
  EXPECT_EQ(w->game().facegrid(3, 2), kRedOwner);
  EXPECT_EQ(w->game().facegrid(2, 4), kRedOwner);
  EXPECT_EQ(w->game().facegrid(1, 18), kRedOwner);
  // Named by its dots, the smaller first.
  EXPECT_EQ(from(), "3");
  EXPECT_EQ(to(), "4");
  EXPECT_EQ(lastMove(), "3 to 4");
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlueStatus);
  EXPECT_TRUE(blueToMove());
  EXPECT_TRUE(focusHolder().value());
  EXPECT_EQ(h.beeps, 0);
}

// One claim of Blue's completing one, two or three triangles: Blue moves
// again, the computer does not.
struct Completion {
  const char* what;
  Lines before;  // Blue's lines already taken
  int from, to;  // the claim
  const char* status;
  const char* score;
  const char* points;
  Lines flashed;  // the triangles, in the order they flash
};

TEST_F(Engine, SingleDoubleAndTripleCompletionsScoreFlashAndKeepTheTurn) {
  const Completion cases[] = {
      {"single", {2, 4}, 1, 2, " Score!      Blue goes again.", "1", "1000", {1}},
      {"double", {2, 3, 4, 6}, 2, 1, "  Double score!      Two cool!", "2", "4000", {1, 3}},
      // Line 4 is an edge of the central octahedron: its three triangles.
      {"triple", {1, 2, 5, 6, 8, 13}, 3, 2, "  Triple score!      Awesome!", "3", "7000", {1, 4, 17}},
  };
  for (const Completion& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(choose("new"));
    seen.clear();
    const int beeps = h.beeps;
    for (int l : c.before) claim(l, kBlueOwner);
    move(c.from, c.to);
    EXPECT_EQ(status().caption(), c.status);
    EXPECT_EQ(status().foreColor(), kBlueStatus);
    EXPECT_EQ(score(Side::Blue), c.score);
    EXPECT_EQ(points(Side::Blue), c.points);
    EXPECT_EQ(score(Side::Red), "0");
    EXPECT_EQ(points(Side::Red), "0");
    EXPECT_TRUE(blueToMove());
    // Each triangle a second green, a beep just before, then a second in
    // its own colours.
    ASSERT_EQ(seen.size(), 2 * c.flashed.size());
    for (std::size_t i = 0; i < c.flashed.size(); ++i) {
      EXPECT_EQ(seen[2 * i].green, linesOf(c.flashed[i])) << i;
      EXPECT_EQ(seen[2 * i].beeps, beeps + static_cast<int>(i) + 1) << i;
      EXPECT_EQ(seen[2 * i + 1].green, Lines{}) << i;
      EXPECT_EQ(seen[2 * i].status, c.status);
    }
    for (const Seen& s : seen) EXPECT_EQ(s.ms, 1000);
    for (int t : c.flashed) EXPECT_EQ(w->game().boxdone[static_cast<std::size_t>(t)], 1) << t;
    for (int l = 1; l <= kLines; ++l) {
      if (owner(l) != rules::kFree) {
        EXPECT_EQ(ln(l).borderColor(), rules::kBlueLine) << l;
      }
    }
    EXPECT_EQ(from(), "      ");
    for (int l = 1; l <= kLines; ++l) EXPECT_NE(owner(l), kRedOwner) << "the computer moved";
  }
}

TEST_F(Engine, RedsTripleInATwoPlayerGameGoesToRedAndRedMovesAgain) {
  twoPlayers();
  claim({1, 2, 5, 6, 8, 13}, kBlueOwner);
  play(24);  // Blue: nothing
  play(4);   // Red: triangles 1, 4 and 17
  EXPECT_EQ(status().caption(), "  Triple score!      Awesome!");
  EXPECT_EQ(status().foreColor(), kRedStatus);
  EXPECT_EQ(score(Side::Red), "3");
  EXPECT_EQ(points(Side::Red), "7000");
  EXPECT_EQ(score(Side::Blue), "0");
  EXPECT_EQ(ln(4).borderColor(), rules::kRedLine);
  EXPECT_TRUE(redToMove());
}

TEST_F(Engine, TworelScoresOnlyTheMoversOwnTrianglesAndPassesTheTurn) {
  tworel();
  // Triangle 1 (lines 1, 2, 4) all Blue's: Blue scores, Red moves next.
  claim({2, 4}, kBlueOwner);
  play(1);
  EXPECT_EQ(status().caption(), " Score!      Red's turn now.");
  EXPECT_EQ(status().foreColor(), kRedStatus);
  EXPECT_EQ(score(Side::Blue), "1");
  EXPECT_EQ(points(Side::Blue), "1000");
  EXPECT_TRUE(redToMove());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].green, (Lines{1, 2, 4}));

  // Triangle 3 (1, 3, 6) with a Red side never scores, for either side.
  claim(6, kBlueOwner);
  play(3);  // Red
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlueStatus);
  EXPECT_EQ(w->game().boxdone[3], 0);
  EXPECT_TRUE(blueToMove());

  // Red's own triangle 5 (7, 8, 10): Red scores, Blue moves next.
  claim({7, 8}, kRedOwner);
  play(24);  // Blue
  play(10);  // Red
  EXPECT_EQ(status().caption(), " Score!      Blue's turn now.");
  EXPECT_EQ(status().foreColor(), kBlueStatus);
  EXPECT_EQ(score(Side::Red), "1");
  EXPECT_EQ(points(Side::Red), "1000");
  EXPECT_TRUE(blueToMove());
}

TEST_F(Engine, TworelDoubleHandsTheTurnOverInTheNextSidesColour) {
  tworel();
  claim({2, 3, 4, 6}, kBlueOwner);
  play(1);
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  EXPECT_EQ(status().foreColor(), kRedStatus);
  EXPECT_EQ(score(Side::Blue), "2");
  EXPECT_EQ(points(Side::Blue), "4000");
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Engine, TheComputerCapturesTheLowestTriangleFirstOneAtATimeThenPlaysSafe) {
  // Triangle 1 lacks line 4, triangle 9 line 16; taking line 4 leaves
  // triangle 17 lacking line 8.
  claim({1, 2, 13, 14}, kBlueOwner);
  h.scriptRandom({0.0});
  move(4, 10);  // line 21: nothing
  EXPECT_EQ(owner(4), kRedOwner);
  EXPECT_EQ(owner(16), kRedOwner);
  EXPECT_EQ(owner(8), kRedOwner);
  // Then the first line of no triangle with a claimed side: line 12.
  EXPECT_EQ(owner(12), kRedOwner);
  int red = 0;
  for (int l = 1; l <= kLines; ++l) red += owner(l) == kRedOwner;
  EXPECT_EQ(red, 4);
  EXPECT_EQ(score(Side::Red), "3");
  EXPECT_EQ(points(Side::Red), "3000");
  // Every move: a second still, a second green; every capture's triangle:
  // a second green, a second back.
  const std::vector<Lines> green = {{}, {4},  {1, 2, 4},  {}, {}, {16}, {13, 14, 16}, {},
                                    {}, {8}, {4, 8, 13}, {}, {}, {12}};
  ASSERT_EQ(seen.size(), green.size());
  for (std::size_t i = 0; i < green.size(); ++i) {
    EXPECT_EQ(seen[i].ms, 1000) << i;
    EXPECT_EQ(seen[i].green, green[i]) << i;
  }
  EXPECT_EQ(seen[0].status, "No score    Red's turn.");
  EXPECT_EQ(seen[2].status, " Score!      Red goes again.");
  EXPECT_EQ(seen[2].statusColour, kRedStatus);
  EXPECT_EQ(h.beeps, 3);
  EXPECT_EQ(from(), "5");
  EXPECT_EQ(to(), "8");
  EXPECT_EQ(lastMove(), "5 to 8");
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlueStatus);
  EXPECT_TRUE(blueToMove());
}

TEST_F(Engine, WhenEveryFreeLineGivesSomethingAwayTheComputerTakesAnyAtRandom) {
  // No triangle has two claimed sides, and every free line lies in one with
  // a claimed side.
  claim({2, 6, 7, 13, 17, 21}, kBlueOwner);
  h.scriptRandom({0.5});
  move(8, 9);  // line 22
  // The 17 free lines ascending, the ninth of them.
  const Lines free = {1, 3, 4, 5, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19, 20, 23, 24};
  for (std::size_t i = 0; i < free.size(); ++i) EXPECT_EQ(owner(free[i]), i == 8 ? kRedOwner : rules::kFree) << free[i];
  EXPECT_EQ(lastMove(), "5 to 8");
  EXPECT_EQ(score(Side::Red), "0");
  EXPECT_TRUE(h.boxes().empty());
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
}

TEST_F(Engine, TheComputerTakesTheLastLineAsACaptureAndTheVerdictsFollowItsFlashes) {
  // Lines 1, 2 and 3 are left; the other triangles have scored.
  for (int l = 4; l <= kLines; ++l) claim(l, l % 2 == 0 ? kBlueOwner : kRedOwner);
  h.run([&] {
    settle();
    label("Label5").setCaption("10");
    label("Label29").setCaption("17000");
    label("Label6").setCaption("7");
    label("Label30").setCaption("11000");
  });
  h.scriptRandom({0.0});
  h.expectBox(" Game over!\n\nBlue wins by points.\n\nBy score its a tie");
  move(1, 2);  // line 1: triangles 1 and 3 two short of one
  // Red: line 2 completes triangle 1; line 3 completes 2 and 3.
  EXPECT_EQ(owner(2), kRedOwner);
  EXPECT_EQ(owner(3), kRedOwner);
  EXPECT_EQ(score(Side::Red), "10");
  EXPECT_EQ(points(Side::Red), "16000");
  EXPECT_EQ(status().caption(), "  Double score!      Two cool!");
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);
  EXPECT_EQ(h.boxes()[0].request.title, "Dovrel 2006 - 2D 3D 4D");
  const std::vector<Lines> green = {{}, {2}, {1, 2, 4}, {}, {}, {3}, {2, 3, 5}, {}, {1, 3, 6}, {}};
  ASSERT_EQ(seen.size(), green.size());
  for (std::size_t i = 0; i < green.size(); ++i) {
    EXPECT_EQ(seen[i].green, green[i]) << i;
    EXPECT_EQ(seen[i].boxes, 0u) << i;
  }
  // The board and the lock stay until New.
  EXPECT_FALSE(item("opt").enabled());
  EXPECT_FALSE(item("zw").enabled());
  EXPECT_FALSE(item("kkj").enabled());
  EXPECT_TRUE(w->visible());
  EXPECT_FALSE(h.ended());
}

TEST_F(Engine, TheVerdictsByPointsAndByScore) {
  struct Tally {
    const char* blueScore;
    const char* bluePoints;
    const char* redScore;
    const char* redPoints;
    const char* text;
  };
  // Blue's claim of line 24 completes triangles 15 and 16 for Blue: +2, +4000.
  const Tally cases[] = {
      {"8", "10000", "10", "14000", " Game over!\n\nBy points its a tie\n\nBy score its a tie"},
      {"9", "11000", "10", "14000", " Game over!\n\nBlue wins by points.\n\nBlue wins by score."},
      {"0", "0", "2", "14000", " Game over!\n\nRed wins by points.\n\nBy score its a tie"},
      // Scores compared as numbers: 10 beats 9.
      {"7", "10000", "10", "15000", " Game over!\n\nRed wins by points.\n\nRed wins by score."},
  };
  twoPlayers();
  for (const Tally& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(choose("new"));
    for (int l = 1; l <= kLines - 1; ++l) claim(l, kRedOwner);
    h.run([&] {
      settle();
      label("Label5").setCaption(c.blueScore);
      label("Label29").setCaption(c.bluePoints);
      label("Label6").setCaption(c.redScore);
      label("Label30").setCaption(c.redPoints);
    });
    h.expectBox(c.text);
    move(10, 8);
    EXPECT_EQ(h.boxesLeft(), 0u);
  }
}

TEST_F(Engine, TheMenusLockAtTheFirstClaimAndStayLockedThroughTheComputersReply) {
  h.scriptRandom({0.0});
  std::vector<bool> lockedDuring;
  h.onEveryPause([&](int, bool) { lockedDuring.push_back(!item("opt").enabled() && !item("zw").enabled() && !item("kkj").enabled()); });
  move(1, 2);
  EXPECT_EQ(lockedDuring, (std::vector<bool>{true, true}));
  for (const char* m : {"opt", "zw", "kkj"}) EXPECT_FALSE(item(m).enabled()) << m;
  for (const char* m : {"gg", "dis", "hel"}) EXPECT_TRUE(item(m).enabled()) << m;
}

}  // namespace
}  // namespace game::duderi::testing
