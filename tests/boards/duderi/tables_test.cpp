// The Duderi board's tables against the tetrahedron they describe: a solid
// model of the halved tetrahedron for the lines and triangles, the drawing
// for the places, and the tables as the board's description prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "boards/duderi/layout.h"
#include "boards/duderi/profile.h"
#include "boards/duderi/tables.h"
#include "boards/rules/slot_table.h"

namespace game::duderi {
namespace {

// ---------------------------------------------------------------- the solid

struct P3 {
  int x, y, z;
};

// The corners of a regular tetrahedron, doubled so that the midpoints are
// whole: dot 1 the apex, 5, 7 and 10 the others.
constexpr std::array<int, 4> kCornerDotsInModel = {1, 5, 7, 10};
// Entries run parallel to kCornerDotsInModel, so the two arrays must keep the same order. Two
// corners differ by 4 in exactly two coordinates, which makes a whole edge 16 + 16 = 32 when
// squared, and half an edge 32 / 4 = 8.
constexpr std::array<P3, 4> kModelCorners = {{{2, 2, 2}, {2, -2, -2}, {-2, 2, -2}, {-2, -2, 2}}};
// The midpoints by the corners of their edge.
const std::map<int, std::pair<int, int>> kMidpointOf = {{2, {1, 5}}, {3, {1, 7}}, {4, {1, 10}},
                                                        {6, {5, 7}}, {8, {5, 10}}, {9, {7, 10}}};

bool isCorner(int dot) { return std::count(kCornerDotsInModel.begin(), kCornerDotsInModel.end(), dot) == 1; }

// Finds the dot's index in one array and reads the same index in the other. A dot that is no
// corner is reported as a test failure, and the caller still gets a point, (0, 0, 0), because a
// function that returns a value cannot use a fatal assertion.
P3 modelCorner(int dot) {
  for (std::size_t i = 0; i < 4; ++i)
    if (kCornerDotsInModel[i] == dot) return kModelCorners[i];
  ADD_FAILURE() << dot << " is no corner";
  return {};
}

// A midpoint is the average of its edge's two corners. Dot 2 lies between dots 1 and 5: (2, 2, 2)
// and (2, -2, -2) add up to (4, 0, 0), halved to (2, 0, 0). Every corner coordinate is 2 or -2, so
// the sums are even and the integer division is exact.
P3 model(int dot) {
  if (isCorner(dot)) return modelCorner(dot);
  const auto [a, b] = kMidpointOf.at(dot);
  const P3 p = modelCorner(a), q = modelCorner(b);
  return {(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2};
}

// Left squared so that it stays a whole number and can be compared with == and no tolerance.
int distance2(const P3& a, const P3& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Half an edge of the big tetrahedron, squared.
constexpr int kHalfEdge2 = 8;

std::set<int> dotsOf(int triangle) {
  std::set<int> dots;
  for (int slot = 1; slot <= kBoxSize; ++slot) {
    const LineDots d = lineDots(faceEdge(slot, triangle));
    dots.insert(d.low);
    dots.insert(d.high);
  }
  return dots;
}

// Counts slots, so a line entered twice in one triangle would count twice and show up in the
// expected totals.
int trianglesHolding(int line) {
  int n = 0;
  for (int t = 1; t <= kTriangles; ++t)
    for (int slot = 1; slot <= kBoxSize; ++slot) n += faceEdge(slot, t) == line;
  return n;
}

// Compares in both directions: no line is missing and none is extra. Distances other than 8 do
// occur and must be left out: opposite midpoints such as 2 and 9 are 16 apart squared, dots 1 and
// 6 are 24, and two corners are 32.
TEST(DuderiSolid, TheLinesAreExactlyThePairsOfDotsHalfAnEdgeApart) {
  std::set<std::pair<int, int>> halfEdgeApart;
  for (int a = 1; a <= kDots; ++a)
    for (int b = a + 1; b <= kDots; ++b)
      if (distance2(model(a), model(b)) == kHalfEdge2) halfEdgeApart.insert({a, b});
  std::set<std::pair<int, int>> lines;
  for (int l = 1; l <= kLines; ++l) {
    const LineDots d = lineDots(l);
    EXPECT_LT(d.low, d.high) << l;
    lines.insert({d.low, d.high});
  }
  // Two lines with the same pair of dots would merge in the set, so the size shows that all the
  // lines are different.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(lines, halfEdgeApart);
}

// The totals agree with the slots: 12 lines in two triangles and 12 in three fill 24 + 36 = 60
// slots, which is 20 triangles of three.
TEST(DuderiSolid, OuterLinesLieInTwoTrianglesAndOctahedronLinesInThree) {
  int outer = 0, octahedron = 0;
  for (int l = 1; l <= kLines; ++l) {
    const LineDots d = lineDots(l);
    // A line with a big corner at one end is half of a big edge. A line between two midpoints is
    // an edge of the octahedron left in the middle when the four corner tetrahedra are taken away.
    const bool onBigEdge = isCorner(d.low) || isCorner(d.high);
    EXPECT_FALSE(isCorner(d.low) && isCorner(d.high)) << l;
    EXPECT_EQ(trianglesHolding(l), onBigEdge ? 2 : 3) << "line " << l;
    ++(onBigEdge ? outer : octahedron);
  }
  EXPECT_EQ(outer, 12);
  EXPECT_EQ(octahedron, 12);
}

TEST(DuderiSolid, EveryTriangleIsThreeLinesMeetingAtThreeDots) {
  for (int t = 1; t <= kTriangles; ++t) {
    SCOPED_TRACE("triangle " + std::to_string(t));
    const std::set<int> dots = dotsOf(t);
    ASSERT_EQ(dots.size(), 3u);
    std::set<int> lines;
    for (int slot = 1; slot <= kBoxSize; ++slot) lines.insert(faceEdge(slot, t));
    EXPECT_EQ(lines.size(), 3u);
    // Each pair of its dots is joined by one of its lines.
    for (int a : dots)
      for (int b : dots)
        if (a < b) {
          // lineBetween gives 0 for dots that are not joined, and 0 is no line's number, so a
          // missing side fails here too.
          EXPECT_TRUE(lines.count(lineBetween(a, b))) << a << "-" << b;
        }
  }
}

// Tries every three dots in rising order, 120 triples in all, and keeps those joined pairwise.
// This finds the triangles from the lines alone, without reading the triangle table that it is
// compared with.
TEST(DuderiSolid, TheTrianglesAreEveryTriangleOfTheLinesAndNoOtherOnce) {
  std::set<std::set<int>> ofTheLines;
  for (int a = 1; a <= kDots; ++a)
    for (int b = a + 1; b <= kDots; ++b)
      for (int c = b + 1; c <= kDots; ++c)
        if (lineBetween(a, b) && lineBetween(b, c) && lineBetween(a, c)) ofTheLines.insert({a, b, c});
  std::set<std::set<int>> triangles;
  for (int t = 1; t <= kTriangles; ++t) triangles.insert(dotsOf(t));
  EXPECT_EQ(triangles.size(), static_cast<std::size_t>(kTriangles));
  EXPECT_EQ(triangles, ofTheLines);
}

TEST(DuderiSolid, CornerTrianglesStayInTheirTetrahedronAndTheRestLieOnTheBigFaces) {
  for (int k = 0; k < kCorners; ++k) {
    const auto& corner = kCornerDots[static_cast<std::size_t>(k)];
    // Copied into a set because std::includes below needs both of its ranges sorted.
    const std::set<int> cornerDots(corner.begin(), corner.end());
    // Its six lines are the six pairs of its dots.
    for (int l = 6 * k + 1; l <= 6 * k + 6; ++l) {
      EXPECT_EQ(cornerOf(l), k);
      EXPECT_TRUE(cornerDots.count(lineDots(l).low) && cornerDots.count(lineDots(l).high)) << l;
    }
    // A corner tetrahedron has exactly one big corner, and its other three
    // dots are the midpoints of that corner's edges.
    EXPECT_EQ(std::count_if(corner.begin(), corner.end(), isCorner), 1) << k;
    for (int t = 4 * k + 1; t <= 4 * k + 4; ++t) {
      const std::set<int> dots = dotsOf(t);
      EXPECT_TRUE(std::includes(cornerDots.begin(), cornerDots.end(), dots.begin(), dots.end())) << t;
    }
  }
  // Triangles 17 to 20: the midpoints of the three edges of a big face.
  for (int t = 17; t <= 20; ++t) {
    // Three midpoints belong to one big face when their edges have just three corners between
    // them. Triangle 17 has dots 2, 3 and 6, on edges 1-5, 1-7 and 5-7, which gives {1, 5, 7}.
    // Dots 2, 3 and 4 would give all four corners.
    std::set<int> corners;
    for (int dot : dotsOf(t)) {
      // Must stop the test here, because a corner has no entry in kMidpointOf and at() would
      // throw.
      ASSERT_FALSE(isCorner(dot)) << t;
      corners.insert(kMidpointOf.at(dot).first);
      corners.insert(kMidpointOf.at(dot).second);
    }
    EXPECT_EQ(corners.size(), 3u) << t;
  }
}

TEST(DuderiSolid, TheTwoHalvesOfEveryBigEdgeMeetAtItsMidpoint) {
  const std::vector<std::pair<int, int>> halves = {{1, 7}, {2, 14}, {3, 21}, {10, 16}, {12, 24}, {17, 23}};
  std::set<int> seen;
  for (const auto& [l1, l2] : halves) {
    SCOPED_TRACE("lines " + std::to_string(l1) + " and " + std::to_string(l2));
    const LineDots a = lineDots(l1), b = lineDots(l2);
    std::set<int> ends = {a.low, a.high, b.low, b.high};
    ASSERT_EQ(ends.size(), 3u);
    int shared = 0;
    for (int d : {a.low, a.high})
      if (d == b.low || d == b.high) shared = d;
    ASSERT_TRUE(kMidpointOf.count(shared));
    const auto [c1, c2] = kMidpointOf.at(shared);
    ends.erase(shared);
    EXPECT_EQ(ends, (std::set<int>{c1, c2}));
    seen.insert({l1, l2});
  }
  // Six pairs without a repeat make twelve lines, as many as there are outer lines.
  EXPECT_EQ(seen.size(), 12u);
}

// ---------------------------------------------------------------- as printed

TEST(DuderiTables, TheLinesJoinTheDotsAndRunBetweenTheCentresAsPrinted) {
  struct Row {
    int low, high;
    plat::Colour colour;
    plat::Point from, to;
  };
  // Row 0 is an empty filler so that a line's number is its index.
  const std::array<Row, kLines + 1> printed = {{
      {},
      {1, 2, 0x0000FFFF, {3600, 240}, {1920, 2640}},   {1, 3, 0x0000FFFF, {3600, 240}, {4680, 3120}},
      {1, 4, 0x0000FFFF, {3600, 240}, {5520, 2280}},   {2, 3, 0x0000FFFF, {1920, 2640}, {4680, 3120}},
      {3, 4, 0x0000FFFF, {5520, 2280}, {4680, 3120}},  {2, 4, 0x0000FFFF, {1920, 2640}, {5520, 2280}},
      {2, 5, 0x00FFFF00, {1920, 2640}, {360, 5160}},   {2, 6, 0x00FFFF00, {1920, 2640}, {3240, 5760}},
      {2, 8, 0x00FFFF00, {1920, 2640}, {4200, 4680}},  {5, 6, 0x00FFFF00, {360, 5160}, {3240, 5760}},
      {6, 8, 0x00FFFF00, {4200, 4680}, {3240, 5760}},  {5, 8, 0x00FFFF00, {4200, 4680}, {360, 5160}},
      {3, 6, 0x00FF00FF, {4680, 3120}, {3240, 5760}},  {3, 7, 0x00FF00FF, {4680, 3120}, {6240, 6360}},
      {3, 9, 0x00FF00FF, {4680, 3120}, {7080, 5160}},  {6, 7, 0x00FF00FF, {3240, 5760}, {6240, 6360}},
      {7, 9, 0x00FF00FF, {7080, 5160}, {6240, 6360}},  {6, 9, 0x00FF00FF, {3240, 5760}, {7080, 5160}},
      {4, 8, 0x0000FF00, {5520, 2280}, {4200, 4680}},  {4, 9, 0x0000FF00, {5520, 2280}, {7080, 5160}},
      {4, 10, 0x0000FF00, {5520, 2280}, {7560, 4440}}, {8, 9, 0x0000FF00, {4200, 4680}, {7080, 5160}},
      {9, 10, 0x0000FF00, {7560, 4440}, {7080, 5160}}, {8, 10, 0x0000FF00, {4200, 4680}, {7560, 4440}},
  }};
  for (int l = 1; l <= kLines; ++l) {
    SCOPED_TRACE("line " + std::to_string(l));
    const Row& r = printed[static_cast<std::size_t>(l)];
    EXPECT_EQ(lineDots(l), (LineDots{r.low, r.high}));
    EXPECT_EQ(designColour(l), r.colour);
    const plat::Segment s = lineEnds(l);
    EXPECT_EQ(s.from, r.from);
    EXPECT_EQ(s.to, r.to);
  }
}

TEST(DuderiTables, TheTrianglesHoldTheirLinesByPrintedSlotsAndDots) {
  struct Row {
    TriangleLines lines;
    std::set<int> dots;
  };
  // No filler row here: triangle t is at t - 1, as in kFaceEdges. The lines are compared in slot
  // order, the dots as a set.
  const std::array<Row, kTriangles> printed = {{
      {{1, 2, 4}, {1, 2, 3}},     {{2, 3, 5}, {1, 3, 4}},     {{1, 3, 6}, {1, 2, 4}},    {{4, 5, 6}, {2, 3, 4}},
      {{7, 8, 10}, {2, 5, 6}},    {{8, 9, 11}, {2, 6, 8}},    {{7, 9, 12}, {2, 5, 8}},   {{10, 11, 12}, {5, 6, 8}},
      {{13, 14, 16}, {3, 6, 7}},  {{14, 15, 17}, {3, 7, 9}},  {{13, 15, 18}, {3, 6, 9}}, {{16, 17, 18}, {6, 7, 9}},
      {{19, 20, 22}, {4, 8, 9}},  {{20, 21, 23}, {4, 9, 10}}, {{19, 21, 24}, {4, 8, 10}}, {{22, 23, 24}, {8, 9, 10}},
      {{4, 8, 13}, {2, 3, 6}},    {{5, 15, 20}, {3, 4, 9}},   {{6, 9, 19}, {2, 4, 8}},   {{11, 18, 22}, {6, 8, 9}},
  }};
  for (int t = 1; t <= kTriangles; ++t) {
    const Row& r = printed[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(kFaceEdges[static_cast<std::size_t>(t - 1)], r.lines) << "triangle " << t;
    EXPECT_EQ(dotsOf(t), r.dots) << "triangle " << t;
  }
}

TEST(DuderiTables, AClaimMarksTheSlotsPrintedForItsLine) {
  using Slots = std::vector<std::pair<int, int>>;  // (slot, triangle)
  const std::array<Slots, kLines + 1> printed = {{
      {},
      {{1, 1}, {1, 3}},          {{2, 1}, {1, 2}},          {{2, 2}, {2, 3}},          {{3, 1}, {1, 4}, {1, 17}},
      {{3, 2}, {2, 4}, {1, 18}}, {{3, 3}, {3, 4}, {1, 19}}, {{1, 5}, {1, 7}},          {{2, 5}, {1, 6}, {2, 17}},
      {{2, 6}, {2, 7}, {2, 19}}, {{3, 5}, {1, 8}},          {{3, 6}, {2, 8}, {1, 20}}, {{3, 7}, {3, 8}},
      {{1, 9}, {1, 11}, {3, 17}}, {{2, 9}, {1, 10}},        {{2, 10}, {2, 11}, {2, 18}}, {{3, 9}, {1, 12}},
      {{3, 10}, {2, 12}},        {{3, 11}, {3, 12}, {2, 20}}, {{1, 13}, {1, 15}, {3, 19}}, {{2, 13}, {1, 14}, {3, 18}},
      {{2, 14}, {2, 15}},        {{3, 13}, {1, 16}, {3, 20}}, {{3, 14}, {2, 16}},        {{3, 15}, {3, 16}},
  }};
  const rules::SlotTable& table = duderiProfile().squares;
  EXPECT_EQ(table.boxes(), kTriangles);
  EXPECT_EQ(table.boxsize(), kBoxSize);
  for (int l = 1; l <= kLines; ++l) EXPECT_EQ(table.slotsOf(l), printed[static_cast<std::size_t>(l)]) << "line " << l;
}

TEST(DuderiTables, EveryDotsNeighboursAreThePrintedOnesBySymmetricLines) {
  using Neighbours = std::map<int, int>;  // neighbour: line
  const std::array<Neighbours, kDots + 1> printed = {{
      {},
      {{2, 1}, {3, 2}, {4, 3}},
      {{1, 1}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {8, 9}},
      {{1, 2}, {2, 4}, {4, 5}, {6, 13}, {7, 14}, {9, 15}},
      {{1, 3}, {2, 6}, {3, 5}, {8, 19}, {9, 20}, {10, 21}},
      {{2, 7}, {6, 10}, {8, 12}},
      {{2, 8}, {3, 13}, {5, 10}, {7, 16}, {8, 11}, {9, 18}},
      {{3, 14}, {6, 16}, {9, 17}},
      {{2, 9}, {4, 19}, {5, 12}, {6, 11}, {9, 22}, {10, 24}},
      {{3, 15}, {4, 20}, {6, 18}, {7, 17}, {8, 22}, {10, 23}},
      {{4, 21}, {8, 24}, {9, 23}},
  }};
  for (int a = 1; a <= kDots; ++a) {
    Neighbours found;
    for (int b = 1; b <= kDots; ++b) {
      EXPECT_EQ(lineBetween(a, b), lineBetween(b, a));
      // A result of 0 means no line, so unjoined dots stay out of the map. The loop also tries a
      // dot with itself, which must find nothing.
      if (const int l = lineBetween(a, b)) found[b] = l;
    }
    EXPECT_EQ(found, printed[static_cast<std::size_t>(a)]) << "dot " << a;
    // Four corners with three neighbours and six midpoints with six make 48, each of the 24 lines
    // seen from both ends.
    EXPECT_EQ(found.size(), isCorner(a) ? 3u : 6u) << "dot " << a;
  }
  EXPECT_EQ(lineBetween(1, 1), 0);
  // Dots 1 and 5 are the two ends of a big edge, with dot 2 between them, so no single line joins
  // them.
  EXPECT_EQ(lineBetween(1, 5), 0);
}

TEST(DuderiTables, ADotIsNamedByItsNumber) {
  for (int d = 1; d <= kDots; ++d) EXPECT_EQ(dotname(d), std::to_string(d));
  EXPECT_EQ(dotname(10), "10");
}

// ---------------------------------------------------------------- the drawing

TEST(DuderiDrawing, EveryDotsLinesEndInsideItsButton) {
  std::set<std::string> controls;
  for (int d = 1; d <= kDots; ++d) {
    const DotPlace& p = dotPlace(d);
    const plat::Rect button{p.button.x, p.button.y, kDotSize, kDotSize};
    EXPECT_TRUE(button.contains(p.centre)) << "dot " << d;
    EXPECT_LE(button.right(), kClientSize.width);
    EXPECT_LE(button.bottom(), kClientSize.height);
    controls.insert(p.control);
  }
  // Dots that shared a control's name would merge in the set and leave it short.
  EXPECT_EQ(controls.size(), static_cast<std::size_t>(kDots));
  EXPECT_FALSE(controls.count("Option1"));  // the focus holder
  // Its left edge is beyond the right side of the client area, so the button that takes the mark
  // when no dot is chosen stays out of view.
  EXPECT_GT(kFocusHolderAt.x, kClientSize.width);
}

TEST(DuderiDrawing, EveryMidpointLiesOnItsBigEdgeAsThePerspectiveDrawsIt) {
  for (const auto& [mid, corners] : kMidpointOf) {
    SCOPED_TRACE("dot " + std::to_string(mid));
    const plat::Point a = dotPlace(corners.first).centre, b = dotPlace(corners.second).centre, m = dotPlace(mid).centre;
    const double ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
    const double along = ((m.x - a.x) * ex + (m.y - a.y) * ey) / (length * length);
    const double off = std::abs(ex * (m.y - a.y) - ey * (m.x - a.x)) / length;
    EXPECT_GT(along, 0.4);
    EXPECT_LT(along, 0.65);
    EXPECT_LT(off, kDotSize);
  }
}

TEST(DuderiDrawing, EveryDotNumberStandsBesideItsOwnDot) {
  std::set<int> indexes, dots;
  for (const DotNumber& n : kDotNumbers) {
    SCOPED_TRACE("lt(" + std::to_string(n.index) + ")");
    indexes.insert(n.index);
    dots.insert(n.dot);
    auto away = [&](int d) { return std::hypot(n.at.x - dotPlace(d).centre.x, n.at.y - dotPlace(d).centre.y); };
    EXPECT_LT(away(n.dot), 400);
    // The comparison is strict, so a number equally far from two dots fails as well.
    for (int d = 1; d <= kDots; ++d)
      if (d != n.dot) {
        EXPECT_GT(away(d), away(n.dot)) << d;
      }
  }
  EXPECT_EQ(indexes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Only the sets are compared: each dot has a number, but the label's index need not equal the
  // dot it stands beside.
  EXPECT_EQ(dots, indexes);
}

TEST(DuderiDrawing, TheBorderRunsAlongTheClientAreasEdges) {
  std::set<int> indexes;
  for (const BorderLine& b : kBorderLines) {
    indexes.insert(b.index);
    const bool across = b.ends.from.y == b.ends.to.y;
    const bool down = b.ends.from.x == b.ends.to.x;
    // Exactly one must hold. A slanted line has neither, and a line of no length has both.
    EXPECT_NE(across, down) << b.index;
    for (const plat::Point& p : {b.ends.from, b.ends.to}) {
      EXPECT_LE(p.x, kClientSize.width);
      EXPECT_LE(p.y, kClientSize.height);
    }
  }
  EXPECT_EQ(indexes.size(), 6u);
}

}  // namespace
}  // namespace game::duderi
