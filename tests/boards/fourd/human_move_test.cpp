// The human move: a click on a zone claims the logical edge that the zone's
// position shows now, for the side to move; the mark stays at the position,
// the owner tables take the edge.  Refusals of every kind.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace game;
using namespace game::fourd;
using namespace game::fourd::hues;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kInturn2;
using game::fourd::testing::zoneOf;

namespace {

constexpr const char* kTaken =
    "Invalid move. You have clicked on a move already taken or clicked too close to a line which was already filled in. "
    "Please try again.";

struct HumanMove : FourDTest {
  void SetUp() override {
    FourDTest::SetUp();
    setPlayers(2);  // no computer replies unless a test asks for them
  }
  // The claim mark of Blue at a position: overlays, six thick lines.
  void expectMarked(int p, plat::Colour colour, const std::string& why) {
    EXPECT_TRUE(pow(p).visible()) << why;
    EXPECT_EQ(pow(p).borderColor(), colour) << why;
    EXPECT_EQ(pow(p).borderWidth(), 7) << why;
    EXPECT_TRUE(slam(p).visible()) << why;
    EXPECT_EQ(slam(p).borderColor(), colour) << why;
    EXPECT_EQ(slam(p).borderWidth(), 6) << why;
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) {
      EXPECT_EQ(cube(View::Normal, l).borderWidth(), 4) << why;
      EXPECT_EQ(cube(View::Inverse, l).borderWidth(), p == 1 ? 3 : 4) << why;
    }
  }
};

TEST(HumanMoveZones, EveryZoneClaimsItsPositionsEdgeAtHome) {
  // zone -> position -> logical edge; at home the edge is the position.
  for (int zone = 0; zone < kZones; ++zone) {
    game::testing::GameHarness h;
    auto& w = h.open<Form2>(Form2::kName);
    ASSERT_TRUE(h.menu(w, "ip", 1));
    ASSERT_TRUE(h.menu(w, "cht"));  // the hint mark outlasts the engine's start
    h.run([&] { w.get<plat::PictureBox>("Picture1").setVisible(true); });
    h.click(w.get<plat::Label>("Label2", zone));
    const int p = zones[static_cast<std::size_t>(zone)].position;
    EXPECT_FALSE(w.get<plat::PictureBox>("Picture1").visible()) << zone;
    const auto& g = w.game();
    const int claimed = static_cast<int>(std::count(g.lineowner.begin() + 1, g.lineowner.end(), rules::kBlueOwner));
    if (p == 0) {  // " Player 2:"
      EXPECT_EQ(claimed, 0) << zone;
      continue;
    }
    EXPECT_EQ(claimed, 1) << zone;
    EXPECT_EQ(g.lineowner[static_cast<std::size_t>(p)], rules::kBlueOwner) << "zone " << zone << " position " << p;
    EXPECT_TRUE(w.overlay(View::Normal, p).visible()) << zone;
    EXPECT_EQ(w.hintLine(p).borderWidth(), 2) << zone;
    EXPECT_EQ(w.hintLine(p).borderStyle(), plat::LineStyle::Solid) << zone;
    // Both grids hold the claim, whatever the mode.
    for (auto [slot, face] : fourdProfile().squares.slotsOf(p)) EXPECT_EQ(g.facegrid(slot, face), rules::kBlueOwner);
    for (auto [slot, c] : fourdProfile().cubes.slotsOf(p)) EXPECT_EQ(g.cubegrid(slot, c), rules::kBlueOwner);
  }
}

TEST_F(HumanMove, ZonesOfOnePositionClaimTheSameEdge) {
  for (int zone : {4, 5, 43, 44, 46}) EXPECT_EQ(zones[static_cast<std::size_t>(zone)].position, 5) << zone;
  for (int zone : {32, 33, 42, 48}) EXPECT_EQ(zones[static_cast<std::size_t>(zone)].position, 25) << zone;
  clickZone(46);
  EXPECT_EQ(owner(5), rules::kBlueOwner);
  h.expectBox(kTaken);
  clickZone(4);  // the same position: taken
  EXPECT_EQ(owner(5), rules::kBlueOwner);
  EXPECT_EQ(w->game().tomove, 1);
}

TEST_F(HumanMove, TheMarkIsDrawnInBothViewsPositionOneInverseThreeWide) {
  clickZone(0);
  expectMarked(1, rules::kBlueLine, "position 1");
  EXPECT_EQ(line("m1", 1).borderWidth(), 3);
  EXPECT_EQ(line("m2", 3).borderWidth(), 3);
  EXPECT_EQ(line("m8", 8).borderWidth(), 3);
  EXPECT_EQ(line("L8", 8).borderWidth(), 4);
}

TEST_F(HumanMove, TwoPlayersAlternateAndTheMarkersFollow) {
  EXPECT_EQ(w->game().tomove, 0);  // a fresh window: Blue claims first
  clickZone(zoneOf(9));
  EXPECT_EQ(owner(9), rules::kBlueOwner);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(w->game().mover, rules::kBlueOwner);
  clickZone(zoneOf(20));
  EXPECT_EQ(owner(20), rules::kRedOwner);
  expectMarked(20, rules::kRedLine, "Red's claim");
  EXPECT_TRUE(blueMarker());
  clickZone(zoneOf(30));
  EXPECT_EQ(owner(30), rules::kBlueOwner);
  EXPECT_EQ(status(), "No score    Red's turn.");
}

TEST_F(HumanMove, AfterATurnAZoneClaimsTheEdgeItsPositionShows) {
  // One step of the Internal ring 2-8-4-6: position 11 shows black, magenta
  // and red, the colours of logical edge 2.
  turn(kInturn2, 1);
  EXPECT_EQ(w->shownAt(11), (ShownColours{kBlack, kMagenta, kRed}));
  choose("cht");
  clickZone(13);
  EXPECT_EQ(owner(2), rules::kBlueOwner);
  EXPECT_EQ(owner(11), rules::kFree);
  expectMarked(11, rules::kBlueLine, "position 11");
  // The hint diagram marks the logical edge (a3(3)), not the position (a2(1)).
  EXPECT_EQ(line("a3", 3).borderWidth(), 2);
  EXPECT_EQ(line("a2", 1).borderWidth(), 1);
  EXPECT_EQ(w->game().facegrid(2, 5), rules::kBlueOwner);  // face 5, slot 2 holds edge 2
}

TEST_F(HumanMove, ATakenPositionIsRefusedOnceAndChangesNothing) {
  clickZone(zoneOf(7));
  const auto before = w->game().lineowner;
  const int tomove = w->game().tomove;
  h.expectBox(kTaken);
  clickZone(zoneOf(7));
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);
  EXPECT_EQ(w->game().lineowner, before);
  EXPECT_EQ(w->game().tomove, tomove);
  EXPECT_EQ(pow(7).borderColor(), rules::kBlueLine);
  EXPECT_EQ(label("Label5").caption(), "0");
  EXPECT_EQ(label("Label6").caption(), "0");
}

TEST_F(HumanMove, WithThinLinesATakenPositionIsRefusedWithoutAMessage) {
  choose("gdr");
  clickZone(zoneOf(7));
  for (const CubeLine& l : edgelines[7]) EXPECT_EQ(cube(View::Normal, l).borderWidth(), 1);
  clickZone(zoneOf(7));  // no box expected: none may show
  EXPECT_TRUE(h.boxes().empty());
  for (const CubeLine& l : edgelines[7]) EXPECT_EQ(cube(View::Normal, l).borderWidth(), 4);
  EXPECT_EQ(w->game().tomove, 1);
  // The next claim thins them again.
  clickZone(zoneOf(8));
  for (const CubeLine& l : edgelines[7]) EXPECT_EQ(cube(View::Normal, l).borderWidth(), 1);
}

TEST_F(HumanMove, OnTheHalfLevelTheDeadZonesOnlyHideThePanel) {
  clickZone(3);  // position 4 taken while the level is Normal
  const auto before = w->game().lineowner;
  h.run([&] { item("opmen", 8).setChecked(true); });
  for (int zone : {0, 3, 6, 7, 45, 34}) {
    h.run([&] { w->get<plat::PictureBox>("Picture1").setVisible(true); });
    clickZone(zone);
    EXPECT_FALSE(w->get<plat::PictureBox>("Picture1").visible()) << zone;
  }
  EXPECT_TRUE(h.boxes().empty());  // not even the taken one's message
  EXPECT_EQ(w->game().lineowner, before);
  EXPECT_EQ(w->game().tomove, 1);
  // The refusal goes by position: after "Normal" the same zone claims.
  h.run([&] { item("opmen", 8).setChecked(false); });
  clickZone(34);
  EXPECT_EQ(owner(26), rules::kRedOwner);
}

TEST_F(HumanMove, ARefusedClickLeavesARunningClockRunning) {
  setPlayers(1);
  choose("sd", 5);  // 30 seconds
  claimEdge(9);     // the computer replies; the clock then runs for Blue
  ASSERT_TRUE(w->get<plat::Timer>("Timer1").running());
  h.expectBox(kTaken);
  claimEdge(9);
  EXPECT_TRUE(w->get<plat::Timer>("Timer1").running());
}

TEST_F(HumanMove, AClickDuringTheFlashClaimsOnlyAfterTheEngineReturns) {
  preset({1, 2, 3}, rules::kBlueOwner);
  // During the first pause of the flash the player clicks position 9.
  bool ownedDuringFlash = true;
  h.duringNextPause([&] {
    clickZone(zoneOf(9));
    ownedDuringFlash = owner(9) != rules::kFree;
  });
  claimEdge(4);  // completes face 5: Blue goes again
  EXPECT_FALSE(ownedDuringFlash);
  EXPECT_EQ(owner(9), rules::kBlueOwner);  // Blue's, as the side then to move
  EXPECT_EQ(h.pauses().size(), 3u);        // the flash ended before the click ran
  EXPECT_EQ(status(), "No score    Red's turn.");
}

}  // namespace
