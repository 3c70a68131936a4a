/*
 * Holds the viewer's figures and markers as points and works out single lines, colours and styles
 * from them. A figure is stored as three pairs of points, from which its twelve lines are derived;
 * a marker is a triangle of three corners. Numbers are checked before they index a table, and a
 * bad figure, line or cube throws std::logic_error.
 */
#include "demos/form5d_tables.h"

#include <stdexcept>
#include <utility>

#include "platform/colours.h"

namespace game::demos::level_viewer {

namespace {

namespace colour = plat::colours;
using plat::LineStyle;

// The colours by name where the palette has them; it lacks the pale shades
// of the light blue, yellow, green and magenta figures.
const std::array<Figure, 10> kFigures = {{
    {"Line0", "", colour::kWhite, LineStyle::Dash,
     {{{{3960, 4800}, {11160, 3960}}, {{7080, 3480}, {8760, 5520}}, {{7320, 8160}, {7920, 360}}}}},
    {"Line1", "Light blue (1)", 0x00FFFFC0, LineStyle::Dot,
     {{{{8280, 2880}, {11400, 2160}}, {{9480, 2160}, {10440, 2880}}, {{9960, 4680}, {9600, 480}}}}},
    {"Line2", "Yellow (2)", 0x00C0FFFF, LineStyle::Dot,
     {{{{7440, 2160}, {10320, 1800}}, {{9480, 2160}, {8280, 1800}}, {{8760, 3720}, {8760, 240}}}}},
    {"Line3", "Red (3)", colour::kRed, LineStyle::Dot,
     {{{{7440, 2160}, {4080, 2880}}, {{5760, 4080}, {5520, 720}}, {{5760, 2880}, {6000, 2160}}}}},
    {"Line4", "Gray (4)", colour::kSilver, LineStyle::Dot,
     {{{{8280, 2880}, {3960, 3600}}, {{5760, 2880}, {6480, 3600}}, {{6240, 5160}, {6120, 720}}}}},
    {"Line5", "Blue (5)", colour::kTeal, LineStyle::Dot,
     {{{{8160, 6720}, {11400, 6000}}, {{9480, 5880}, {10320, 6840}}, {{9960, 4680}, {9720, 8160}}}}},
    {"Line6", "Gold (6)", colour::kOchre, LineStyle::Dot,
     {{{{7200, 5640}, {10200, 5400}}, {{9480, 5880}, {8280, 5160}}, {{8760, 3720}, {8640, 7320}}}}},
    {"Line7", "Green (7)", 0x0080FF80, LineStyle::Dot,
     {{{{7200, 5640}, {3840, 6360}}, {{5640, 6480}, {5520, 5520}}, {{5760, 4080}, {5520, 7680}}}}},
    {"Line8", "Magenta (8)", 0x00FF80FF, LineStyle::Dot,
     {{{{8040, 6720}, {4320, 7080}}, {{5640, 6480}, {6960, 7320}}, {{6240, 5160}, {6240, 9000}}}}},
    // The system's window-text colour, black unless the player changed it.
    {"Line10", "Black (9)", plat::kSysWindowText, LineStyle::Solid,
     {{{{360, 3840}, {3720, 2880}}, {{1680, 2760}, {2640, 3960}}, {{1800, 1200}, {2160, 5160}}}}},
}};

// Entry 0 is an empty filler, so that a cube's number is its index.
const std::array<Marker, kColouredCubes + 1> kMarkers = {{
    {},
    {0x00FFFFC0, {{{1000, 3360}, {1200, 4440}, {1920, 3840}}}},
    {0x00C0FFFF, {{{1200, 4440}, {1560, 3960}, {2400, 4440}}}},
    {colour::kRed, {{{2480, 4440}, {3000, 3960}, {3240, 3360}}}},
    {colour::kSilver, {{{1920, 3840}, {2520, 2760}, {3000, 3960}}}},
    {colour::kTeal, {{{1000, 3360}, {1000, 2640}, {1680, 2160}}}},
    {colour::kOchre, {{{1020, 2640}, {1560, 3900}, {2280, 2760}}}},
    {0x0080FF80, {{{2280, 2760}, {2880, 2160}, {3240, 3360}}}},
    // Not quite the colour of its cube, until the first turn gives it that.
    {colour::kMagenta, {{{1740, 2160}, {2520, 2760}, {2880, 2160}}}},
}};

// Must run before a number is cast to std::size_t, where a negative one would become a huge index.
void checkLine(int figure, int line) {
  if (figure < 0 || figure > kBlackFigure || line < 1 || line > kFigureLines)
    throw std::logic_error("no line " + std::to_string(line) + " of figure " + std::to_string(figure));
}

}  // namespace

const Figure& figure(int number) {
  checkLine(number, 1);
  return kFigures[static_cast<std::size_t>(number)];
}

int itemOf(int figure, int line) {
  checkLine(figure, line);
  return figure == kWhiteFigure ? line - 1 : line;
}

plat::Segment figureLine(int number, int line) {
  checkLine(number, line);
  const auto& p = figure(number).pairs;
  auto corner = [&](int i) { return p[static_cast<std::size_t>(i)].corner; };
  auto other = [&](int i) { return p[static_cast<std::size_t>(i)].other; };
  // The triangle of corners, then each corner to the other two pairs' far
  // points, then the triangle of far points.
  const std::array<std::pair<Point, Point>, kFigureLines> lines = {{
      {corner(0), corner(1)}, {corner(1), corner(2)}, {corner(2), corner(0)},
      {corner(0), other(1)},  {corner(0), other(2)},  {corner(1), other(0)},
      {corner(1), other(2)},  {corner(2), other(0)},  {corner(2), other(1)},
      {other(0), other(1)},   {other(1), other(2)},   {other(2), other(0)},
  }};
  const auto& [a, b] = lines[static_cast<std::size_t>(line - 1)];
  return {{a.x, a.y}, {b.x, b.y}};
}

// Three single lines differ from their figure's colour. None of them is item 1 of its array, and
// that matters: form5d::onLoad takes item 1's colour as the figure's home colour, which the turn
// then spreads over whole cubes.
plat::Colour designColour(int number, int line) {
  checkLine(number, line);
  if (number == 1 && line == 5) return 0x00FFFF80;
  if (number == 7 && line == 6) return colour::kGreen;
  if (number == kBlackFigure && line == kFigureLines) return colour::kBlack;
  return figure(number).home;
}

// The white figure's last line is the one exception, solid where the other eleven are dashed.
plat::LineStyle designStyle(int number, int line) {
  checkLine(number, line);
  if (number == kWhiteFigure && line == kFigureLines) return LineStyle::Solid;
  return figure(number).style;
}

const Marker& marker(int cube) {
  // Also turns away 0, whose table entry is only the filler.
  if (cube < 1 || cube > kColouredCubes) throw std::logic_error("no marker " + std::to_string(cube));
  return kMarkers[static_cast<std::size_t>(cube)];
}

// Side 0 joins corners 0 and 1, side 1 joins 1 and 2, and side 2 wraps round through (2 + 1) % 3 =
// 0 to close the triangle. For cube 1, side 2 runs from (1920, 3840) back to (1000, 3360). `side`
// has to be 0 to 2; only the cube is checked, by marker().
plat::Segment markerSide(int cube, int side) {
  const auto& c = marker(cube).corners;
  const Point a = c[static_cast<std::size_t>(side)], b = c[static_cast<std::size_t>((side + 1) % 3)];
  return {{a.x, a.y}, {b.x, b.y}};
}

}  // namespace game::demos::level_viewer
