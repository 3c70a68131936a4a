// The after-move engine on the Squared board: single, double, quadruple and
// cube completions with their points, texts, beeps, flash order and pauses,
// Tworel's counting and turns, the menu lock, "C&heat", and the pauses
// holding the window.
#include "boards/squared/fixture.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

struct Engine : SquaredTest {
  // The lines showing green during each pause.
  std::vector<std::vector<int>> green;
  void SetUp() override {
    SquaredTest::SetUp();
    twoPlayers();
    h.onEveryPause([this](int, bool) {
      std::vector<int> g;
      for (int l = 1; l <= kLines; ++l)
        if (ln(l).borderColor() == rules::kGreen && ln(l).borderWidth() == 5) g.push_back(l);
      green.push_back(g);
    });
  }
};

TEST_F(Engine, ASingleSquareScoresFlashesHalfASecondAndTheScorerGoesAgain) {
  clickLines({1, 11, 3});
  std::size_t mark = h.pauses().size();
  clickLine(12);  // Red closes square 1
  EXPECT_EQ(status(), " Score!      Red goes again.");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  EXPECT_EQ(caption("Label6"), "1");
  EXPECT_EQ(caption("Label30"), "1000");
  EXPECT_EQ(caption("Label5"), "0");
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(h.beeps, 1);
  EXPECT_EQ(pausesSince(mark), std::vector<int>{500});
  EXPECT_EQ(green, (std::vector<std::vector<int>>{{1, 3, 11, 12}}));
  // The flash gives the lines their colours back; the reverse view never flashes.
  EXPECT_EQ(ln(12).borderColor(), rules::kRedLine);
  EXPECT_EQ(ln(1).borderColor(), rules::kBlueLine);
  EXPECT_EQ(w->game().boxdone[1], 1);
  EXPECT_EQ(caption("Label8"), "      ");
  EXPECT_EQ(w->get<plat::TextBox>("Text1").foreColor(), rules::kRedStatus);
}

TEST_F(Engine, ADoubleFlashesTheSquaresInAscendingOrder) {
  clickLines({1, 41, 3, 23, 12, 38});
  std::size_t mark = h.pauses().size();
  clickLine(11);  // Blue closes squares 1 and 17
  EXPECT_EQ(status(), "  Double score!      Two cool!");
  EXPECT_EQ(statusColour(), rules::kBlueStatus);
  EXPECT_EQ(caption("Label5"), "2");
  EXPECT_EQ(caption("Label29"), "4000");
  EXPECT_EQ(pausesSince(mark), (std::vector<int>{500, 500}));
  EXPECT_EQ(h.beeps, 2);
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[0], (std::vector<int>{1, 3, 11, 12}));
  EXPECT_EQ(green[1], (std::vector<int>{11, 23, 38, 41}));
  EXPECT_TRUE(blueMarker());
}

TEST_F(Engine, ACentralLineClosesFourSquaresForTheKillerMove) {
  clickLines({11, 23, 38, 3, 15, 40, 8, 20, 44, 4, 16, 42});
  EXPECT_EQ(caption("Label5"), "0");
  EXPECT_EQ(caption("Label6"), "0");
  clickLine(41);
  EXPECT_EQ(status(), " Quadruple score!   Killer move!");
  EXPECT_EQ(caption("Label5"), "4");
  EXPECT_EQ(caption("Label29"), "10000");
  EXPECT_EQ(h.beeps, 4);
}

TEST_F(Engine, DovrelScoresCubesOnlyAndFlashesTwelveLinesForASecond) {
  ASSERT_TRUE(choose("game", 2));
  // Cube 1 but its slot 12; square 1 (1, 11, 3, 12) closes on the way and scores nothing.
  clickLines({1, 11, 3, 12});
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(caption("Label6"), "0");
  clickLines({37, 38, 40, 41, 13, 23, 15});
  std::size_t mark = h.pauses().size();
  clickLine(24);  // Red's claim completes cube 1
  EXPECT_EQ(status(), " Score!      Red goes again.");
  EXPECT_EQ(caption("Label6"), "1");
  EXPECT_EQ(caption("Label30"), "1000");
  EXPECT_EQ(pausesSince(mark), std::vector<int>{1000});
  ASSERT_EQ(green.size(), 1u);
  EXPECT_EQ(green[0].size(), 12u);
  EXPECT_EQ(w->game().flashlines[12], 24);
}

TEST_F(Engine, TworelScoresOnlyAllOwnSquaresAndPassesTheTurn) {
  ASSERT_TRUE(choose("game", 1));
  EXPECT_EQ(caption("Label36"), "Game = Tworel");
  clickLines({1, 54, 11, 53, 3, 52});
  clickLine(12);  // Blue's four lines: square 1 is Blue's
  EXPECT_EQ(status(), " Score!      Red's turn now.");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(caption("Label5"), "1");
  EXPECT_EQ(caption("Label29"), "1000");
  // Red closes square 13 (12, 40, 24, 37) with Blue's line 12 in it: nothing.
  clickLines({40, 2, 24, 10});
  std::size_t mark = h.pauses().size();
  clickLine(37);
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_TRUE(pausesSince(mark).empty());
  EXPECT_EQ(w->game().boxdone[13], 0);
}

TEST_F(Engine, TworelDoubleShowsTheNextSideAndItsMarker) {
  ASSERT_TRUE(choose("game", 1));
  clickLines({1, 54, 3, 53, 12, 52, 41, 51, 23, 50, 38});
  EXPECT_EQ(w->game().tomove, 1);
  clickLine(49);  // Red
  clickLine(11);  // Blue closes squares 1 and 17, both all Blue
  EXPECT_EQ(status(), "  Double score!      Two cool!");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(caption("Label5"), "2");
}

TEST_F(Engine, TheMenusLockAtTheFirstClaimAndNewUnlocksThem) {
  clickLine(1);
  for (const char* m : {"opt", "xq", "sdz"}) EXPECT_FALSE(item(m).enabled()) << m;
  EXPECT_FALSE(choose("cbm", 1));
  EXPECT_FALSE(choose("game", 2));
  EXPECT_FALSE(choose("ch"));
  EXPECT_TRUE(choose("grid"));
  // The first New lets Red open: the engine runs and locks them at once.
  ASSERT_TRUE(choose("new"));
  EXPECT_FALSE(item("opt").enabled());
  EXPECT_EQ(status(), "No score    Red's turn.");
  ASSERT_TRUE(choose("new"));
  for (const char* m : {"opt", "xq", "sdz"}) EXPECT_TRUE(item(m).enabled()) << m;
}

TEST_F(Engine, CheatShowsTheMovesLeftCountingDown) {
  ASSERT_TRUE(choose("ch"));
  EXPECT_TRUE(item("ch").checked());
  EXPECT_TRUE(label("Label34").visible());
  EXPECT_TRUE(label("Label35").visible());
  EXPECT_EQ(caption("Label34"), "54");
  clickLines({1, 2, 3});
  EXPECT_EQ(caption("Label34"), "51");
  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(caption("Label34"), "54");
  ASSERT_TRUE(choose("new"));
  ASSERT_TRUE(choose("ch"));
  EXPECT_FALSE(label("Label34").visible());
  EXPECT_FALSE(label("Label35").visible());
}

TEST_F(Engine, AClickDuringTheFlashWaitsUntilTheEngineIsDone) {
  clickLines({1, 11, 3});
  std::vector<int> ownerOfTwoDuringPause;
  plat::Colour pixel = 0;
  h.duringNextPause([&] {
    clickLine(2);
    ownerOfTwoDuringPause.push_back(owner(2));
    // On screen, square 1 is green for the whole pause: a pixel of line 1.
    pixel = w->point(1680, 1420);
  });
  clickLine(12);
  EXPECT_EQ(ownerOfTwoDuringPause, std::vector<int>{rules::kFree});
  EXPECT_EQ(pixel, rules::kGreen);
  // Red scored and moved again: the queued click was Red's.
  EXPECT_EQ(owner(2), rules::kRedOwner);
}

}  // namespace

namespace {

TEST_F(SquaredTest, TworelOpenedByRedBeforeAnyClaimScoresNothing) {
  // No claim yet in this window: the claimer's owner code is still unset.
  twoPlayers();
  ASSERT_TRUE(choose("game", 1));
  ASSERT_TRUE(choose("new"));  // Red opens
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(caption("Label5"), "0");
  EXPECT_EQ(caption("Label6"), "0");
  EXPECT_TRUE(h.pauses().empty());
}

}  // namespace
