#pragma once
// The lines of a board's boxes (squares, faces, cells, triangles or cubes),
// listed by slot.  Slot order matters: a completed box flashes in it, and the
// computer finishes a box through its first free slot.  Everything counts
// from 1, as the board tables do.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace game::rules {

class SlotTable {
 public:
  SlotTable() = default;
  template <std::size_t Boxes, std::size_t Slots>
  explicit SlotTable(const std::array<std::array<int, Slots>, Boxes>& rows) : boxes_(Boxes), slots_(Slots) {
    lines_.reserve(Boxes * Slots);
    for (const auto& row : rows) lines_.insert(lines_.end(), row.begin(), row.end());
    index();
  }

  bool empty() const { return boxes_ == 0; }
  int boxes() const { return boxes_; }
  // The number of lines of every box (`boxsize`).
  int boxsize() const { return slots_; }
  int line(int slot, int box) const { return lines_[static_cast<std::size_t>((box - 1) * slots_ + slot - 1)]; }

  // Every (slot, box) that holds a line, boxes ascending.
  const std::vector<std::pair<int, int>>& slotsOf(int line) const;

 private:
  void index();
  int boxes_ = 0;
  int slots_ = 0;
  std::vector<int> lines_;
  std::vector<std::vector<std::pair<int, int>>> byLine_;
};

// The owner code of the line in each slot of each box.
class SlotGrid {
 public:
  SlotGrid() = default;
  SlotGrid(int boxsize, int boxes) : slots_(boxsize), boxes_(boxes), owners_(static_cast<std::size_t>(boxsize * boxes), 0) {}
  int& operator()(int slot, int box) { return owners_[static_cast<std::size_t>((box - 1) * slots_ + slot - 1)]; }
  int operator()(int slot, int box) const { return owners_[static_cast<std::size_t>((box - 1) * slots_ + slot - 1)]; }
  int boxsize() const { return slots_; }
  int boxes() const { return boxes_; }
  void clear() { owners_.assign(owners_.size(), 0); }

 private:
  int slots_ = 0;
  int boxes_ = 0;
  std::vector<int> owners_;
};

}  // namespace game::rules
