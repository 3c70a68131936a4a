// The 4D board's constant tables checked against the tesseract they describe:
// edges, faces and cubes, the cube colours, the screen cubes and their lines,
// the corners of the drawing, the hint lines and the click zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "boards/fourd/tables.h"

using namespace game::fourd;
using namespace game::fourd::hues;

namespace {

using ColourSet = std::multiset<plat::Colour>;

// Face numbers run from 1 while the table rows run from 0, hence f - 1. The result is in ascending
// order, and a face that listed the edge twice would appear twice, so the size checks also catch a
// repeated edge.
std::vector<int> facesOf(int e) {
  std::vector<int> out;
  for (int f = 1; f <= kFaces; ++f)
    for (int s = 0; s < 4; ++s)
      if (faceedges[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(s)] == e) out.push_back(f);
  return out;
}
// The same search over the twelve edges of each cube. Ascending order matters to callers that
// compare with a literal list such as {1, 2, 3}.
std::vector<int> cubesOf(int e) {
  std::vector<int> out;
  for (int c = 1; c <= kCubes; ++c)
    for (int s = 0; s < 12; ++s)
      if (cubeedges[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(s)] == e) out.push_back(c);
  return out;
}
bool cubeHolds(int c, int e) {
  const auto& es = cubeedges[static_cast<std::size_t>(c - 1)];
  return std::find(es.begin(), es.end(), e) != es.end();
}
// A face belongs to a cube only when all four of its edges are among the cube's twelve. The
// smaller cube number comes first, which is how the expected pairs below are written.
std::vector<int> cubesOfFace(int f) {
  std::vector<int> out;
  for (int c = 1; c <= kCubes; ++c) {
    const auto& es = faceedges[static_cast<std::size_t>(f - 1)];
    if (std::all_of(es.begin(), es.end(), [&](int e) { return cubeHolds(c, e); })) out.push_back(c);
  }
  return out;
}

// The opposite cubes of the tesseract, by colour.
bool opposite(plat::Colour a, plat::Colour b) {
  // Sets inside a set make the order of a and b irrelevant. Two equal colours collapse to a
  // one-element set that matches no pair, so a colour does not count as its own opposite.
  const std::set<std::set<plat::Colour>> pairs = {
      {kBlack, kWhite}, {kRed, kBlue}, {kYellow, kMagenta}, {kGreen, kLightBlue}};
  return pairs.count({a, b}) != 0;
}

// The corners (indexes into `corners`) of a position at home, where logical
// edge e is drawn at position e.
std::set<int> cornerSet(int p) {
  // If both ends were the same corner, the set would hold one element and the degree counts built
  // on it would come out short.
  const auto ends = cornersOf(p);
  return {ends[0], ends[1]};
}
// Counts how many of the given positions end at each corner. Corners that none of them touches get
// no entry, so the map's size is the number of corners reached. A square gives 4 corners of degree
// 2 (4 x 2 ends), a cube 8 corners of degree 3 (12 x 2 ends).
std::map<int, int> degrees(const std::vector<int>& positions) {
  std::map<int, int> d;
  for (int p : positions)
    for (int c : cornerSet(p)) ++d[c];
  return d;
}

// ---------------------------------------------------------------- logical board

TEST(LogicalBoard, EveryEdgeLiesInThreeFacesAndThreeCubesOfPairwiseNonOppositeColours) {
  for (int e = 1; e <= kEdges; ++e) {
    EXPECT_EQ(facesOf(e).size(), 3u) << e;
    const auto cs = cubesOf(e);
    // An assertion, not an expectation, because the loops below index cs[0] to cs[2].
    ASSERT_EQ(cs.size(), 3u) << e;
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = i + 1; j < 3; ++j)
        EXPECT_FALSE(opposite(cubeColours[static_cast<std::size_t>(cs[i])], cubeColours[static_cast<std::size_t>(cs[j])])) << e;
  }
  // Edge 1: faces 1, 5 and 16; the black, red and yellow cubes.
  EXPECT_EQ(facesOf(1), (std::vector<int>{1, 5, 16}));
  // The two lists agree: cubes 1, 2 and 3 meet in pairs at faces 5 (1 and 2), 1 (1 and 3) and 16
  // (2 and 3), which are the three faces of edge 1.
  EXPECT_EQ(cubesOf(1), (std::vector<int>{1, 2, 3}));
}

TEST(LogicalBoard, EveryFaceLiesInExactlyItsTwoCubesAndEveryCubeHoldsSixFaces) {
  // Entry f - 1 names the cubes of face f, smaller number first. Of the 28 possible pairs of cubes
  // only 1-7, 2-8, 3-5 and 4-6 are absent, since opposite cubes share no face.
  const std::vector<std::pair<int, int>> sharedBy = {
      {1, 3}, {1, 6}, {1, 5}, {1, 4}, {1, 2}, {1, 8}, {3, 7}, {6, 7}, {5, 7}, {4, 7}, {2, 7}, {7, 8},
      {2, 4}, {2, 5}, {2, 6}, {2, 3}, {4, 8}, {5, 8}, {6, 8}, {3, 8}, {3, 4}, {4, 5}, {5, 6}, {3, 6}};
  std::map<int, int> facesPerCube;
  std::set<std::set<int>> distinct;
  for (int f = 1; f <= kFaces; ++f) {
    const auto& es = faceedges[static_cast<std::size_t>(f - 1)];
    EXPECT_EQ(std::set<int>(es.begin(), es.end()).size(), 4u) << f;
    // Stored as a set, so two rows naming the same square in a different edge order count once and
    // the total drops below 24.
    distinct.insert({es.begin(), es.end()});
    const auto cs = cubesOfFace(f);
    ASSERT_EQ(cs.size(), 2u) << f;
    EXPECT_EQ((std::pair{cs[0], cs[1]}), sharedBy[static_cast<std::size_t>(f - 1)]) << f;
    for (int c : cs) ++facesPerCube[c];
  }
  EXPECT_EQ(distinct.size(), 24u);
  // 24 faces with two cubes each make 48 memberships, six for each of the eight cubes.
  for (int c = 1; c <= kCubes; ++c) EXPECT_EQ(facesPerCube[c], 6) << c;
  // Face 5 is the square of the black and the red cube: edges 1, 2, 3, 4.
  EXPECT_EQ(faceedges[4], (std::array<int, 4>{1, 2, 3, 4}));
}

TEST(LogicalBoard, CubeColoursAreTheHomeColoursOfTheirScreenCubes) {
  // Indexed by logical cube, with entry 0 as filler. Logical and screen numbers differ: logical
  // cube 1 is black, and black's home is screen cube 8.
  const std::array<int, kCubes + 1> screenCubeAtHome = {0, 8, 2, 1, 5, 3, 7, 6, 4};
  for (int c = 1; c <= kCubes; ++c)
    EXPECT_EQ(homeCubeOf(cubeColours[static_cast<std::size_t>(c)]), screenCubeAtHome[static_cast<std::size_t>(c)]) << c;
  // A colour that is no cube's home colour gives 0, which is not a valid screen cube number.
  EXPECT_EQ(homeCubeOf(kDarkRed), 0);
  // The system-colour value differs from the pure black 0x00000000 used by some lines, so the two
  // blacks compare unequal.
  EXPECT_EQ(homeColours[8], 0x80000008u);  // black is the window-text colour itself
}

TEST(LogicalBoard, EdgeColoursAreTheColoursOfTheEdgesCubesAndOfPositionEAtHome) {
  for (int e = 1; e <= kEdges; ++e) {
    // Multisets ignore the order in which the tables list the three colours but would still notice
    // one that is listed twice.
    ColourSet ofCubes, listed, atHome;
    for (int c : cubesOf(e)) ofCubes.insert(cubeColours[static_cast<std::size_t>(c)]);
    for (plat::Colour c : edgecolors[static_cast<std::size_t>(e)]) listed.insert(c);
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(e)]) atHome.insert(homeColours[static_cast<std::size_t>(l.cube)]);
    EXPECT_EQ(listed, ofCubes) << e;
    EXPECT_EQ(atHome, ofCubes) << e;
  }
}

// ---------------------------------------------------------------- the drawing

TEST(ScreenModel, EveryCubeLineOfAViewDrawsExactlyOnePosition) {
  // 32 positions with three lines each make 96, exactly 8 cubes x 12 lines. With each pair in
  // range and none repeated, no line of the drawing is left without a position.
  std::set<std::pair<int, int>> seen;
  std::set<std::set<int>> triples;
  for (int p = 1; p <= kPositions; ++p) {
    std::set<int> cubes;
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) {
      EXPECT_TRUE(l.cube >= 1 && l.cube <= 8 && l.index >= 1 && l.index <= 12) << p;
      EXPECT_TRUE(seen.insert({l.cube, l.index}).second) << p;
      // The reverse lookup must agree with the table, because a line leads back to its position
      // through it.
      EXPECT_EQ(positionOf(l), p);
      cubes.insert(l.cube);
    }
    // Three cubes of three different opposite pairs (1/3, 2/4, 5/7, 6/8).
    EXPECT_EQ(cubes.size(), 3u) << p;
    std::set<int> pairs;
    // Numbers the opposite pairs 0 to 3: cubes 1 and 3 give 0, 2 and 4 give 1, 5 and 7 give 2, 6
    // and 8 give 3. Three different results mean that no two of the cubes are opposite.
    for (int k : cubes) pairs.insert(k <= 4 ? (k - 1) % 2 : 2 + (k - 5) % 2);
    EXPECT_EQ(pairs.size(), 3u) << p;
    triples.insert(cubes);
  }
  EXPECT_EQ(seen.size(), 96u);
  // Choosing three of the four pairs and one cube from each gives 4 x 2 x 2 x 2 = 32 triples, so
  // each possible triple belongs to exactly one position.
  EXPECT_EQ(triples.size(), 32u);
}

TEST(ScreenModel, InverseViewStartsInTheHomeColoursButForItsDarkRedAndPureBlackLines) {
  for (int k = 1; k <= kScreenCubes; ++k)
    for (int i = 1; i <= kCubeLines; ++i) {
      plat::Colour expected = homeColours[static_cast<std::size_t>(k)];
      if (k == 2 && (i == 9 || i == 11)) expected = 0x000000C0;
      if (k == 8 && i != 10 && i != 12) expected = 0x00000000;
      EXPECT_EQ(inverseDesignColour({k, i}), expected) << k << "," << i;
    }
}

TEST(Corners, EveryPositionRunsBetweenTwoCornersOfFour) {
  std::map<int, int> listed;
  for (const Corner& c : corners) {
    EXPECT_EQ(std::set<int>(c.positions.begin(), c.positions.end()).size(), 4u);
    for (int p : c.positions) ++listed[p];
  }
  // Four positions at each corner and two corners for each position fix the number of corners: 32
  // x 2 / 4 = 16.
  for (int p = 1; p <= kPositions; ++p) EXPECT_EQ(listed[p], 2) << p;
  std::set<std::pair<int, int>> places;
  for (const Corner& c : corners) {
    places.insert({c.normal.x, c.normal.y});
    places.insert({c.inverse.x, c.inverse.y});
  }
  // Sixteen corners drawn once in each view. A total of 32 means that no two drawn points
  // coincide, not even one from each view.
  EXPECT_EQ(places.size(), 32u);
}

TEST(Corners, EveryScreenCubeIsACubeOfEightCornersAndEveryFaceASquareOfThem) {
  for (int k = 1; k <= kScreenCubes; ++k) {
    std::vector<int> positions;
    for (int p = 1; p <= kPositions; ++p)
      if (drawnBy(p, k)) positions.push_back(p);
    ASSERT_EQ(positions.size(), 12u) << k;
    const auto d = degrees(positions);
    EXPECT_EQ(d.size(), 8u) << k;
    // Eight corners with three edges at each use up the 24 ends of twelve positions.
    for (auto [corner, n] : d) EXPECT_EQ(n, 3) << k;
  }
  // At home logical edge e lies at position e, so the faces and cubes of the
  // logical board are squares and cubes of the drawing's corners.
  for (int f = 1; f <= kFaces; ++f) {
    const auto& es = faceedges[static_cast<std::size_t>(f - 1)];
    const auto d = degrees({es.begin(), es.end()});
    EXPECT_EQ(d.size(), 4u) << f;
    for (auto [corner, n] : d) EXPECT_EQ(n, 2) << f;
  }
  for (int c = 1; c <= kCubes; ++c) {
    const auto& es = cubeedges[static_cast<std::size_t>(c - 1)];
    const auto d = degrees({es.begin(), es.end()});
    EXPECT_EQ(d.size(), 8u) << c;
    for (auto [corner, n] : d) EXPECT_EQ(n, 3) << c;
    // The cube's colour shows on every one of its edges at home.
    for (int e : es) {
      // One of the edge's three lines is enough; the other two belong to the other cubes that
      // share it.
      bool shows = false;
      for (const CubeLine& l : edgelines[static_cast<std::size_t>(e)])
        shows = shows || homeColours[static_cast<std::size_t>(l.cube)] == cubeColours[static_cast<std::size_t>(c)];
      EXPECT_TRUE(shows) << c << ":" << e;
    }
  }
}

TEST(Corners, TheFarSidesAreTheFourPositionsOfTheFarthestCubes) {
  EXPECT_EQ(farSideNormal, (std::array<int, 4>{8, 20, 22, 25}));
  EXPECT_EQ(farSideInverse, (std::array<int, 4>{6, 12, 16, 32}));
  EXPECT_TRUE(positionWithin(1, {1, 2, 7, 8}));
  // One cube outside the group is enough to fail. Position 2 is drawn by cube 3, where its hint
  // line also lies.
  EXPECT_FALSE(positionWithin(2, {1, 2, 7, 8}));
}

// ---------------------------------------------------------------- hint lines

TEST(HintLines, EveryPositionHasOneHintLineInTheFigureOfItsCubes) {
  // `hintlines` by position, as the claims mark them.
  struct Expected {
    HintFigure figure;
    // For a triangle, number is its screen cube; the two figures have no cube of their own and use
    // 0. The index counts lines from 1.
    int number, index;
  };
  using F = HintFigure;
  const std::array<Expected, kPositions + 1> byPosition = {{
      {},
      {F::Line1, 0, 4}, {F::Triangle, 3, 3}, {F::Triangle, 5, 1}, {F::Line1, 0, 1}, {F::Triangle, 3, 1},
      {F::Line1, 0, 2}, {F::Triangle, 2, 2}, {F::Triangle, 8, 3}, {F::Triangle, 1, 3}, {F::Triangle, 2, 3},
      {F::Triangle, 2, 1}, {F::Triangle, 6, 1}, {F::Triangle, 7, 1}, {F::Triangle, 7, 3}, {F::Line2, 0, 1},
      {F::Triangle, 6, 2}, {F::Line2, 0, 3}, {F::Line2, 0, 4}, {F::Triangle, 1, 1}, {F::Line2, 0, 2},
      {F::Triangle, 1, 2}, {F::Triangle, 8, 2}, {F::Triangle, 4, 1}, {F::Triangle, 7, 2}, {F::Triangle, 8, 1},
      {F::Line1, 0, 3}, {F::Triangle, 3, 2}, {F::Triangle, 5, 2}, {F::Triangle, 4, 3}, {F::Triangle, 4, 2},
      {F::Triangle, 5, 3}, {F::Triangle, 6, 3},
  }};
  // Figure, number and index together identify a hint line, so 32 distinct triples mean that no
  // two positions share one.
  std::set<std::tuple<int, int, int>> seen;
  for (int p = 1; p <= kPositions; ++p) {
    const HintLine h = hintLineOf(p);
    const Expected& e = byPosition[static_cast<std::size_t>(p)];
    EXPECT_EQ(h, (HintLine{e.figure, e.number, e.index})) << p;
    seen.insert({static_cast<int>(h.figure), h.number, h.index});
    // A triangle's lines are its cube's; the two figures hold the positions
    // of the yellow, red, light-blue and black cubes, and of the other four.
    if (h.figure == HintFigure::Triangle) {
      EXPECT_TRUE(drawnBy(p, h.number)) << p;
    }
    if (h.figure == HintFigure::Line1) {
      // The group has one cube from each opposite pair. A position needs three of those four,
      // which leaves exactly four positions, one for each line of the figure.
      EXPECT_TRUE(positionWithin(p, {1, 2, 7, 8})) << p;
    }
    if (h.figure == HintFigure::Line2) {
      EXPECT_TRUE(positionWithin(p, {3, 4, 5, 6})) << p;
    }
  }
  EXPECT_EQ(seen.size(), 32u);
}

TEST(HintLines, TheTrianglesAndTheFiguresHoldTheirLinesAndNoMore) {
  // Eight triangles of three lines and two figures of four lines: 24 + 8 = 32.
  EXPECT_EQ(kScreenCubes * kTriangleLines + 2 * kFigureLines, kPositions);
  for (int p = 1; p <= kPositions; ++p) {
    const HintLine h = hintLineOf(p);
    EXPECT_GE(h.index, 1) << p;
    EXPECT_LE(h.index, h.figure == HintFigure::Triangle ? kTriangleLines : kFigureLines) << p;
  }
}

TEST(HintLines, EachLineHasItsOwnColour) {
  for (int k = 1; k <= kScreenCubes; ++k)
    EXPECT_EQ(triangleColour(k), k == 2 ? 0x000000C0u : k == 8 ? 0x00000000u : homeColours[static_cast<std::size_t>(k)]) << k;
  EXPECT_EQ(line1Colours, (std::array<plat::Colour, 5>{0, 0x00000000, kLightBlue, kYellow, kRed}));
  EXPECT_EQ(line2Colours, (std::array<plat::Colour, 5>{0, kBlue, kGreen, kMagenta, kWhite}));
}

// ---------------------------------------------------------------- click zones

TEST(Zones, FiftyZonesClaimTheThirtyTwoPositionsAndZoneFortyOneNone) {
  std::map<int, std::vector<int>> byPosition;
  // Zones are visited in ascending order, so each position's list is sorted and can be compared
  // with a literal one.
  for (int z = 0; z < kZones; ++z) byPosition[zones[static_cast<std::size_t>(z)].position].push_back(z);
  EXPECT_EQ(byPosition[0], std::vector<int>{kPlayerTwoZone});
  // Indexing the map creates an empty list for a position no zone claims, so a gap shows up here
  // as a failure.
  for (int p = 1; p <= kPositions; ++p) EXPECT_FALSE(byPosition[p].empty()) << p;
  EXPECT_EQ(byPosition[5], (std::vector<int>{4, 5, 43, 44, 46}));
  EXPECT_EQ(byPosition[25], (std::vector<int>{32, 33, 42, 48}));
  EXPECT_EQ(zones[41].rect, (plat::Rect{3840, 9360, 855, 255}));
  // True for zones 0 to 3 and 8 to 40, false for 4 to 7 and 41 to 49.
  for (int z = 0; z < kZones; ++z)
    EXPECT_EQ(placedByLoad(z), (z <= 3 || (z >= 8 && z <= 40))) << z;
}

TEST(Zones, TheStackingIsDescendingButForZonesFiveAndThirtyNine) {
  std::vector<int> order(zoneStacking.begin(), zoneStacking.end());
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // Each zone must occur exactly once before ranks mean anything: a missing one would get the end
  // position as its rank.
  for (int z = 0; z < kZones; ++z) EXPECT_EQ(sorted[static_cast<std::size_t>(z)], z);
  // A smaller rank means nearer the top, as the list runs from the topmost zone down.
  auto rank = [&](int z) { return std::find(order.begin(), order.end(), z) - order.begin(); };
  for (int a = 0; a < kZones; ++a)
    for (int b = a + 1; b < kZones; ++b) {
      // Since a < b, plain descending order puts b above a. The exceptions lift zone 5 over 6 to
      // 44 but leave it below 45 to 49, and lift 39 over 40 alone.
      bool aAbove = false;  // descending by number ...
      if (a == 5 && b <= 44) aAbove = true;  // ... zone 5 above 44..0
      if (a == 39 && b == 40) aAbove = true;  // ... and 39 above 40
      EXPECT_EQ(rank(a) < rank(b), aAbove) << a << " and " << b;
    }
}

TEST(Zones, TheyOverlapInThirtyOnePlaces) {
  int overlaps = 0;
  for (int a = 0; a < kZones; ++a)
    for (int b = a + 1; b < kZones; ++b) {
      const plat::Rect r = zones[static_cast<std::size_t>(a)].rect, s = zones[static_cast<std::size_t>(b)].rect;
      // Strict comparisons, so rectangles that only touch along an edge do not count. Each pair is
      // tested once.
      if (r.left < s.right() && s.left < r.right() && r.top < s.bottom() && s.top < r.bottom()) ++overlaps;
    }
  EXPECT_EQ(overlaps, 31);
}

}  // namespace

// ---------------------------------------------------------------- claims

TEST(Claims, EveryTestlineIsOneOfItsPositionsNormalViewLines) {
  std::set<std::pair<int, int>> seen;
  for (int p = 1; p <= kPositions; ++p) {
    const CubeLine t = testlines[static_cast<std::size_t>(p)];
    const auto& lines = edgelines[static_cast<std::size_t>(p)];
    // Compares cube and index together, so the right cube with a wrong line number still fails.
    EXPECT_NE(std::find(lines.begin(), lines.end(), t), lines.end()) << p;
    seen.insert({t.cube, t.index});
  }
  EXPECT_EQ(seen.size(), 32u);
  // Not always the first that `edgelines` lists.
  EXPECT_EQ(testlines[10], (CubeLine{5, 9}));
  EXPECT_EQ(testlines[14], (CubeLine{4, 12}));
}

TEST(HalfLevel, TheDeadPositionsAreDrawnByTheHiddenCubesAloneAndTheDeadEdgesLieInTheirCubesAlone) {
  for (int p = 1; p <= kPositions; ++p)
    EXPECT_EQ(deadPosition(p), positionWithin(p, {1, 2, 7, 8})) << p;
  const std::set<plat::Colour> hidden{hues::kYellow, hues::kRed, hues::kLightBlue, hues::kBlack};
  for (int e = 1; e <= kEdges; ++e) {
    const auto& c = edgecolors[static_cast<std::size_t>(e)];
    // All three colours must be hidden. An edge with even one cube outside the hidden four stays
    // in play.
    EXPECT_EQ(deadEdge(e), hidden.count(c[0]) && hidden.count(c[1]) && hidden.count(c[2])) << e;
  }
}

TEST(HintLines, EachFlashesGreenButTheGreenOnesYellow) {
  // By logical edge, as the flash lights them: a5 and Line2(2) are green.
  const std::map<int, plat::Colour> own{{19, kYellow}, {11, 0x000000C0}, {5, kMagenta},  {23, kBlue},
                                        {3, kGreen},   {12, kWhite},   {13, kLightBlue}, {25, 0x00000000},
                                        {4, 0},        {6, kLightBlue}, {26, kYellow},  {1, kRed},
                                        {15, kBlue},   {20, kGreen},   {17, kMagenta},  {18, kWhite}};
  // The sample takes one edge from each of the eight triangles, then all four lines of Line1 and
  // of Line2.
  for (const auto& [e, colour] : own) EXPECT_EQ(hintColourOf(e), colour) << e;
  for (int e = 1; e <= kEdges; ++e) {
    const bool green = hintColourOf(e) == kGreen;
    EXPECT_EQ(hintFlashColourOf(e), green ? kYellow : kGreen) << e;
    // Edges 3, 28 and 31 are the lines of triangle 5 and edge 20 is Line2(2). A green flash would
    // not show on these, so they take yellow.
    EXPECT_EQ(green, e == 3 || e == 28 || e == 31 || e == 20) << e;
  }
}

// ---------------------------------------------------------------- view turns

TEST(ViewTurns, EveryRingIsAQuarterTurnOfTwoPairsOfOppositeCubesAndTheExternalOnesKeepWhiteAndBlack) {
  std::map<TurnFrame, std::set<int>> counters;
  for (const Ring& r : turnRings) {
    // The slot wraps modulo 4, so s + 1 and s + 2 stay within the ring for the last slots too.
    const auto colour = [&](int slot) { return homeColours[static_cast<std::size_t>(r.cubes[static_cast<std::size_t>(slot % 4)])]; };
    for (int s = 0; s < 4; ++s) {
      EXPECT_TRUE(opposite(colour(s), colour(s + 2))) << "ring " << r.cubes[0] << r.cubes[1] << r.cubes[2] << r.cubes[3];
      EXPECT_FALSE(opposite(colour(s), colour(s + 1)));
    }
    // Screen cubes 6 and 8 are the homes of white and black. An Internal ring holds both, an
    // External ring neither.
    const auto whiteAndBlack = std::count(r.cubes.begin(), r.cubes.end(), 6) + std::count(r.cubes.begin(), r.cubes.end(), 8);
    EXPECT_EQ(whiteAndBlack, r.frame == TurnFrame::Internal ? 2 : 0);
    counters[r.frame].insert(r.counter);
  }
  // Each frame numbers its counters from 1 to 3 separately, so a counter is identified only
  // together with its frame.
  EXPECT_EQ(counters[TurnFrame::External], (std::set<int>{1, 2, 3}));
  EXPECT_EQ(counters[TurnFrame::Internal], (std::set<int>{1, 2, 3}));
}

TEST(ViewTurns, EachRingHasOneButtonForEachDirectionInItsOwnFrameAndTheInFourDColumnNone) {
  std::map<int, std::set<int>> steps;
  for (const TurnButton& b : turnButtons) {
    // Compares addresses: the lookup must return the table's own entry, not an equal one
    // elsewhere.
    ASSERT_EQ(turnButtonOf(b.frame, b.index), &b);
    // A ring of -1 means the button turns nothing. It must be skipped before the number is used as
    // an index.
    if (b.ring < 0) continue;
    EXPECT_EQ(turnRings[static_cast<std::size_t>(b.ring)].frame, b.frame) << b.index;
    // The insertion fails when two buttons turn the same ring the same way.
    EXPECT_TRUE(steps[b.ring].insert(b.step).second) << b.index;
  }
  for (int r = 0; r < kRingCount; ++r) EXPECT_EQ(steps[r], (std::set<int>{-1, +1})) << r;
  for (int i : {6, 7}) EXPECT_EQ(turnButtonOf(TurnFrame::External, i)->ring, -1);
  EXPECT_EQ(turnButtonOf(TurnFrame::External, 8), nullptr);
  EXPECT_EQ(turnButtonOf(TurnFrame::Internal, 6), nullptr);
  EXPECT_EQ(turnButtonOf(TurnFrame::Internal, -1), nullptr);
}

TEST(ViewTurns, TheButtonsThatTurnARingComeFirstInTheExternalFrame) {
  // Code that needs only turning buttons can therefore stop at kTurningExternalButtons without
  // looking at each ring.
  for (int i = 0; i < kExternalButtons; ++i)
    EXPECT_EQ(turnButtonOf(TurnFrame::External, i)->ring >= 0, i < kTurningExternalButtons) << i;
}

TEST(ViewTurns, CountersStepRoundFourValuesAndTheSavedVisibilityComesFromTheLeadingCube) {
  const std::map<int, int> up{{0, 1}, {1, 2}, {2, 3}, {3, 4}}, down{{0, 3}, {1, 4}, {2, 1}, {3, 2}};
  // Coming home yields 4, not 0, from either side: 3 + 1 going up and 1 going down. From 0 a step
  // down gives 3, as one turn back equals three forward.
  for (auto [from, to] : up) EXPECT_EQ(steppedCounter(from, +1), to);
  for (auto [from, to] : down) EXPECT_EQ(steppedCounter(from, -1), to);
  // The cube whose line 1 each button saves, button by button.
  const std::map<int, int> external{{0, 1}, {2, 5}, {3, 1}, {1, 4}, {4, 2}, {5, 5}};
  const std::map<int, int> internal{{2, 5}, {0, 8}, {3, 2}, {1, 6}, {4, 1}, {5, 8}};
  for (auto [frame, table] : {std::pair{TurnFrame::External, external}, std::pair{TurnFrame::Internal, internal}})
    for (auto [index, cube] : table) {
      const TurnButton& b = *turnButtonOf(frame, index);
      // The saved cube depends on the direction as well as the ring. External buttons 0 and 2 turn
      // the same four cubes, yet one saves cube 1 and the other cube 5.
      EXPECT_EQ(savedVisibilityCube(turnRings[static_cast<std::size_t>(b.ring)], b.step), cube) << index;
    }
  // One step on: each slot shows the next slot's home colour; four steps: home.
  const Ring& r = turnRings[0];
  // For a ring of cubes 1, 7, 3, 5, one step makes cube 1 show the colour of 7, and the last slot
  // wraps round so that cube 5 shows the colour of 1.
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(cubeShownAt(r, s, 1), r.cubes[static_cast<std::size_t>((s + 1) % 4)]);
    EXPECT_EQ(cubeShownAt(r, s, 4), r.cubes[static_cast<std::size_t>(s)]);
  }
}
