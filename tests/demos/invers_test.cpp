// The inversion demo: lines that follow the pointer on the window, in the
// middle picture and in the square view, each in its own twips; the band
// that swaps the colours with its latch; and the two stages.
#include <algorithm>

#include "demos/invers.h"
#include "demos_fixture.h"

using namespace game::demos;
using game::testing::DemoTest;

namespace {

constexpr plat::Colour kBlue = 0x00FF0000, kRed = 0x000000FF, kYellow = 0x0000FFFF, kMagenta = 0x00FF00FF;

struct Inversion : DemoTest<invers> {
  void moveTo(plat::Twips x, plat::Twips y) { h.moveTo(*w, x, y); }
  plat::Line& upper() { return line("Line2"); }
  plat::Line& lower() { return line("Line3"); }
  plat::PictureBox& picture(const char* name) { return w->get<plat::PictureBox>(name); }
  static plat::Point startOf(const plat::Line& l) { return {l.x1(), l.y1()}; }
  static plat::Point endOf(const plat::Line& l) { return {l.x2(), l.y2()}; }
  // The square view's top left in the window.
  plat::Point squareOrigin() { return plat::formPointOf(static_cast<const plat::Control&>(picture("Picture2"))); }
  void secondStage() { press("Command1", 0); }
  // Whether the window shows the colour at a pixel on or beside the line,
  // a fraction t of the way from its start to its end.
  bool showsNear(const plat::Line& l, double t, plat::Colour c) {
    const int x = static_cast<int>(l.x1() + (l.x2() - l.x1()) * t), y = static_cast<int>(l.y1() + (l.y2() - l.y1()) * t);
    for (int dy = -15; dy <= 15; dy += 15)
      for (int dx = -15; dx <= 15; dx += 15)
        if (w->point(x + dx, y + dy) == c) return true;
    return false;
  }
};

TEST_F(Inversion, LoadsInStageOneWithTheMiddlePictureMovedDownAndHidden) {
  EXPECT_EQ(w->caption(), "");
  EXPECT_EQ(w->clientSize(), (plat::Size{13665, 11190}));
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  EXPECT_EQ(picture("Picture1").rect(), (plat::Rect{3000, 2160, 7575, 6855}));
  EXPECT_FALSE(picture("Picture1").visible());
  EXPECT_TRUE(button("Command1", 0).visible());
  EXPECT_FALSE(button("Command1", 1).visible());
  EXPECT_EQ(upper().borderColor(), kBlue);
  EXPECT_EQ(lower().borderColor(), kRed);
  EXPECT_EQ(startOf(upper()), (plat::Point{3360, 4800}));
  EXPECT_EQ(endOf(lower()), (plat::Point{6720, 8280}));
  // The vertical line and the frame in the system's window-text colour.
  EXPECT_EQ(line("Line1").borderColor(), plat::kSysWindowText);
  EXPECT_EQ(line("Line24", 3).borderWidth(), 2);
  EXPECT_EQ(w->crossed(), 0);
}

TEST_F(Inversion, TheRightHandRaysLieOutsideTheWindowUntilTheSecondStageAimsThem) {
  // What the player sees at the opening, pixel by pixel: no magenta at all,
  // and right of the frame only the window's grey (no stub of either ray at
  // the window's right edge).
  const plat::Size client = w->clientSize();
  constexpr plat::Twips kFrameRight = 13320 + 2 * 15;  // the frame's right line, 2 pixels wide
  int magenta = 0, strayRight = 0;
  for (plat::Twips y = 0; y < client.height; y += 15)
    for (plat::Twips x = 0; x < client.width; x += 15) {
      const plat::Colour c = w->point(x, y);
      if (c == kMagenta) ++magenta;
      if (x >= kFrameRight && c != 0x00808080u) ++strayRight;
    }
  EXPECT_EQ(magenta, 0);
  EXPECT_EQ(strayRight, 0);
  // Both lie wholly beyond the client area's right edge.
  for (const char* ray : {"Line25", "Line26"}) {
    EXPECT_GT(std::min(line(ray).x1(), line(ray).x2()), client.width) << ray;
  }

  // Aimed by "2D single >" and started from the pointer, both show.
  secondStage();
  moveTo(1500, 1500);
  // A tenth of the way along, left of the middle picture.
  EXPECT_TRUE(showsNear(line("Line25"), 0.1, kMagenta));
  EXPECT_TRUE(showsNear(line("Line26"), 0.1, kRed));
}

TEST_F(Inversion, TheTwoLinesFollowThePointerToTheEndsOfTheVerticalLine) {
  for (plat::Point p : {plat::Point{500, 600}, plat::Point{12000, 9000}, plat::Point{6000, 5000}}) {
    moveTo(p.x, p.y);
    EXPECT_EQ(startOf(upper()), p);
    EXPECT_EQ(startOf(lower()), p);
    EXPECT_EQ(endOf(upper()), (plat::Point{6720, 2520}));
    EXPECT_EQ(endOf(lower()), (plat::Point{6720, 8280}));
  }
}

TEST_F(Inversion, CrossingTheBandSwapsTheColoursOnceUntilThePointerLeavesIt) {
  struct Step {
    plat::Twips x, y;
    plat::Colour upper;
    int crossed;
  };
  const Step steps[] = {
      {6900, 5000, kBlue, 0},
      {7050, 5000, kRed, 1},   // in: swapped
      {7060, 5200, kRed, 1},   // still in: latched
      {7200, 5000, kRed, 0},   // out, to the right
      {7099, 5000, kBlue, 1},  // back in: swapped back
      {7100, 5000, kBlue, 0},  // the band's edges count as outside
      {7001, 7679, kRed, 1},
      {7000, 5000, kRed, 0},
      {6500, 5000, kRed, 0},
      {7500, 5000, kRed, 0},   // a jump over the band swaps nothing
      {7050, 1900, kRed, 0},   // in the band above its top: nothing
      {7050, 1920, kRed, 0},
      {7050, 1930, kBlue, 1},  // down inside it: the first event below the top swaps
      {7050, 7700, kBlue, 1},
      {7300, 7700, kBlue, 0},
      {7050, 7680, kBlue, 0},  // the bottom edge counts as outside too
  };
  for (const Step& s : steps) {
    moveTo(s.x, s.y);
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    EXPECT_EQ(upper().borderColor(), s.upper);
    EXPECT_EQ(lower().borderColor(), s.upper == kBlue ? kRed : kBlue);
    EXPECT_EQ(w->crossed(), s.crossed);
  }
}

TEST_F(Inversion, TheSecondStageAimsTheWindowsRaysAtTheSquaresCorners) {
  moveTo(7050, 5000);  // swapped: blue and red change places
  moveTo(1500, 1500);
  secondStage();
  EXPECT_TRUE(picture("Picture1").visible());
  EXPECT_TRUE(button("Command1", 1).visible());
  EXPECT_EQ(upper().borderColor(), kRed);  // keeps the swapped colour
  EXPECT_EQ(lower().borderColor(), kYellow);
  EXPECT_EQ(squareOrigin(), (plat::Point{5280, 4200}));
  EXPECT_EQ(endOf(upper()), (plat::Point{5280, 4200}));
  EXPECT_EQ(endOf(lower()), (plat::Point{5280, 6855}));
  EXPECT_EQ(endOf(line("Line26")), (plat::Point{8055, 6855}));
  EXPECT_EQ(endOf(line("Line25")), (plat::Point{8055, 4200}));
  // The start points wait for the next move.
  EXPECT_EQ(startOf(line("Line25")), (plat::Point{invers::kHiddenRayStart, 3240}));
  EXPECT_EQ(startOf(upper()), (plat::Point{1500, 1500}));
  // The chained button now lies over the single one.
  EXPECT_EQ(plat::hitTest(*w, plat::Rect{120, 120, 1215, 375}.centre()).control, &button("Command1", 1));
}

TEST_F(Inversion, InTheSecondStageEachContainerTakesThePointerInItsOwnTwips) {
  secondStage();
  // Over the window: its rays, and the middle picture's rays from the pointer
  // in the middle picture's twips.
  moveTo(1500, 1500);
  for (const char* ray : {"Line2", "Line3", "Line25", "Line26"}) EXPECT_EQ(startOf(line(ray)), (plat::Point{1500, 1500})) << ray;
  for (const char* ray : {"Line8", "Line9", "Line10", "Line11"}) EXPECT_EQ(startOf(line(ray)), (plat::Point{-1500, -660})) << ray;
  // No more swaps: the band is tested only in stage one.
  moveTo(7050, 1500);
  moveTo(7050, 1940);
  EXPECT_EQ(upper().borderColor(), kBlue);

  // Over the middle picture outside the square.
  moveTo(3000 + 600, 2160 + 840);
  for (const char* ray : {"Line8", "Line9", "Line10", "Line11"}) {
    EXPECT_EQ(startOf(line(ray)), (plat::Point{600, 840})) << ray;
    EXPECT_TRUE(line(ray).visible());
  }
  for (const char* ray : {"Line12", "Line13", "Line14", "Line15"}) EXPECT_FALSE(line(ray).visible()) << ray;
  EXPECT_EQ(startOf(upper()), (plat::Point{7050, 1940}));

  // Over the square view, also where a ray crosses it: lines take no pointer.
  const plat::Point o = squareOrigin();
  for (plat::Point local : {plat::Point{500, 400}, plat::Point{420, 420}}) {
    moveTo(o.x + local.x, o.y + local.y);
    for (const char* ray : {"Line12", "Line13", "Line14", "Line15"}) {
      EXPECT_EQ(startOf(line(ray)), local) << ray;
      EXPECT_TRUE(line(ray).visible());
    }
    for (const char* ray : {"Line8", "Line9", "Line10", "Line11"}) EXPECT_FALSE(line(ray).visible()) << ray;
  }
  // Each corner is reached from inside in the colour of the opposite corner's ray outside.
  EXPECT_EQ(line("Line12").borderColor(), line("Line10").borderColor());  // top-left: red
  EXPECT_EQ(line("Line13").borderColor(), line("Line11").borderColor());  // top-right: yellow
  EXPECT_EQ(line("Line14").borderColor(), line("Line8").borderColor());   // bottom-right: blue
  EXPECT_EQ(line("Line15").borderColor(), line("Line9").borderColor());   // bottom-left: magenta
  EXPECT_EQ(line("Line15").borderColor(), kMagenta);
  EXPECT_EQ(startOf(upper()), (plat::Point{7050, 1940}));
}

TEST_F(Inversion, ARayShowsAsOneLineAcrossTheMiddlePicturesEdge) {
  secondStage();
  moveTo(1500, 1500);
  // Line2 on the window runs from the pointer to the square's top-left
  // corner; inside the middle picture the window's line is covered and the
  // picture's own blue ray continues it.
  for (double t : {0.2, 0.4, 0.7, 0.9}) EXPECT_TRUE(showsNear(upper(), t, kBlue)) << t;
  // Elsewhere inside the middle picture, off the ray, the picture's grey.
  EXPECT_EQ(w->point(3000 + 6000, 2160 + 600), 0x00808080u);
}

TEST_F(Inversion, TheChainedStageSaysItIsUnfinishedThenAddsAFrameAndAnInnerSquare) {
  secondStage();
  h.expectBox(invers::kUnfinished);
  press("Command1", 1);
  const auto& shown = h.boxes().back().request;
  EXPECT_EQ(shown.title, plat::kAppTitle);
  EXPECT_EQ(shown.buttons, plat::Buttons::Ok);
  EXPECT_EQ(shown.icon, plat::Icon::None);
  for (const char* l : {"Line16", "Line17", "Line18", "Line19"}) EXPECT_TRUE(line(l).visible()) << l;
  EXPECT_TRUE(picture("Picture3").visible());
  EXPECT_EQ(endOf(line("Line10")), (plat::Point{0, 0}));
  EXPECT_EQ(endOf(upper()), (plat::Point{3000, 2160}));
  // Again: the same box, the same settings.
  h.expectBox(invers::kUnfinished);
  press("Command1", 1);
  EXPECT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(endOf(upper()), (plat::Point{3000, 2160}));
}

TEST_F(Inversion, AWindowOpenedAgainStartsInStageOneWithItsLatchOpen) {
  moveTo(7050, 5000);
  EXPECT_EQ(w->crossed(), 1);
  secondStage();
  reopen();
  EXPECT_EQ(w->crossed(), 0);
  EXPECT_FALSE(picture("Picture1").visible());
  EXPECT_EQ(upper().borderColor(), kBlue);
  EXPECT_EQ(lower().borderColor(), kRed);
  // The band works at once, without the pointer first leaving it.
  moveTo(7050, 5000);
  EXPECT_EQ(upper().borderColor(), kRed);
}

}  // namespace
