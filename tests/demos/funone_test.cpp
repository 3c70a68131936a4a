// The cube-net demo as it loads, and its controls other than the turns:
// the colour boxes, the edge zones, "Double it", "Show dashes", Reset, the
// overlapping view and "Command5".
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demos/funone.h"
#include "demos/funone_drawings.h"
#include "demos_fixture.h"

using namespace game::demos;
using namespace game::demos::cube_net;
using game::testing::DemoTest;

namespace {

// Colours keep blue in the high byte and red in the low one, so 0x00800000 is a dark blue and
// 0x000000FF would be red.
constexpr plat::Colour kNavy = 0x00800000;
constexpr plat::Colour kWhiteColour = 0x00FFFFFF;

// The helpers turn faces, edges and items into the form's control arrays, so the tests can speak
// in the terms of the tables. They look the control up at each call and keep no state of their
// own.
struct CubeNet : DemoTest<funone> {
  plat::Line& face(Rendering r, int f, int index) { return w->faceLine(r, f, index); }
  plat::Line& large(int f, int index) { return face(Rendering::Large, f, index); }
  // Inside the fixture this name hides the table function of the same name, so the tests write
  // cube_net::guide when they want the design entry instead of the live line.
  plat::Line& guide(int item) { return line("Line1", item); }
  plat::Line& doubled(int item) { return line("f", item); }
  // The copies live in the same arrays as the outlines, at item 0 or beyond kOutlineLines, so one
  // lookup serves both.
  plat::Line& copy(const EdgeCopy& c) { return face(c.rendering, c.face, c.index); }
  plat::PictureBox& view() { return w->get<plat::PictureBox>("picture2"); }
  void clickEdgeZone(int edge) { press("Label3", edge); }
  // Here the number is the zone's, not the edge's as in clickEdgeZone. Several zones can share an
  // edge: 3 and 12 both thicken edge 0.
  void clickTriangleZone(int zone) { press("Label2", zone); }

  // The widths of every outline line and every copy of a light-blue edge.
  std::map<std::string, int> widths() {
    // The keys have the form array(index), so a failed comparison shows which line is off.
    // expectedWidths must build its keys in the same form.
    std::map<std::string, int> out;
    for (Rendering r : kRenderings)
      for (int f = 1; f <= kFaces; ++f)
        for (int l = 1; l <= kOutlineLines; ++l) out[arrayName(r, f) + "(" + std::to_string(l) + ")"] = face(r, f, l).borderWidth();
    for (const LightBlueEdge& e : lightBlueEdges())
      for (const EdgeCopy& c : e.copies) out[arrayName(c.rendering, c.face) + "(" + std::to_string(c.index) + ")"] = copy(c).borderWidth();
    return out;
  }
  // The widths the design gives (or Reset leaves), with the lines of some
  // edges thickened.
  std::map<std::string, int> expectedWidths(bool afterReset, std::vector<int> thickEdges = {}) {
    // The plain widths go in first and the thick edges overwrite them. As thickening sets a width
    // and never adds to one, naming an edge twice changes nothing.
    std::map<std::string, int> out;
    auto name = [](Rendering r, int f, int index) { return arrayName(r, f) + "(" + std::to_string(index) + ")"; };
    for (Rendering r : kRenderings)
      for (int f = 1; f <= kFaces; ++f)
        for (int l = 1; l <= kOutlineLines; ++l) out[name(r, f, l)] = afterReset ? resetWidth(r) : outlineWidth(r, f, l);
    // The copies start at 1 and Reset brings them back to 1, so afterReset makes no difference to
    // them.
    for (const LightBlueEdge& e : lightBlueEdges())
      for (const EdgeCopy& c : e.copies) out[name(c.rendering, c.face, c.index)] = 1;
    for (int edge : thickEdges) {
      // An edge is two face lines in three renderings, so six entries change. A light-blue edge
      // has four copies as well, which makes ten.
      const CubeEdge& e = cubeEdges()[static_cast<std::size_t>(edge)];
      for (FaceLine fl : {e.a, e.b})
        for (Rendering r : kRenderings) out[name(r, fl.face, fl.line)] = thickWidth(r);
      // The lookup gives null for an edge without copies, which is every edge but 5, 7, 9 and 11.
      if (const LightBlueEdge* lb = lightBlueEdge(edge))
        for (const EdgeCopy& c : lb->copies) out[name(c.rendering, c.face, c.index)] = 4;
    }
    return out;
  }
};

TEST_F(CubeNet, LoadsWithEveryFaceAtHomeAndTheSecondCubeHidden) {
  EXPECT_EQ(w->caption(),
            "Understanding Cubical renderings from within a 2D plane and similarites to 3D limitations of visualizing Tesseracts");
  EXPECT_EQ(w->clientSize(), (plat::Size{15195, 10215}));
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2 - 300);
  EXPECT_EQ(w->backColor(), 0x00808080u);
  ASSERT_TRUE(w->picture());
  EXPECT_EQ(w->picture()->width(), 32);
  EXPECT_EQ(w->picture()->height(), 32);

  for (Rendering r : kRenderings)
    for (int f = 1; f <= kFaces; ++f)
      for (int l = 1; l <= kOutlineLines; ++l) {
        SCOPED_TRACE(arrayName(r, f) + "(" + std::to_string(l) + ")");
        EXPECT_TRUE(face(r, f, l).visible());
        EXPECT_EQ(face(r, f, l).borderColor(), outlineColour(r, f, l));
        EXPECT_EQ(face(r, f, l).borderWidth(), outlineWidth(r, f, l));
        EXPECT_EQ(face(r, f, l).x1(), outline(r, f, l).from.x);
      }
  // The black face is drawn in the system's window-text colour, kept as that.
  EXPECT_EQ(w->homecolor(kBlack), plat::kSysWindowText);
  for (int f = 1; f <= kFaces; ++f) {
    EXPECT_EQ(w->homecolor(f), faceDesign(f).colour);
    auto& b = box("Check1", f);
    EXPECT_EQ(b.caption(), faceDesign(f).box);
    EXPECT_TRUE(b.checked());
    EXPECT_TRUE(b.enabled());
  }
  // Check4 doubles the cube and Check3 shows the dashes. Their starting states account for the
  // hidden second cube and the visible guides checked below.
  EXPECT_FALSE(box("Check4").checked());
  EXPECT_TRUE(box("Check3").checked());
  for (int item = 1; item <= kDoubledLines; ++item) EXPECT_FALSE(doubled(item).visible()) << item;
  for (const LightBlueEdge& e : lightBlueEdges())
    for (const EdgeCopy& c : e.copies) EXPECT_FALSE(copy(c).visible());
  for (int g = 1; g <= kGuides; ++g) {
    EXPECT_TRUE(guide(g).visible());
    EXPECT_EQ(guide(g).borderStyle(), plat::LineStyle::Dash);
    // The light-blue face's four guides turn white at load.
    EXPECT_EQ(guide(g).borderColor(), g <= 4 ? kWhiteColour : cube_net::guide(g).colour) << g;
  }
  // The drawings that always show.
  for (auto [name, index] : std::vector<std::pair<const char*, int>>{{"f", 0}, {"f", 62}, {"f", 65}, {"Line1", 25}, {"Line2", 57}, {"N11", 4}})
    EXPECT_TRUE(line(name, index).visible()) << name << index;
  EXPECT_TRUE(view().visible());
  for (const char* b : {"Command3", "Command5"}) EXPECT_TRUE(button(b).enabled());
  for (int i : {4, 5}) EXPECT_EQ(button("Command1", i).caption(), i == 4 ? "\\-" : "_/");
  EXPECT_EQ(w->exturn3() + w->inturn1() + w->inturn2() + w->nudgecount(), 0);
}

TEST_F(CubeNet, AColourBoxShowsAndHidesItsFaceInAllThreeRenderingsOnly) {
  press("Check4");  // the second cube shows, with blue lines of its own
  for (int f = 1; f <= kFaces; ++f) {
    SCOPED_TRACE(f);
    // The first press hides the face and the second brings it back, so each round begins with
    // everything shown. That is what lets the loop expect every other face to be visible.
    press("Check1", f);
    for (Rendering r : kRenderings)
      for (int other = 1; other <= kFaces; ++other)
        for (int l = 1; l <= kOutlineLines; ++l) EXPECT_EQ(face(r, other, l).visible(), other != f);
    // The second cube's lines and the drawings stay.
    for (const LightBlueEdge& e : lightBlueEdges())
      for (const EdgeCopy& c : e.copies) EXPECT_TRUE(copy(c).visible());
    // Item 0 is in the face's array but belongs to the diamond. It stays visible because the box
    // switches only the outline's items.
    EXPECT_TRUE(large(f, 0).visible());
    press("Check1", f);
    for (int l = 1; l <= kOutlineLines; ++l) EXPECT_TRUE(large(f, l).visible());
  }
}

TEST_F(CubeNet, EveryZoneThickensItsEdgeInAllThreeRenderings) {
  // Puts the two kinds of zone into one form, so a single loop can press them all and compare the
  // result with the edge.
  struct Zone {
    const char* array;
    int index;
    int edge;
  };
  std::vector<Zone> zones;
  for (int e = 0; e < kEdges; ++e) zones.push_back({"Label3", e, e});
  // Zones marked kNoEdge thicken nothing and have no expected edge, so they are left out.
  for (const TriangleZone& z : triangleZones())
    if (z.edge != kNoEdge) zones.push_back({"Label2", z.index, z.edge});
  for (const Zone& z : zones) {
    SCOPED_TRACE(std::string(z.array) + "(" + std::to_string(z.index) + ")");
    // Widths stay thick until Reset, so without this press the edges of earlier zones would add
    // up. It is also why the expected widths start from those Reset leaves, not from the design's.
    press("Command3");
    press(z.array, z.index);
    EXPECT_EQ(widths(), expectedWidths(true, {z.edge}));
  }
}

TEST_F(CubeNet, ALightBlueEdgeThickensItsHiddenCopiesTooThatThenShowThick) {
  clickEdgeZone(5);
  for (const auto& l : {&large(kLightBlue, 3), &large(kBlack, 2)}) EXPECT_EQ(l->borderWidth(), 6);
  for (Rendering r : {Rendering::Triangle, Rendering::Oblique}) {
    EXPECT_EQ(face(r, kLightBlue, 3).borderWidth(), 4);
    EXPECT_EQ(face(r, kBlack, 2).borderWidth(), 4);
  }
  for (const EdgeCopy& c : lightBlueEdge(5)->copies) {
    EXPECT_FALSE(copy(c).visible());
    EXPECT_EQ(copy(c).borderWidth(), 4);
  }
  // Doubling changes only whether the copies show, so the width they were given while hidden must
  // still be there.
  press("Check4");
  for (const EdgeCopy& c : lightBlueEdge(5)->copies) {
    EXPECT_TRUE(copy(c).visible());
    EXPECT_EQ(copy(c).borderWidth(), 4);
  }
  // The public procedure does the same.
  h.run([&] { w->clightbluered(); });
  // Edge 9 joins edge 5, which is still thick from the click above. No Reset has run, so the other
  // lines keep their design widths.
  EXPECT_EQ(widths(), expectedWidths(false, {5, 9}));
}

TEST_F(CubeNet, ThickeningOnlySetsTheWidthAndHiddenLinesStayHidden) {
  press("Check1", kRed);
  clickTriangleZone(3);
  // Zone 3, zone 12 and edge zone 0 all lead to edge 0, so this picture must hold through the two
  // later clicks.
  const auto once = widths();
  EXPECT_EQ(once, expectedWidths(false, {0}));
  clickTriangleZone(12);  // the same edge again: nothing changes
  clickEdgeZone(0);
  EXPECT_EQ(widths(), once);
  EXPECT_EQ(large(kRed, 4).borderWidth(), 6);
  EXPECT_FALSE(large(kRed, 4).visible());
  // This line is not part of edge 0 and keeps its design width of 2; a stray Reset would have made
  // it 1.
  EXPECT_EQ(face(Rendering::Triangle, kRed, 1).borderWidth(), 2);
  press("Check1", kRed);
  EXPECT_TRUE(large(kRed, 4).visible());
  EXPECT_EQ(large(kRed, 4).borderWidth(), 6);
  EXPECT_EQ(large(kRed, 4).borderColor(), faceDesign(kRed).colour);
}

TEST_F(CubeNet, ResetRestoresTheWidthsAndTheDarkRedTopLineBecomesThin) {
  for (int e = 0; e < kEdges; ++e) clickEdgeZone(e);
  press("Check1", kGreen);
  press("Command3");
  EXPECT_EQ(widths(), expectedWidths(true));
  // Reset gives all the outlines of a rendering one width instead of going back to the design
  // table, so the 2 this line had at load is lost.
  EXPECT_EQ(face(Rendering::Triangle, kRed, 1).borderWidth(), 1);
  // Reset deals with widths alone; a face switched off by its box stays off.
  EXPECT_FALSE(large(kGreen, 1).visible());
}

TEST_F(CubeNet, DoubleItShowsTheSecondCubeAndRecoloursTheSharedFacesGuides) {
  press("Check4");
  for (int item = 1; item <= kDoubledLines; ++item) EXPECT_EQ(doubled(item).visible(), item != kNeverShownDoubledLine) << item;
  for (const LightBlueEdge& e : lightBlueEdges())
    for (const EdgeCopy& c : e.copies) EXPECT_TRUE(copy(c).visible());
  for (int g = 1; g <= kGuides; ++g) EXPECT_EQ(guide(g).borderColor(), g <= 4 ? kNavy : cube_net::guide(g).colour) << g;

  // Undoubled with the dashes hidden: the guides turn white but stay hidden
  // until the dashes are shown again.
  press("Check3");
  for (int g = 1; g <= kGuides; ++g) EXPECT_FALSE(guide(g).visible());
  // Leaving the doubled state recolours guides 1 to 4. If that also set their visibility, this
  // order of presses would bring them back while the dashes are off.
  press("Check4");
  for (int g = 1; g <= 4; ++g) {
    EXPECT_EQ(guide(g).borderColor(), kWhiteColour);
    EXPECT_FALSE(guide(g).visible());
  }
  EXPECT_FALSE(doubled(1).visible());
  press("Check3");
  for (int g = 1; g <= kGuides; ++g) EXPECT_TRUE(guide(g).visible());
  // The diamond's dashes are no guides of the large rendering.
  EXPECT_TRUE(line("Line1", 13).visible());
}

TEST_F(CubeNet, HidingTheOverlappingViewUncoversWhatLiesBeneathForGood) {
  // The label is covered, not hidden, so its own visibility would prove nothing. The hit test asks
  // which control is on top at its centre.
  const plat::Point labelPoint = w->control("Label4", 3).rect().centre();
  EXPECT_NE(plat::hitTest(*w, labelPoint).control, &w->control("Label4", 3));
  press("Command4");
  EXPECT_FALSE(view().visible());
  EXPECT_EQ(plat::hitTest(*w, labelPoint).control, &w->control("Label4", 3));
  // The zone it uncovers thickens nothing.
  const auto before = widths();
  clickTriangleZone(26);
  EXPECT_EQ(widths(), before);
}

TEST_F(CubeNet, Command5SwingsTheBlueOuterEdgeFurtherAtEveryPressWithoutEnd) {
  for (int n = 1; n <= 10; ++n) press("Command5");
  // A reference to the live line, so each comparison below reads where it stands after the latest
  // press.
  const plat::Line& edge = large(kBlue, 1);
  // The first end starts at x 4200 and moves 348 left at each press: 4200 - 10 * 348 = 720. The
  // eleventh press takes it to 372 and the other end only from 4080 to 4068, so the line tilts;
  // the heights do not change.
  EXPECT_EQ((plat::Segment{{edge.x1(), edge.y1()}, {edge.x2(), edge.y2()}}), (plat::Segment{{720, 4200}, {4080, 840}}));
  press("Command5");
  EXPECT_EQ((plat::Segment{{edge.x1(), edge.y1()}, {edge.x2(), edge.y2()}}), (plat::Segment{{372, 4200}, {4068, 840}}));
  press("Command5");
  press("Command5");
  // After twelve presses x is 4200 - 4176 = 24, still in the window; the thirteenth makes it -324.
  EXPECT_LT(edge.x1(), 0);  // left of the window from the 13th press
  EXPECT_EQ(w->nudgecount(), 13);
  // Reset gives it back its width, not its place.
  clickEdgeZone(1);
  press("Command3");
  EXPECT_EQ(edge.borderWidth(), 2);
  EXPECT_EQ(edge.x1(), 720 - 3 * 348);
  // Opened again, it is back at its design place and the count starts afresh.
  reopen();
  EXPECT_EQ(large(kBlue, 1).x1(), 4200);
  EXPECT_EQ(w->nudgecount(), 0);
  press("Command5");
  // The first step again, to 3852: neither the thirteen earlier presses nor the moved line carries
  // over to the reopened form.
  EXPECT_EQ(large(kBlue, 1).x1(), 4200 - 348);
}

}  // namespace
