#pragma once
// The figures of the 4D level viewer.  Each of its nine coloured cubes, and
// the white dashed figure, is a wire figure of twelve lines between six
// points: every pair of points is joined except three opposite pairs.  The
// first three lines of a figure are the triangle of one point of each pair,
// the corners a coloured cube shares with its neighbours.
#include <array>
#include <string>

#include "demos/drawn_line.h"

namespace game::demos::level_viewer {

inline constexpr int kFigureLines = 12;
// Figures by number: 0 the white dashed figure (Line0, items 0..11), 1..8 the
// coloured cubes (Line1..Line8), 9 the black cube (Line10); items 1..12.
inline constexpr int kWhiteFigure = 0;
inline constexpr int kBlackFigure = 9;
inline constexpr int kColouredCubes = 8;

struct Point {
  plat::Twips x, y;
  friend bool operator==(const Point&, const Point&) = default;
};
// Two points that no line joins; `corner` is the one on the first triangle.
struct OppositePair {
  Point corner, other;
};

struct Figure {
  const char* array;
  const char* box;  // the colour box's caption (none for the white figure)
  plat::Colour home;
  plat::LineStyle style;
  std::array<OppositePair, 3> pairs;
};
const Figure& figure(int number);
// The control item of a figure's line 1..12.
int itemOf(int figure, int line);
plat::Segment figureLine(int figure, int line);
// The design's colour and style of a line: a few differ from their figure's.
plat::Colour designColour(int figure, int line);
plat::LineStyle designStyle(int figure, int line);

// The eight marker triangles inside the black figure, Line11(3j - 2 .. 3j),
// one for each coloured cube j.
struct Marker {
  plat::Colour design;
  std::array<Point, 3> corners;
};
const Marker& marker(int cube);
// Side k (0..2) of marker j: item 3j - 2 + k, from corner k to the next.
plat::Segment markerSide(int cube, int side);

// The turn moves the colours round two rings of four cubes.
inline constexpr std::array<std::array<int, 4>, 2> kRings = {{{1, 2, 3, 4}, {5, 6, 7, 8}}};

}  // namespace game::demos::level_viewer
