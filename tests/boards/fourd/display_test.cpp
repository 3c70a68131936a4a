// The display procedures and options: thin lines, the accurate 4D view with
// its explanations, the colour boxes, dashes, the running totals, Cheat, the
// boxes without behaviour, and the record of a human claim in the grids.
#include <algorithm>

#include "boards/fourd/fixture.h"
#include "boards/fourd/layout.h"
#include "boards/fourd/profile.h"
#include "boards/rules/sides.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kViews;

namespace {

// The cube lines and overlays of the far side of a view.
std::vector<CubeLine> farLines(View v) {
  // Position numbers index edgelines directly, and each entry there lists the three cube lines
  // that meet in that position. A view's four far positions therefore give 12 lines.
  std::vector<CubeLine> out;
  for (int p : v == View::Normal ? farSideNormal : farSideInverse)
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) out.push_back(l);
  return out;
}
// Matches on cube number and line index together. The list is rebuilt on each call, which a test's
// small loops can afford.
bool isFar(View v, CubeLine l) {
  const auto far = farLines(v);
  return std::find(far.begin(), far.end(), l) != far.end();
}

struct Display : FourDTest {
  int hiddenCubeLines(View v) {
    int n = 0;
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) n += !cube(v, {k, i}).visible();
    return n;
  }
  // Overlays start hidden, so a position without a claim counts here too. A test has to subtract
  // the ones it drew itself.
  int hiddenOverlays(View v) {
    int n = 0;
    for (int p = 1; p <= kPositions; ++p) n += !w->overlay(v, p).visible();
    return n;
  }
  // Checking the item opens three message boxes one after another, so their answers are queued
  // before the menu is chosen. Unchecking opens none; a test that switches the view off calls
  // choose directly.
  void accurateViewOn() {
    for (int i = 0; i < 3; ++i) h.expectBox(plat::Answer::Ok);
    choose("showfour");
  }
};

// ---------------------------------------------------------------- thin lines

TEST_F(Display, ThinLinesThinEveryCubeLineOnceCheckedAndThickenNothingWhenUnchecked) {
  drawClaimed(5);
  drawClaimed(1);
  // Width 2 differs from both the thin width 1 and the claimed width 4, so the later check can
  // tell a hint line left alone from one that was thinned.
  h.run([&] { w->hintLine(5).setBorderWidth(2); });
  h.run([&] { w->backoff(); });  // unchecked: nothing changes
  EXPECT_EQ(w->L(2, 6).borderWidth(), 4);
  EXPECT_EQ(w->m(7, 8).borderWidth(), 4);

  choose("gdr");
  EXPECT_TRUE(item("gdr").checked());
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderWidth(), 1);
  EXPECT_EQ(pow(5).borderWidth(), 7);  // the overlays and the hint lines keep theirs
  EXPECT_EQ(slam(1).borderWidth(), 6);
  EXPECT_EQ(w->hintLine(5).borderWidth(), 2);

  // Unchecking does not bring the old widths back: the lines of positions 5 and 1 were 4 wide
  // before the thinning and stay at 1.
  choose("gdr");
  EXPECT_FALSE(item("gdr").checked());
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderWidth(), 1);
  drawClaimed(9);  // a later claim is drawn thick again
  EXPECT_EQ(w->L(1, 12).borderWidth(), 4);
}

// ---------------------------------------------------------------- accurate view

TEST_F(Display, TheAccurateViewHidesTheFarSideAndExplainsItselfInThreeBoxes) {
  // drawClaimed marks a position in both views, so each view ends up with its own four far
  // overlays and the other view's four. The second group must survive the accurate view.
  for (View v : kViews)
    for (int p : v == View::Normal ? farSideNormal : farSideInverse) drawClaimed(p);
  accurateViewOn();
  EXPECT_TRUE(item("showfour").checked());
  for (View v : kViews) {
    EXPECT_EQ(hiddenCubeLines(v), 12);
    // 32 positions less the eight drawn leaves 24 that were hidden anyway. The view's own four far
    // overlays join them, which makes 28.
    EXPECT_EQ(hiddenOverlays(v), 32 - 8 + 4);  // drawClaimed showed eight per view
    for (const CubeLine& l : farLines(v)) EXPECT_FALSE(cube(v, l).visible());
  }
  // An assertion that stops the test, because the lines below index the boxes 0 to 2 and would
  // read past the end of a shorter list.
  ASSERT_EQ(h.boxes().size(), 3u);
  EXPECT_EQ(h.boxes()[0].request.title, "Explanation of a seeing a truely 4 dimensional point of view (1 of 3)");
  EXPECT_EQ(h.boxes()[1].request.title, "Explanation of a seeing a truely 4 dimensional point of view (2 of 3)");
  EXPECT_EQ(h.boxes()[2].request.title, "4D Viewpoint explained (3 of 3)");
  EXPECT_EQ(h.boxes()[0].request.text.substr(0, 40), "   This menu option when checked like it");
  EXPECT_NE(h.boxes()[2].request.text.find("cube \"sides\" of a tesseract"), std::string::npos);
  EXPECT_NE(h.boxes()[2].request.text.find("\"see-through\" enough"), std::string::npos);
  for (const auto& b : h.boxes()) EXPECT_EQ(b.request.buttons, plat::Buttons::Ok);

  // No answer is queued here, and the count of boxes has to stay at three.
  choose("showfour");  // off again: the lines come back, the overlays stay hidden
  EXPECT_FALSE(item("showfour").checked());
  EXPECT_EQ(h.boxes().size(), 3u);
  for (View v : kViews) {
    EXPECT_EQ(hiddenCubeLines(v), 0);
    for (int p : v == View::Normal ? farSideNormal : farSideInverse) EXPECT_FALSE(w->overlay(v, p).visible());
  }
}

// Unchecking a box hides its cube's lines in both views. getfour then goes by the far side alone
// and does not ask the boxes, so the far lines of cubes 1 and 3 reappear while their near lines
// stay hidden.
TEST_F(Display, GetfourShowsTheFarLinesOfACubeWhoseBoxIsUnchecked) {
  h.click(box("Check1", 3));  // magenta: far in the normal view
  h.click(box("Check1", 1));  // yellow: far in the inverse view
  h.run([&] { w->getfour(); });
  for (View v : kViews)
    for (int k : {1, 3})
      for (int i = 1; i <= kCubeLines; ++i) EXPECT_EQ(cube(v, {k, i}).visible(), isFar(v, {k, i})) << k << "," << i;
  // Two lines named outright. The loop above compares with isFar, which reads the tables, and
  // would also pass if neither cube had a far line at all.
  EXPECT_TRUE(w->L(3, 2).visible());
  EXPECT_TRUE(w->m(1, 6).visible());
}

// ---------------------------------------------------------------- colour boxes

TEST_F(Display, EachColourBoxShowsOrHidesItsScreenCubeInBothViewsAndBothDiagrams) {
  for (int k = 1; k <= kScreenCubes; ++k) {
    SCOPED_TRACE(k);
    h.click(box("Check1", k));
    EXPECT_FALSE(box("Check1", k).checked());
    for (int j = 1; j <= kScreenCubes; ++j)
      for (View v : kViews) EXPECT_EQ(cube(v, {j, 1}).visible(), j != k) << j;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_FALSE(line("a" + std::to_string(k), i).visible());
      EXPECT_FALSE(line("b" + std::to_string(k), i).visible());
    }
    h.run([&] { box("Check1", k).setValue(plat::CheckBox::Checked); });  // from code, as a click
    // Everything is back before the next round, so each box is tried with one cube hidden at a
    // time.
    for (plat::Line* l : cubeLines()) EXPECT_TRUE(l->visible());
    EXPECT_TRUE(line("b" + std::to_string(k), 3).visible());
  }
}

TEST_F(Display, TheMysteriousBoxesShowTheTwoFiguresAndNoBoxLooksAtTheAccurateView) {
  h.click(box("Check1", 9));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(line("Line1", i).visible());
  EXPECT_FALSE(line("Line2", 1).visible());
  h.click(box("Check1", 10));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(line("Line2", i).visible());
  h.click(box("Check1", 9));
  EXPECT_FALSE(line("Line1", 2).visible());

  // The first click hides cube 8 and the second shows all its lines, including L(8, 10), which the
  // accurate view had hidden. It takes a call of losefour to hide that line again.
  accurateViewOn();
  h.click(box("Check1", 8));
  h.click(box("Check1", 8));  // black again: its far lines show until the next losefour
  EXPECT_TRUE(w->L(8, 10).visible());
  h.run([&] { w->losefour(); });
  EXPECT_FALSE(w->L(8, 10).visible());
}

// ---------------------------------------------------------------- dashes

TEST_F(Display, ShowAsDashesDotsTheThinLinesOnlyAndOnlyAtTheClick) {
  // The claim makes the lines of position 3 four wide, and the click passes over lines of that
  // width. L(5, 1) belongs to position 3 and stays solid, while L(5, 2) lies elsewhere and is
  // dotted.
  drawClaimed(3);
  h.click(box("Check3"));
  for (View v : kViews)
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) {
        const plat::Line& l = cube(v, {k, i});
        EXPECT_EQ(l.borderStyle(), positionOf({k, i}) == 3 ? plat::LineStyle::Solid : plat::LineStyle::Dot);
      }
  EXPECT_EQ(w->L(5, 1).effectiveStyle(), plat::LineStyle::Solid);  // thick: drawn solid
  EXPECT_EQ(w->L(5, 2).effectiveStyle(), plat::LineStyle::Dot);
  // Thinned later, the claimed lines keep their solid style.
  choose("gdr");
  EXPECT_EQ(w->L(5, 1).borderStyle(), plat::LineStyle::Solid);
  // A dotted line made thick is drawn solid, and dotted again when thinned.
  h.run([&] { w->L(5, 2).setBorderWidth(4); });
  // borderStyle is the stored style and effectiveStyle the one drawn. Width 4 masks the stored
  // dots without erasing them, so thinning the line brings them back.
  EXPECT_EQ(w->L(5, 2).effectiveStyle(), plat::LineStyle::Solid);
  h.run([&] { w->backoff(); });
  EXPECT_EQ(w->L(5, 2).effectiveStyle(), plat::LineStyle::Dot);

  h.click(box("Check3"));  // every line thin now: all solid again
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderStyle(), plat::LineStyle::Solid);
}

TEST_F(Display, ShowAsDashesWithThinLinesCheckedDotsEveryLineClaimedOrNot) {
  drawClaimed(7);
  // The order matters: the click looks at the widths of that moment. Had the box been clicked
  // first, the lines of position 7 would have stayed solid, as in the test before.
  choose("gdr");
  h.click(box("Check3"));
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderStyle(), plat::LineStyle::Dot);
}

// ---------------------------------------------------------------- totals, Cheat, inert controls

TEST_F(Display, CumulativeScoresShowsThePanelAboveTheLinesAndKeepsItShown) {
  // The middle of a side of the right diagram's white triangle, which the
  // panel covers.
  const plat::Segment side = triangleSide(Diagram::Right, 6, 1);
  const plat::Point middle{(side.from.x + side.to.x) / 2, (side.from.y + side.to.y) / 2};
  auto whiteNear = [&] {
    // Samples 25 points, at -30, -15, 0, 15 and 30 in each direction. The middle itself is among
    // them, so a slim line through it is not missed.
    for (int dy = -30; dy <= 30; dy += 15)
      for (int dx = -30; dx <= 30; dx += 15)
        if (w->point(middle.x + dx, middle.y + dy) == 0x00FFFFFFu) return true;
    return false;
  };
  // Without white here beforehand, finding none after the panel opens would prove nothing.
  EXPECT_TRUE(whiteNear());
  choose("cuscore");
  EXPECT_TRUE(w->control("Picture1").visible());
  EXPECT_FALSE(item("cuscore").checked());
  EXPECT_FALSE(whiteNear());
  // The item does not toggle: it stays unchecked, and choosing it a second time leaves the panel
  // open.
  choose("cuscore");
  EXPECT_TRUE(w->control("Picture1").visible());
}

TEST_F(Display, TheRunningTotalsPanelCoversBothMysteriousFigures) {
  // How many points along a line show its colour on the window.
  auto shown = [&](const plat::Line& l) {
    int n = 0;
    // Takes 21 points, both ends included. On a line from x 100 to x 200, i = 5 gives t = 0.25 and
    // x = 125. More than ten hits count as shown, which leaves room for points lost to rounding.
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      const int x = static_cast<int>(l.x1() + t * (l.x2() - l.x1())), y = static_cast<int>(l.y1() + t * (l.y2() - l.y1()));
      n += w->point(x, y) == l.borderColor();
    }
    return n;
  };
  h.click(box("Check1", 9));
  h.click(box("Check1", 10));
  for (const char* figure : {"Line1", "Line2"})
    for (int i = 1; i <= 4; ++i) EXPECT_GT(shown(line(figure, i)), 10) << figure << "(" << i << ")";
  choose("cuscore");
  const plat::Rect panel = w->control("Picture1").rect();
  for (const char* figure : {"Line1", "Line2"})
    for (int i = 1; i <= 4; ++i) {
      const plat::Line& l = line(figure, i);
      // The line still reports itself visible although none of its points show, so the panel
      // covers the figures and does not switch them off.
      EXPECT_TRUE(l.visible());
      EXPECT_EQ(shown(l), 0) << figure << "(" << i << ")";
      // A rectangle that holds both ends of a straight line holds all of it, so the two ends are
      // enough.
      EXPECT_TRUE(panel.contains(l.x1(), l.y1()) && panel.contains(l.x2(), l.y2())) << figure << "(" << i << ")";
    }
}

TEST_F(Display, CheatDotsTheHintLinesAndQuecheatAlwaysThinsThem) {
  h.run([&] {
    w->hintLine(12).setBorderWidth(2);
    w->hintLine(15).setBorderWidth(2);
  });
  choose("cht");
  EXPECT_TRUE(item("cht").checked());
  for (plat::Line* l : hintLines()) {
    EXPECT_EQ(l->borderWidth(), 1);
    EXPECT_EQ(l->borderStyle(), plat::LineStyle::Dot);
  }
  for (plat::Line* l : rightDiagram()) EXPECT_EQ(l->borderStyle(), plat::LineStyle::Solid);
  // Thickened while Cheat is checked, so that unchecking has a line to thin as well as dots to
  // remove.
  h.run([&] { w->hintLine(20).setBorderWidth(2); });
  choose("cht");
  for (plat::Line* l : hintLines()) {
    EXPECT_EQ(l->borderWidth(), 1);
    EXPECT_EQ(l->borderStyle(), plat::LineStyle::Solid);
  }
}

TEST_F(Display, ShowDotsDoesNothing) {
  h.run([&] {
    box("Check2").setVisible(true);
    box("Check2").setValue(plat::CheckBox::Checked);
  });
  for (plat::Line* l : cubeLines()) EXPECT_TRUE(l->visible() && l->borderStyle() == plat::LineStyle::Solid);
  EXPECT_TRUE(h.boxes().empty());
}

// ---------------------------------------------------------------- gridbang

TEST_F(Display, GridbangMarksTheThreeFaceAndThreeCubeSlotsOfAnEdge) {
  const rules::BoardProfile& p = fourdProfile();
  for (int e = 1; e <= kEdges; ++e) {
    SCOPED_TRACE(e);
    h.run([&] {
      // A new state for each edge keeps the marks of earlier edges out of the counts. The mover is
      // set after it, since the assignment replaces the whole state.
      w->game() = rules::GameState(p);
      w->game().mover = rules::kBlueOwner;
      w->gridbang(e);
    });
    const rules::GameState& g = w->game();
    int faces = 0, cubes = 0;
    for (int f = 1; f <= kFaces; ++f)
      for (int s = 1; s <= 4; ++s) {
        // The table counts from zero as [face][slot], the grid from one as (slot, face). Edge 29
        // in slot 2 of face 6 is faceedges[5][1] and facegrid(2, 6).
        const bool holds = faceedges[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(s - 1)] == e;
        EXPECT_EQ(g.facegrid(s, f), holds ? rules::kBlueOwner : rules::kFree);
        faces += holds;
      }
    for (int c = 1; c <= kCubes; ++c)
      for (int s = 1; s <= 12; ++s) {
        const bool holds = cubeedges[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(s - 1)] == e;
        EXPECT_EQ(g.cubegrid(s, c), holds ? rules::kBlueOwner : rules::kFree);
        cubes += holds;
      }
    // Each edge of a tesseract borders three faces and three cubes: 24 faces of 4 edges and 8
    // cubes of 12 both make 96 slots, or 32 times 3.
    EXPECT_EQ(faces, 3);
    EXPECT_EQ(cubes, 3);
    EXPECT_EQ(g.lineowner[static_cast<std::size_t>(e)], rules::kFree);  // the claim sets it afterwards
  }
}

TEST_F(Display, GridbangOfEdgeTwentyNineForRedAndAgainForBlue) {
  h.run([&] {
    w->game().mover = rules::kRedOwner;
    w->gridbang(29);
  });
  // A reference to the window's own state, so the checks after the second run read the new marks
  // through it.
  const rules::GameState& g = w->game();
  for (auto [s, f] : {std::pair{3, 1}, {2, 6}, {4, 20}}) EXPECT_EQ(g.facegrid(s, f), rules::kRedOwner);
  for (auto [s, c] : {std::pair{11, 1}, {4, 3}, {11, 8}}) EXPECT_EQ(g.cubegrid(s, c), rules::kRedOwner);
  // Blue overwrites red in the same slots, as gridbang does not ask whether a slot is free. Edges
  // run from 1 to 32, and 0, 33 and -1 must leave the grids untouched, which the count of three
  // marked slots confirms.
  h.run([&] {
    w->game().mover = rules::kBlueOwner;
    w->gridbang(29);
    w->gridbang(0);
    w->gridbang(33);
    w->gridbang(-1);
  });
  for (auto [s, f] : {std::pair{3, 1}, {2, 6}, {4, 20}}) EXPECT_EQ(g.facegrid(s, f), rules::kBlueOwner);
  for (auto [s, c] : {std::pair{11, 1}, {4, 3}, {11, 8}}) EXPECT_EQ(g.cubegrid(s, c), rules::kBlueOwner);
  int marked = 0;
  for (int f = 1; f <= kFaces; ++f)
    for (int s = 1; s <= 4; ++s) marked += g.facegrid(s, f) != 0;
  EXPECT_EQ(marked, 3);
}

TEST_F(Display, GridbangThinsTheLinesFirstWhileThinLinesIsChecked) {
  choose("gdr");
  // drawClaimed sets width 4 directly, past the menu option, so there are thick lines for gridbang
  // to thin.
  drawClaimed(1);
  h.run([&] {
    w->game().mover = rules::kBlueOwner;
    w->gridbang(1);
  });
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderWidth(), 1);
}

}  // namespace
