/*
 * Inverts the box table, so that a line number leads straight to the slots and boxes sharing it.
 */
#include "boards/rules/slot_table.h"

#include <algorithm>

namespace game::rules {

void SlotTable::index() {
  int highest = 0;
  for (int l : lines_) highest = std::max(highest, l);
  byLine_.assign(static_cast<std::size_t>(highest + 1), {});
  for (int box = 1; box <= boxes_; ++box)
    for (int slot = 1; slot <= slots_; ++slot) byLine_[static_cast<std::size_t>(line(slot, box))].push_back({slot, box});
}

const std::vector<std::pair<int, int>>& SlotTable::slotsOf(int l) const {
  static const std::vector<std::pair<int, int>> none;
  // Numbers outside the table get the shared empty list, so callers can loop without checking.
  if (l < 0 || l >= static_cast<int>(byLine_.size())) return none;
  return byLine_[static_cast<std::size_t>(l)];
}

}  // namespace game::rules
