/*
 * Turns the owners stored per slot into box counts, and the counts into the list of boxes to
 * score. A claim must go through recordClaim before recount can see it, and newlyCompleted relies
 * on the counts recount left. Nothing here sets boxdone, so a full box is reported again until the
 * caller marks it.
 */
#include "boards/rules/counting.h"

#include <algorithm>

namespace game::rules {

void recount(GameState& g, const BoardProfile& p, int mode, int countOwner) {
  std::fill(g.boxcount.begin(), g.boxcount.end(), 0);
  const SlotTable& boxes = p.boxesFor(mode);
  const SlotGrid& grid = g.gridFor(mode);
  for (int box = 1; box <= boxes.boxes(); ++box) {
    int n = 0;
    for (int slot = 1; slot <= boxes.boxsize(); ++slot) {
      const int owner = grid(slot, box);
      if (owner != kFree && (countOwner == kAnyOwner || owner == countOwner)) ++n;
    }
    g.boxcount[static_cast<std::size_t>(box)] = n;
  }
}

std::vector<int> newlyCompleted(const GameState& g, const BoardProfile& p, int mode) {
  const SlotTable& boxes = p.boxesFor(mode);
  std::vector<int> done;
  for (int box = 1; box <= boxes.boxes(); ++box)
    if (g.boxdone[static_cast<std::size_t>(box)] == 0 && g.boxcount[static_cast<std::size_t>(box)] == boxes.boxsize())
      done.push_back(box);
  return done;
}

int freeLines(const GameState& g) {
  // Index 0 is no line but holds kFree from construction on, so counting it would give one free
  // line too many.
  return static_cast<int>(std::count(g.lineowner.begin() + 1, g.lineowner.end(), kFree));
}

void recordClaim(GameState& g, const BoardProfile& p, int mode, int line, int owner) {
  g.lineowner[static_cast<std::size_t>(line)] = owner;
  SlotGrid& grid = g.gridFor(mode);
  for (auto [slot, box] : p.boxesFor(mode).slotsOf(line)) grid(slot, box) = owner;
}

}  // namespace game::rules
