// The 4D level viewer's figures checked against the wire cubes they draw:
// six points, every pair joined but three, a first triangle of corners shared
// with the neighbours, and markers inside the black cube.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "demos/form5d_tables.h"

using namespace game::demos;
using namespace game::demos::level_viewer;

namespace {

using Pt = std::pair<int, int>;
std::pair<Pt, Pt> endsOf(const plat::Segment& e) {
  const Pt a{e.from.x, e.from.y}, b{e.to.x, e.to.y};
  return {std::min(a, b), std::max(a, b)};
}
std::set<Pt> pointsOf(int f) {
  std::set<Pt> out;
  for (const OppositePair& p : figure(f).pairs) {
    out.insert({p.corner.x, p.corner.y});
    out.insert({p.other.x, p.other.y});
  }
  return out;
}

TEST(LevelViewerTables, EveryFigureJoinsEachPairOfItsSixPointsButTheOppositeOnes) {
  for (int f = kWhiteFigure; f <= kBlackFigure; ++f) {
    SCOPED_TRACE(f);
    const std::set<Pt> points = pointsOf(f);
    EXPECT_EQ(points.size(), 6u);
    std::set<std::pair<Pt, Pt>> lines;
    for (int l = 1; l <= kFigureLines; ++l) {
      const auto e = endsOf(figureLine(f, l));
      EXPECT_TRUE(points.count(e.first) && points.count(e.second)) << l;
      EXPECT_TRUE(lines.insert(e).second) << l;
    }
    for (const OppositePair& p : figure(f).pairs)
      EXPECT_EQ(lines.count(endsOf({{p.corner.x, p.corner.y}, {p.other.x, p.other.y}})), 0u);
    // Each point is an end of four lines.
    for (const Pt& p : points) {
      int n = 0;
      for (const auto& [a, b] : lines) n += (a == p) + (b == p);
      EXPECT_EQ(n, 4);
    }
  }
}

TEST(LevelViewerTables, TheFirstTriangleOfEachColouredCubeSharesItsCornersWithNeighbours) {
  for (int f = 1; f <= kColouredCubes; ++f) {
    SCOPED_TRACE(f);
    // Lines 1..3 close a triangle through one point of each opposite pair.
    const plat::Segment a = figureLine(f, 1), b = figureLine(f, 2), c = figureLine(f, 3);
    EXPECT_EQ(a.to.x, b.from.x);
    EXPECT_EQ(b.to.x, c.from.x);
    EXPECT_EQ(c.to.x, a.from.x);
    int shared = 0;
    for (const OppositePair& p : figure(f).pairs) {
      bool found = false;
      for (int g = 1; g <= kColouredCubes; ++g)
        if (g != f)
          for (const Pt& q : pointsOf(g))
            // A few ends of the design lie up to 120 twips apart.
            if (std::hypot(double(q.first - p.corner.x), double(q.second - p.corner.y)) <= 120) found = true;
      shared += found;
    }
    EXPECT_EQ(shared, 3);
  }
}

TEST(LevelViewerTables, TheRingsHoldTheEightColouredCubesOnce) {
  std::set<int> cubes;
  for (const auto& ring : kRings)
    for (int c : ring) EXPECT_TRUE(cubes.insert(c).second);
  EXPECT_EQ(cubes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Neighbours in a ring touch: each cube shares a corner with the next.
  for (const auto& ring : kRings)
    for (int i = 0; i < 4; ++i) {
      const auto a = pointsOf(ring[i]), b = pointsOf(ring[(i + 1) % 4]);
      bool touch = false;
      for (const Pt& p : a)
        for (const Pt& q : b) touch |= std::hypot(double(p.first - q.first), double(p.second - q.second)) <= 120;
      EXPECT_TRUE(touch) << ring[i] << " " << ring[(i + 1) % 4];
    }
}

TEST(LevelViewerTables, TheMarkersLieInsideTheBlackCubeInTheirCubesColours) {
  // The black figure's outline, clockwise on the screen; the others of its
  // points lie within.
  const std::vector<Pt> outline = {{1800, 1200}, {3720, 2880}, {2160, 5160}, {360, 3840}};
  auto insideOutline = [&](Pt p) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Pt a = outline[i], b = outline[(i + 1) % outline.size()];
      const double cross = double(b.first - a.first) * (p.second - a.second) - double(b.second - a.second) * (p.first - a.first);
      // Within a pixel or two of the edge counts: one corner lies 14 twips out.
      if (cross / std::hypot(double(b.first - a.first), double(b.second - a.second)) < -30) return false;
    }
    return true;
  };
  for (const Pt& p : pointsOf(kBlackFigure)) EXPECT_TRUE(insideOutline(p));
  for (int j = 1; j <= kColouredCubes; ++j) {
    for (const Point& p : marker(j).corners) EXPECT_TRUE(insideOutline({p.x, p.y})) << j;
    // Its three sides close.
    EXPECT_EQ(markerSide(j, 2).to.x, markerSide(j, 0).from.x);
    EXPECT_EQ(marker(j).design == figure(j).home, j != 8) << j;
  }
  EXPECT_EQ(marker(8).design, 0x00FF00FFu);
  EXPECT_EQ(figure(8).home, 0x00FF80FFu);
}

TEST(LevelViewerTables, DesignColoursAndStyles) {
  EXPECT_EQ(designColour(1, 5), 0x00FFFF80u);
  EXPECT_EQ(designColour(1, 4), 0x00FFFFC0u);
  EXPECT_EQ(designColour(7, 6), 0x0000FF00u);
  EXPECT_EQ(designColour(kBlackFigure, 1), plat::kSysWindowText);
  int plainBlack = 0, solidWhite = 0;
  for (int l = 1; l <= kFigureLines; ++l) {
    plainBlack += designColour(kBlackFigure, l) == 0x00000000;
    solidWhite += designStyle(kWhiteFigure, l) == plat::LineStyle::Solid;
    EXPECT_EQ(designStyle(kBlackFigure, l), plat::LineStyle::Solid);
    for (int f = 1; f <= kColouredCubes; ++f) EXPECT_EQ(designStyle(f, l), plat::LineStyle::Dot);
  }
  EXPECT_EQ(plainBlack, 1);
  EXPECT_EQ(solidWhite, 1);
  EXPECT_EQ(itemOf(kWhiteFigure, 1), 0);
  EXPECT_EQ(itemOf(kBlackFigure, 12), 12);
}

}  // namespace
