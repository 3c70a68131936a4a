// The lines a claim brings with it (a seam's twin, a wrap claim's partners):
// drawn in every view, recorded in the slots of the mode played, never
// listed, on the two-square board.
#include <gtest/gtest.h>

#include <algorithm>

#include "boards/rules/claim.h"
#include "boards/rules/strip_board.h"

using namespace game;
using namespace game::rules;
using game::testing::GameHarness;
using game::testing::StripBoard;

namespace {

TEST(ClaimPartners, AreDrawnInEveryViewAndRecordedForTheSideWithoutAnEntryOfTheirOwn) {
  struct Case {
    int mode;
    Side side;
  };
  for (const Case c : {Case{kNurel, Side::Blue}, Case{kDovrel, Side::Red}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    GameHarness h;
    StripBoard b{h};
    b.setMode(c.mode);
    // A second view that follows the board's lines, as the Squared board's
    // reverse view does.
    h.run([&] {
      for (int i = 1; i <= 7; ++i) b.form().add<plat::Line>(plat::Name("RV", i), {.width = 1, .color = plat::colours::kGrey});
      b.controls().moreViews = {b.form().array<plat::Line>("RV")};
    });
    const std::vector<int> partners = {4, 6};
    const GameState& g = b.game();
    const int tomove = g.tomove, mover = g.mover;
    h.run([&] { claimPartners(b, partners, c.side); });

    for (int l = 1; l <= 7; ++l) {
      SCOPED_TRACE("line " + std::to_string(l));
      const bool partner = std::find(partners.begin(), partners.end(), l) != partners.end();
      plat::Line& reverse = b.form().get<plat::Line>("RV", l);
      EXPECT_EQ(g.lineowner[static_cast<std::size_t>(l)], partner ? ownerOf(c.side) : kFree);
      EXPECT_EQ(b.ln(l).borderWidth(), partner ? b.profile().claimedWidth : 1);
      EXPECT_EQ(reverse.borderWidth(), partner ? b.profile().claimedWidth : 1);
      EXPECT_EQ(b.ln(l).borderColor(), partner ? lineColourOf(c.side) : plat::colours::kBlack);
      EXPECT_EQ(reverse.borderColor(), partner ? lineColourOf(c.side) : plat::colours::kGrey);
    }
    // The slots of the mode played hold the side's owner code at the
    // partners, and nothing else.
    const SlotTable& boxes = b.profile().boxesFor(c.mode);
    const SlotGrid& grid = g.gridFor(c.mode);
    for (int box = 1; box <= boxes.boxes(); ++box)
      for (int slot = 1; slot <= boxes.boxsize(); ++slot) {
        const bool partner = std::find(partners.begin(), partners.end(), boxes.line(slot, box)) != partners.end();
        EXPECT_EQ(grid(slot, box), partner ? ownerOf(c.side) : kFree) << "slot " << slot << " of box " << box;
      }
    const SlotGrid& other = c.mode == kDovrel ? g.facegrid : g.cubegrid;
    for (int box = 1; box <= other.boxes(); ++box)
      for (int slot = 1; slot <= other.boxsize(); ++slot) EXPECT_EQ(other(slot, box), kFree);
    // No moves-list entry, and the turn is the claim's business.
    EXPECT_TRUE(b.movesList().items().empty());
    EXPECT_EQ(g.tomove, tomove);
    EXPECT_EQ(g.mover, mover);
  }
}

}  // namespace
