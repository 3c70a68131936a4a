#include "demos/funone_drawings.h"

#include <array>
#include <cmath>

#include "demos/funone_tables.h"
#include "platform/colours.h"

namespace game::demos::cube_net {

namespace colour = plat::colours;
using plat::LineStyle;
using plat::Twips;

namespace {

// The front-to-back plane's guides: a shade the palette lacks.
constexpr plat::Colour kLightGreen = 0x0080FF80;

struct P {
  double x, y;
};

Twips round(double v) { return static_cast<Twips>(std::lround(v)); }
plat::Segment ends(P a, P b) { return {{round(a.x), round(a.y)}, {round(b.x), round(b.y)}}; }
P mid(P a, P b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
plat::Segment shifted(const plat::Segment& e, Twips dx, Twips dy) { return {{e.from.x + dx, e.from.y + dy}, {e.to.x + dx, e.to.y + dy}}; }

using Triangle = std::array<P, 3>;
// The triangle shrunk towards its centre.
Triangle inset(const Triangle& t, double scale) {
  const P c{(t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3};
  Triangle out;
  for (int i = 0; i < 3; ++i) out[i] = {c.x + (t[i].x - c.x) * scale, c.y + (t[i].y - c.y) * scale};
  return out;
}
std::array<plat::Segment, 3> sides(const Triangle& t) { return {ends(t[0], t[1]), ends(t[1], t[2]), ends(t[2], t[0])}; }

// The corner triangles of a triangle cut at the midpoints of its sides.
Triangle cornerPart(const Triangle& t, int corner) {
  // The corner must be 0 to 2, and the remainder by 3 finds the other two. Corner 1 of kUpperFrame
  // gives (9000,240), (10440,2160), (7560,2160), the frame's top quarter, with the chosen corner
  // first.
  const P a = t[corner], b = t[(corner + 1) % 3], c = t[(corner + 2) % 3];
  return {a, mid(a, b), mid(a, c)};
}

// The colours the small marks go through, face by face.
constexpr std::array<plat::Colour, 6> kMarkColours = {colour::kBlue, colour::kWhite, colour::kRed,
                                                      colour::kGreen, colour::kBlack, colour::kCyan};

void addTriangle(std::vector<DrawnLine>& out, const std::string& array, int& index, const Triangle& t,
                 plat::Colour c, LineStyle style) {
  for (const plat::Segment& e : sides(t)) out.push_back({array, index++, e, c, 1, style});
}

// The upper triangle rendering's upside-down triangle and the big upright
// triangle it is the middle of.
const Triangle kRenderingTriangle = {P{7560, 2115}, P{10440, 2115}, P{9000, 4095}};
const Triangle kUpperFrame = {P{6120, 4080}, P{9000, 240}, P{11880, 4080}};
// The upper frame moved right by 3000, the same distance as kSecondCubeShift; the two must change
// together.
const Triangle kSecondFrame = {P{9120, 4080}, P{12000, 240}, P{14880, 4080}};

// The four triangles of an upside-down triangle cut at its midpoints.
std::array<Triangle, 4> quarters(const Triangle& t) {
  // For kRenderingTriangle the cuts are (9000,2115), (9720,3105) and (8280,3105). The result lists
  // the two upper corners, the middle and then the lower point, and triangleGuides colours its
  // marks by that order.
  const P ab = mid(t[0], t[1]), bc = mid(t[1], t[2]), ca = mid(t[2], t[0]);
  return {Triangle{t[0], ab, ca}, Triangle{ab, t[1], bc}, Triangle{ab, bc, ca}, Triangle{ca, bc, t[2]}};
}

Triangle lowerOf(const Triangle& t) {
  Triangle out;
  for (int i = 0; i < 3; ++i) {
    const plat::Segment e = toLowerTriangle({{round(t[i].x), round(t[i].y)}, {0, 0}});
    out[i] = {double(e.from.x), double(e.from.y)};
  }
  return out;
}

// The oblique cube's wire outline: its front square and its back square,
// up and to the right.
struct Wire {
  P frontTL, frontTR, frontBR, frontBL;
  P backTL, backTR, backBR, backBL;
};
// The back square is the front one moved 840 right and 540 up, y growing downwards. The shift dx
// touches the x values alone.
Wire wire(Twips dx) {
  const double x = dx;
  return {{7590 + x, 4785}, {9120 + x, 4785}, {9120 + x, 6195}, {7590 + x, 6195},
          {8430 + x, 4245}, {9960 + x, 4245}, {9960 + x, 5655}, {8430 + x, 5655}};
}

}  // namespace

plat::Segment toDiamond(const plat::Segment& e) {
  // The outer square 480..4500 x 360..4440 to the diamond round 3000,7320.
  auto map = [](Twips x, Twips y) {
    const double u = (x - 2490) / 2010.0, v = (y - 2400) / 2040.0;
    return P{3000 + 1440 * (u - v), 7320 + 1440 * (u + v)};
  };
  return ends(map(e.from.x, e.from.y), map(e.to.x, e.to.y));
}

plat::Segment toLowerTriangle(const plat::Segment& e) {
  auto map = [](Twips x, Twips y) { return P{4640 + (x - 7560) * 15 / 8.0, 6000 + (y - 2100) * 15 / 8.0}; };
  return ends(map(e.from.x, e.from.y), map(e.to.x, e.to.y));
}

std::vector<DrawnLine> diamond() {
  std::vector<DrawnLine> out;
  constexpr std::array<int, 4> kItems = {0, 5, 6, 7};
  for (int face = 1; face <= kFaces; ++face)
    for (int line = 1; line <= kOutlineLines; ++line)
      out.push_back({arrayName(Rendering::Large, face), kItems[line - 1], toDiamond(outline(Rendering::Large, face, line)),
                     outlineColour(Rendering::Large, face, line), 2});
  // Guide 1 takes item 0 and guides 2 to 12 take items 13 to 23. The colours in the guide table
  // are passed over here, since the copies are all white.
  for (int item = 1; item <= kGuides; ++item)
    out.push_back({"Line1", item == 1 ? 0 : item + 11, toDiamond(guide(item).at), colour::kWhite, 1, LineStyle::Dash});
  return out;
}

std::vector<DrawnLine> lowerTriangle() {
  std::vector<DrawnLine> out;
  for (int face = 1; face <= kFaces; ++face)
    for (int line = 1; line <= kOutlineLines; ++line) {
      // M5(0) is a line of "Double it"; the black face's copy takes item 12.
      const int item = line == 1 ? (face == kBlack ? 12 : 0) : line + 3;
      out.push_back({arrayName(Rendering::Triangle, face), item, toLowerTriangle(outline(Rendering::Triangle, face, line)),
                     outlineColour(Rendering::Triangle, face, line), outlineWidth(Rendering::Triangle, face, line)});
    }
  return out;
}

std::vector<DrawnLine> lowerRightTriangles() {
  // Three right triangles, the right angle at the top: the diamond folded.
  const std::array<Triangle, 3> folds = {Triangle{P{11040, 6000}, P{9840, 7200}, P{12240, 7200}},
                                         Triangle{P{13680, 6000}, P{12480, 7200}, P{14880, 7200}},
                                         Triangle{P{12360, 7440}, P{11160, 8640}, P{13560, 8640}}};
  // Inside each: its two halves and its top, each a small triangle whose
  // sides take the colours below in turn (0 stands for Line4).
  constexpr std::array<std::array<int, 9>, 3> kSideFaces = {{
      {kRed, kRed, kRed, kLightBlue, kLightBlue, kLightBlue, kBlue, kBlue, kBlue},
      {kGreen, kGreen, kGreen, kLightBlue, kLightBlue, kLightBlue, kRed, kRed, kBlue},
      {kGreen, kGreen, kGreen, kRed, kRed, kLightBlue, kGreen, kBlue, 0},
  }};
  std::array<std::vector<int>, kFaces + 1> items;
  items[kBlue] = {8, 9, 10, 11, 13};
  items[kRed] = {8, 9, 10, 11, 12, 13, 14};
  items[kGreen] = {8, 9, 10, 11, 13, 14, 15};
  items[kLightBlue] = {10, 12, 14, 16, 17, 18, 19};
  std::array<std::size_t, kFaces + 1> used{};

  std::vector<DrawnLine> out;
  int black = 8;
  const std::string blackArray = arrayName(Rendering::Large, kBlack);
  for (int t = 0; t < 3; ++t) {
    const Triangle& f = folds[static_cast<std::size_t>(t)];
    const P base = mid(f[1], f[2]);
    for (const plat::Segment& e : sides(f)) out.push_back({blackArray, black++, e, plat::kSysWindowText, 2});
    out.push_back({blackArray, black++, ends(f[0], base), plat::kSysWindowText, 1, LineStyle::Dot});
    out.push_back({blackArray, black++, ends(mid(f[0], f[1]), mid(f[0], f[2])), plat::kSysWindowText, 1, LineStyle::Dot});

    const std::array<Triangle, 3> parts = {inset(Triangle{f[0], f[1], base}, 0.7), inset(Triangle{f[0], base, f[2]}, 0.7),
                                           inset(cornerPart(f, 0), 0.6)};
    for (int p = 0; p < 3; ++p) {
      const auto s = sides(parts[static_cast<std::size_t>(p)]);
      const LineStyle style = p == 2 ? LineStyle::Dot : LineStyle::Solid;
      for (int i = 0; i < 3; ++i) {
        const int face = kSideFaces[static_cast<std::size_t>(t)][static_cast<std::size_t>(p * 3 + i)];
        if (face == 0) {
          out.push_back({"Line4", -1, s[static_cast<std::size_t>(i)], colour::kWhite, 1, style});
          continue;
        }
        const int item = items[static_cast<std::size_t>(face)][used[static_cast<std::size_t>(face)]++];
        out.push_back({arrayName(Rendering::Large, face), item, s[static_cast<std::size_t>(i)], faceDesign(face).colour, 1, style});
      }
    }
  }
  return out;
}

std::vector<DrawnLine> triangleGuides() {
  std::vector<DrawnLine> out;
  int index = 0;
  addTriangle(out, "Line2", index, kUpperFrame, colour::kWhite, LineStyle::Dash);
  addTriangle(out, "Line2", index, Triangle{P{4480, 5950}, P{10200, 5950}, P{7340, 9890}}, colour::kWhite, LineStyle::Dash);

  std::vector<Triangle> marks;
  for (int corner : {1, 0})  // the top and lower-left corners of the upper frame
    for (double scale : {0.6, 0.4, 0.2}) marks.push_back(inset(cornerPart(kUpperFrame, corner), scale));
  for (const Triangle& q : quarters(kRenderingTriangle)) marks.push_back(inset(q, 0.35));
  for (const Triangle& q : quarters(lowerOf(kRenderingTriangle))) marks.push_back(inset(q, 0.5));
  // A row of three beside the lower triangle's point.
  for (double c : {5040.0, 5640.0, 6240.0}) marks.push_back(Triangle{P{c - 240, 9840}, P{c, 9480}, P{c + 240, 9840}});
  for (std::size_t i = 0; i < marks.size(); ++i)
    addTriangle(out, "Line2", index, marks[i], kMarkColours[i % kMarkColours.size()], LineStyle::Dot);

  // Down the upper frame's middle to the rendering.
  out.push_back({"Line2", index++, {{9000, 240}, {9000, 2115}}, colour::kWhite, 1, LineStyle::Dash});
  return out;
}

std::vector<DrawnLine> planeGuides() {
  const LineStyle s = LineStyle::DashDot;
  return {
      // The vertical plane: slanting yellow lines, one beside its label.
      {"Line3", 0, {{6600, 240}, {6240, 1320}}, colour::kYellow, 1, s},
      {"Line3", 1, {{8040, 240}, {7680, 1320}}, colour::kYellow, 1, s},
      {"Line3", 2, {{14280, 1200}, {13920, 2280}}, colour::kYellow, 1, s},
      // The horizontal plane: teal lines, one beside its label.
      {"Line3", 3, {{6240, 2160}, {7440, 2160}}, colour::kTeal, 1, s},
      {"Line3", 4, {{11400, 4680}, {14760, 4680}}, colour::kTeal, 1, s},
      {"Line3", 5, {{6240, 3000}, {7440, 3000}}, colour::kTeal, 1, s},
      // The front-to-back plane: light green, one beside its label.
      {"Line3", 6, {{9600, 360}, {9360, 1080}}, kLightGreen, 1, s},
      {"Line3", 7, {{11400, 360}, {11160, 1080}}, kLightGreen, 1, s},
  };
}

std::vector<DrawnLine> obliqueWire() {
  const Wire w = wire(0);
  const LineStyle dot = LineStyle::Dot;
  const plat::Colour white = colour::kWhite;
  const Wire second = wire(kSecondCubeShift);
  return {
      {"Line1", 26, ends(w.frontTL, w.frontTR), white, 1, dot},
      {"Line1", 27, ends(w.frontTR, w.frontBR), white, 1, dot},
      {"Line1", 28, ends(w.frontBR, w.frontBL), white, 1, dot},
      {"Line1", 30, ends(w.frontBL, w.frontTL), white, 1, dot},
      {"Line1", 32, ends(w.backTL, w.backTR), white, 1, dot},
      {"Line1", 33, ends(w.backTR, w.backBR), white, 1, dot},
      {"Line1", 34, ends(w.backBR, w.backBL), white, 1, dot},
      {"Line1", 35, ends(w.frontTL, w.backTL), white, 1, dot},
      {"Line1", 36, ends(w.frontTR, w.backTR), white, 1, dot},
      {"N11", 4, ends(w.frontBR, w.backBR), white, 1, dot},
      {"M1", 25, ends(w.frontBL, w.backBL), white, 1, dot},
      // Along the lower edge of the second cube, shown also while it is not.
      {"Line1", 25, ends(second.frontBL, second.frontBR), colour::kNavy, 1, dot},
      {"f", 0, {{7320, 4680}, {7320, 5040}}, colour::kGreen, 1, dot},
      {"f", 62, {{7320, 5880}, {7320, 6240}}, colour::kGreen, 1, dot},
      // A small white triangle beside the triangle rendering.
      {"f", 63, {{6960, 3480}, {7200, 3120}}, white, 1, dot},
      {"f", 64, {{7200, 3120}, {7440, 3480}}, white, 1, dot},
      {"f", 65, {{7440, 3480}, {6960, 3480}}, white, 1, dot},
  };
}

std::vector<DrawnLine> overlappingView() {
  struct Copy {
    std::array<int, 4> first, second;
  };
  // Items of each face's array in the view: the first copy, then the second.
  const std::array<Copy, kFaces + 1> items = {{
      {},
      {{21, 22, 23, 24}, {25, 26, 27, 28}},
      {{12, 17, 18, 19}, {20, 21, 22, 23}},
      {{23, 24, 25, 26}, {27, 28, 29, 30}},
      {{23, 24, 25, 26}, {27, 28, 29, 30}},
      {{33, 34, 35, 36}, {39, 40, 41, 42}},
      {{8, 9, 11, 13}, {15, 20, 21, 22}},
  }};
  std::vector<DrawnLine> out;
  for (int face = 1; face <= kFaces; ++face) {
    const std::string array = arrayName(Rendering::Large, face);
    const plat::Colour c = outlineColour(Rendering::Large, face, 1);
    // In the second copy the green face lies on the right, the light blue on the left.
    const int placeInSecond = face == kGreen ? kLightBlue : face == kLightBlue ? kGreen : face;
    for (int line = 1; line <= kOutlineLines; ++line) {
      const auto i = static_cast<std::size_t>(line - 1);
      out.push_back({array, items[static_cast<std::size_t>(face)].first[i],
                     shifted(outline(Rendering::Large, face, line), kFirstCopyShiftX, kCopyShiftY), c, 2});
      out.push_back({array, items[static_cast<std::size_t>(face)].second[i],
                     shifted(outline(Rendering::Large, placeInSecond, line), kSecondCopyShiftX, kCopyShiftY), c, 2});
    }
  }
  for (int item = 1; item <= kGuides; ++item) {
    out.push_back({"Line1", 60 + item, shifted(guide(item).at, kFirstCopyShiftX, kCopyShiftY), colour::kSilver, 1, LineStyle::Dash});
    out.push_back({"Line1", 75 + item, shifted(guide(item).at, kSecondCopyShiftX, kCopyShiftY), colour::kOchre, 1, LineStyle::Dash});
  }
  return out;
}

std::vector<DrawnLine> doubledLines() {
  std::vector<DrawnLine> out;
  int index = 1;
  addTriangle(out, "f", index, kSecondFrame, colour::kNavy, LineStyle::Dash);

  // The second triangle rendering, the red top line first, in two halves.
  const Twips dx = kSecondCubeShift;
  for (int line : {1, 3}) out.push_back({"f", index++, shifted(outline(Rendering::Triangle, kRed, line), dx, 0), colour::kDarkRed, 2});
  for (int face = 1; face <= kFaces; ++face)
    for (int line = 1; line <= kOutlineLines; ++line) {
      if (face == kRed && (line == 1 || line == 3)) continue;
      const plat::Colour c = face == kRed ? colour::kDarkRed : face == kBlack ? colour::kBlack : faceDesign(face).colour;
      out.push_back({"f", index++, shifted(outline(Rendering::Triangle, face, line), dx, 0), c, 1});
    }

  // Small dotted triangles marking faces, in the corners of the navy frame.
  const std::array<std::pair<Triangle, plat::Colour>, 5> marks = {{
      {inset(cornerPart(kSecondFrame, 1), 0.5), colour::kRed},
      {inset(cornerPart(kSecondFrame, 1), 0.25), colour::kBlack},
      {inset(cornerPart(kSecondFrame, 0), 0.5), colour::kGreen},
      {inset(cornerPart(kSecondFrame, 0), 0.25), colour::kWhite},
      {inset(cornerPart(kSecondFrame, 2), 0.5), colour::kBlue},
  }};
  for (const auto& [t, c] : marks) addTriangle(out, "f", index, t, c, LineStyle::Dot);

  // The second oblique cube, its left face the light-blue one it shares.
  const Wire w = wire(dx);
  for (const plat::Segment& e : {ends(w.frontTL, w.frontTR), ends(w.frontTR, w.frontBR), ends(w.frontBR, w.frontBL),
                        ends(w.frontBL, w.frontTL), ends(w.backTL, w.backTR), ends(w.backTR, w.backBR),
                        ends(w.backBR, w.backBL), ends(w.frontTL, w.backTL), ends(w.frontTR, w.backTR),
                        ends(w.frontBR, w.backBR), ends(w.backBL, w.backTL), ends(w.frontBL, w.backBL)}) {
    out.push_back({"f", index, e, colour::kNavy, 1, LineStyle::Dot, index != kNeverShownDoubledLine});
    ++index;
  }
  const std::array<std::pair<plat::Segment, plat::Colour>, 7> faces = {{
      {shifted(outline(Rendering::Oblique, kBlue, 1), dx, 0), colour::kBlue},
      {shifted(outline(Rendering::Oblique, kWhite, 2), dx, 0), colour::kWhite},
      {shifted(outline(Rendering::Oblique, kRed, 1), dx, 0), colour::kRed},
      {shifted(outline(Rendering::Oblique, kLightBlue, 2), dx, 0), colour::kGreen},
      {shifted(outline(Rendering::Oblique, kBlack, 2), dx, 0), colour::kBlack},
      {shifted(outline(Rendering::Oblique, kLightBlue, 1), dx, 0), colour::kMediumBlue},
      {shifted(outline(Rendering::Oblique, kLightBlue, 3), dx, 0), colour::kGreen},
  }};
  for (const auto& [e, c] : faces) out.push_back({"f", index++, e, c, 1});
  return out;
}

}  // namespace game::demos::cube_net
