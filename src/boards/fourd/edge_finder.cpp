/*
 * Compares shown colours with the edge table in both directions: edgeShownBy tries the edges for
 * one position, findPositions tries the positions for each edge asked for, and both leave the
 * comparison to showsEdge.
 */
#include "boards/fourd/edge_finder.h"

namespace game::fourd {

bool showsEdge(const ShownColours& shown, int edge) {
  if (edge < 1 || edge > kEdges) return false;
  const auto& c = edgecolors[static_cast<std::size_t>(edge)];
  for (std::size_t i = 0; i < 3; ++i)
    if (shown[0] == c[i]) {
      const plat::Colour a = c[(i + 1) % 3], b = c[(i + 2) % 3];
      return (shown[1] == a && shown[2] == b) || (shown[1] == b && shown[2] == a);
    }
  return false;
}

int edgeShownBy(const ShownColours& shown) {
  for (int e = 1; e <= kEdges; ++e)
    if (showsEdge(shown, e)) return e;
  return 0;
}

FoundPositions findPositions(const ShownView& view, const std::array<int, 4>& edges) {
  FoundPositions found;
  for (int e : edges) {
    if (e < 1 || e > kEdges) continue;
    // The count rises before it is used as the index, so slot 0 keeps its zero for last().
    for (int p = 1; p <= kPositions && found.count < kFoundSlots; ++p)
      if (showsEdge(view[static_cast<std::size_t>(p)], e)) found.slot[static_cast<std::size_t>(++found.count)] = p;
  }
  return found;
}

}  // namespace game::fourd
