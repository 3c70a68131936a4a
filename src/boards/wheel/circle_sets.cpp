/*
 * Turns a cell number, 1 to 39, and a level into the ascending line numbers one smash paints. Each
 * set is gathered from the numbering in tables.h, extended across the seam on Veziduzodo, then
 * sorted by `ascending`. No state is kept between calls.
 */
#include "boards/wheel/circle_sets.h"

#include <algorithm>

namespace game::wheel {

namespace {

std::vector<int> ascending(std::vector<int> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// Adds the twin of every line of an edge circle in the set.
std::vector<int> withTwins(std::vector<int> lines) {
  // The count is fixed before the loop: twin(14) is 79 and twin(79) is 14, so a growing bound
  // would never be reached.
  const std::size_t drawn = lines.size();
  for (std::size_t i = 0; i < drawn; ++i)
    if (const int t = twin(lines[i]); t != 0) lines.push_back(t);
  return lines;
}

bool touches(const LineDots& line, const Dot& dot) { return line.from == dot || line.to == dot; }

}  // namespace

std::vector<int> smashSet(int cell, Level level) {
  const auto& sides = kCellSides.of(cell);
  // Slot 0 is unused and holds 0, so copying starts at slot 1.
  std::vector<int> lines(sides.begin() + 1, sides.end());
  return ascending(level == Level::Veziduzodo ? withTwins(std::move(lines)) : std::move(lines));
}

std::vector<int> superSmashSet(int cell, Level level) {
  const int r = ringOfCell(cell), s = spokeOfCell(cell);
  const Dot corners[] = {{r, s}, {r, next(s)}, {r + 1, s}, {r + 1, next(s)}};
  std::vector<int> lines;
  // Testing each line once keeps a side joining two corners from entering twice; cell 1 finds 1,
  // 2, 14, 15, 26, 27, 28, 39, 40 and 41.
  for (int line = 1; line <= kLines; ++line) {
    const LineDots ends = dotsOf(line);
    if (std::any_of(std::begin(corners), std::end(corners), [&](const Dot& d) { return touches(ends, d); }))
      lines.push_back(line);
  }
  if (level == Level::Veziduzodo) {
    if (r == 0) {
      // Cell 1 adds 79, then 66 and 67.
      lines.push_back(twin(sideOf(kInnerSide, cell)));
      if (s != kSpokes) {
        lines.push_back(radialLine(2, s));
        lines.push_back(radialLine(2, next(s)));
      }
    } else if (r == kRings - 1) {
      lines.push_back(radialLine(0, s));
      lines.push_back(radialLine(0, next(s)));
    }
  }
  return ascending(std::move(lines));
}

std::vector<int> ribbonSet(int cell, Level level) {
  const int r = ringOfCell(cell);
  std::vector<int> lines = {sideOf(kOwnRadial, cell), sideOf(kNextRadial, cell)};
  for (int s = 1; s <= kSpokes; ++s) {
    lines.push_back(circleLine(r, s));
    lines.push_back(circleLine(r + 1, s));
  }
  // The middle ring gains nothing here, since circles 1 and 2 have no twins.
  return ascending(level == Level::Veziduzodo ? withTwins(std::move(lines)) : std::move(lines));
}

}  // namespace game::wheel
