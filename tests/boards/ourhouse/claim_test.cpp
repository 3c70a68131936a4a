// A claim through a click zone: the zones of the long lines, a click where
// two zones overlap, the claim's colour, width, turn markers and slots, and
// the refusal of a claimed line.
#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/tables.h"
#include "fixture.h"

namespace game::ourhouse::testing {
namespace {

using Claims = OurHouse;

TEST_F(Claims, TheExtraZonesOfTheLongLinesClaimTheirLines) {
  twoPlayers();
  for (int z = kLines + 1; z <= kZones; ++z) {
    SCOPED_TRACE("zone " + std::to_string(z));
    h.click(zone(z));
    const int l = lineOfZone(z);
    EXPECT_TRUE(claimedIn(l, kBlue));
    EXPECT_EQ(owner(l), rules::kBlueOwner);
    int claimed = 0;
    for (int other = 1; other <= kLines; ++other) claimed += owner(other) != rules::kFree;
    EXPECT_EQ(claimed, 1);
    // Two News: the next game is Blue's again.
    newGame();
    newGame();
  }
}

TEST_F(Claims, WhereZonesOverlapTheHigherOneTakesTheClick) {
  twoPlayers();
  // The door's left side, zone 16, reaches down into zone 42 of the wall's foot.
  ASSERT_TRUE(zoneRect(16).contains({4600, 6727}));
  ASSERT_TRUE(zoneRect(42).contains({4600, 6727}));
  h.clickAt(*w, 4600, 6727);
  EXPECT_EQ(owner(14), rules::kBlueOwner);
  EXPECT_EQ(owner(16), rules::kFree);
  h.clickAt(*w, 4600, 6600);  // zone 16 alone
  EXPECT_EQ(owner(16), rules::kRedOwner);
}

TEST_F(Claims, AClaimIsDrawnInTheClaimersColourAndRecordedInEveryCellOfTheLine) {
  twoPlayers();
  claim(12);  // the house's corner, in five cells
  EXPECT_TRUE(claimedIn(12, kBlue));
  EXPECT_EQ(owner(12), rules::kBlueOwner);
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_TRUE(redMarkerShown());
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(w->game().mover, rules::kBlueOwner);
  int slots = 0;
  for (int c = 1; c <= kCells; ++c)
    for (int s = 1; s <= kSlots; ++s) {
      const bool holds = cellLine(s, c) == 12;
      EXPECT_EQ(w->game().facegrid(s, c), holds ? rules::kBlueOwner : rules::kFree) << c << " slot " << s;
      slots += holds;
    }
  EXPECT_EQ(slots, 5);
  claim(14);
  EXPECT_TRUE(claimedIn(14, kRed));
  EXPECT_EQ(w->game().mover, rules::kRedOwner);
  EXPECT_EQ(w->game().facegrid(1, 12), rules::kRedOwner);
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  EXPECT_EQ(w->game().tomove, 0);
  for (int l = 1; l <= kLines; ++l) {
    if (l != 12 && l != 14) {
      EXPECT_TRUE(isFree(l)) << l;
    }
  }
}

TEST_F(Claims, AClaimedLineIsRefusedAndNothingChanges) {
  twoPlayers();
  claim(3);
  const std::string text = status().caption();
  // Through the line's other zone as well.
  for (int z : {3, 35}) {
    h.expectBox("Invalid move!");
    h.click(zone(z));
    EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
    EXPECT_EQ(w->game().tomove, 1);
    EXPECT_TRUE(redMarkerShown());
    EXPECT_TRUE(claimedIn(3, kBlue));
    EXPECT_EQ(status().caption(), text);
  }
  EXPECT_EQ(h.boxes().size(), 2u);
}

}  // namespace
}  // namespace game::ourhouse::testing
