#pragma once
// The Duderi board: a tetrahedron whose six edges are halved.  Its 10 dots
// are the four corners and the six edge midpoints; its 24 lines join each
// corner to the midpoints of its three edges (12 lines on the big edges) and
// each midpoint to the four midpoints that share a corner with it (the 12
// edges of the central octahedron).  The boxes are its 20 triangles: the
// four faces of each corner tetrahedron and the four faces of the octahedron
// that no corner tetrahedron shares.
//
// Dot 1 is the apex; 5, 7 and 10 are the other corners; 2, 3, 4, 6, 8 and 9
// are the midpoints of the edges 1-5, 1-7, 1-10, 5-7, 5-10 and 7-10.
#include <array>
#include <string>
#include <utility>

namespace game::duderi {

inline constexpr int kDots = 10;
inline constexpr int kLines = 24;
inline constexpr int kTriangles = 20;
// The lines of one triangle (`boxsize`).
inline constexpr int kBoxSize = 3;
inline constexpr int kCorners = 4;

// The corner tetrahedra, each by its dots ascending: the big corner first
// for corner 0 (dot 1), and in number order for the others.
inline constexpr std::array<std::array<int, 4>, kCorners> kCornerDots = {{
    {1, 2, 3, 4},
    {2, 5, 6, 8},
    {3, 6, 7, 9},
    {4, 8, 9, 10},
}};

// The two dots of a line, the smaller first.
struct LineDots {
  int low = 0;
  int high = 0;
  friend constexpr bool operator==(const LineDots&, const LineDots&) = default;
};

// The corner tetrahedron a line belongs to (0..3): lines 6k + 1 to 6k + 6.
constexpr int cornerOf(int line) { return (line - 1) / 6; }

// Corner k with dots p < q < r < s numbers its lines pq, pr, ps, qr, rs, qs.
constexpr LineDots lineDots(int line) {
  const auto& d = kCornerDots[static_cast<std::size_t>(cornerOf(line))];
  constexpr int ends[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {1, 3}};
  const int* e = ends[(line - 1) % 6];
  return {d[static_cast<std::size_t>(e[0])], d[static_cast<std::size_t>(e[1])]};
}

// The line that joins two dots, in either order; 0 when none does.
constexpr int lineBetween(int a, int b) {
  for (int line = 1; line <= kLines; ++line) {
    const LineDots d = lineDots(line);
    if ((d.low == a && d.high == b) || (d.low == b && d.high == a)) return line;
  }
  return 0;
}

// The lines of each triangle 1..20 in slot order.  Corner k, whose lines are
// a = 6k + 1 to 6k + 6, gives triangles 4k + 1 to 4k + 4: (a, a + 1, a + 3),
// (a + 1, a + 2, a + 4), (a, a + 2, a + 5), (a + 3, a + 4, a + 5), the last
// of them its face inside the octahedron.  Triangles 17 to 20 are the
// octahedron's faces that lie on the big tetrahedron's faces.
using TriangleLines = std::array<int, kBoxSize>;
inline constexpr std::array<TriangleLines, 4> kOctahedronFaces = {{
    {4, 8, 13},
    {5, 15, 20},
    {6, 9, 19},
    {11, 18, 22},
}};

constexpr std::array<TriangleLines, kTriangles> makeFaceEdges() {
  std::array<TriangleLines, kTriangles> t{};
  constexpr int offsets[4][3] = {{0, 1, 3}, {1, 2, 4}, {0, 2, 5}, {3, 4, 5}};
  for (int k = 0; k < kCorners; ++k)
    for (int i = 0; i < 4; ++i)
      for (int s = 0; s < kBoxSize; ++s)
        t[static_cast<std::size_t>(4 * k + i)][static_cast<std::size_t>(s)] = 6 * k + 1 + offsets[i][s];
  for (std::size_t i = 0; i < kOctahedronFaces.size(); ++i) t[16 + i] = kOctahedronFaces[i];
  return t;
}

// `faceedges`: row t - 1 holds triangle t.
inline constexpr std::array<TriangleLines, kTriangles> kFaceEdges = makeFaceEdges();

constexpr int faceEdge(int slot, int triangle) {
  return kFaceEdges[static_cast<std::size_t>(triangle - 1)][static_cast<std::size_t>(slot - 1)];
}

// A dot's name in every text: its number.
inline std::string dotname(int dot) { return std::to_string(dot); }

}  // namespace game::duderi
