// The inverse and reverse views, `anpaint`, the diagram window, and the
// Display panels with the window sizes they ask for.
#include <cmath>

#include "boards/squared/Form3.h"
#include "boards/squared/fixture.h"
#include "boards/squared/views_layout.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

// Checks that the extra views follow the game and that the window's size follows whatever is
// switched on. The tests click check boxes and lines or choose menu items, then read colours,
// visibility and bounds. Set-up chooses two players, so no computer reply mixes with the claims
// and clicks alternate between Blue and Red until a box is completed. Expected positions are
// worked out from the screen size, with two shared checks for the normal and the full-screen
// window. Completion, panels and the diagram window are tested for what they leave alone as well
// as for what they change.
struct Views : SquaredTest {
  void SetUp() override {
    SquaredTest::SetUp();
    twoPlayers();
  }
  void box(const char* name) { h.click(w->get<plat::CheckBox>(name)); }
  void expectNormalSize() {
    EXPECT_EQ(w->width(), 8595);
    EXPECT_EQ(w->height(), 7485);
    EXPECT_EQ(w->left(), (h.screen.width - 8595) / 2);
    EXPECT_EQ(w->top(), (h.screen.height - 7485) / 2);
  }
  void expectFullScreen() {
    EXPECT_EQ(w->left(), 0);
    EXPECT_EQ(w->top(), 0);
    EXPECT_EQ(w->width(), h.screen.width);
    EXPECT_EQ(w->height(), h.screen.height);
  }
};

TEST_F(Views, AClaimMarksTheInverseViewThroughTheMapInTheClaimersColour) {
  clickLine(15);  // Blue: a central line spreads onto four lines
  for (int m : {29, 25, 15, 17}) {
    EXPECT_EQ(an(m).borderColor(), rules::kBlueLine) << m;
    EXPECT_EQ(an(m).borderWidth(), 5) << m;
  }
  clickLine(5);  // Red: a corner line, onto line 1
  EXPECT_EQ(an(1).borderColor(), rules::kRedLine);
  clickLine(25);  // Blue: the same inverse-view line takes the latest colour
  EXPECT_EQ(an(1).borderColor(), rules::kBlueLine);
  EXPECT_EQ(an(2).borderWidth(), 1);
}

TEST_F(Views, RedOpeningMarksTheInverseViewInRed) {
  ASSERT_TRUE(choose("new"));  // Red opens
  clickLine(1);
  EXPECT_EQ(an(1).borderColor(), rules::kRedLine);
  EXPECT_EQ(ln(1).borderColor(), rules::kRedLine);
}

TEST_F(Views, TheViewsKeepTheirColoursAtLoadUntilTheFirstNew) {
  EXPECT_EQ(bn(4).borderColor(), 0x00FFFF00u);  // one of the twenty of its own
  EXPECT_EQ(bn(1).borderColor(), linedots[1].free);
  // At load each inverse-view line has a colour from its own table. New replaces it with the free
  // colour of the board line of the same number, not of the line it stands for in the map.
  for (int m = 1; m <= kLines; ++m) EXPECT_EQ(an(m).borderColor(), inverseLines[static_cast<std::size_t>(m)].atLoad) << m;
  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(bn(4).borderColor(), linedots[4].free);
  for (int m = 1; m <= kLines; ++m) EXPECT_EQ(an(m).borderColor(), linedots[static_cast<std::size_t>(m)].free) << m;
}

TEST_F(Views, BothViewsFillTheScreenUntilTheLastGoes) {
  box("Check1");
  expectFullScreen();
  EXPECT_TRUE(an(1).visible());
  // Index 90 is the last second stroke: 54 lines and 36 strokes fill 1-90, and the strokes have to
  // appear with the lines.
  EXPECT_TRUE(an(90).visible());
  EXPECT_TRUE(w->control("Command3").visible());
  box("Check2");
  EXPECT_TRUE(bn(90).visible());
  box("Check1");
  // The other view is still on, so the screen stays filled although the inverse view and its
  // button have gone.
  expectFullScreen();
  EXPECT_FALSE(an(1).visible());
  EXPECT_FALSE(w->control("Command3").visible());
  ASSERT_TRUE(choose("mvs"));  // a panel changes nothing on a screen this wide
  expectFullScreen();
  box("Check2");
  expectNormalSize();  // even with a panel open
  EXPECT_FALSE(bn(1).visible());
}

TEST_F(Views, ViewsKeepTheirMarksWhileHidden) {
  clickLine(7);
  // The claim was made while the view was hidden, so showing it must reveal a mark that is already
  // there.
  box("Check2");
  EXPECT_EQ(bn(7).borderColor(), rules::kBlueLine);
  EXPECT_EQ(bn(7).borderWidth(), 5);
}

TEST_F(Views, TheDiagramButtonOpensOneDiagramWindowThatOutlivesTheView) {
  box("Check1");
  h.click(w->get<plat::CommandButton>("Command3"));
  plat::Form& diagram = h.rt().form("Form3");
  ASSERT_TRUE(diagram.visible());
  EXPECT_EQ(diagram.caption(), "");
  EXPECT_EQ(diagram.clientSize(), (plat::Size{6750, 5610}));
  EXPECT_EQ(diagram.left(), (h.screen.width - diagram.width()) / 2);
  EXPECT_EQ(diagram.array<plat::Line>("Line1").count(), 24);
  h.click(w->get<plat::CommandButton>("Command3"));  // only brought forward
  // The main window and one diagram; a second diagram would make three.
  EXPECT_EQ(h.rt().loadedForms().size(), 2u);
  box("Check1");
  EXPECT_TRUE(diagram.visible());
}

// How far a stroke lies from its line, across it: the distance of each of
// its ends from the line drawn through the line's two ends.
std::pair<double, double> offsetsAcross(const plat::Line& line, const plat::Line& stroke) {
  // The cross product divided by the length gives the distance from the endless line, without its
  // side. With dx = 30, dy = 40 and a point 50 below the start, |0 * 40 - 50 * 30| / 50 = 30. The
  // line must have some length, or the division is by zero.
  const double dx = line.x2() - line.x1(), dy = line.y2() - line.y1();
  const double length = std::hypot(dx, dy);
  auto across = [&](double x, double y) { return std::abs((x - line.x1()) * dy - (y - line.y1()) * dx) / length; };
  return {across(stroke.x1(), stroke.y1()), across(stroke.x2(), stroke.y2())};
}

// Both ends must lie within the limits, so a slanting stroke fails. The lower limit keeps a stroke
// from covering its line, the upper one from drifting away.
void expectBeside(const plat::Line& line, const plat::Line& stroke, double nearest, double farthest, const std::string& what) {
  const auto [a, b] = offsetsAcross(line, stroke);
  EXPECT_TRUE(a >= nearest && a <= farthest && b >= nearest && b <= farthest) << what << ": " << a << ", " << b << " twips off";
}

TEST_F(Views, EverySecondStrokeLiesBesideItsLineInEveryView) {
  for (const SecondStroke& s : mainViewStrokes)
    expectBeside(ln(s.line), ln(s.control), 20, 35, "main view, line " + std::to_string(s.line));
  // Strokes take the numbers after the lines, from 55 on, in table order. The index runs on across
  // entries, so changing the order of entries or colours moves each later stroke to another
  // control.
  int index = kLines + 1;
  for (const StrokesOf& s : reverseViewStrokes)
    for (std::size_t i = 0; i < s.colours.size(); ++i)
      expectBeside(bn(s.line), bn(index++), 15, 45, "reverse view, line " + std::to_string(s.line));
  index = kLines + 1;
  for (const StrokesOf& s : inverseViewStrokes) {
    // The stroke table names places, but controls go by line number, so the line drawn at that
    // place is looked up first. The search relies on the place being in the table.
    int m = 1;
    while (inverseLines[static_cast<std::size_t>(m)].place != s.line) ++m;
    for (std::size_t i = 0; i < s.colours.size(); ++i)
      expectBeside(an(m), an(index++), 15, 45, "inverse view, place " + std::to_string(s.line));
  }
  box("Check1");
  // The diagram's lines can be reached only once its form is open, and its button shows only with
  // the inverse view.
  h.click(w->get<plat::CommandButton>("Command3"));
  plat::Form& diagram = h.rt().form("Form3");
  for (int n = 1; n <= 24; ++n)
    expectBeside(diagram.get<plat::Line>("Line1", n), diagram.get<plat::Line>("Line2", n), 15, 30, "diagram, " + std::to_string(n));
}

TEST_F(Views, TheCompletionFlashLeavesTheReverseViewAlone) {
  std::vector<plat::Colour> reverseDuringFlash;
  h.onEveryPause([&](int, bool) { reverseDuringFlash.push_back(bn(1).borderColor()); });
  clickLines({1, 11, 3, 12});
  EXPECT_EQ(reverseDuringFlash, std::vector<plat::Colour>{rules::kBlueLine});
}

// ---------------------------------------------------------------- panels

TEST_F(Views, MovesPanelWidensOnceAndKeepsTheWidth) {
  ASSERT_TRUE(choose("mvs"));
  EXPECT_TRUE(w->control("Picture3").visible());
  EXPECT_EQ(caption("Label37"), "Moves");
  EXPECT_EQ(w->width(), 14500);
  EXPECT_EQ(w->left(), (h.screen.width - 14500) / 2);
  ASSERT_TRUE(choose("mvs"));
  EXPECT_FALSE(w->control("Picture3").visible());
  EXPECT_FALSE(item("mvs").checked());
  // Closing the moves panel does not bring back the width of 8595; the next test shows that
  // closing the cumulative scores does.
  EXPECT_EQ(w->width(), 14500);
}

TEST_F(Views, CumulativeScoresTakeOverFromTheMovesPanelAndGiveTheSizeBack) {
  ASSERT_TRUE(choose("mvs"));
  ASSERT_TRUE(choose("cuscore"));
  EXPECT_FALSE(w->control("Picture3").visible());
  EXPECT_FALSE(item("mvs").checked());
  EXPECT_TRUE(w->control("Picture1").visible());
  ASSERT_TRUE(choose("mvs"));  // the moves panel covers it, both checked
  EXPECT_TRUE(item("cuscore").checked());
  EXPECT_TRUE(item("mvs").checked());
  // The moves panel is closed first, so the next choice switches the scores off and not merely
  // back into view.
  ASSERT_TRUE(choose("mvs"));
  ASSERT_TRUE(choose("cuscore"));
  EXPECT_FALSE(w->control("Picture1").visible());
  expectNormalSize();
}

TEST_F(Views, CumulativeScoresOffWithAViewKeepTheFullScreen) {
  box("Check2");
  // Chosen twice, on and then off: the return to normal size must not happen while a view needs
  // the whole screen.
  ASSERT_TRUE(choose("cuscore"));
  ASSERT_TRUE(choose("cuscore"));
  EXPECT_FALSE(w->control("Picture1").visible());
  expectFullScreen();
}

TEST_F(Views, GridShowsAllNineLabelsAndPointersAtOnce) {
  ASSERT_TRUE(choose("grid"));
  for (int i = 11; i <= 19; ++i) EXPECT_TRUE(w->control("Label" + std::to_string(i)).visible()) << i;
  for (int i = 46; i <= 54; ++i) EXPECT_TRUE(w->control("Line" + std::to_string(i)).visible()) << i;
  EXPECT_EQ(caption("Label18"), "Center");
  ASSERT_TRUE(choose("grid"));
  for (int i = 11; i <= 19; ++i) EXPECT_FALSE(w->control("Label" + std::to_string(i)).visible()) << i;
  EXPECT_FALSE(item("grid").checked());
}

TEST_F(Views, ThePanelsLieAboveTheZones) {
  // Zone 72 lies outside the window at its normal width; a view fills the screen and brings it
  // within reach of a click.
  box("Check2");
  ASSERT_TRUE(choose("mvs"));
  // Zone 72, right of the board, lies under the moves panel: the panel takes
  // the click and stays open.
  const plat::Point centre = clickZones[72].rect.centre();
  EXPECT_NE(plat::hitTest(*w, centre).control, &w->control("Label22", 72));
  h.clickAt(*w, centre.x, centre.y);
  EXPECT_TRUE(w->control("Picture3").visible());
}

}  // namespace
