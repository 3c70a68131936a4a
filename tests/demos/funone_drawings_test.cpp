// The cube-net demo's drawings: each in its region with its colours and
// styles, the copies made by formula landing where the design puts them,
// and no control named twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "demos/funone_drawings.h"
#include "demos/funone_tables.h"

using namespace game::demos;
using namespace game::demos::cube_net;
using plat::LineStyle;

namespace {

// The four values are absolute edges, not a corner with a width and height. A line lying exactly
// on an edge still counts as inside.
struct Region {
  int left, top, right, bottom;
};
// Lines run in either direction, so the smaller and larger of the two ends are compared rather
// than from and to. Checking the ends is enough: a straight line between two points of a rectangle
// cannot leave it.
bool inside(const DrawnLine& d, Region r) {
  return std::min(d.at.from.x, d.at.to.x) >= r.left && std::max(d.at.from.x, d.at.to.x) <= r.right &&
         std::min(d.at.from.y, d.at.to.y) >= r.top && std::max(d.at.from.y, d.at.to.y) <= r.bottom;
}
// Every stray line is reported, since a failed EXPECT does not stop the loop. An empty drawing
// passes, which is why the tests also compare the items.
void expectInside(const std::vector<DrawnLine>& lines, Region r) {
  for (const DrawnLine& d : lines) EXPECT_TRUE(inside(d, r)) << d.array << "(" << d.index << ")";
}
// A set drops repeats, so an item drawn twice goes unnoticed here; NoControlIsNamedTwice catches
// that. An array that is absent gives an empty set.
std::set<int> itemsOf(const std::vector<DrawnLine>& lines, const std::string& array) {
  std::set<int> out;
  for (const DrawnLine& d : lines)
    if (d.array == array) out.insert(d.index);
  return out;
}
// Both ends are included: range(13, 23) holds eleven items. If to is below from, the set is empty.
std::set<int> range(int from, int to) {
  std::set<int> out;
  for (int i = from; i <= to; ++i) out.insert(i);
  return out;
}

TEST(CubeNetDrawings, TheDiamondIsTheLargeRenderingTurnedByAQuarterOfARightAngle) {
  // The outer square's corners go to the diamond's.
  EXPECT_EQ(toDiamond({{480, 360}, {4500, 360}}), (plat::Segment{{3000, 4440}, {5880, 7320}}));
  // With the line above, this fixes all four corners. The side 4020 across becomes a step of 2880
  // right and 2880 down, the side 4080 down a step of 2880 left and 2880 down, so the two axes are
  // scaled by different factors.
  EXPECT_EQ(toDiamond({{4500, 4440}, {480, 4440}}), (plat::Segment{{3000, 10200}, {120, 7320}}));
  const auto lines = diamond();
  expectInside(lines, {120, 4440, 5880, 10200});
  // Each face's turned lines share the array of its large outline, whose own lines hold items 1 to
  // kOutlineLines, so the copies must take other items.
  for (int face = 1; face <= kFaces; ++face)
    EXPECT_EQ(itemsOf(lines, arrayName(Rendering::Large, face)), (std::set<int>{0, 5, 6, 7})) << face;
  std::set<int> guides;
  for (const DrawnLine& d : lines)
    if (d.array == "Line1") {
      guides.insert(d.index);
      EXPECT_EQ(d.colour, 0x00FFFFFFu);
      EXPECT_EQ(d.style, LineStyle::Dash);
    }
  // Items 1 to kGuides of this array are the large rendering's own guides, so the diamond's twelve
  // dashes sit at 0 and 13 to 23.
  std::set<int> expected = range(13, 23);
  expected.insert(0);
  EXPECT_EQ(guides, expected);
}

TEST(CubeNetDrawings, TheLowerTriangleIsTheTriangleRenderingEnlarged) {
  const auto lines = lowerTriangle();
  expectInside(lines, {4640, 6000, 10140, 9840});
  for (int face = 1; face <= kFaces; ++face)
    EXPECT_EQ(itemsOf(lines, arrayName(Rendering::Triangle, face)),
              face == kBlack ? (std::set<int>{5, 6, 7, 12}) : (std::set<int>{0, 5, 6, 7}))
        << face;
  // Its red top line keeps the dark red and the width of the original.
  for (const DrawnLine& d : lines)
    if (d.array == "M3" && d.index == 0) {
      EXPECT_EQ(d.colour, 0x000000C0u);
      EXPECT_EQ(d.width, 2);
      // The place is worked out from the outline table, so a change there moves this expectation
      // too, while the colour and width above are fixed values.
      EXPECT_EQ(d.at, toLowerTriangle(outline(Rendering::Triangle, kRed, 1)));
    }
}

TEST(CubeNetDrawings, TheOtherStaticDrawingsKeepToTheirRegions) {
  const auto right = lowerRightTriangles();
  // Above the label at 10440,8880.
  expectInside(right, {9720, 5880, 15480, 8880});
  EXPECT_EQ(itemsOf(right, "L1"), (std::set<int>{8, 9, 10, 11, 13}));
  EXPECT_EQ(itemsOf(right, "L3"), range(8, 14));
  EXPECT_EQ(itemsOf(right, "L4"), (std::set<int>{8, 9, 10, 11, 13, 14, 15}));
  EXPECT_EQ(itemsOf(right, "L5"), range(8, 22));
  // This array is shared item by item with the overlapping view, which takes 8, 9, 11, 13, 15 and
  // 20 to 22. Together they fill 8 to 22 without a gap, so a new line needs a number beyond both
  // sets.
  EXPECT_EQ(itemsOf(right, "L6"), (std::set<int>{10, 12, 14, 16, 17, 18, 19}));
  EXPECT_EQ(itemsOf(right, "Line4"), std::set<int>{-1});
  EXPECT_TRUE(std::any_of(right.begin(), right.end(), [](const DrawnLine& d) { return d.style == LineStyle::Dot; }));

  const auto guides = triangleGuides();
  expectInside(guides, {4440, 120, 13800, 9900});
  EXPECT_EQ(itemsOf(guides, "Line2"), range(0, 57));
  for (const DrawnLine& d : guides)
    EXPECT_TRUE((d.style == LineStyle::Dash && d.colour == 0x00FFFFFF) || d.style == LineStyle::Dot) << d.index;

  const auto planes = planeGuides();
  EXPECT_EQ(itemsOf(planes, "Line3"), range(0, 7));
  std::map<plat::Colour, int> colours;
  for (const DrawnLine& d : planes) {
    EXPECT_EQ(d.style, LineStyle::DashDot);
    // The form's client area is 10215 high, and half of that is 5107.5. Testing the larger y keeps
    // both ends above the middle.
    EXPECT_LT(std::max(d.at.from.y, d.at.to.y), 5108);  // the upper half
    ++colours[d.colour];
    // The horizontal plane's are level; the others slant.
    EXPECT_EQ(d.colour == 0x00C0C000, d.at.from.y == d.at.to.y) << d.index;
  }
  // Comparing whole maps also rejects a fourth colour; the counts 3, 3 and 2 make up the eight
  // items.
  EXPECT_EQ(colours, (std::map<plat::Colour, int>{{0x0000FFFF, 3}, {0x00C0C000, 3}, {0x0080FF80, 2}}));

  const auto wire = obliqueWire();
  EXPECT_EQ(itemsOf(wire, "Line1"), (std::set<int>{25, 26, 27, 28, 30, 32, 33, 34, 35, 36}));
  EXPECT_EQ(itemsOf(wire, "N11"), std::set<int>{4});
  EXPECT_EQ(itemsOf(wire, "M1"), std::set<int>{25});
  EXPECT_EQ(itemsOf(wire, "f"), (std::set<int>{0, 62, 63, 64, 65}));
  for (const DrawnLine& d : wire) EXPECT_EQ(d.style, LineStyle::Dot);
}

TEST(CubeNetDrawings, TheOverlappingViewHoldsTwoCopiesTheSecondWithItsSideFacesChanged) {
  const auto view = overlappingView();
  // The region is exactly the space of the two moved outer squares. Across, 480 to 4500 becomes
  // 360 to 4380 and 3240 to 7260; down, 360 to 4440 becomes 240 to 4320.
  expectInside(view, {360, 240, 7260, 4320});
  // Each face array holds eight lines, four for each copy. In L4, for example, 23 begins the first
  // copy and 27 the second.
  EXPECT_EQ(itemsOf(view, "L1"), range(21, 28));
  EXPECT_EQ(itemsOf(view, "L2"), (std::set<int>{12, 17, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(itemsOf(view, "L3"), range(23, 30));
  EXPECT_EQ(itemsOf(view, "L4"), range(23, 30));
  EXPECT_EQ(itemsOf(view, "L5"), (std::set<int>{33, 34, 35, 36, 39, 40, 41, 42}));
  EXPECT_EQ(itemsOf(view, "L6"), (std::set<int>{8, 9, 11, 13, 15, 20, 21, 22}));
  EXPECT_EQ(itemsOf(view, "Line1"), [] {
    std::set<int> s = range(61, 72);
    for (int i : range(76, 87)) s.insert(i);
    return s;
  }());
  // The first copy is the large rendering moved up and left; in the second,
  // moved right, the light-blue lines lie where the green face is, and the
  // green where the light blue is.
  auto find = [&](const std::string& array, int index) {
    for (const DrawnLine& d : view)
      if (d.array == array && d.index == index) return d.at;
    // A missing line is named in the failure, and the zero segment returned lets the remaining
    // comparisons run.
    ADD_FAILURE() << array << "(" << index << ")";
    return plat::Segment{};
  };
  auto moved = [](const plat::Segment& e, int dx, int dy) { return plat::Segment{{e.from.x + dx, e.from.y + dy}, {e.to.x + dx, e.to.y + dy}}; };
  EXPECT_EQ(find("L4", 23), moved(outline(Rendering::Large, kGreen, 1), -120, -120));
  EXPECT_EQ(find("L6", 15), moved(outline(Rendering::Large, kGreen, 1), 2760, -120));
  EXPECT_EQ(find("L4", 27), moved(outline(Rendering::Large, kLightBlue, 1), 2760, -120));
  EXPECT_EQ(find("L5", 39), moved(outline(Rendering::Large, kBlack, 1), 2760, -120));
}

TEST(CubeNetDrawings, DoubleItDrawsASecondCubeInItsRegion) {
  const auto f = doubledLines();
  expectInside(f, {9120, 240, 14880, 6195});
  // Control numbers start at 1, while f[0] below is a position in the vector. Item 0 of the same
  // control array belongs to the oblique wire.
  EXPECT_EQ(itemsOf(f, "f"), range(1, kDoubledLines));
  EXPECT_EQ(f[0].at, (plat::Segment{{9120, 4080}, {12000, 240}}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f[i].colour, 0x00800000u);
    EXPECT_EQ(f[i].style, LineStyle::Dash);
  }
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(f[i].colour, 0x000000C0u);
    EXPECT_EQ(f[i].width, 2);
  }
  // This flag tells which lines appear once the cube is doubled, not what shows at load, when all
  // of them are hidden.
  for (const DrawnLine& d : f) EXPECT_EQ(d.visible, d.index != kNeverShownDoubledLine) << d.index;
}

TEST(CubeNetDrawings, NoControlIsNamedTwice) {
  std::set<std::pair<std::string, int>> names;
  auto take = [&](const std::string& array, int index) {
    EXPECT_TRUE(names.insert({array, index}).second) << array << "(" << index << ")";
  };
  for (Rendering r : kRenderings)
    for (int face = 1; face <= kFaces; ++face)
      for (int line = 1; line <= kOutlineLines; ++line) take(arrayName(r, face), line);
  for (const LightBlueEdge& e : lightBlueEdges())
    for (const EdgeCopy& c : e.copies) take(arrayName(c.rendering, c.face), c.index);
  for (int g = 1; g <= kGuides; ++g) take("Line1", g);
  // A drawing is checked for clashes only if its function is in this list, so a new one must be
  // added here.
  for (auto drawing : {diamond, lowerTriangle, lowerRightTriangles, triangleGuides, planeGuides, obliqueWire,
                       overlappingView, doubledLines})
    for (const DrawnLine& d : drawing()) take(d.array, d.index);
}

}  // namespace
