// The edge finder: which logical edge a position shows and where an edge is
// drawn, by the colours of the normal view alone, at every view the turns
// make and in the odd displays that no turn makes; `findclik` in its two
// modes on the window.
#include <gtest/gtest.h>

#include <set>

#include "boards/fourd/edge_finder.h"
#include "fixture.h"

using namespace game;
using namespace game::fourd;
using namespace game::fourd::hues;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kExturn2;
using game::fourd::testing::kRings;
using game::fourd::testing::turnedColours;
using game::fourd::testing::viewOf;

namespace {

// The 19 views the turns make: home, and each ring one to three steps on.
std::vector<std::pair<int, int>> everyView() {
  std::vector<std::pair<int, int>> views{{0, 0}};
  for (int ring = 0; ring < 6; ++ring)
    for (int steps = 1; steps <= 3; ++steps) views.push_back({ring, steps});
  return views;
}

TEST(EdgeFinder, AtEveryViewOfTheTurnsEveryEdgeShowsAtOnePositionAndEveryPositionShowsOneEdge) {
  for (auto [ring, steps] : everyView()) {
    const ShownView view = viewOf(turnedColours(ring, steps));
    std::set<int> positions;
    for (int e = 1; e <= kEdges; ++e) {
      const FoundPositions f = findPositions(view, {e, 0, 0, 0});
      ASSERT_EQ(f.count, 1) << "ring " << ring << " steps " << steps << " edge " << e;
      positions.insert(f.slot[1]);
      EXPECT_EQ(edgeShownBy(view[static_cast<std::size_t>(f.slot[1])]), e);
    }
    EXPECT_EQ(positions.size(), 32u) << ring << " " << steps;
    if (ring == 0 && steps == 0) {
      for (int e = 1; e <= kEdges; ++e) EXPECT_EQ(findPositions(view, {e, 0, 0, 0}).slot[1], e);
    }
  }
}

TEST(EdgeFinder, OneStepOfRingOneTwoThreeFourFindsEdgeOneAtPositionTwentyNine) {
  const auto colours = turnedColours(kExturn2, 1);
  ASSERT_EQ(colours[1], kRed);
  ASSERT_EQ(colours[4], kYellow);
  ASSERT_EQ(colours[8], kBlack);
  const FoundPositions f = findPositions(viewOf(colours), {1, 0, 0, 0});
  EXPECT_EQ(f.count, 1);
  EXPECT_EQ(f.slot[1], 29);
}

TEST(EdgeFinder, OddArgumentsAndOddDisplays) {
  const ShownView home = viewOf(homeColours);
  // One colour on two screen cubes, as no turn leaves them: the yellow and
  // magenta pair both yellow, red and blue both red, white and black both
  // black, green and light blue both green.  Edge 1 (red, black, yellow)
  // then shows at the eight positions of three of the pairs.
  const std::array<plat::Colour, kScreenCubes + 1> doubled{0, kYellow, kRed, kYellow, kRed, kGreen, kBlack, kGreen, kBlack};
  const ShownView odd = viewOf(doubled);
  struct Case {
    const char* what;
    const ShownView& view;
    std::array<int, 4> edges;
    int count;
    int foundpos;  // the slot the count names
  } cases[] = {
      {"nothing asked", home, {0, 0, 0, 0}, 0, 0},
      {"33 and -1 are skipped as 0 is", home, {33, -1, 0, 0}, 0, 0},
      {"33 before a real edge", home, {33, 5, 0, 0}, 1, 5},
      {"two edges: the last one's position", home, {3, 7, 0, 0}, 2, 7},
      {"two edges the other way round", home, {7, 3, 0, 0}, 2, 3},
      {"the same edge twice", home, {9, 9, 0, 0}, 2, 9},
      {"four edges fill the list", home, {1, 2, 3, 4}, 4, 4},
      {"no cube shows its colours: found nowhere", odd, {9, 0, 0, 0}, 0, 0},
      {"found more often than the list holds: the first four are kept", odd, {1, 0, 0, 0}, 4, 0},
  };
  for (const Case& c : cases) {
    const FoundPositions f = findPositions(c.view, c.edges);
    EXPECT_EQ(f.count, c.count) << c.what;
    if (c.foundpos) {
      EXPECT_EQ(f.last(), c.foundpos) << c.what;
    }
  }
  // The eight matches of edge 1, of which the first four ascending are kept.
  std::vector<int> all;
  for (int p = 1; p <= kPositions; ++p)
    if (showsEdge(odd[static_cast<std::size_t>(p)], 1)) all.push_back(p);
  ASSERT_EQ(all.size(), 8u);
  const FoundPositions f = findPositions(odd, {1, 0, 0, 0});
  EXPECT_EQ((std::vector<int>{f.slot[1], f.slot[2], f.slot[3], f.slot[4]}), (std::vector<int>(all.begin(), all.begin() + 4)));
  EXPECT_EQ(f.slot[0], 0);
  EXPECT_EQ(edgeShownBy(odd[static_cast<std::size_t>(all[0])]), 1);
  // A position that shows one colour twice is no edge.
  EXPECT_EQ(edgeShownBy({kRed, kRed, kBlack}), 0);
}

TEST(EdgeFinder, TheFirstLinesColourIsTriedAgainstEachOfTheEdgesColours) {
  // Edge 12 is white, red, light blue: every order of the three is a match,
  // and none with a colour missing or doubled.
  const plat::Colour w = kWhite, r = kRed, l = kLightBlue;
  for (const ShownColours& c : {ShownColours{w, r, l}, ShownColours{w, l, r}, ShownColours{r, w, l}, ShownColours{r, l, w},
                                 ShownColours{l, w, r}, ShownColours{l, r, w}})
    EXPECT_TRUE(showsEdge(c, 12));
  for (const ShownColours& c : {ShownColours{w, r, r}, ShownColours{w, w, l}, ShownColours{w, r, kBlue}})
    EXPECT_FALSE(showsEdge(c, 12));
  EXPECT_FALSE(showsEdge({w, r, l}, 0));
  EXPECT_FALSE(showsEdge({w, r, l}, 33));
}

// ---------------------------------------------------------------- on the window

using Findclik = FourDTest;

TEST_F(Findclik, AtHomeInClaimModeEdgeFiveIsClaimedAtPositionFive) {
  h.run([&] { w->findclik(5); });
  EXPECT_TRUE(pow(5).visible());
  EXPECT_EQ(pow(5).borderColor(), rules::kRedLine);
  EXPECT_EQ(pow(5).borderWidth(), 7);
  EXPECT_EQ(h.pauses().size(), 1u);  // the second of green
  EXPECT_EQ(w->board().foundpos, 0);  // a claim leaves it unchanged
}

TEST_F(Findclik, PositionOnlyModeLeavesThePositionAndDrawsNothing) {
  h.run([&] {
    w->board().posonly = 1;
    w->findclik(17);
  });
  EXPECT_EQ(w->board().foundpos, 17);
  EXPECT_FALSE(pow(17).visible());
  EXPECT_TRUE(h.pauses().empty());

  // After a turn, by the colours alone.
  turn(kExturn2, 1);
  h.run([&] { w->findclik(1); });
  EXPECT_EQ(w->board().foundpos, 29);
}

TEST_F(Findclik, SeveralOrNoEdgesInClaimModeClaimNothing) {
  struct Case {
    std::array<int, 4> edges;
    int foundpos;
  } cases[] = {{{3, 7, 0, 0}, 7}, {{7, 3, 0, 0}, 3}, {{9, 9, 0, 0}, 9}, {{0, 0, 0, 0}, 0}, {{33, -1, 0, 0}, 0}};
  for (const Case& c : cases) {
    h.run([&] {
      w->board().foundpos = 99;
      w->findclik(c.edges[0], c.edges[1], c.edges[2], c.edges[3]);
    });
    EXPECT_EQ(w->board().foundpos, c.foundpos) << c.edges[0] << " " << c.edges[1];
  }
  for (int p = 1; p <= kPositions; ++p) EXPECT_FALSE(pow(p).visible()) << p;
  EXPECT_TRUE(h.pauses().empty());
}

TEST_F(Findclik, AHiddenCubeIsMatchedAsIfItWereShown) {
  h.click(box("Check1", 2));  // the red cube hidden
  ASSERT_FALSE(line("L2", 1).visible());
  h.run([&] {
    w->board().posonly = 1;
    w->findclik(4);
  });
  EXPECT_EQ(w->board().foundpos, 4);
}

}  // namespace
