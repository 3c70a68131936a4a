// The 4D window as it loads: its size and place on the screen, the fresh
// game state at every opening, both views in their design colours, the
// labels, boxes, panels and menus, and the click zones with their stacking.
#include <algorithm>

#include "boards/fourd/fixture.h"
#include "boards/fourd/layout.h"
#include "boards/rules/sides.h"
#include "boards/window_parts/time_strip.h"
#include "platform/hittest.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kViews;

namespace {

// Opens the 4D window in a test harness and checks it from three sides: its geometry on several
// screen sizes, the state of its controls, and the way clicks are routed to them. The WindowPlace
// tests set up a GameHarness of their own because the screen size must be in place before the form
// loads. The FourDTest ones use the fixture's open window w and its helpers such as label, box and
// cube. Expected values are partly literals and partly layout tables such as zones, edgelines and
// homeColours, so window and tables are held to each other.
TEST(WindowPlace, FullScreenWidthAndFiveHundredShortOfItsHeightWithTheTopAboveTheScreen) {
  // Sizes are in twips, 15 to a pixel: these are screens of 1024 x 768, 1920 x 1080 and 800 x 600
  // pixels.
  const plat::Size screens[] = {{15360, 11520}, {28800, 16200}, {12000, 9000}};
  for (plat::Size screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    // A new harness for each size, as the form takes its place from the screen when it opens. The
    // first screen, for example, must give a height of 11520 - 500 = 11020.
    game::testing::GameHarness h;
    h.screen = screen;
    auto& w = h.open<Form2>(Form2::kName);
    EXPECT_EQ(w.width(), screen.width);
    EXPECT_EQ(w.height(), screen.height - 500);
    EXPECT_EQ(w.left(), 0);
    // -50 is no whole number of pixels, so the position must be kept in twips and not rounded to
    // the pixel grid.
    EXPECT_EQ(w.top(), -50);
    EXPECT_TRUE(w.visible());
  }
}

TEST(WindowPlace, OnANarrowScreenTheRightOfTheInverseViewAndOfTheDiagramsLiesBeyondTheEdge) {
  game::testing::GameHarness h;
  h.screen = {12000, 9000};
  auto& w = h.open<Form2>(Form2::kName);
  const plat::Twips right = w.clientSize().width;
  // States the premise: with a client area of 15060 or more, the checks below would no longer be
  // about a drawing that is cut off.
  EXPECT_LT(right, 15060);
  // The inverse view's outer right corners and the right diagram's far side
  // are drawn beyond the client area; a read there sees nothing of them.
  EXPECT_GT(w.L(1, 1).x2(), 0);  // the normal view is there
  // The ends of a line can come in either order, so the larger x decides whether it passes the
  // edge. One such line is enough; the rest of the view may still be inside.
  int beyond = 0;
  for (int k = 1; k <= kScreenCubes; ++k)
    for (int i = 1; i <= kCubeLines; ++i)
      if (std::max(w.m(k, i).x1(), w.m(k, i).x2()) > right) ++beyond;
  EXPECT_GT(beyond, 0);
  EXPECT_GT(triangleSide(Diagram::Right, 4, 1).from.x, right);
  // 15 twips put the point a whole pixel past the edge, so rounding cannot bring it back inside.
  EXPECT_EQ(w.point(right + 15, 1000), plat::kPointOutside);
}

TEST(WindowPlace, OnATallScreenTheOptionButtonBelowTheDesignsViewStaysOutOfSightAndOfTheMouse) {
  // 2400 pixels high: the window reaches well below the option button.
  game::testing::GameHarness h;
  h.screen = {28800, 36000};
  auto& w = h.open<Form2>(Form2::kName);
  auto& option = w.get<plat::OptionButton>("Option1", 0);
  // An ASSERT, because a button below the client area would be unseen and unclicked anyway, and
  // the checks that follow would prove nothing.
  ASSERT_LT(option.rect().bottom(), w.clientSize().height);
  // The colour to compare with is read four pixels left of the button and eight below its top,
  // where the bare window shows.
  const plat::Colour back = w.point(option.left() - 60, option.top() + 120);
  // Steps of 15 twips visit the button pixel by pixel, and the ASSERT stops at the first wrong
  // one, so a visible button gives one message and not thousands.
  for (plat::Twips y = option.top(); y < option.rect().bottom(); y += 15)
    for (plat::Twips x = option.left(); x < option.rect().right(); x += 15) ASSERT_EQ(w.point(x, y), back) << x << ", " << y;
  h.clickAt(w, option.left() + 120, option.top() + 120);
  EXPECT_FALSE(option.value());
}

// Reads the properties of the controls, not the painted pixels, so a line covered by another is
// checked as well. What is really painted is the subject of the next test.
TEST_F(FourDTest, OpensWithBothViewsInTheirDesignColoursAndNoClaimShown) {
  EXPECT_EQ(w->caption(), "Dovrel 2006 - 2D, 3D, 4D - 4D Dovrel Basic");
  EXPECT_EQ(w->backColor(), 0x00808080u);
  ASSERT_TRUE(w->picture());
  EXPECT_EQ(w->picture()->width(), 32);
  for (int k = 1; k <= kScreenCubes; ++k) {
    EXPECT_EQ(w->homecolors(k), homeColours[static_cast<std::size_t>(k)]) << k;
    for (int i = 1; i <= kCubeLines; ++i)
      for (View v : kViews) {
        const plat::Line& l = cube(v, {k, i});
        // In the normal view a whole cube shares one colour, while in the inverse view the design
        // colour depends on the line too, so the lookup takes both k and i.
        EXPECT_EQ(l.borderColor(), v == View::Normal ? homeColours[static_cast<std::size_t>(k)] : inverseDesignColour({k, i}));
        EXPECT_EQ(l.borderWidth(), 1);
        EXPECT_EQ(l.borderStyle(), plat::LineStyle::Solid);
        EXPECT_TRUE(l.visible());
        // The layout's segment must match the loaded control end for end, with x1, y1 as its first
        // point.
        EXPECT_EQ(cubeLineSegment(v, {k, i}), (plat::Segment{{l.x1(), l.y1()}, {l.x2(), l.y2()}}));
      }
  }
  // Compares the raw value, so a load that put a plain 0 in its place would fail here although it
  // paints the same black.
  EXPECT_EQ(w->L(8, 1).borderColor(), 0x80000008u);  // black stays the window-text colour
  // Each position has two claim lines, a dashed pow and a solid slam. Both are loaded but hidden
  // until a claim is drawn.
  for (int p = 1; p <= kPositions; ++p) {
    EXPECT_FALSE(pow(p).visible());
    EXPECT_FALSE(slam(p).visible());
    EXPECT_EQ(pow(p).borderColor(), 0x00C0C0C0u);
    EXPECT_EQ(pow(p).borderStyle(), plat::LineStyle::Dash);
    EXPECT_EQ(slam(p).borderStyle(), plat::LineStyle::Solid);
  }
  // The hint lines drawn solid and thin, the figures beside them hidden.
  for (plat::Line* l : hintLines()) {
    EXPECT_EQ(l->borderWidth(), 1);
    EXPECT_EQ(l->borderStyle(), plat::LineStyle::Solid);
  }
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(line("Line1", i).visible());
    EXPECT_FALSE(line("Line2", i).visible());
  }
  for (int k = 1; k <= kScreenCubes; ++k)
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(line("a" + std::to_string(k), i).visible());
      EXPECT_EQ(line("b" + std::to_string(k), i).borderColor(), triangleColour(k));
    }
  for (int i : skeletonIndexes) EXPECT_EQ(line("Line10", i).borderColor(), 0x00C0C0C0u);
}

// Looks for each line's colour in the composed picture, so a line that has the right properties
// but is painted over along its length fails here.
TEST_F(FourDTest, TheComposedWindowShowsEveryCubeLineAndClaimInItsColour) {
  // Somewhere along a line, within a pixel, as the pixels round the twips.
  auto seenAlong = [&](const plat::Line& l, plat::Colour c) {
    constexpr plat::Twips px = plat::kTwipsPerPixel;
    // The middle is tried first, then two other places, since a crossing line may cover the
    // middle. With nine offsets at each place, a line gets up to 27 reads before it counts as
    // unseen.
    for (double t : {0.5, 0.3, 0.7})
      for (plat::Twips dx : {0, -px, px})
        for (plat::Twips dy : {0, -px, px}) {
          // The cast drops the fraction: from x1 = 100 to x2 = 205 the middle is 152.5 and becomes
          // 152, and then the pixel offset is added.
          const auto x = static_cast<plat::Twips>(l.x1() + t * (l.x2() - l.x1())) + dx;
          const auto y = static_cast<plat::Twips>(l.y1() + t * (l.y2() - l.y1())) + dy;
          if (w->point(x, y) == c) return true;
        }
    return false;
  };
  for (View v : kViews)
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) {
        const plat::Line& l = cube(v, {k, i});
        // Black is the window-text colour, painted black.
        EXPECT_TRUE(seenAlong(l, plat::resolveColour(l.borderColor()))) << (v == View::Normal ? "L" : "m") << k << "(" << i << ")";
      }
  // A claimed position shows its owner's colour along the middle of its band.
  drawClaimed(21, 0x000000FF);
  EXPECT_TRUE(seenAlong(pow(21), 0x000000FFu));
  EXPECT_TRUE(seenAlong(slam(21), 0x000000FFu));
}

TEST_F(FourDTest, AtOpeningEachPositionShowsTheColoursOfItsOwnEdge) {
  for (int p = 1; p <= kPositions; ++p) {
    // Multisets, because the order of the colours along an edge does not matter but their number
    // does: two reds and a blue must not pass for a red and two blues.
    std::multiset<plat::Colour> shown, edge;
    // The shown colours come from the loaded lines that edgelines names for the position, the
    // expected ones from edgecolors, so the two tables are checked against each other through the
    // window.
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) shown.insert(w->L(l.cube, l.index).borderColor());
    for (plat::Colour c : edgecolors[static_cast<std::size_t>(p)]) edge.insert(c);
    EXPECT_EQ(shown, edge) << p;
  }
}

TEST_F(FourDTest, OpensWithTheLabelsBoxesAndPanelsOfTheDesign) {
  struct Caption {
    const char* name;
    // -1 marks a label that is not looked up by an array index.
    int index;
    const char* text;
    plat::Colour fore;
  };
  const Caption captions[] = {
      {"Label8", 0, "Normal view", 0x00000000},
      {"Label8", 1, "Inverse view", 0x00FFFFFF},
      {"Label33", -1, "Click a line to start playing", 0x00FF0000},
      {"Label333", -1, " Player 1:", 0x00FFFFFF},
      {"Label5", -1, "0", 0x00FF0000},
      {"Label4", -1, "Your turn", 0x00FF00FF},
      {"Label2", 41, " Player 2:", 0x00FFFFFF},
      {"Label6", -1, "0", 0x000000FF},
      {"Label3", -1, "Your turn", 0x00FF00FF},
      {"Label36", -1, "Game = Nurel", 0x00FF0000},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(label(c.name, c.index).caption(), c.text) << c.name;
    EXPECT_EQ(label(c.name, c.index).foreColor(), c.fore) << c.name;
  }
  // Both turn labels hold the same text, so only their visibility tells whose turn it is.
  EXPECT_TRUE(label("Label4").visible());
  EXPECT_FALSE(label("Label3").visible());
  EXPECT_EQ(label("Label5").font().size, 18);
  // The zones lie over the drawing, so an opaque one would hide the lines beneath it.
  for (int z = 0; z < kZones; ++z) {
    EXPECT_TRUE(label("Label2", z).transparent()) << z;  // the " Player 2:" caption too
    EXPECT_EQ(label("Label2", z).rect(), zones[static_cast<std::size_t>(z)].rect) << z;
  }
  // The comparison is itself the expected value: boxes 1 to 8 start ticked, 9 and 10 clear, and
  // all ten can be used.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(box("Check1", k).checked(), k <= 8) << k;
    EXPECT_TRUE(box("Check1", k).enabled()) << k;
  }
  EXPECT_EQ(box("Check1", 8).caption(), "Black");
  EXPECT_EQ(box("Check1", 10).caption(), "Mysterious 1");
  EXPECT_FALSE(box("Check3").checked());
  EXPECT_EQ(box("Check3").caption(), "Show as dashes");
  EXPECT_FALSE(box("Check2").checked());  // cleared by the load
  EXPECT_FALSE(box("Check2").visible());
  EXPECT_FALSE(w->control("Frame2").visible());
  EXPECT_EQ(box("Check4", 0).caption(), "Yellow / Red");
  EXPECT_EQ(box("Check4", 20).caption(), "L. Blue / White");
  // A window on a 16200-twip screen ends at 15700, well above this. That is why the tall-screen
  // test needs 36000 twips to bring the button inside the client area.
  EXPECT_EQ(w->control("Option1", 0).top(), 19360);
  EXPECT_FALSE(w->control("Picture1").visible());
  // The fresh list holds one empty item, which is not the same as holding none.
  EXPECT_EQ(w->get<plat::ListBox>("List4").items(), std::vector<std::string>{""});
  EXPECT_EQ(label("Label7", 5).caption(), "0");
  EXPECT_EQ(label("Label7", 6).caption(), "0");
  {
    // The time strip: the spectrum from red to violet.
    const plat::Picture shown = w->get<plat::PictureBox>("Picture5").picture();
    const plat::Picture expected = window_parts::spectrumStripPicture();
    const plat::PixelImage& strip = *shown;
    const plat::PixelImage& spectrum = *expected;
    ASSERT_EQ(strip.width(), spectrum.width());
    EXPECT_TRUE(std::equal(strip.data(), strip.data() + strip.width() * strip.height(), spectrum.data()));
  }
  EXPECT_EQ(w->control("Picture6").left(), 34800);
  EXPECT_FALSE(w->get<plat::Timer>("Timer1").running());
  EXPECT_EQ(w->get<plat::Frame>("Frame1", 0).caption(), "External");
  EXPECT_EQ(w->get<plat::Frame>("Frame1", 1).caption(), "Internal");
  EXPECT_EQ(w->get<plat::CommandButton>("Command1", 3).caption(), "\\/");
  EXPECT_EQ(w->get<plat::CommandButton>("Command2", 5).caption(), "-/");
  // The two buttons of the "In 4D" column lie beyond their frame's edge.
  EXPECT_GE(w->control("Command1", 6).left(), w->control("Frame1", 0).width() - 15);
  EXPECT_EQ(label("Label1").caption(), "Within a 3D plane     In 4D");
}

TEST_F(FourDTest, OpensWithAFreshGameAtEveryOpening) {
  // Leave everything changed: claims, turn, opener, counters, rounds, options.
  h.run([&] {
    // The values set here differ from those of a fresh game, so a field that the load forgot to
    // reset shows up in the checks after the reopening.
    rules::GameState& g = w->game();
    g.lineowner[3] = rules::kBlueOwner;
    g.facegrid(1, 5) = rules::kBlueOwner;
    g.cubegrid(3, 2) = rules::kRedOwner;
    g.boxdone[5] = 1;
    g.tomove = 1;
    g.mover = rules::kRedOwner;
    // Set to 0 because a fresh game has 1 here.
    w->game().whostarts = 0;
    w->board().exturn[2] = 3;
    w->board().posonly = 1;
    w->get<plat::ListBox>("List4").addItem("Round 1 -Blue");
    label("Label5").setCaption("7");
  });
  choose("cht");
  choose("gdr");
  // Box 3 opens ticked, so this click clears it. The last two checks want it ticked again and a
  // line of cube 3 visible.
  h.click(box("Check1", 3));
  choose("opme", 5);  // the board's own item: closed and opened afresh
  ASSERT_TRUE(w->loaded());
  const rules::GameState& g = w->game();
  EXPECT_TRUE(std::all_of(g.lineowner.begin(), g.lineowner.end(), [](int o) { return o == 0; }));
  EXPECT_EQ(g.facegrid(1, 5), 0);
  EXPECT_EQ(g.cubegrid(3, 2), 0);
  EXPECT_EQ(g.boxdone[5], 0);
  EXPECT_EQ(g.tomove, 0);
  EXPECT_EQ(g.mover, 0);
  // Both grids hold 96 entries in different groupings: 24 faces of 4 and 8 cubes of 12.
  EXPECT_EQ(g.facegrid.boxsize(), 4);
  EXPECT_EQ(g.facegrid.boxes(), 24);
  EXPECT_EQ(g.cubegrid.boxsize(), 12);
  EXPECT_EQ(g.cubegrid.boxes(), 8);
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->board().exturn[2], 0);
  EXPECT_EQ(w->board().posonly, 0);
  EXPECT_EQ(w->get<plat::ListBox>("List4").items(), std::vector<std::string>{""});
  EXPECT_EQ(label("Label5").caption(), "0");
  EXPECT_FALSE(item("cht").checked());
  EXPECT_FALSE(item("gdr").checked());
  EXPECT_TRUE(box("Check1", 3).checked());
  EXPECT_TRUE(w->L(3, 1).visible());
}

// ---------------------------------------------------------------- click zones

// The zone that the runtime's hit test finds at a point, or -1.
int zoneAt(plat::Form& w, plat::Point p) {
  plat::Control* c = plat::hitTest(w, p).control;
  // The bare window gives a null control and other controls have other names; both count as no
  // zone.
  return c && c->name() == "Label2" ? c->index() : -1;
}

TEST_F(FourDTest, WhereZonesOverlapTheUpperOneTakesTheClick) {
  // A lower rank is nearer the top. A zone absent from zoneStacking would get the end position and
  // so rank below the listed ones.
  auto rank = [](int z) { return std::find(zoneStacking.begin(), zoneStacking.end(), z) - zoneStacking.begin(); };
  const plat::Rect title = label("Label8", 0).rect();
  int checked = 0;
  // A step of two pixels keeps the number of hit tests bearable, at most 334 rows of 467 points.
  for (plat::Twips y = 0; y < 10000; y += 30)
    for (plat::Twips x = 0; x < 14000; x += 30) {
      int top = -1;
      for (int z = 0; z < kZones; ++z)
        if (zones[static_cast<std::size_t>(z)].rect.contains(x, y) && (top < 0 || rank(z) < rank(top))) top = z;
      // Left out are points in no zone and points under the title, which takes the click itself;
      // zoneAt gives -1 for both.
      if (top < 0 || title.contains(x, y)) continue;
      ASSERT_EQ(zoneAt(*w, {x, y}), top) << x << "," << y;
      ++checked;
    }
  // Guards against a pass in which nearly every point was skipped.
  EXPECT_GT(checked, 1000);
  // One of the places the order decides: zone 5 lies over zone 44.
  EXPECT_EQ(zoneAt(*w, {7250, 2400}), 5);
}

TEST_F(FourDTest, TheNormalViewTitleLiesOverZoneTwoAndThePlayerTwoCaptionIsZoneFortyOne) {
  const plat::Point onBoth{700, 400};
  // Without both conditions, a hit on the title would say nothing about which of the two lies on
  // top.
  ASSERT_TRUE(label("Label8", 0).rect().contains(onBoth));
  ASSERT_TRUE(zones[2].rect.contains(onBoth));
  EXPECT_EQ(plat::hitTest(*w, onBoth).control, &label("Label8", 0));
  EXPECT_EQ(zoneAt(*w, {1400, 800}), 2);  // beside the title
  EXPECT_EQ(zoneAt(*w, label("Label2", 41).rect().centre()), kPlayerTwoZone);
  // The lines never take a click: between the zones the window gets it.
  EXPECT_EQ(plat::hitTest(*w, {2000, 4000}).control, nullptr);
}

}  // namespace
