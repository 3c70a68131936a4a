// The computer's reply: captures first, lowest box and first free slot,
// then a random safe edge, never a dead one on the half level; its claim
// drawn where the edge shows now, green and wide for a second during which
// the window handles nothing, then red.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace game;
using namespace game::fourd;
using namespace game::fourd::hues;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kInturn2;
using game::fourd::testing::zoneOf;

namespace {

struct Computer : FourDTest {
  // The position shown green and wide at every pause of a hold, in order.
  std::vector<int> shownGreen;
  void SetUp() override {
    FourDTest::SetUp();
    h.onEveryPause([this](int, bool ticking) {
      if (ticking) return;
      for (int p = 1; p <= kPositions; ++p)
        if (pow(p).visible() && pow(p).borderColor() == kGreen && pow(p).borderWidth() == 20) shownGreen.push_back(p);
    });
  }
};

TEST_F(Computer, ItCapturesTheLowestFaceFirstByItsFirstFreeSlotThenTheNextThenMovesPlainly) {
  // Faces 7 (32, 16, 19, 9) and 13 (3, 7, 10, 31) share no edge; each lacks
  // its first slot.
  preset({16, 19, 9, 7, 10, 31}, rules::kBlueOwner);
  h.scriptRandom({0.0});
  claimEdge(25);  // completes nothing
  ASSERT_EQ(shownGreen.size(), 3u);
  EXPECT_EQ(shownGreen[0], 32);
  EXPECT_EQ(shownGreen[1], 3);
  EXPECT_EQ(owner(32), rules::kRedOwner);
  EXPECT_EQ(owner(3), rules::kRedOwner);
  EXPECT_EQ(w->game().boxdone[7], 1);
  EXPECT_EQ(w->game().boxdone[13], 1);
  EXPECT_EQ(label("Label6").caption(), "2");
  // A second each to show a claim, a flash of three half seconds for each face.
  EXPECT_EQ(pausesSince(0), (std::vector<int>{1000, 500, 500, 500, 1000, 500, 500, 500, 1000}));
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(statusColour(), rules::kBlueStatus);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(Computer, APlainMoveIsARandomSafeEdgeAscending) {
  // Face 5 (1, 2, 3, 4) lacks two: its edges are dangerous.  The safe edges
  // are 5..8, 10..32 without 9: 27 of them.
  struct Case {
    double r;
    int edge;
  } cases[] = {{0.0, 5}, {0.5, 19}, {0.999, 32}};
  for (const Case& c : cases) {
    game::testing::GameHarness hh;
    auto& ww = hh.open<Form2>(Form2::kName);
    hh.run([&] {
      for (int e : {2, 3}) {
        ww.game().lineowner[static_cast<std::size_t>(e)] = rules::kBlueOwner;
        for (auto [slot, face] : fourdProfile().squares.slotsOf(e)) ww.game().facegrid(slot, face) = rules::kBlueOwner;
      }
    });
    hh.scriptRandom({c.r});
    hh.click(ww.get<plat::Label>("Label2", zoneOf(9)));
    EXPECT_EQ(ww.game().lineowner[static_cast<std::size_t>(c.edge)], rules::kRedOwner) << c.r;
    EXPECT_EQ(ww.game().picks.size(), 27u) << c.r;
  }
}

TEST_F(Computer, ItsClaimShowsGreenAndWideForASecondWithTheWindowHeldThenRed) {
  h.scriptRandom({0.0});
  claimEdge(9);  // the computer takes edge 1, the lowest safe one
  ASSERT_EQ(owner(1), rules::kRedOwner);
  EXPECT_EQ(shownGreen, std::vector<int>{1});
  ASSERT_EQ(h.pauses().size(), 1u);
  EXPECT_EQ(h.pauses()[0].ms, 1000);
  EXPECT_FALSE(h.pauses()[0].ticking);
  EXPECT_EQ(pow(1).borderColor(), rules::kRedLine);
  EXPECT_EQ(pow(1).borderWidth(), 7);
  EXPECT_EQ(slam(1).borderColor(), rules::kRedLine);
  EXPECT_EQ(slam(1).borderWidth(), 6);
  EXPECT_EQ(line("L1", 1).borderWidth(), 4);
  EXPECT_EQ(line("L2", 3).borderWidth(), 4);
  EXPECT_EQ(line("L8", 8).borderWidth(), 4);
  EXPECT_EQ(line("m1", 1).borderWidth(), 3);
  EXPECT_EQ(line("m2", 3).borderWidth(), 3);
  EXPECT_EQ(line("m8", 8).borderWidth(), 3);
  // Its hint line keeps the mark until the human claims again.
  EXPECT_EQ(w->hintLine(1).borderWidth(), 2);
  claimEdge(20);
  EXPECT_EQ(w->hintLine(1).borderWidth(), 1);
}

TEST_F(Computer, ItsClaimAfterATurnIsDrawnWhereTheEdgeShows) {
  turn(kInturn2, 1);
  h.scriptRandom({0.0});
  claimEdge(9);
  ASSERT_EQ(owner(1), rules::kRedOwner);
  const int p = whereIs(1);
  ASSERT_NE(p, 1);
  EXPECT_EQ(shownGreen, std::vector<int>{p});
  EXPECT_TRUE(pow(p).visible());
  EXPECT_FALSE(pow(1).visible());
  EXPECT_EQ(w->hintLine(1).borderWidth(), 2);  // the hint line of the logical edge
}

TEST_F(Computer, WithThinLinesOnlyTheOverlaysAndTheHintLineShowItsClaim) {
  choose("gdr");
  h.scriptRandom({0.0});
  claimEdge(9);
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderWidth(), 1);
  EXPECT_EQ(pow(1).borderWidth(), 7);
  EXPECT_EQ(slam(1).borderWidth(), 6);
  EXPECT_EQ(w->hintLine(1).borderWidth(), 2);
}

TEST_F(Computer, TheAccurateViewHidesAFarSideClaimAgain) {
  h.expectBox();
  h.expectBox();
  h.expectBox();
  choose("showfour");
  h.run([&] { w->goclick(8); });
  EXPECT_EQ(shownGreen, std::vector<int>{8});
  EXPECT_FALSE(pow(8).visible());
  EXPECT_TRUE(slam(8).visible());
  EXPECT_EQ(slam(8).borderColor(), rules::kRedLine);
  h.run([&] { w->goclick(6); });
  EXPECT_TRUE(pow(6).visible());
  EXPECT_EQ(pow(6).borderColor(), rules::kRedLine);
  EXPECT_FALSE(slam(6).visible());
}

TEST_F(Computer, APositionThatShowsAClaimAlreadyGetsTheOverlaysAndNothingElse) {
  h.expectBox();
  h.expectBox();
  h.expectBox();
  choose("showfour");
  h.run([&] {
    cube(View::Normal, testlines[8]).setBorderWidth(4);
    w->goclick(8);
  });
  EXPECT_TRUE(pow(8).visible());  // losefour did not run
  EXPECT_EQ(pow(8).borderColor(), rules::kRedLine);
  EXPECT_EQ(pow(8).borderWidth(), 7);
  EXPECT_EQ(line("L5", 4).borderWidth(), 1);  // the other two lines untouched
  EXPECT_EQ(w->hintLine(8).borderWidth(), 1);
}

TEST_F(Computer, ACapturedCubeShowsGreenOnceMore) {
  setMode(rules::kDovrel);
  // Cube 1 (black) without edge 1, its first slot.
  preset({2, 3, 4, 8, 26, 27, 28, 22, 25, 29, 30}, rules::kBlueOwner);
  std::vector<std::pair<plat::Colour, int>> atSecondPause;
  int holds = 0;
  h.onEveryPause([&](int, bool ticking) {
    if (!ticking && ++holds == 2)
      atSecondPause = {{pow(1).borderColor(), pow(1).borderWidth()}, {slam(1).borderColor(), slam(1).borderWidth()}};
  });
  h.scriptRandom({0.0});
  claimEdge(9);
  EXPECT_EQ(owner(1), rules::kRedOwner);
  EXPECT_EQ(label("Label6").caption(), "1");
  EXPECT_EQ(pausesSince(0), (std::vector<int>{1000, 1000, 500, 500, 500, 1000}));
  ASSERT_EQ(atSecondPause.size(), 2u);
  EXPECT_EQ(atSecondPause[0], (std::pair<plat::Colour, int>{kGreen, 7}));
  EXPECT_EQ(atSecondPause[1], (std::pair<plat::Colour, int>{rules::kRedLine, 6}));
  EXPECT_EQ(pow(1).borderColor(), rules::kRedLine);
}

TEST_F(Computer, OnTheHalfLevelItNeverTakesADeadEdge) {
  h.run([&] { item("opmen", 8).setChecked(true); });
  h.scriptRandom({0.0});
  claimEdge(9);
  EXPECT_EQ(owner(1), rules::kFree);
  EXPECT_EQ(owner(2), rules::kRedOwner);  // the lowest safe edge but for the dead 1
  // On the Normal level in Dovrel the dead ones are ordinary candidates.
  game::testing::GameHarness hh;
  auto& ww = hh.open<Form2>(Form2::kName);
  ASSERT_TRUE(hh.menu(ww, "game", rules::kDovrel));
  hh.scriptRandom({0.0});
  hh.click(ww.get<plat::Label>("Label2", zoneOf(9)));
  EXPECT_EQ(ww.game().lineowner[1], rules::kRedOwner);
}

TEST_F(Computer, InputDuringItsSecondIsHandledAfterTheEngine) {
  h.scriptRandom({0.0});
  int ownerDuring = -1;
  h.duringNextPause([&] {
    clickZone(zoneOf(20));
    ASSERT_TRUE(h.menu(*w, "gmen", 1));  // New, chosen while the claim shows
    ownerDuring = owner(20);
  });
  claimEdge(9);
  EXPECT_EQ(ownerDuring, rules::kFree);
  // In order, after the engine: the click claimed edge 20 for Blue and the
  // computer replied; then New dropped that game and let Red open: the
  // computer's opening move is the one claim left.
  EXPECT_EQ(h.pauses().size(), 3u);
  EXPECT_EQ(w->game().whostarts, 0);
  EXPECT_EQ(owner(20), rules::kFree);
  EXPECT_EQ(std::count(w->game().lineowner.begin() + 1, w->game().lineowner.end(), rules::kRedOwner), 1);
  EXPECT_EQ(std::count(w->game().lineowner.begin() + 1, w->game().lineowner.end(), rules::kBlueOwner), 0);
  EXPECT_EQ(status(), "No score    Blue's turn.");
}

}  // namespace
