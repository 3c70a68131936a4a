#pragma once
// The edge finder's model: which logical edge a screen edge position shows,
// and where a logical edge is drawn now.  Both go by the colours that the
// position's three normal-view lines show, never by the rotation counters:
// a turn recolours screen cubes and moves no line.
#include <array>

#include "boards/fourd/tables.h"

namespace game::fourd {

// The colours of a position's three normal-view lines, in `edgelines` order.
using ShownColours = std::array<plat::Colour, 3>;
// Those of every position, 1..32 (entry 0 unused).
using ShownView = std::array<ShownColours, kPositions + 1>;

// Whether a position shows a logical edge: its first line shows one of the
// edge's colours, tried in `edgecolors` order, and the other two lines the
// two remaining ones in either order.  An edge outside 1..32 is shown nowhere.
bool showsEdge(const ShownColours& shown, int edge);

// The logical edge whose three colours a position shows; 0 when its colours
// are no edge's.  The 32 edges have 32 different sets of colours, so at most
// one edge matches.
int edgeShownBy(const ShownColours& shown);

// What one search found: the positions that show the edges asked for, in
// the order found (the edges in argument order, for each the positions
// ascending) in slots 1..4.  Slot 0 is never written.
inline constexpr int kFoundSlots = 4;
struct FoundPositions {
  std::array<int, kFoundSlots + 1> slot{};
  int count = 0;
  // The slot that the count names: the position found last, or 0 when
  // nothing was found (what `foundpos` takes).
  int last() const { return slot[static_cast<std::size_t>(count)]; }
};

// Searches for the positions of up to four logical edges; 0, or any value
// outside 1..32, asks for nothing.  Every turn shows every edge at exactly
// one position.  A display with one colour on two screen cubes (no turn makes
// one) could match more often: matches after the fourth are not kept.
FoundPositions findPositions(const ShownView& view, const std::array<int, 4>& edges);

}  // namespace game::fourd
