// The drawing geometry computed from the corner table: both views read as a
// cube within a cube, every position's three lines run side by side beside
// it, each toward its own cube, every click zone lies over its lines, and
// the hint diagrams' figures stand for their positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boards/fourd/layout.h"

using namespace game::fourd;

namespace {

constexpr View kViews[] = {View::Normal, View::Inverse};

struct V {
  double x, y;
};
V vecOf(plat::Point a, plat::Point b) { return {double(b.x - a.x), double(b.y - a.y)}; }
double cross(V a, V b) { return a.x * b.y - a.y * b.x; }
double length(V a) { return std::hypot(a.x, a.y); }
// The signed distance of a point from the line through a segment, positive
// to the left of its way (y down).
double across(const plat::Segment& s, double x, double y) {
  const V d = vecOf(s.from, s.to);
  return ((x - s.from.x) * d.y - (y - s.from.y) * d.x) / length(d);
}
bool parallel(const plat::Segment& s, const plat::Segment& t, double slack) {
  return std::abs(cross(vecOf(s.from, s.to), vecOf(t.from, t.to))) / (length(vecOf(s.from, s.to)) * length(vecOf(t.from, t.to))) < slack;
}

// Whether a segment passes through a rectangle (sampled finely enough for
// lines that are hundreds of twips long).
bool crosses(const plat::Segment& s, const plat::Rect& r) {
  for (int i = 0; i <= 400; ++i) {
    const double t = i / 400.0;
    const double x = s.from.x + t * (s.to.x - s.from.x), y = s.from.y + t * (s.to.y - s.from.y);
    if (x >= r.left && x < r.right() && y >= r.top && y < r.bottom()) return true;
  }
  return false;
}

TEST(Views, EachPositionsLinesRunSideBySideAlongItAStepApart) {
  for (View v : kViews)
    for (int p = 1; p <= kPositions; ++p) {
      SCOPED_TRACE((v == View::Normal ? "normal p" : "inverse p") + std::to_string(p));
      const plat::Segment edge = edgeOf(v, p);
      const PositionDrawing& d = drawingOf(v, p);
      std::array<int, 3> offsets = d.offsets;
      std::sort(offsets.begin(), offsets.end());
      EXPECT_EQ(offsets[1] - offsets[0], bandStep(v));
      EXPECT_EQ(offsets[2] - offsets[1], bandStep(v));
      EXPECT_EQ(d.overlayOffset, offsets[1]);  // the overlay along the middle of the band
      for (int i = 0; i < 3; ++i) {
        const plat::Segment& l = d.lines[static_cast<std::size_t>(i)];
        EXPECT_TRUE(parallel(l, edge, 0.01));
        EXPECT_NEAR(across(edge, l.from.x, l.from.y), d.offsets[static_cast<std::size_t>(i)], 2.0);
        EXPECT_NEAR(across(edge, l.to.x, l.to.y), d.offsets[static_cast<std::size_t>(i)], 2.0);
        EXPECT_LE(std::abs(d.offsets[static_cast<std::size_t>(i)]), 2 * bandStep(v));
        // The position's length, a step short of each corner.
        EXPECT_NEAR(length(vecOf(l.from, l.to)), length(vecOf(edge.from, edge.to)) - 2 * bandStep(v), 2.0);
        EXPECT_EQ(cubeLineSegment(v, edgelines[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]), l);
      }
    }
}

TEST(Views, EveryLineLiesTowardItsOwnCube) {
  for (View v : kViews)
    for (int p = 1; p <= kPositions; ++p) {
      const plat::Segment edge = edgeOf(v, p);
      const PositionDrawing& d = drawingOf(v, p);
      std::array<double, 3> side{};
      for (int i = 0; i < 3; ++i) {
        const Place c = cubeCentre(v, edgelines[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)].cube);
        side[static_cast<std::size_t>(i)] = across(edge, c.x, c.y);
      }
      for (int i = 0; i < 3; ++i) {
        const double s = side[static_cast<std::size_t>(i)];
        const int o = d.offsets[static_cast<std::size_t>(i)];
        // Never away from its cube, and in the order in which the cubes lie.
        EXPECT_TRUE(o == 0 || (o > 0) == (s > 0)) << p;
        for (int j = 0; j < 3; ++j)
          if (side[static_cast<std::size_t>(j)] > s) {
            EXPECT_GT(d.offsets[static_cast<std::size_t>(j)], o) << p;
          }
      }
    }
}

TEST(Views, TheNormalViewIsTheBlackCubeRoundTheWhiteOneAndTheInverseViewTheOtherWayRound) {
  auto inside = [](View v, int inner, int outer) {
    // Every corner of the inner cube within the box of the outer cube's corners.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Corner& c : corners)
      if (std::any_of(c.positions.begin(), c.positions.end(), [&](int p) { return drawnBy(p, outer); })) {
        minX = std::min(minX, double(c.at(v).x));
        maxX = std::max(maxX, double(c.at(v).x));
        minY = std::min(minY, double(c.at(v).y));
        maxY = std::max(maxY, double(c.at(v).y));
      }
    for (const Corner& c : corners)
      if (std::any_of(c.positions.begin(), c.positions.end(), [&](int p) { return drawnBy(p, inner); }) &&
          !(c.at(v).x > minX && c.at(v).x < maxX && c.at(v).y > minY && c.at(v).y < maxY))
        return false;
    return true;
  };
  EXPECT_TRUE(inside(View::Normal, 6, 8));
  EXPECT_TRUE(inside(View::Inverse, 8, 6));
  // Normal view: yellow front lower left of magenta back, red top, blue
  // bottom, green left, light blue right; the inverse view turns it round.
  const Place n1 = cubeCentre(View::Normal, 1), n3 = cubeCentre(View::Normal, 3);
  EXPECT_TRUE(n1.x < n3.x && n1.y > n3.y);
  EXPECT_LT(cubeCentre(View::Normal, 2).y, cubeCentre(View::Normal, 4).y);
  EXPECT_LT(cubeCentre(View::Normal, 5).x, cubeCentre(View::Normal, 7).x);
  const Place i1 = cubeCentre(View::Inverse, 1), i3 = cubeCentre(View::Inverse, 3);
  EXPECT_TRUE(i3.x < i1.x && i3.y > i1.y);
  EXPECT_LT(cubeCentre(View::Inverse, 4).y, cubeCentre(View::Inverse, 2).y);
  EXPECT_LT(cubeCentre(View::Inverse, 7).x, cubeCentre(View::Inverse, 5).x);
}

TEST(Views, EachViewStaysInItsPartOfTheWindow) {
  const struct {
    View view;
    plat::Rect area;
  } parts[] = {{View::Normal, {120, 120, 9810, 8110}}, {View::Inverse, {10000, 200, 5070, 4540}}};
  for (const auto& part : parts)
    for (int p = 1; p <= kPositions; ++p) {
      const PositionDrawing& d = drawingOf(part.view, p);
      for (const plat::Segment& s : d.lines)
        for (plat::Point e : {s.from, s.to}) EXPECT_TRUE(part.area.contains(e)) << p << ": " << e.x << "," << e.y;
    }
}

TEST(Zones, EveryZoneLiesOverALineOfItsPosition) {
  for (int z = 0; z < kZones; ++z) {
    const Zone& zone = zones[static_cast<std::size_t>(z)];
    if (zone.position == 0) continue;
    const View v = z >= 47 ? View::Inverse : View::Normal;
    const PositionDrawing& d = drawingOf(v, zone.position);
    EXPECT_TRUE(std::any_of(d.lines.begin(), d.lines.end(), [&](const plat::Segment& s) { return crosses(s, zone.rect); }))
        << "zone " << z << " over position " << zone.position;
  }
}

// ---------------------------------------------------------------- hint diagrams

TEST(HintDiagrams, EveryTriangleClosesInItsCellWithASideAlongEachOfItsPositions) {
  for (Diagram d : {Diagram::Left, Diagram::Right})
    for (int k = 1; k <= kScreenCubes; ++k) {
      const plat::Rect cell = triangleCell(d, k);
      EXPECT_TRUE(diagramBox(d).contains(cell.left, cell.top));
      std::array<plat::Segment, 3> sides{};
      for (int i = 1; i <= 3; ++i) sides[static_cast<std::size_t>(i - 1)] = triangleSide(d, k, i);
      for (int i = 0; i < 3; ++i) {
        const plat::Segment& s = sides[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.to, sides[static_cast<std::size_t>((i + 1) % 3)].from) << k;
        EXPECT_TRUE(cell.contains(s.from)) << k;
        const int p = trianglePositions[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
        EXPECT_TRUE(parallel(s, edgeOf(View::Normal, p), 0.02)) << k << "," << i + 1;
      }
      // Big enough to see: twice the area is the cross product of two sides.
      const double area = std::abs(cross(vecOf(sides[0].from, sides[0].to), vecOf(sides[1].from, sides[1].to))) / 2;
      EXPECT_GT(area, 150.0 * 150.0) << k;
    }
  EXPECT_EQ(triangleSide(Diagram::Right, 3, 1).from.x - triangleSide(Diagram::Left, 3, 1).from.x, 12480 - 9960);
}

TEST(HintDiagrams, TheTwoFiguresAreTheFourPositionsOfACornerDrawnFromOnePoint) {
  for (HintFigure f : {HintFigure::Line1, HintFigure::Line2}) {
    const auto& ps = f == HintFigure::Line1 ? line1Positions : line2Positions;
    for (int i = 1; i <= 4; ++i) {
      const plat::Segment s = figureLine(f, i);
      EXPECT_EQ(s.from, figureLine(f, 1).from);
      EXPECT_TRUE(parallel(s, edgeOf(View::Normal, ps[static_cast<std::size_t>(i)]), 0.01)) << i;
      EXPECT_GT(length(vecOf(s.from, s.to)), 300);
      EXPECT_LT(s.from.x, diagramBox(Diagram::Right).left);  // beside the left diagram
    }
  }
}

// The box round a triangle's three corners.
plat::Rect triangleBounds(Diagram d, int k) {
  int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
  for (int i = 1; i <= 3; ++i) {
    const plat::Point p = triangleSide(d, k, i).from;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

// No line of a set passes through any triangle of either diagram.
void expectClearOfTriangles(const std::vector<plat::Segment>& lines, const char* what) {
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (Diagram d : {Diagram::Left, Diagram::Right})
      for (int k = 1; k <= kScreenCubes; ++k)
        EXPECT_FALSE(crosses(lines[n], triangleBounds(d, k))) << what << " line " << n << " crosses triangle " << k;
}

TEST(HintDiagrams, TheTwoFiguresStandInTheLeftDiagramsBandUnderThePanelClearOfTheTriangles) {
  // The running-totals panel's place on the window, which covers them.
  const plat::Rect panel{9840, 5520, 5325, 5175};
  const plat::Rect left = diagramBox(Diagram::Left);
  std::vector<plat::Segment> lines;
  for (HintFigure f : {HintFigure::Line1, HintFigure::Line2})
    for (int i = 1; i <= 4; ++i) lines.push_back(figureLine(f, i));
  for (const plat::Segment& s : lines)
    for (plat::Point p : {s.from, s.to}) {
      EXPECT_TRUE(panel.contains(p)) << p.x << "," << p.y;
      EXPECT_TRUE(left.contains(p)) << p.x << "," << p.y;  // across the diagram, 6240..8640 down
    }
  expectClearOfTriangles(lines, "figure");
  // The two figures apart.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const plat::Segment a = figureLine(HintFigure::Line1, i), b = figureLine(HintFigure::Line2, j);
      const plat::Rect around{std::min(b.from.x, b.to.x), std::min(b.from.y, b.to.y), std::abs(b.to.x - b.from.x) + 1, std::abs(b.to.y - b.from.y) + 1};
      EXPECT_FALSE(crosses(a, around)) << i << "," << j;
    }
}

TEST(HintDiagrams, TheSkeletonHasTwentyEightLinesRoundTheDiagramsOverItsWholeExtent) {
  std::vector<int> expected;
  for (int i = 0; i <= 4; ++i) expected.push_back(i);
  for (int i = 13; i <= 35; ++i) expected.push_back(i);
  EXPECT_EQ(std::vector<int>(skeletonIndexes.begin(), skeletonIndexes.end()), expected);
  int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
  std::vector<plat::Segment> lines;
  for (int i : skeletonIndexes) {
    const plat::Segment s = skeletonLine(i);
    EXPECT_NE(s.from, s.to) << i;
    for (plat::Point p : {s.from, s.to}) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    lines.push_back(s);
  }
  // 6120..17040 across, 5280..10080 down.
  EXPECT_EQ(left, 6120);
  EXPECT_EQ(right, 17040);
  EXPECT_EQ(top, 5280);
  EXPECT_EQ(bottom, 10080);
  EXPECT_EQ((plat::Rect{left, top, right - left, bottom - top}), kSkeletonBox);
  expectClearOfTriangles(lines, "skeleton");
  // Round the diagrams: the front of each box (its first four lines, top,
  // right, bottom, left) holds its diagram's triangles.
  for (Diagram d : {Diagram::Left, Diagram::Right}) {
    const int first = d == Diagram::Left ? 0 : 12;
    const plat::Segment topSide = skeletonLine(skeletonIndexes[static_cast<std::size_t>(first)]);
    const plat::Segment bottomSide = skeletonLine(skeletonIndexes[static_cast<std::size_t>(first + 2)]);
    const plat::Rect front{topSide.from.x, topSide.from.y, topSide.to.x - topSide.from.x, bottomSide.from.y - topSide.from.y};
    for (int k = 1; k <= kScreenCubes; ++k) {
      const plat::Rect t = triangleBounds(d, k);
      EXPECT_TRUE(front.contains(t.left, t.top) && front.contains(t.right() - 1, t.bottom() - 1)) << k;
    }
  }
  EXPECT_THROW(skeletonLine(5), std::logic_error);
}

}  // namespace
