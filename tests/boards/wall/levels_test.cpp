// The seven levels (hidden lines and corner dots, lines left, the stubs of
// the Tesseractal wall), the level the launcher and the Levels menu ask for
// through `wallboard`, the wrap indicators and the wrap claim `bbland`.
#include "fixture.h"
#include "shell/AboutBox.h"
#include "shell/level_list.h"
#include "shell/switching.h"
#include "shell/title.h"

namespace game::wall::testing {
namespace {

using Levels = WallWindow;

// What a level shows: its lines and their strokes, the corner dots, the
// checked item, the lines left and the stubs.
void expectLevel(WallRig& t, int n, bool stubsShown) {
  SCOPED_TRACE("level " + std::to_string(n));
  const Level& lv = level(n);
  for (int l = 1; l <= kLines; ++l) {
    const bool hidden = lv.hidden.test(static_cast<std::size_t>(l));
    EXPECT_EQ(t.line(l).visible(), !hidden) << l;
    EXPECT_EQ(t.w->hidden(l), hidden) << l;
    const bool strokeShown = !hidden && (t.w->wrapping() || !wrapIndicators().test(static_cast<std::size_t>(l)));
    EXPECT_EQ(t.stroke(l).visible(), strokeShown) << l;
  }
  for (int d = 1; d <= kDots; ++d) EXPECT_EQ(t.dot(d).visible(), !(lv.hidesCorners && isCorner(d))) << d;
  for (int i = 1; i <= kLevels; ++i) EXPECT_EQ(t.item("bd", i).checked(), i == lv.checkedItem) << i;
  EXPECT_EQ(t.w->checkedLevelItem(), lv.checkedItem);
  EXPECT_EQ(t.w->state().movesleft, lv.lineCount());
  EXPECT_EQ(t.label("Label34").caption(), std::to_string(lv.lineCount()));
  for (int i = 1; i <= kStubs; ++i) EXPECT_EQ(t.stub(i).visible(), stubsShown) << i;
}

TEST_F(Levels, EachLevelsItemShowsItsWallAndIsRemembered) {
  // From every level to every other, so that each one undoes the last.
  for (int from : {1, 6, 7, 3, 4, 2, 5})
    for (int to = 1; to <= kLevels; ++to) {
      chooseLevel(from);
      chooseLevel(to);
      expectLevel(*this, to, to == kTesseractalWall);
      EXPECT_EQ(shellModule().wallboard, to);
    }
}

TEST_F(Levels, TheLoadAppliesTheLevelInWallboard) {
  for (int n = 1; n <= kLevels; ++n) {
    WallRig t;
    module(t.h.rt()).wallboard = n;
    t.open();
    // The stubs showed at the load, and the window's first activation hid
    // them: a reopened Tesseractal wall looks like Plus.
    EXPECT_EQ(t.w->state().level, n);
    expectLevel(t, n, false);
  }
  // Nothing asked: the design's level.
  expectLevel(*this, 1, false);
  EXPECT_FALSE(shellModule().wallboard.has_value());
}

TEST_F(Levels, TheTesseractalWallsStubsGoWhenThePlayerComesBack) {
  chooseLevel(kTesseractalWall);
  ASSERT_TRUE(stub(1).visible());
  EXPECT_TRUE(item("bd", 3).checked());
  EXPECT_FALSE(item("bd", 7).checked());
  choose("ab");
  ASSERT_TRUE(h.rt().form(windows::kAboutBox).visible());
  returnToWindow();
  expectLevel(*this, kTesseractalWall, false);
  EXPECT_EQ(shellModule().wallboard, kTesseractalWall);
  // New and a reopening apply it again; their activation hides the stubs.
  newGame();
  expectLevel(*this, kTesseractalWall, false);
  choose("cbm", 3);
  expectLevel(*this, kTesseractalWall, false);
}

TEST_F(Levels, TheLaunchersWallEntriesSetTheLevelBeforeTheWindowLoads) {
  struct Case {
    int entry;
    std::optional<int> before;
    int level;
  };
  const std::vector<Case> cases = {
      {4, {}, 1}, {5, {}, 2}, {6, {}, 3}, {7, {}, 4}, {8, {}, 5}, {9, {}, 6},
      // "The Wall- Wall" leaves a level chosen earlier in the run in place.
      {4, 7, 7}, {5, 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    game::testing::GameHarness g;
    module(g.rt()).wallboard = c.before;
    auto& start = g.open<title>(windows::kTitle);
    g.advance(3000);
    g.click(start.get<plat::Label>("Label11", c.entry));
    ASSERT_FALSE(start.loaded());
    auto& opened = g.rt().form<thewall>(thewall::kName);
    ASSERT_TRUE(opened.visible());
    EXPECT_EQ(opened.state().level, c.level);
    EXPECT_EQ(opened.state().movesleft, level(c.level).lineCount());
    EXPECT_EQ(opened.checkedLevelItem(), level(c.level).checkedItem);
  }
}

// ---------------------------------------------------------------- wrapping

TEST_F(Levels, DimensionWrappingShowsAndHidesTheIndicatorStrokesOnly) {
  for (int n = 1; n <= kLevels; ++n) {
    chooseLevel(n);
    for (bool on : {true, false}) {
      choose("dwp");
      EXPECT_EQ(item("dwp").checked(), on);
      EXPECT_EQ(w->wrapping(), on);
      expectLevel(*this, n, n == kTesseractalWall);
    }
  }
  // A level chosen while wrapping is on keeps its indicators.
  choose("dwp");
  chooseLevel(2);
  for (int l : {1, 4, 13, 22, 49}) EXPECT_TRUE(stroke(l).visible()) << l;
  for (int l : {5, 8, 29, 32, 14, 23, 38, 47}) EXPECT_FALSE(stroke(l).visible()) << l;
  for (int l : {50, 51, 53, 56, 57, 60, 62, 63}) EXPECT_TRUE(stroke(l).visible()) << l;
}

// Claims a line for a side as a dot click would, then its wrap partners.
void claimWithWrap(WallRig& t, int line, int owner) {
  t.claim(line, owner);
  t.h.run([&] {
    t.w->state().wrapowner = owner;
    t.w->bbland(line);
  });
}

TEST_F(Levels, TheWrapClaimGivesEveryPartnerTheClaimersLineAndSlots) {
  // Every free line of the level claimed in turn with wrapping on, until
  // none is left: Blue's claims in Nurel (the squares' slots), Red's in
  // Dovrel (the cubes').
  const std::pair<int, int> kinds[] = {{rules::kNurel, rules::kBlueOwner}, {rules::kDovrel, rules::kRedOwner}};
  for (int n = 1; n <= kLevels; ++n)
    for (const auto& [mode, owner] : kinds) {
      SCOPED_TRACE("level " + std::to_string(n) + " mode " + std::to_string(mode));
      WallRig t;
      module(t.h.rt()).wallboard = n;
      t.open();
      t.choose("dwp");
      t.choose("game", mode);
      const rules::GameState& g = t.w->game();
      const rules::SlotGrid& written = mode == rules::kDovrel ? g.cubegrid : g.facegrid;
      const rules::SlotTable& boxes = mode == rules::kDovrel ? cubeedges() : faceedges();
      const plat::Colour colour = owner == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine;
      for (int l = 1; l <= kLines; ++l) {
        if (t.w->hidden(l) || g.lineowner[static_cast<std::size_t>(l)] != rules::kFree) continue;
        SCOPED_TRACE("line " + std::to_string(l));
        const std::vector<int>& others = partners(l);
        // A line's partners are free whenever the line is.
        for (int p : others) ASSERT_EQ(g.lineowner[static_cast<std::size_t>(p)], rules::kFree) << p;
        const std::vector<int> before = g.lineowner;
        const int left = t.w->state().movesleft;
        t.h.run([&] { t.label("Label8").setCaption("F-L-4"); });
        claimWithWrap(t, l, owner);

        EXPECT_EQ(t.w->state().movesleft, left - 1 - static_cast<int>(others.size()));
        EXPECT_EQ(t.label("Label34").caption(), std::to_string(t.w->state().movesleft));
        EXPECT_EQ(g.mover, owner);
        EXPECT_EQ(t.label("Label8").caption(), others.empty() ? "F-L-4" : "");
        for (int p = 1; p <= kLines; ++p) {
          const bool partner = std::find(others.begin(), others.end(), p) != others.end();
          const std::size_t i = static_cast<std::size_t>(p);
          if (!partner) {
            if (p != l) {
              EXPECT_EQ(g.lineowner[i], before[i]) << p;
            }
            continue;
          }
          EXPECT_FALSE(t.w->hidden(p)) << p;
          EXPECT_EQ(g.lineowner[i], owner) << p;
          EXPECT_EQ(t.line(p).borderWidth(), 5) << p;
          EXPECT_EQ(t.line(p).borderColor(), colour) << p;
          for (const auto& [slot, box] : boxes.slotsOf(p)) EXPECT_EQ(written(slot, box), owner) << p;
        }
      }
      // Every visible line is claimed, and the count is down to nothing.
      EXPECT_EQ(t.w->state().movesleft, 0);
      for (int l = 1; l <= kLines; ++l)
        EXPECT_EQ(g.lineowner[static_cast<std::size_t>(l)], t.w->hidden(l) ? rules::kFree : owner) << l;
      // The other mode's slots are never touched; partners make no moves entry.
      const rules::SlotGrid& untouched = mode == rules::kDovrel ? g.facegrid : g.cubegrid;
      for (int box = 1; box <= untouched.boxes(); ++box)
        for (int s = 1; s <= untouched.boxsize(); ++s) EXPECT_EQ(untouched(s, box), rules::kFree);
      EXPECT_TRUE(t.list("List1").items().empty());
      EXPECT_EQ(t.label("Label21").caption(), "");
    }
}

TEST_F(Levels, AWrappedClaimFinishesTheBoxesOnBothSidesOfTheGlue) {
  // Lines 1, 2, 16 and 9, 10, 19 claimed: line 13 and its partner 22
  // complete squares 1 and 7 together.
  choose("dwp");
  for (int l : {1, 4, 2, 16, 9, 12, 10, 19}) claim(l, rules::kBlueOwner);
  claimWithWrap(*this, 13, rules::kBlueOwner);
  EXPECT_EQ(w->game().lineowner[22], rules::kBlueOwner);
  for (int q : {1, 7})
    for (int s = 1; s <= 4; ++s) EXPECT_NE(w->game().facegrid(s, q), rules::kFree) << q;
  // A corner depth line claims the other three for Red, four lines in all.
  const int before = w->state().movesleft;
  claimWithWrap(*this, 61, rules::kRedOwner);
  for (int l : {49, 52, 61, 64}) {
    EXPECT_EQ(w->game().lineowner[static_cast<std::size_t>(l)], rules::kRedOwner) << l;
    EXPECT_EQ(line(l).borderColor(), rules::kRedLine) << l;
  }
  EXPECT_EQ(w->state().movesleft, before - 4);
}

}  // namespace
}  // namespace game::wall::testing
