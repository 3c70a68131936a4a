#include "boards/dazuridu/square_sets.h"

#include <algorithm>

#include "boards/dazuridu/tables.h"

namespace game::dazuridu {

namespace {

// Adds the twins of the set's border lines on the torus, once each.
std::vector<int> onLevel(std::vector<int> lines, Level level) {
  if (level == Level::Veziduzodo) {
    const std::size_t drawn = lines.size();
    for (std::size_t i = 0; i < drawn; ++i)
      if (const int t = twin(lines[i]); t != 0) lines.push_back(t);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

}  // namespace

std::vector<int> smashSet(int square, Level level) {
  const auto& sides = kFaceEdges.of(square);
  return onLevel({sides[kTop], sides[kRight], sides[kBottom], sides[kLeft]}, level);
}

std::vector<int> ribbonSet(int square, Level level) {
  const int r = rowOfSquare(square), c = columnOfSquare(square);
  std::vector<int> lines;
  for (int along = 0; along < kSides; ++along) {
    lines.push_back(horizontalLine(r, along));
    lines.push_back(horizontalLine(r + 1, along));
    lines.push_back(verticalLine(c, along));
    lines.push_back(verticalLine(c + 1, along));
  }
  return onLevel(std::move(lines), level);
}

std::vector<int> superSmashSet(int square, Level level) {
  const int r = rowOfSquare(square), c = columnOfSquare(square);
  const bool torus = level == Level::Veziduzodo;
  std::vector<int> lines;
  // Rows and columns beside the square: off the board on Dazuridu, wrapped
  // round on Veziduzodo (where row line 5 is row line 0, column line 5 is 0).
  auto wrap = [](int n) { return (n % kSides + kSides) % kSides; };
  for (int d = -1; d <= 1; ++d) {
    for (int gridLine : {r, r + 1}) {
      int along = c + d;
      if (!torus && (along < 0 || along >= kSides)) continue;
      lines.push_back(horizontalLine(torus ? wrap(gridLine) : gridLine, torus ? wrap(along) : along));
    }
    for (int gridLine : {c, c + 1}) {
      int along = r + d;
      if (!torus && (along < 0 || along >= kSides)) continue;
      lines.push_back(verticalLine(torus ? wrap(gridLine) : gridLine, torus ? wrap(along) : along));
    }
  }
  return onLevel(std::move(lines), level);
}

}  // namespace game::dazuridu
