// The cube-net demo's tables checked against the cube they draw: opposite
// faces, the edges where two faces meet in all three renderings, the zones
// over them, the guides between the outlines and the rings of the turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "demos/funone_tables.h"

using namespace game::demos;
using namespace game::demos::cube_net;

namespace {

struct V {
  double x, y;
};
V from(const plat::Segment& e) { return {double(e.from.x), double(e.from.y)}; }
V to(const plat::Segment& e) { return {double(e.to.x), double(e.to.y)}; }
V mid(const plat::Segment& e) { return {(e.from.x + e.to.x) / 2.0, (e.from.y + e.to.y) / 2.0}; }
double dist(V a, V b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The angle of a line, 0 to 180 degrees.
double direction(const plat::Segment& e) {
  const double a = std::atan2(double(e.to.y - e.from.y), double(e.to.x - e.from.x)) * 180 / M_PI;
  return a < 0 ? a + 180 : (a >= 180 ? a - 180 : a);
}
double angleBetween(const plat::Segment& a, const plat::Segment& b) {
  const double d = std::abs(direction(a) - direction(b));
  return std::min(d, 180 - d);
}
// The distance of a point from the infinite line through a segment.
double offLine(V p, const plat::Segment& e) {
  const V a = from(e), b = to(e);
  return std::abs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / dist(a, b);
}
// How far a segment comes to a rectangle, 0 when it touches it.
double reach(const plat::Segment& e, const plat::Rect& r) {
  double best = 1e9;
  for (int k = 0; k <= 400; ++k) {
    const double x = e.from.x + (e.to.x - e.from.x) * k / 400.0, y = e.from.y + (e.to.y - e.from.y) * k / 400.0;
    const double dx = std::max({r.left - x, 0.0, x - r.right()}), dy = std::max({r.top - y, 0.0, y - r.bottom()});
    best = std::min(best, std::hypot(dx, dy));
  }
  return best;
}
const plat::Segment& lineOf(Rendering r, FaceLine f) { return outline(r, f.face, f.line); }
double edgeReach(Rendering r, int edge, const plat::Rect& zone) {
  const CubeEdge& e = cubeEdges()[static_cast<std::size_t>(edge)];
  return std::max(reach(lineOf(r, e.a), zone), reach(lineOf(r, e.b), zone));
}

TEST(CubeNetTables, OppositeFacesPairUpAndEveryEdgeJoinsTwoNeighbouringFacesOnce) {
  for (int f = 1; f <= kFaces; ++f) {
    EXPECT_NE(opposite(f), f);
    EXPECT_EQ(opposite(opposite(f)), f);
  }
  std::set<std::pair<int, int>> pairs;
  std::set<std::pair<int, int>> usedLines;
  for (const CubeEdge& e : cubeEdges()) {
    EXPECT_NE(e.a.face, e.b.face);
    EXPECT_NE(opposite(e.a.face), e.b.face) << e.a.face << " " << e.b.face;
    EXPECT_TRUE(pairs.insert({std::min(e.a.face, e.b.face), std::max(e.a.face, e.b.face)}).second);
    for (FaceLine f : {e.a, e.b}) EXPECT_TRUE(usedLines.insert({f.face, f.line}).second) << f.face << "/" << f.line;
  }
  // Every face meets its four neighbours, each along one of its four lines.
  EXPECT_EQ(pairs.size(), 12u);
  EXPECT_EQ(usedLines.size(), 24u);
}

TEST(CubeNetTables, TheTwoLinesOfAnEdgeRunSideBySideInEveryRendering) {
  for (int e = 0; e < kEdges; ++e)
    for (Rendering r : kRenderings) {
      SCOPED_TRACE("edge " + std::to_string(e) + ", rendering " + std::to_string(int(r)));
      const CubeEdge& edge = cubeEdges()[static_cast<std::size_t>(e)];
      EXPECT_LT(angleBetween(lineOf(r, edge.a), lineOf(r, edge.b)), 3.0);
      EXPECT_LT(dist(mid(lineOf(r, edge.a)), mid(lineOf(r, edge.b))), 250.0);
    }
}

TEST(CubeNetTables, TheLargeAndObliqueOutlinesAreClosedQuadrilaterals) {
  for (Rendering r : {Rendering::Large, Rendering::Oblique})
    for (int f = 1; f <= kFaces; ++f) {
      SCOPED_TRACE("face " + std::to_string(f) + ", rendering " + std::to_string(int(r)));
      // Every end meets exactly one end of another line of the outline.
      std::vector<V> ends;
      for (int l = 1; l <= kOutlineLines; ++l) ends.insert(ends.end(), {from(outline(r, f, l)), to(outline(r, f, l))});
      for (std::size_t i = 0; i < ends.size(); ++i) {
        int meets = 0;
        for (std::size_t j = 0; j < ends.size(); ++j)
          if (j / 2 != i / 2 && dist(ends[i], ends[j]) <= 70) ++meets;
        EXPECT_EQ(meets, 1) << "end " << i;
      }
    }
  // The outer square of the large rendering is the black face, its inner one the white.
  for (int l = 1; l <= kOutlineLines; ++l) {
    const plat::Segment& black = outline(Rendering::Large, kBlack, l);
    for (int x : {black.from.x, black.to.x}) EXPECT_TRUE(x == 480 || x == 4500);
    for (int y : {black.from.y, black.to.y}) EXPECT_TRUE(y == 360 || y == 4440);
  }
}

TEST(CubeNetTables, EveryZoneTouchesTheEdgeItThickens) {
  for (int e = 0; e < kEdges; ++e) {
    const plat::Rect zone = cubeEdges()[static_cast<std::size_t>(e)].largeZone;
    // Nearer to its own edge than to any other.
    for (int other = 0; other < kEdges; ++other)
      if (other != e) {
        EXPECT_LT(edgeReach(Rendering::Large, e, zone), edgeReach(Rendering::Large, other, zone)) << e << " " << other;
      }
    // Zone 4 lies just left of the left side of the outer square.
    EXPECT_LE(edgeReach(Rendering::Large, e, zone), e == 4 ? 345.0 : 0.0) << e;
  }
  std::set<int> indexes, edges;
  for (const TriangleZone& z : triangleZones()) {
    EXPECT_TRUE(indexes.insert(z.index).second) << z.index;
    if (z.edge == kNoEdge) continue;
    edges.insert(z.edge);
    EXPECT_EQ(edgeReach(Rendering::Triangle, z.edge, z.rect), 0.0) << "zone " << z.index;
  }
  EXPECT_EQ(edges.size(), 12u);
  // Added bottom first: the higher index on top, zone 8 above every other.
  EXPECT_EQ(triangleZones().back().index, 8);
  for (std::size_t i = 1; i + 1 < triangleZones().size(); ++i) EXPECT_LT(triangleZones()[i - 1].index, triangleZones()[i].index);
}

TEST(CubeNetTables, TheLightBlueEdgesCopyTheirEdgeOnTheSecondCube) {
  std::set<int> edges;
  for (const LightBlueEdge& e : lightBlueEdges()) {
    edges.insert(e.edge);
    const CubeEdge& edge = cubeEdges()[static_cast<std::size_t>(e.edge)];
    EXPECT_TRUE(edge.a.face == kLightBlue || edge.b.face == kLightBlue) << e.edge;
    // Two copies in each small rendering, side by side, at items beyond the outline.
    for (Rendering r : {Rendering::Triangle, Rendering::Oblique}) {
      std::vector<const EdgeCopy*> copies;
      for (const EdgeCopy& c : e.copies)
        if (c.rendering == r) copies.push_back(&c);
      ASSERT_EQ(copies.size(), 2u);
      EXPECT_LT(angleBetween(copies[0]->at, copies[1]->at), 5.0) << e.edge;
      EXPECT_LT(dist(mid(copies[0]->at), mid(copies[1]->at)), 100.0) << e.edge;
      // On the second cube: to the right of the first.
      EXPECT_GT(mid(copies[0]->at).x, mid(lineOf(r, edge.a)).x + 500) << e.edge;
      for (const EdgeCopy* c : copies) EXPECT_TRUE(c->index == 0 || c->index > kOutlineLines) << e.edge;
    }
  }
  EXPECT_EQ(edges, (std::set<int>{5, 7, 9, 11}));
}

TEST(CubeNetTables, TheGuidesRunMidwayBetweenTheLinesOfTheirEdges) {
  std::set<int> edges;
  for (int g = 1; g <= kGuides; ++g) {
    const Guide& d = guide(g);
    edges.insert(d.edge);
    const CubeEdge& e = cubeEdges()[static_cast<std::size_t>(d.edge)];
    const plat::Segment& a = lineOf(Rendering::Large, e.a);
    const plat::Segment& b = lineOf(Rendering::Large, e.b);
    // The diagonals join the two squares' corners, and so tilt a little.
    EXPECT_LT(angleBetween(d.at, a), 1.5) << g;
    // Both ends within three pixels of the line halfway between the two.
    const plat::Segment half{{(a.from.x + b.to.x) / 2, (a.from.y + b.to.y) / 2}, {(a.to.x + b.from.x) / 2, (a.to.y + b.from.y) / 2}};
    const plat::Segment halfOther{{(a.from.x + b.from.x) / 2, (a.from.y + b.from.y) / 2}, {(a.to.x + b.to.x) / 2, (a.to.y + b.to.y) / 2}};
    const plat::Segment& midline = dist(from(half), to(half)) > dist(from(halfOther), to(halfOther)) ? half : halfOther;
    for (V p : {from(d.at), to(d.at)}) EXPECT_LE(offLine(p, midline), 45.0) << g;
  }
  EXPECT_EQ(edges.size(), 12u);
  // Items 1 to 4 go round the light-blue face.
  for (int g = 1; g <= 4; ++g) {
    const CubeEdge& e = cubeEdges()[static_cast<std::size_t>(guide(g).edge)];
    EXPECT_TRUE(e.a.face == kLightBlue || e.b.face == kLightBlue) << g;
  }
}

TEST(CubeNetTables, EachRingGoesRoundItsAxisThroughFourNeighbouringFaces) {
  for (const Ring* ring : {&kExternalRing, &kInternalUpRing, &kInternalSideRing}) {
    EXPECT_EQ(opposite(ring->axis[0]), ring->axis[1]);
    std::set<int> faces(ring->places.begin(), ring->places.end());
    EXPECT_EQ(faces.size(), 4u);
    for (int a : ring->axis) EXPECT_EQ(faces.count(a), 0u);
    // Slots next to each other are neighbours; places two apart are opposite.
    for (int s = 0; s < 4; ++s) {
      EXPECT_NE(opposite(ring->places[s]), ring->places[(s + 1) % 4]);
      EXPECT_EQ(opposite(ring->places[s]), ring->places[(s + 2) % 4]);
    }
  }
}

TEST(CubeNetTables, DesignColoursAndWidths) {
  EXPECT_EQ(outlineColour(Rendering::Large, kBlack, 1), plat::kSysWindowText);
  EXPECT_EQ(outlineColour(Rendering::Triangle, kBlack, 4), plat::kSysWindowText);
  EXPECT_EQ(outlineColour(Rendering::Triangle, kBlack, 1), 0x00000000u);
  EXPECT_EQ(outlineColour(Rendering::Oblique, kBlack, 4), 0x00000000u);
  EXPECT_EQ(outlineColour(Rendering::Triangle, kRed, 2), 0x000000C0u);
  EXPECT_EQ(outlineColour(Rendering::Oblique, kRed, 2), 0x000000FFu);
  EXPECT_EQ(outlineWidth(Rendering::Triangle, kRed, 1), 2);
  EXPECT_EQ(outlineWidth(Rendering::Triangle, kRed, 2), 1);
  EXPECT_EQ(outlineWidth(Rendering::Large, kBlue, 3), 2);
  EXPECT_THROW(outline(Rendering::Large, 7, 1), std::logic_error);
  EXPECT_THROW(outline(Rendering::Large, 1, 5), std::logic_error);
}

}  // namespace
