#include "boards/fourd/layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/colours.h"
#include "shell/raster.h"

namespace game::fourd {

namespace {

struct Vec {
  double x = 0;
  double y = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec unit(Vec a) {
  const double n = std::hypot(a.x, a.y);
  return {a.x / n, a.y / n};
}
Vec vec(plat::Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
plat::Point point(Vec v) { return {static_cast<plat::Twips>(std::lround(v.x)), static_cast<plat::Twips>(std::lround(v.y))}; }
plat::Segment segment(Vec a, Vec b) { return {point(a), point(b)}; }

int viewIndex(View v) { return v == View::Normal ? 0 : 1; }

// The other end of a position from one of its corners.
plat::Point farEnd(View v, int position, int fromCorner) {
  const auto ends = cornersOf(position);
  const int other = ends[0] == fromCorner ? ends[1] : ends[0];
  return corners[static_cast<std::size_t>(other)].at(v);
}

// The corner the given positions share.
int sharedCorner(std::initializer_list<int> positions) {
  // Corners are tried in table order and the first one that has all the given positions wins;
  // positions with no common corner throw instead of yielding an index.
  for (int c = 0; c < kCorners; ++c) {
    const auto& ps = corners[static_cast<std::size_t>(c)].positions;
    if (std::all_of(positions.begin(), positions.end(),
                    [&](int p) { return std::find(ps.begin(), ps.end(), p) != ps.end(); }))
      return c;
  }
  throw std::logic_error("positions without a shared corner");
}

PositionDrawing draw(View v, int position) {
  const plat::Segment edge = edgeOf(v, position);
  const Vec a = vec(edge.from), b = vec(edge.to);
  const Vec along = unit(b - a);
  const Vec across{along.y, -along.x};  // to the left of the way from a to b, y down
  const Vec middle = 0.5 * (a + b);

  // Where each line's cube lies across the position.
  const auto& lines = edgelines[static_cast<std::size_t>(position)];
  std::array<double, 3> side{};
  for (std::size_t i = 0; i < 3; ++i) {
    const Place c = cubeCentre(v, lines[i].cube);
    side[i] = dot(Vec{c.x, c.y} - middle, across);
  }
  std::array<int, 3> order{0, 1, 2};
  std::sort(order.begin(), order.end(), [&](int i, int j) { return side[static_cast<std::size_t>(i)] < side[static_cast<std::size_t>(j)]; });
  const bool allLeft = std::all_of(side.begin(), side.end(), [](double s) { return s > 0; });
  const bool allRight = std::all_of(side.begin(), side.end(), [](double s) { return s < 0; });
  const int step = bandStep(v);
  const int middleOffset = allLeft ? step : allRight ? -step : 0;

  // The lines stop a band step short of the corners, where the bands of the
  // corner's other positions pass.
  const Vec trim = static_cast<double>(step) * along;
  PositionDrawing d;
  for (int rank = 0; rank < 3; ++rank) {
    const std::size_t i = static_cast<std::size_t>(order[static_cast<std::size_t>(rank)]);
    d.offsets[i] = middleOffset + (rank - 1) * step;
    const Vec shift = static_cast<double>(d.offsets[i]) * across;
    d.lines[i] = segment(a + shift + trim, b + shift - trim);
  }
  d.overlayOffset = middleOffset;
  const Vec shift = static_cast<double>(middleOffset) * across;
  d.overlay = segment(a + shift + trim, b + shift - trim);
  return d;
}

// Built at the first call and kept for the rest of the run, so the references that drawingOf
// returns stay valid. Entry 0 stays zeroed, as positions count from 1.
const std::array<std::array<PositionDrawing, kPositions + 1>, 2>& drawings() {
  static const auto all = [] {
    std::array<std::array<PositionDrawing, kPositions + 1>, 2> out{};
    for (View v : {View::Normal, View::Inverse})
      for (int p = 1; p <= kPositions; ++p) out[static_cast<std::size_t>(viewIndex(v))][static_cast<std::size_t>(p)] = draw(v, p);
    return out;
  }();
  return all;
}

}  // namespace

plat::Segment edgeOf(View v, int position) {
  const auto ends = cornersOf(position);
  return {corners[static_cast<std::size_t>(ends[0])].at(v), corners[static_cast<std::size_t>(ends[1])].at(v)};
}

Place cubeCentre(View v, int screenCube) {
  Place sum;
  int n = 0;
  for (const Corner& c : corners) {
    // One position drawn by the cube is enough to make the corner the cube's; testing with any_of
    // counts a corner once even where several such positions meet.
    const bool ofCube = std::any_of(c.positions.begin(), c.positions.end(), [&](int p) { return drawnBy(p, screenCube); });
    if (!ofCube) continue;
    sum.x += c.at(v).x;
    sum.y += c.at(v).y;
    ++n;
  }
  return {sum.x / n, sum.y / n};
}

const PositionDrawing& drawingOf(View v, int position) {
  return drawings()[static_cast<std::size_t>(viewIndex(v))][static_cast<std::size_t>(position)];
}

plat::Segment cubeLineSegment(View v, CubeLine line) {
  const int p = positionOf(line);
  const auto& lines = edgelines[static_cast<std::size_t>(p)];
  const auto at = std::find(lines.begin(), lines.end(), line) - lines.begin();
  return drawingOf(v, p).lines[static_cast<std::size_t>(at)];
}

// ---------------------------------------------------------------- hint diagrams

namespace {

constexpr plat::Twips kCellMargin = 60;
// Line1 and Line2 stand in the left diagram, between its two rows of
// triangles, their corner at these points.
constexpr plat::Point kLine1Centre{10500, 7300};
constexpr plat::Point kLine2Centre{11700, 7440};
constexpr plat::Twips kFigureLength = 360;
// The depth of the wire boxes round the diagrams: a third of the gap between
// the diagrams across, so that the facing sides of both boxes stand in it.
constexpr plat::Point kBoxDepth{80, -180};
// The right box's front stands this far above its diagram.
constexpr plat::Twips kRightBoxHeadroom = 180;

// The front of a wire box.  The left one reaches from the skeleton's left
// edge to its diagram's right edge and, with its back, up to the skeleton's
// top; the right one reaches from the start of the gap's last third, with
// its back, to the skeleton's right edge, and down to its bottom.
plat::Rect boxFront(Diagram d) {
  const plat::Rect& all = kSkeletonBox;
  if (d == Diagram::Left) {
    const plat::Rect diagram = diagramBox(Diagram::Left);
    const plat::Twips top = all.top - kBoxDepth.y;
    return {all.left, top, diagram.right() - all.left, diagram.bottom() + kCellMargin - top};
  }
  const plat::Rect diagram = diagramBox(Diagram::Right);
  const plat::Twips left = diagram.left - kBoxDepth.x, top = diagram.top - kRightBoxHeadroom;
  return {left, top, all.right() - kBoxDepth.x - left, all.bottom() - top};
}

Vec normalDirection(int position) {
  const plat::Segment e = edgeOf(View::Normal, position);
  return unit(vec(e.to) - vec(e.from));
}

}  // namespace

plat::Rect diagramBox(Diagram d) {
  return d == Diagram::Left ? plat::Rect{9960, 6240, 2280, 2400} : plat::Rect{12480, 7080, 2280, 2400};
}

plat::Rect triangleCell(Diagram d, int triangle) {
  const plat::Rect box = diagramBox(d);
  // Triangles count from 1. Triangle 6 of the left diagram gets column 1 and row 1; with cells of
  // 570 by 1200 it starts at 10530, 7440.
  const int column = (triangle - 1) % 4, row = (triangle - 1) / 4;
  const int w = box.width / 4, h = box.height / 2;
  return {box.left + column * w, box.top + row * h, w, h};
}

plat::Segment triangleSide(Diagram d, int triangle, int index) {
  const auto& ps = trianglePositions[static_cast<std::size_t>(triangle)];
  const Vec u1 = normalDirection(ps[0]), u2 = normalDirection(ps[1]), u3 = normalDirection(ps[2]);
  // Sides along u1, u2 and u3 close the triangle: a u1 + b u2 + u3 = 0.
  const double det = u1.x * u2.y - u1.y * u2.x;
  const double ka = (-u3.x * u2.y + u3.y * u2.x) / det;
  const double kb = (-u1.x * u3.y + u1.y * u3.x) / det;
  const std::array<Vec, 3> v{Vec{0, 0}, ka * u1, ka * u1 + kb * u2};
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Vec& p : v) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const plat::Rect cell = triangleCell(d, triangle);
  const double room = std::min(cell.width, cell.height) - 2.0 * kCellMargin;
  const double scale = room / std::max(maxX - minX, maxY - minY);
  const Vec centre{cell.left + cell.width / 2.0, cell.top + cell.height / 2.0};
  const Vec middle{(minX + maxX) / 2, (minY + maxY) / 2};
  auto place = [&](Vec p) { return centre + scale * (p - middle); };
  const std::size_t i = static_cast<std::size_t>(index - 1);
  return segment(place(v[i]), place(v[(i + 1) % 3]));
}

plat::Segment figureLine(HintFigure figure, int index) {
  const auto& ps = figure == HintFigure::Line1 ? line1Positions : line2Positions;
  const int corner = sharedCorner({ps[1], ps[2], ps[3], ps[4]});
  const int p = ps[static_cast<std::size_t>(index)];
  const Vec from = vec(corners[static_cast<std::size_t>(corner)].normal);
  const Vec out = unit(vec(farEnd(View::Normal, p, corner)) - from);
  const Vec centre = vec(figure == HintFigure::Line1 ? kLine1Centre : kLine2Centre);
  return segment(centre, centre + static_cast<double>(kFigureLength) * out);
}

const std::array<int, kSkeletonLines> skeletonIndexes = [] {
  std::array<int, kSkeletonLines> out{};
  int n = 0;
  // Five indexes and then 23 fill the 28 entries; a changed range needs kSkeletonLines changed
  // with it.
  for (int i = 0; i <= 4; ++i) out[static_cast<std::size_t>(n++)] = i;
  for (int i = 13; i <= 35; ++i) out[static_cast<std::size_t>(n++)] = i;
  return out;
}();

plat::Segment skeletonLine(int index) {
  // The nth line: twelve of the left box, twelve of the right box, then the
  // four joins between the facing sides of the two boxes.
  const auto at = std::find(skeletonIndexes.begin(), skeletonIndexes.end(), index);
  if (at == skeletonIndexes.end()) throw std::logic_error("no skeleton line " + std::to_string(index));
  const int n = static_cast<int>(at - skeletonIndexes.begin());
  auto cornerOf = [](Diagram d, bool back, bool right, bool bottom) {
    const plat::Rect r = boxFront(d);
    plat::Point p{right ? r.right() : r.left, bottom ? r.bottom() : r.top};
    if (back) p = {p.x + kBoxDepth.x, p.y + kBoxDepth.y};
    return p;
  };
  if (n < 24) {
    const Diagram d = n < 12 ? Diagram::Left : Diagram::Right;
    const int k = n % 12;
    if (k < 8) {
      // The front and back rectangles, side by side: top, right, bottom, left.
      const bool back = k >= 4;
      const int side = k % 4;
      const bool corner1[4][2] = {{false, false}, {true, false}, {true, true}, {false, true}};
      const bool corner2[4][2] = {{true, false}, {true, true}, {false, true}, {false, false}};
      return {cornerOf(d, back, corner1[side][0], corner1[side][1]), cornerOf(d, back, corner2[side][0], corner2[side][1])};
    }
    const int j = k - 8;  // the four depth lines
    const bool right = j % 2 == 1, bottom = j >= 2;
    return {cornerOf(d, false, right, bottom), cornerOf(d, true, right, bottom)};
  }
  const int j = n - 24;
  const bool back = j >= 2, bottom = j % 2 == 1;
  return {cornerOf(Diagram::Left, back, true, bottom), cornerOf(Diagram::Right, back, false, bottom)};
}

// ---------------------------------------------------------------- the window's picture

plat::Picture emblem() {
  static const plat::Picture picture = [] {
    art::Raster r(kEmblemPixels, kEmblemPixels);
    r.fill(plat::colours::kGrey);
    // The normal view's corners lie within 240..9840 across, 240..8040 down.
    auto px = [](plat::Point p) {
      return art::Pt{2.0 + (p.x - 240) * 28.0 / 9600.0, 3.0 + (p.y - 240) * 26.0 / 7800.0};
    };
    for (int pass = 0; pass < 2; ++pass)
      for (int p = 1; p <= kPositions; ++p) {
        // The joins first, then the outer (black) and inner (white) cubes.
        const bool outer = drawnBy(p, 8), inner = drawnBy(p, 6);
        if ((pass == 0) == (outer || inner)) continue;
        const plat::Segment e = edgeOf(View::Normal, p);
        const plat::Colour c = outer ? plat::colours::kBlack : inner ? plat::colours::kWhite : homeColours[static_cast<std::size_t>(edgelines[static_cast<std::size_t>(p)][0].cube)];
        r.line(px(e.from), px(e.to), 1.2, c);
      }
    return r.picture();
  }();
  return picture;
}

}  // namespace game::fourd
