/*
 * Derives the Wall's geometry from its numbering functions instead of listing it by hand. Squares
 * are put together from line numbers and cubes from squares, both at compile time. Wrap partners
 * and the levels' hidden lines come from asking where each line's ends lie; they are worked out on
 * first use and kept in function statics, so the returned references stay valid. Slots count from
 * 0 but dots, lines and levels from 1, hence the many "- 1" terms and the unused entry 0.
 */
#include "boards/wall/tables.h"

#include <algorithm>

namespace game::wall {

namespace {

constexpr const char* kColumnNames[] = {"", "L", "LC", "RC", "R"};

// ---- boxes

using Square = std::array<int, 4>;
using Cube = std::array<int, 12>;

// Fills the slots in three runs: 0-17 within the layers, 18-29 flat between them, 30-41 upright
// between them. makeCubes finds its faces by slot number, so the first run must keep its order.
constexpr std::array<Square, kSquares> makeSquares() {
  std::array<Square, kSquares> s{};
  for (int layer : {kFront, kBack})
    for (int b = 1; b <= 3; ++b)
      for (int k = 1; k <= 3; ++k)
        s[static_cast<std::size_t>(9 * layer + 3 * (b - 1) + k - 1)] = {
            verticalLine(layer, b, k), horizontalLine(layer, b, k), verticalLine(layer, b, k + 1),
            horizontalLine(layer, b + 1, k)};
  // Flat between the layers along row line r: the Front dot at the square's
  // left end is 4 (r - 1) + k.
  for (int r = 1; r <= 4; ++r)
    for (int k = 1; k <= 3; ++k) {
      // For r = 2, k = 3 the left dot is 7, so slot 23 takes the depth lines at dots 7 and 8.
      const int left = 4 * (r - 1) + k;
      s[static_cast<std::size_t>(18 + 3 * (r - 1) + k - 1)] = {horizontalLine(kFront, r, k), depthLine(left),
                                                                horizontalLine(kBack, r, k), depthLine(left + 1)};
    }
  // Upright between the layers along column line c: the Front dot at the
  // square's top end is 4 (b - 1) + c.
  for (int b = 1; b <= 3; ++b)
    for (int c = 1; c <= 4; ++c) {
      // For b = 2, c = 3 the top dot is 7, so slot 36 takes the depth lines at dots 7 and 11, one
      // row apart.
      const int top = 4 * (b - 1) + c;
      s[static_cast<std::size_t>(30 + 4 * (b - 1) + c - 1)] = {verticalLine(kFront, b, c), depthLine(top),
                                                               verticalLine(kBack, b, c), depthLine(top + 4)};
    }
  return s;
}

// A cube is a Front square, the Back square nine slots later and the four depth lines joining
// their corners. For b = 2, k = 1, q is 4: squares in slots 3 and 12, depth lines at dots 5, 6, 9
// and 10.
constexpr std::array<Cube, kCubes> makeCubes(const std::array<Square, kSquares>& squares) {
  std::array<Cube, kCubes> cubes{};
  for (int b = 1; b <= 3; ++b)
    for (int k = 1; k <= 3; ++k) {
      const int q = 3 * (b - 1) + k;
      const Square& front = squares[static_cast<std::size_t>(q - 1)];
      const Square& back = squares[static_cast<std::size_t>(q + 9 - 1)];
      const int topLeft = 4 * (b - 1) + k;
      Cube& c = cubes[static_cast<std::size_t>(q - 1)];
      for (std::size_t i = 0; i < 4; ++i) {
        c[i] = front[i];
        c[i + 4] = back[i];
      }
      c[8] = depthLine(topLeft);
      c[9] = depthLine(topLeft + 1);
      c[10] = depthLine(topLeft + 4);
      c[11] = depthLine(topLeft + 5);
    }
  return cubes;
}

constexpr std::array<Square, kSquares> kSquareRows = makeSquares();
constexpr std::array<Cube, kCubes> kCubeRows = makeCubes(kSquareRows);

// ---- the glued boundaries

// Left with right (columns 1 and 4) and top with bottom (rows 4 and 1).
enum Boundary { kLeftRight = 1, kTopBottom = 2 };

// The glued boundaries a line lies in, as a set of Boundary bits.
int boundariesOf(int line) {
  const DotPlace a = placeOfDot(lineEnds(line).from);
  const DotPlace b = placeOfDot(lineEnds(line).to);
  int in = 0;
  if (a.column == b.column && onRim(a.column)) in |= kLeftRight;
  if (a.row == b.row && onRim(a.row)) in |= kTopBottom;
  return in;
}

// Swaps 1 with 4 and 2 with 3 in the chosen coordinate and leaves the layer alone.
int mirrored(int dot, Boundary across) {
  DotPlace p = placeOfDot(dot);
  if (across == kLeftRight) p.column = kSize + 1 - p.column;
  if (across == kTopBottom) p.row = kSize + 1 - p.row;
  return dotAt(p.layer, p.row, p.column);
}

// The line and its images across every glued boundary it lies in, until no
// new line turns up.
LineSet wrapGroup(int line) {
  // A corner depth line needs the repeated search: from dot 1 it reaches dots 4 and 13 directly,
  // but dot 16 only through one of those. Other rim lines end up in a pair, inner lines alone.
  LineSet group;
  group.set(static_cast<std::size_t>(line));
  std::vector<int> open{line};
  while (!open.empty()) {
    const int l = open.back();
    open.pop_back();
    for (Boundary across : {kLeftRight, kTopBottom}) {
      if (!(boundariesOf(l) & across)) continue;
      // Both ends share the mirrored coordinate, so they move together and the image is again a
      // line of the board, not the 0 of lineBetween.
      const int image = lineBetween(mirrored(lineEnds(l).from, across), mirrored(lineEnds(l).to, across));
      // Mirroring twice leads back to the start, so without this test the search would not end.
      if (!group.test(static_cast<std::size_t>(image))) {
        group.set(static_cast<std::size_t>(image));
        open.push_back(image);
      }
    }
  }
  return group;
}

bool touchesCorner(int line) { return isCorner(lineEnds(line).from) || isCorner(lineEnds(line).to); }
bool onLayerRim(int line) { return directionOf(line) != Direction::Depth && boundariesOf(line) != 0; }
// Testing one end is enough, as both ends of a depth line share row and column.
bool isCornerDepth(int line) { return directionOf(line) == Direction::Depth && isCorner(lineEnds(line).from); }

template <class Pred>
LineSet linesWhere(Pred pred) {
  LineSet s;
  for (int l = 1; l <= kLines; ++l)
    if (pred(l)) s.set(static_cast<std::size_t>(l));
  return s;
}

std::array<Level, kLevels + 1> makeLevels() {
  // The middle segment of each side of both layers' rims.
  const LineSet rimMiddles = linesWhere([](int l) { return onLayerRim(l) && !touchesCorner(l); });
  // The rim segments at the corners of both layers, and the corner depth lines.
  const LineSet corners = linesWhere([](int l) { return (onLayerRim(l) && touchesCorner(l)) || isCornerDepth(l); });
  // The verticals inside both layers.
  const LineSet innerVerticals = linesWhere([](int l) {
    return directionOf(l) == Direction::Vertical && !onRim(placeOfDot(lineEnds(l).from).column);
  });
  // The horizontal rim segments at the corners.
  const LineSet horizontalCorners = linesWhere([](int l) {
    return directionOf(l) == Direction::Horizontal && onLayerRim(l) && touchesCorner(l);
  });
  // The sets hold 8 middles, 20 corner lines, 12 inner verticals and 8 horizontal corners. Middles
  // and corner lines do not overlap, so level 6 hides 28 of the 64 lines and leaves 36.
  std::array<Level, kLevels + 1> levels{};
  levels[1] = {.number = 1, .item = "The &Wall", .hidden = {}, .checkedItem = 1};
  levels[2] = {.number = 2, .item = "S&nowflake", .hidden = rimMiddles, .checkedItem = 2};
  levels[3] = {.number = 3, .item = "&Plus", .hidden = corners, .hidesCorners = true, .checkedItem = 3};
  levels[4] = {.number = 4, .item = "Shel&fed", .hidden = innerVerticals, .checkedItem = 4};
  levels[5] = {.number = 5, .item = "&Darth V.", .hidden = horizontalCorners, .checkedItem = 5};
  levels[6] = {.number = 6, .item = "Tic To&e", .hidden = corners | rimMiddles, .hidesCorners = true, .checkedItem = 6};
  // Hides the same lines as level 3 and shares its menu check mark; only the stubs differ.
  levels[7] = {.number = 7,
               .item = "Tesseractal wall",
               .hidden = corners,
               .hidesCorners = true,
               .checkedItem = 3,
               .showsStubs = true};
  return levels;
}

}  // namespace

std::string dotname(int dot) {
  const DotPlace p = placeOfDot(dot);
  return std::string(p.layer == kFront ? "F" : "B") + "-" + kColumnNames[p.column] + "-" + std::to_string(p.row);
}

// The ends may be given in either order. Returns 0, which is no line's number, when no line joins
// the dots.
int lineBetween(int a, int b) {
  for (int l = 1; l <= kLines; ++l) {
    const LineEnds e = lineEnds(l);
    if ((e.from == a && e.to == b) || (e.from == b && e.to == a)) return l;
  }
  return 0;
}

const rules::SlotTable& faceedges() {
  static const rules::SlotTable table(kSquareRows);
  return table;
}

const rules::SlotTable& cubeedges() {
  static const rules::SlotTable table(kCubeRows);
  return table;
}

// Lists the other lines of the wrap group in ascending order, never the line itself: three for a
// corner depth line, one for any other rim line, none for an inner line or a number out of range.
// thewall::bbland takes the size of this list off the moves left.
const std::vector<int>& partners(int line) {
  static const auto all = [] {
    std::array<std::vector<int>, kLines + 1> p{};
    for (int l = 1; l <= kLines; ++l) {
      const LineSet group = wrapGroup(l);
      for (int other = 1; other <= kLines; ++other)
        if (other != l && group.test(static_cast<std::size_t>(other))) p[static_cast<std::size_t>(l)].push_back(other);
    }
    return p;
  }();
  static const std::vector<int> none;
  if (line < 1 || line > kLines) return none;
  return all[static_cast<std::size_t>(line)];
}

// The 24 rim segments of both layers and the 4 corner depth lines, 28 in all; thewall::fourdonly
// switches their second strokes with wrapping.
const LineSet& wrapIndicators() {
  static const LineSet s = linesWhere([](int l) { return onLayerRim(l) || isCornerDepth(l); });
  return s;
}

// Out-of-range numbers are clamped, so 0 gives level 1 and anything above kLevels the last level;
// the blank entry 0 is never returned.
const Level& level(int number) {
  static const std::array<Level, kLevels + 1> levels = makeLevels();
  return levels[static_cast<std::size_t>(std::clamp(number, 1, kLevels))];
}

}  // namespace game::wall
