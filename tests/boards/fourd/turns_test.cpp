// The view turns: the twelve turning buttons recolour their rings in both
// views and move the lines' visibility with the colours, four quarter turns
// bring everything home, the lock holds until the ring is home, the claims
// follow their edges, hidden cubes stay hidden, and the two buttons beyond
// the External frame's edge turn nothing and take no focus.
#include <map>
#include <set>

#include "boards/fourd/fixture.h"
#include "boards/rules/sides.h"
#include "platform/hittest.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kViews;

namespace {

using namespace hues;

struct Button {
  TurnFrame frame;
  int index;
};
// The twelve buttons that turn a ring.
std::vector<Button> turningButtons() {
  std::vector<Button> out;
  for (const TurnButton& b : turnButtons)
    if (b.ring >= 0) out.push_back({b.frame, b.index});
  return out;
}
std::string nameOf(Button b) { return (b.frame == TurnFrame::External ? "Command1(" : "Command2(") + std::to_string(b.index) + ")"; }

// What a turn may change of a line: colour, visibility, width.
struct LineLook {
  plat::Colour colour;
  bool visible;
  int width;
  friend bool operator==(const LineLook&, const LineLook&) = default;
};

struct Turns : FourDTest {
  // Every cube line and overlay of both views, cube lines first.
  std::vector<LineLook> look() const {
    std::vector<LineLook> out;
    for (plat::Line* l : cubeLines()) out.push_back({l->borderColor(), l->visible(), l->borderWidth()});
    for (View v : kViews)
      for (int p = 1; p <= kPositions; ++p) {
        // A hidden overlay keeps whatever colour and width a mark left it.
        const plat::Line& o = w->overlay(v, p);
        out.push_back(o.visible() ? LineLook{o.borderColor(), true, o.borderWidth()} : LineLook{0, false, 0});
      }
    return out;
  }
  // The name of entry j of look().
  static std::string describe(std::size_t j) {
    constexpr std::size_t perView = kScreenCubes * kCubeLines;
    if (j < 2 * perView) {
      const std::size_t n = j % perView;
      return (j < perView ? "L" : "m") + std::to_string(n / kCubeLines + 1) + "(" + std::to_string(n % kCubeLines + 1) + ")";
    }
    const std::size_t n = j - 2 * perView;
    return (n < kPositions ? "pow(" : "slam(") + std::to_string(n % kPositions + 1) + ")";
  }
  std::array<plat::Colour, kScreenCubes + 1> shownColours() const {
    std::array<plat::Colour, kScreenCubes + 1> c{};
    for (int k = 1; k <= kScreenCubes; ++k) c[static_cast<std::size_t>(k)] = w->L(k, 1).borderColor();
    return c;
  }
  void expectColours(const std::map<int, plat::Colour>& expected) const {
    for (auto [k, colour] : expected)
      for (View v : kViews)
        for (int i = 1; i <= kCubeLines; ++i) EXPECT_EQ(cube(v, {k, i}).borderColor(), colour) << "cube " << k << " line " << i;
  }
  void accurateViewOn() {
    for (int i = 0; i < 3; ++i) h.expectBox(plat::Answer::Ok);
    choose("showfour");
  }
  void uncheck(int box) { h.click(this->box("Check1", box)); }
  // Claims of both sides, none at position 1 (whose inverse lines a preset
  // draws 4 wide).
  void claimSome() {
    preset({2, 17, 30, 11}, rules::kRedOwner);
    preset({9, 25, 12, 5}, rules::kBlueOwner);
  }
  bool everyTurnControlEnabled() const {
    for (int i = 0; i <= 7; ++i)
      if (!turnButton(TurnFrame::External, i).enabled()) return false;
    for (int i = 0; i <= 5; ++i)
      if (!turnButton(TurnFrame::Internal, i).enabled()) return false;
    for (int k = 1; k <= 10; ++k)
      if (!box("Check1", k).enabled()) return false;
    return true;
  }
};

// ---------------------------------------------------------------- four quarter turns

TEST_F(Turns, FourQuarterTurnsOfEveryButtonBringEveryColourVisibilityAndClaimMarkBack) {
  claimSome();
  for (bool hiddenCubesAndAccurateView : {false, true}) {
    if (hiddenCubesAndAccurateView) {
      uncheck(3);  // a cube of the normal view's far side
      uncheck(6);  // and one of the inverse view's
      accurateViewOn();
    }
    for (Button b : turningButtons()) {
      SCOPED_TRACE(nameOf(b) + (hiddenCubesAndAccurateView ? ", cubes hidden, accurate view" : ""));
      const Ring& ring = turnRings[static_cast<std::size_t>(turnButtonOf(b.frame, b.index)->ring)];
      // A ring's first press gives its inverse-view lines the stored home
      // values in place of the design's darker red and pure black.
      std::vector<LineLook> start = look();
      std::size_t n = 0;
      for (View v : kViews)
        for (int k = 1; k <= kScreenCubes; ++k)
          for (int i = 1; i <= kCubeLines; ++i, ++n)
            if (v == View::Inverse && std::count(ring.cubes.begin(), ring.cubes.end(), k)) start[n].colour = homeColours[static_cast<std::size_t>(k)];
      for (int press = 1; press <= 4; ++press) {
        this->press(b.frame, b.index);
        const int ringIndex = turnButtonOf(b.frame, b.index)->ring;
        EXPECT_EQ(counter(ringIndex), press % 4 == 0 ? 0 : turnButtonOf(b.frame, b.index)->step > 0 ? press : 4 - press);
        expectMarksFollowOwners();
        expectVisibilityFollowsBoxes();
      }
      const std::vector<LineLook> now = look();
      for (std::size_t j = 0; j < now.size(); ++j)
        EXPECT_TRUE(now[j] == start[j]) << describe(j) << ": colour " << now[j].colour << " for " << start[j].colour << ", visible "
                                        << now[j].visible << " for " << start[j].visible << ", width " << now[j].width << " for "
                                        << start[j].width;
      EXPECT_EQ(shownColours(), homeColours);
    }
  }
}

// ---------------------------------------------------------------- colours

TEST_F(Turns, OnePressOfTheLeftButtonTurnsRingOneSevenThreeFiveOneStepAndTheRightOneBack) {
  press(TurnFrame::External, 0);
  expectColours({{1, kLightBlue}, {7, kMagenta}, {3, kGreen}, {5, kYellow}});
  for (int k : {2, 4, 6, 8}) EXPECT_EQ(w->L(k, 5).borderColor(), homeColours[static_cast<std::size_t>(k)]) << k;
  EXPECT_EQ(w->board().exturn[1], 1);
  press(TurnFrame::External, 0, 3);
  EXPECT_EQ(shownColours(), homeColours);
  EXPECT_EQ(w->board().exturn[1], 0);

  press(TurnFrame::External, 2);
  expectColours({{1, kGreen}, {7, kYellow}, {3, kLightBlue}, {5, kMagenta}});
  EXPECT_EQ(w->board().exturn[1], 3);
}

TEST_F(Turns, ExternalButtonsNeverRecolourWhiteAndBlackAndEveryInternalButtonRecoloursBoth) {
  for (Button b : turningButtons()) {
    SCOPED_TRACE(nameOf(b));
    press(b.frame, b.index);
    const bool moved = w->L(6, 1).borderColor() != kWhite && w->L(8, 1).borderColor() != kBlack;
    const bool kept = w->L(6, 1).borderColor() == kWhite && w->L(8, 1).borderColor() == kBlack;
    EXPECT_TRUE(b.frame == TurnFrame::External ? kept : moved);
    press(b.frame, b.index, 3);
  }
}

TEST_F(Turns, EveryViewOfTheNineteenShowsEachEdgeOnceAndKeepsTheScoresAndBoxes) {
  claimSome();
  h.run([&] {
    w->game().boxdone[3] = 1;
    label("Label5").setCaption("1");
  });
  for (Button b : turningButtons())
    for (int press = 1; press <= 4; ++press) {
      SCOPED_TRACE(nameOf(b) + " press " + std::to_string(press));
      this->press(b.frame, b.index);
      std::set<int> edges;
      for (int p = 1; p <= kPositions; ++p) edges.insert(w->edgeAt(p));
      EXPECT_EQ(edges.size(), 32u);
      EXPECT_EQ(edges.count(0), 0u);
      expectMarksFollowOwners();
      EXPECT_EQ(w->game().boxdone[3], 1);
      EXPECT_EQ(label("Label5").caption(), "1");
      EXPECT_EQ(owner(2), rules::kRedOwner);
    }
}

// ---------------------------------------------------------------- the lock

TEST_F(Turns, OnceARingLeavesHomeOnlyItsButtonAndTheMysteriousBoxesCanBeUsedUntilItIsHome) {
  for (Button b : turningButtons()) {
    SCOPED_TRACE(nameOf(b));
    for (int press = 1; press <= 3; ++press) {
      this->press(b.frame, b.index);
      for (int k = 1; k <= 8; ++k) EXPECT_FALSE(box("Check1", k).enabled()) << k;
      EXPECT_TRUE(box("Check1", 9).enabled());
      EXPECT_TRUE(box("Check1", 10).enabled());
      for (Button other : turningButtons())
        EXPECT_EQ(turnButton(other.frame, other.index).enabled(), other.frame == b.frame && other.index == b.index) << nameOf(other);
      // The Internal frame's lock takes the two buttons beyond the edge too.
      for (int i : {6, 7}) EXPECT_EQ(turnButton(TurnFrame::External, i).enabled(), b.frame == TurnFrame::External) << i;
    }
    this->press(b.frame, b.index);
    EXPECT_TRUE(everyTurnControlEnabled());
  }
}

TEST_F(Turns, TheLockedControlsRefuseTheMouseAndTheOtherDirectionIsLockedToo) {
  press(TurnFrame::Internal, 3);
  const auto turned = shownColours();
  h.click(turnButton(TurnFrame::Internal, 1));    // the same ring's other way
  h.click(turnButton(TurnFrame::External, 0));    // another frame
  h.click(box("Check1", 2));                      // a colour box
  EXPECT_EQ(shownColours(), turned);
  EXPECT_EQ(w->board().inturn[2], 1);
  EXPECT_TRUE(box("Check1", 2).checked());
  h.click(box("Check1", 9));  // "Mysterious 2" stays free
  EXPECT_TRUE(box("Check1", 9).checked());
}

TEST_F(Turns, NewKeepsTheTurnedViewAndItsLockAndTheNextClaimsLieWhereTheirEdgesShow) {
  press(TurnFrame::Internal, 3);
  choose("gmen", 1);
  EXPECT_EQ(w->board().inturn[2], 1);
  EXPECT_FALSE(box("Check1", 1).enabled());
  EXPECT_TRUE(turnButton(TurnFrame::Internal, 3).enabled());
  // Red opens the second game: the computer's claim is drawn where its edge
  // shows now.
  expectMarksFollowOwners();
  press(TurnFrame::Internal, 3, 3);
  expectMarksFollowOwners();
  EXPECT_TRUE(everyTurnControlEnabled());
}

// ---------------------------------------------------------------- visibility

TEST_F(Turns, AHiddenCubesColourStaysHiddenWhereverTheTurnTakesIt) {
  uncheck(1);  // yellow, screen cube 1
  press(TurnFrame::External, 0);
  for (View v : kViews)
    for (int i = 1; i <= kCubeLines; ++i) {
      EXPECT_FALSE(cube(v, {5, i}).visible()) << "cube 5, now yellow, line " << i;
      EXPECT_TRUE(cube(v, {1, i}).visible()) << "cube 1, now light blue, line " << i;
    }
  EXPECT_FALSE(box("Check1", 1).checked());
  EXPECT_FALSE(box("Check1", 1).enabled());
  press(TurnFrame::External, 0, 3);
  expectVisibilityFollowsBoxes();
  EXPECT_TRUE(box("Check1", 1).enabled());
}

TEST_F(Turns, AHiddenFarCubeLeavesNoStrayLinesAtTheTurnsStartWithOrWithoutTheAccurateView) {
  // Magenta (cube 3) holds three lines of the normal view's far side, white
  // (cube 6) three of the inverse view's.
  uncheck(3);
  uncheck(6);
  for (bool accurate : {false, true}) {
    SCOPED_TRACE(accurate ? "accurate view" : "plain view");
    if (accurate) accurateViewOn();
    press(TurnFrame::External, 0);  // magenta to cube 7
    for (View v : kViews)
      for (int i = 1; i <= kCubeLines; ++i) EXPECT_FALSE(cube(v, {7, i}).visible()) << "cube 7, now magenta, line " << i;
    expectVisibilityFollowsBoxes();
    press(TurnFrame::External, 0, 3);
    press(TurnFrame::Internal, 2);  // white to cube 5
    for (View v : kViews)
      for (int i = 1; i <= kCubeLines; ++i) EXPECT_FALSE(cube(v, {5, i}).visible()) << "cube 5, now white, line " << i;
    expectVisibilityFollowsBoxes();
    press(TurnFrame::Internal, 2, 3);
  }
}

TEST_F(Turns, AfterTheAccurateViewWentOffAHiddenCubesFarLinesShowUntilTheNextTurn) {
  uncheck(4);
  accurateViewOn();
  choose("showfour");  // getfour shows the blue cube's far lines again
  EXPECT_TRUE(w->L(4, 6).visible());
  press(TurnFrame::External, 1);  // blue leaves cube 4 for cube 1
  expectVisibilityFollowsBoxes();
  for (int i = 1; i <= kCubeLines; ++i) EXPECT_FALSE(w->L(1, i).visible()) << i;
  for (int i = 1; i <= kCubeLines; ++i) EXPECT_TRUE(w->L(4, i).visible()) << i;
}

TEST_F(Turns, UnderTheAccurateViewTheSameFarLinesAndOverlaysAreHiddenAfterATurn) {
  preset({8, 20, 22, 25, 6, 12, 16, 32}, rules::kBlueOwner);  // the far positions at home
  accurateViewOn();
  for (Button b : turningButtons()) {
    SCOPED_TRACE(nameOf(b));
    press(b.frame, b.index);
    for (View v : kViews)
      for (int p : v == View::Normal ? farSideNormal : farSideInverse) {
        EXPECT_FALSE(w->overlay(v, p).visible()) << p;
        for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) EXPECT_FALSE(cube(v, l).visible()) << p;
      }
    expectVisibilityFollowsBoxes();
    press(b.frame, b.index, 3);
  }
}

TEST_F(Turns, ThinLinesLeaveEveryCubeLineThinAfterATurnAndTheOverlaysWide) {
  claimSome();
  choose("gdr");
  press(TurnFrame::External, 4);
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderWidth(), 1);
  expectMarksFollowOwners(true);
}

// ---------------------------------------------------------------- the In 4D column

TEST_F(Turns, TheTwoButtonsBeyondTheFramesEdgeTurnNothingAndRedrawTheMarksWhereTheyWere) {
  preset(1, rules::kRedOwner);
  for (int i : {6, 7}) {
    press(TurnFrame::External, i);
    EXPECT_EQ(shownColours(), homeColours);
    EXPECT_EQ(w->board().exturn, (std::array<int, 4>{}));
    EXPECT_EQ(w->board().inturn, (std::array<int, 4>{}));
    EXPECT_TRUE(everyTurnControlEnabled());
    EXPECT_TRUE(pow(1).visible());
    EXPECT_EQ(pow(1).borderColor(), rules::kRedLine);
    EXPECT_EQ(slam(1).borderColor(), rules::kRedLine);
    EXPECT_EQ(pow(1).borderWidth(), 7);
    EXPECT_EQ(slam(1).borderWidth(), 6);
    for (const CubeLine& l : edgelines[1]) {
      EXPECT_EQ(cube(View::Normal, l).borderWidth(), 4);
      EXPECT_EQ(cube(View::Inverse, l).borderWidth(), 3);
    }
    int thick = 0;
    for (plat::Line* l : cubeLines()) thick += l->borderWidth() > 1;
    EXPECT_EQ(thick, 6);
  }
}

TEST_F(Turns, AClickOnTheSliverOfAButtonBeyondTheFramesEdgeLocksAndReleasesNothing) {
  // The frame shows the first twips of the two buttons at its right edge,
  // and the mouse reaches them there.
  const plat::Point frame = plat::formPointOf(static_cast<plat::Container&>(w->get<plat::Frame>("Frame1", 0)));
  auto clickSliver = [&](int i) {
    const plat::CommandButton& b = turnButton(TurnFrame::External, i);
    h.clickAt(*w, frame.x + b.left() + 5, frame.y + b.top() + b.height() / 2);
  };
  // With a ring turned, the button that turned it stays the one to bring it home.
  press(TurnFrame::External, 3);
  const auto turned = shownColours();
  for (int i : {6, 7}) {
    SCOPED_TRACE(i);
    clickSliver(i);
    EXPECT_EQ(shownColours(), turned);
    EXPECT_EQ(w->board().exturn[2], 1);
    EXPECT_TRUE(turnButton(TurnFrame::External, 3).enabled());
    for (Button other : turningButtons())
      EXPECT_EQ(turnButton(other.frame, other.index).enabled(), other.frame == TurnFrame::External && other.index == 3) << nameOf(other);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(box("Check1", k).enabled()) << k;
  }
  press(TurnFrame::External, 3, 3);
  EXPECT_EQ(shownColours(), homeColours);
  EXPECT_TRUE(everyTurnControlEnabled());
  // On the half level the colour boxes stay disabled.
  choose("opmen", 8);
  for (int i : {6, 7}) {
    SCOPED_TRACE(i);
    clickSliver(i);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(box("Check1", k).enabled()) << k;
  }
}

TEST_F(Turns, TheTwoButtonsBeyondTheFramesEdgeTakeNoFocusAndNoKeysWhileTheOthersDo) {
  for (int i : {6, 7}) {
    plat::CommandButton& b = turnButton(TurnFrame::External, i);
    EXPECT_FALSE(b.canTakeFocus());
    h.run([&] { w->setFocus(b); });
    EXPECT_NE(w->focused(), &b);
  }
  // A turning button takes the focus with its click, and Space presses it again.
  h.click(turnButton(TurnFrame::External, 3));
  EXPECT_EQ(w->focused(), &turnButton(TurnFrame::External, 3));
  h.key(*w, plat::kKeySpace);
  EXPECT_EQ(w->board().exturn[2], 2);
}

}  // namespace
