// The after-move engine on the tesseract: completions of faces and cubes
// with their texts, scores and turns, the menu lock, and the completion
// flash with its two blinks on pauses that let timers tick, at the positions
// where the box's edges are drawn now.
#include <gtest/gtest.h>

#include "fixture.h"
#include "support/scripted_form.h"

using namespace game;
using namespace game::fourd;
using namespace game::fourd::hues;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kInturn2;

namespace {

// Records what the board looks like while the engine is paused, which is the only time a blink can
// be seen: when the claim returns, the colours have already been put back.
struct Engine : FourDTest {
  // The normal-view overlay colours of some positions during every pause.
  std::vector<int> watched;
  // One entry for each pause, with the colours in the order of watched, so seen[1][0] is the first
  // watched position at the second pause.
  std::vector<std::vector<plat::Colour>> seen;

  // Two players keep the computer from replying, so every recorded pause belongs to the completion
  // flash. The callback reads watched when a pause comes, so a test can fill it after SetUp, but
  // must do so before its claim.
  void SetUp() override {
    FourDTest::SetUp();
    setPlayers(2);
    h.onEveryPause([this](int, bool) {
      std::vector<plat::Colour> c;
      for (int p : watched) c.push_back(pow(p).borderColor());
      seen.push_back(c);
    });
  }
  std::vector<plat::Colour> all(plat::Colour c) const { return std::vector<plat::Colour>(watched.size(), c); }
};

TEST_F(Engine, CompletionsScoreWithTheirTextsAndTheScorerMovesAgain) {
  struct Case {
    const char* what;
    int mode;
    std::vector<int> before;  // Blue's edges
    int claim;
    int boxes;                // completed
    std::string text;
  } cases[] = {
      {"one face", rules::kNurel, {1, 2, 3}, 4, 1, " Score!      Blue goes again."},
      // Edge 1 lies in faces 1, 5 and 16.
      {"two faces", rules::kNurel, {26, 29, 28, 2, 3, 4}, 1, 2, "  Double score!      Two cool!"},
      {"three faces", rules::kNurel, {26, 29, 28, 2, 3, 4, 6, 31, 32}, 1, 3, "  Triple score!      Awesome!"},
      // Cube 1 (black) holds edge 1 and eleven more.
      {"one cube", rules::kDovrel, {2, 3, 4, 8, 26, 27, 28, 22, 25, 29, 30}, 1, 1, " Score!      Blue goes again."},
      // Cubes 1 and 2 (black and red) share edges 1..4.
      {"two cubes", rules::kDovrel, {2, 3, 4, 8, 26, 27, 28, 22, 25, 29, 30, 31, 5, 6, 7, 10, 11, 12, 32}, 1, 2,
       "  Double score!      Two cool!"},
  };
  // In the last case the two cubes have 12 + 12 - 4 = 20 edges together: 19 are set beforehand and
  // edge 1 is the twentieth. In Dovrel only cubes count, so face 5 (1, 2, 3, 4), finished by the
  // same claim, adds nothing to the score.
  for (const Case& c : cases) {
    // Each case has its own window, so scores, finished boxes and pauses start from nothing.
    game::testing::GameHarness hh;
    auto& ww = hh.open<Form2>(Form2::kName);
    ASSERT_TRUE(hh.menu(ww, "ip", 1));
    ASSERT_TRUE(hh.menu(ww, "game", c.mode));
    hh.run([&] {
      // The edges are written straight into the state without passing through the engine. Owner
      // list, face grid and cube grid must agree, or a box would lack a side that the owner list
      // shows as taken.
      for (int e : c.before) {
        ww.game().lineowner[static_cast<std::size_t>(e)] = rules::kBlueOwner;
        for (auto [slot, face] : fourdProfile().squares.slotsOf(e)) ww.game().facegrid(slot, face) = rules::kBlueOwner;
        for (auto [slot, cube] : fourdProfile().cubes.slotsOf(e)) ww.game().cubegrid(slot, cube) = rules::kBlueOwner;
      }
      // A colour that no side uses, so any change of the status colour would be noticed. The
      // scorer keeps the turn here, and the text must keep this colour.
      ww.get<plat::Label>("Label33").setForeColor(0x00123456);
    });
    hh.click(ww.get<plat::Label>("Label2", game::fourd::testing::zoneOf(c.claim)));
    EXPECT_EQ(ww.get<plat::Label>("Label33").caption(), c.text) << c.what;
    EXPECT_EQ(ww.get<plat::Label>("Label33").foreColor(), 0x00123456u) << c.what << ": the colour it had";
    EXPECT_EQ(ww.get<plat::Label>("Label5").caption(), std::to_string(c.boxes)) << c.what;
    EXPECT_EQ(ww.get<plat::Label>("Label6").caption(), "0") << c.what;
    EXPECT_EQ(ww.game().tomove, 0) << c.what;
    // Label4 marks Blue's turn and Label3 Red's, so exactly one of them may show.
    EXPECT_TRUE(ww.get<plat::Label>("Label4").visible() && !ww.get<plat::Label>("Label3").visible()) << c.what;
    const int done = static_cast<int>(std::count(ww.game().boxdone.begin(), ww.game().boxdone.end(), 1));
    EXPECT_EQ(done, c.boxes) << c.what;
    // Three pauses of half a second per box, all letting timers tick.
    ASSERT_EQ(hh.pauses().size(), static_cast<std::size_t>(3 * c.boxes)) << c.what;
    // Three faces, for example, give nine pauses of 500 ms, four and a half seconds in all.
    for (const auto& p : hh.pauses()) {
      EXPECT_EQ(p.ms, 500) << c.what;
      EXPECT_TRUE(p.ticking) << c.what;
    }
    // No points on this board.
    EXPECT_FALSE(ww.get<plat::PictureBox>("Picture1").visible()) << c.what;
  }
}

TEST_F(Engine, AFaceBlinksTwiceInBothViewsAndGetsItsColoursBack) {
  preset({1, 2}, rules::kBlueOwner);
  // One line is Red's, so that the blink is seen to give each line its own owner's colour back and
  // not the claimer's.
  preset(3, rules::kRedOwner);
  // Position 5 is not part of the face and must keep its unclaimed grey throughout.
  watched = {1, 2, 3, 4, 5};
  claimEdge(4);
  const std::vector<plat::Colour> green{kGreen, kGreen, kGreen, kGreen, 0x00C0C0C0};
  const std::vector<plat::Colour> owners{rules::kBlueLine, rules::kBlueLine, rules::kRedLine, rules::kBlueLine, 0x00C0C0C0};
  // The three pauses are green, the owners' colours, and green again. The final return to the
  // owners' colours has no pause after it, so it is checked once the claim is over.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], green);
  EXPECT_EQ(seen[1], owners);
  EXPECT_EQ(seen[2], green);
  for (std::size_t i = 0; i < watched.size(); ++i) {
    EXPECT_EQ(pow(watched[i]).borderColor(), owners[i]) << watched[i];
    EXPECT_EQ(slam(watched[i]).borderColor(), owners[i]) << watched[i];
  }
  // The flash leaves the positions it used in flashlines from index 1. At home a position has the
  // number of its edge.
  EXPECT_EQ((std::vector<int>(w->game().flashlines.begin() + 1, w->game().flashlines.begin() + 5)), (std::vector<int>{1, 2, 3, 4}));
  // Left at 1, findclik would only look up positions, and the next claim would not be drawn.
  EXPECT_EQ(w->board().posonly, 0);
}

TEST_F(Engine, TwoFacesFlashOneAfterTheOtherInAscendingOrder) {
  preset({26, 29, 28, 2, 3, 4}, rules::kBlueOwner);  // faces 1 and 5 wait for edge 1
  watched = {26, 2};                                 // one edge of face 1, one of face 5 only
  // Edge 1 belongs to both faces and would be green in both flashes, which is why the watched
  // positions are two that tell the faces apart.
  claimEdge(1);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], (std::vector<plat::Colour>{kGreen, rules::kBlueLine}));
  EXPECT_EQ(seen[2], (std::vector<plat::Colour>{kGreen, rules::kBlueLine}));
  // Pauses 0 to 2 belong to face 1 and 3 to 5 to face 5. Position 26 is blue again before position
  // 2 turns green, so the flashes do not overlap.
  EXPECT_EQ(seen[3], (std::vector<plat::Colour>{rules::kBlueLine, kGreen}));
  EXPECT_EQ(seen[5], (std::vector<plat::Colour>{rules::kBlueLine, kGreen}));
}

TEST_F(Engine, ACubeBlinksItsTwelveOverlaysInEachView) {
  setMode(rules::kDovrel);
  // Cube 8 (blue) without edge 14.
  preset({15, 18, 19, 20, 21, 23, 24, 25, 22, 29, 30}, rules::kRedOwner);
  watched = {14, 15, 18, 19, 20, 21, 23, 24, 25, 22, 29, 30, 1};
  claimEdge(14);
  // Only three pauses: the twelve edges blink together as one box, and faces completed by the same
  // claim do not flash in this mode.
  ASSERT_EQ(seen.size(), 3u);
  std::vector<plat::Colour> green = all(kGreen);
  // The last watched entry is edge 1, which serves as the control.
  green.back() = 0x00C0C0C0;  // edge 1 is no edge of the cube
  EXPECT_EQ(seen[0], green);
  EXPECT_EQ(seen[2], green);
  // The other eleven edges are Red's although Blue finishes the cube, so the inverse view must
  // also return to the owner's colour.
  EXPECT_EQ(slam(30).borderColor(), rules::kRedLine);
  EXPECT_EQ(w->game().boxdone[8], 1);
}

TEST_F(Engine, InTworelOnlyTheClaimersOwnFacesScoreAndTheTurnPasses) {
  setMode(rules::kTworel);
  preset({1, 2, 3}, rules::kBlueOwner);
  // Blue scores but does not move again in this mode, so tomove becomes 1 and the next claim in
  // this test is Red's.
  claimEdge(4);
  EXPECT_EQ(status(), " Score!      Red's turn now.");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(label("Label5").caption(), "1");

  // Red finishes face 15 (5, 4, 6, 12) with a Blue line in it: nothing, ever.
  preset({5, 6}, rules::kRedOwner);
  // Edges 5, 6 and 12 are Red's but edge 4 is Blue's from the first claim. All four sides are
  // taken and still boxdone stays 0 and Red's score does not move.
  claimEdge(12);
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(label("Label6").caption(), "0");
  EXPECT_EQ(w->game().boxdone[15], 0);
}

TEST_F(Engine, InTworelTwoFacesAtOnceGiveTheDoubleTextInTheNextSidesColour) {
  setMode(rules::kTworel);
  preset({26, 29, 28, 2, 3, 4}, rules::kBlueOwner);
  claimEdge(1);
  // The double text names no side, so the colour and the marker are what tell the players that the
  // turn has passed to Red.
  EXPECT_EQ(status(), "  Double score!      Two cool!");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(label("Label5").caption(), "2");
}

TEST_F(Engine, EveryCallLocksTheMenusAndTheAccurateView) {
  // Edge 9 completes nothing, which shows that the lock does not depend on a score.
  claimEdge(9);
  for (const char* m : {"op", "opmz", "opmef", "gamz", "showfour"}) EXPECT_FALSE(item(m).enabled()) << m;
  EXPECT_TRUE(item("disfz").enabled());
  EXPECT_TRUE(item("gdr").enabled());
  EXPECT_TRUE(item("tmen").enabled());
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
}

TEST_F(Engine, AFaceCompletedInATurnedViewBlinksWhereItsEdgesAreDrawnNow) {
  turn(kInturn2, 1);
  preset({1, 2, 3}, rules::kBlueOwner);
  std::vector<int> at;
  for (int e : {1, 2, 3, 4}) at.push_back(whereIs(e));
  // Guards the test itself: if the turn had left these edges in place, the checks below would not
  // tell positions from edge numbers.
  ASSERT_NE(at, (std::vector<int>{1, 2, 3, 4}));
  watched = at;
  claimEdge(4);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], all(kGreen));
  EXPECT_EQ(seen[1], all(rules::kBlueLine));
  // flashlines holds the positions where the edges are drawn after the turn, not the logical edges
  // 1 to 4.
  EXPECT_EQ((std::vector<int>(w->game().flashlines.begin() + 1, w->game().flashlines.begin() + 5)), at);
  EXPECT_EQ(w->board().posonly, 0);
}

TEST_F(Engine, UnderCheatTheFacesHintLinesBlinkGreenTheGreenOneYellow) {
  choose("cht");
  preset({1, 2, 3}, rules::kBlueOwner);
  std::vector<std::vector<plat::Colour>> hints;
  h.onEveryPause([&](int, bool) {
    // These are the hint lines of the face's four edges. a5(1) is green by itself, so a green
    // blink on it could not be seen and it turns yellow instead.
    hints.push_back({line("Line1", 4).borderColor(), line("a3", 3).borderColor(), line("a5", 1).borderColor(),
                     line("Line1", 1).borderColor()});
  });
  claimEdge(4);
  ASSERT_EQ(hints.size(), 3u);
  EXPECT_EQ(hints[0], (std::vector<plat::Colour>{kGreen, kGreen, kYellow, kGreen}));
  // The colours the lines have when not blinking. They must show at the middle pause and again
  // after the flash.
  const std::vector<plat::Colour> own{kRed, kMagenta, kGreen, 0x00000000};
  EXPECT_EQ(hints[1], own);
  EXPECT_EQ(hints[2], hints[0]);
  EXPECT_EQ((std::vector<plat::Colour>{line("Line1", 4).borderColor(), line("a3", 3).borderColor(), line("a5", 1).borderColor(),
                                       line("Line1", 1).borderColor()}),
            own);
  // The claims' marks stay under Cheat.
  EXPECT_EQ(w->hintLine(4).borderWidth(), 2);
}

TEST_F(Engine, WithoutCheatNoHintLineBlinksAndEveryMarkGoesAtTheStart) {
  // A mark on an edge outside the face shows that the claim clears all the hint lines and not just
  // those of the box.
  h.run([&] { w->hintLine(20).setBorderWidth(2); });
  preset({1, 2, 3}, rules::kBlueOwner);
  std::vector<plat::Colour> during;
  h.onEveryPause([&](int, bool) { during.push_back(line("a5", 1).borderColor()); });
  claimEdge(4);
  // Under Cheat this line would be yellow at the first and third pause, so plain green at all
  // three shows that it was left alone.
  EXPECT_EQ(during, std::vector<plat::Colour>(3, kGreen));  // a5(1) kept its own green
  for (int p = 1; p <= kPositions; ++p) {
    EXPECT_EQ(w->hintLine(p).borderWidth(), 1) << p;
    EXPECT_EQ(w->hintLine(p).borderStyle(), plat::LineStyle::Solid) << p;
  }
}

TEST_F(Engine, WithTheAccurateViewTheFarSideOverlaysAreHiddenAfterTheFlash) {
  h.expectBox();
  h.expectBox();
  h.expectBox();
  choose("showfour");
  // Face 3 (2, 8, 25, 27): positions 8 and 25 lie on the far side.
  preset({2, 8, 25}, rules::kBlueOwner);
  // The flash works on the overlays of all four edges, so the far ones have to be hidden again
  // when it ends.
  claimEdge(27);
  EXPECT_FALSE(pow(8).visible());
  EXPECT_FALSE(pow(25).visible());
  EXPECT_TRUE(pow(27).visible());
  // Position 8 is far only in the normal view; its overlay in the inverse view stays.
  EXPECT_TRUE(slam(8).visible());
}

TEST_F(Engine, TheFlashPausesLetOtherTimersTick) {
  // A window with a 100 ms timer beside the board: it keeps ticking while a
  // face blinks, though no input is handled meanwhile.
  int ticks = 0;
  game::testing::ScriptedForm::registerAs(h.rt(), "ticker", [&](game::testing::ScriptedForm& f) {
    // The counter lives in the test, outside the form, and is raised through the captured
    // reference at each tick.
    f.addTimer("T", {.interval = 100, .enabled = true}).onTimer = [&] { ++ticks; };
  });
  // The second window must be open before the claim, so that its timer is already running when the
  // pauses begin.
  h.open("ticker");
  preset({1, 2, 3}, rules::kBlueOwner);
  claimEdge(4);
  // Three pauses of 500 ms make 1500 ms, which is 15 ticks of 100 ms. Fewer would mean that a
  // pause had held the timer back.
  EXPECT_EQ(ticks, 15);
  // The sudden-death clock is not armed while a human claim's run lasts.
  EXPECT_FALSE(w->get<plat::Timer>("Timer1").running());
}

}  // namespace
