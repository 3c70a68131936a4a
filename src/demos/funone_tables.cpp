/*
 * Holds the constant geometry and colours of the cube and answers lookups on them by face, line,
 * edge or guide number. Faces, outline lines and guides count from 1, with an empty entry 0 where
 * a table is indexed by that number directly, while edges count from 0 by position. The edge list
 * is the hub: triangle zones, light-blue copies and guides each carry a position in it, so
 * reordering it means renumbering those three tables. Nothing here changes at run time, and the
 * references and pointers handed out stay valid until the program ends. A bad face, line or guide
 * number throws std::logic_error where it is checked.
 */
#include "demos/funone_tables.h"

#include <stdexcept>

#include "platform/colours.h"

namespace game::demos::cube_net {

namespace colour = plat::colours;

namespace {

// Indexed by face number, so entry 0 only fills the gap and the order must follow kBlue to
// kLightBlue. A colour changed here reaches the large outlines and, through the last return of
// outlineColour, most small ones, but not the small red triangle or black faces, which have their
// own rules there.
const std::array<FaceDesign, kFaces + 1> kFaceDesigns = {{
    {"", 0},
    {"Blue (L1)", colour::kBlue},
    {"White (L2)", colour::kWhite},
    {"Red (L3)", colour::kRed},
    {"Green (L4)", colour::kGreen},
    // The system's window-text colour, black unless the player changed it.
    {"Black (L5)", plat::kSysWindowText},
    {"Light Blue (L6)", colour::kCyan},
}};

using Outline = std::array<plat::Segment, kOutlineLines>;

// Face by face: the large rendering's outer square is the black face, its
// inner square the white one, the other four the trapezoids between.
const std::array<Outline, kFaces + 1> kLarge = {{
    {},
    {{{{4200, 4200}, {840, 4200}}, {{3240, 3240}, {4200, 4200}}, {{1800, 3240}, {840, 4200}}, {{3240, 3240}, {1800, 3240}}}},
    {{{{3120, 3030}, {1920, 3030}}, {{3120, 1800}, {3120, 3000}}, {{1920, 1800}, {1920, 3000}}, {{3120, 1800}, {1920, 1800}}}},
    {{{{3240, 1560}, {1800, 1560}}, {{4200, 600}, {3240, 1560}}, {{840, 600}, {1800, 1560}}, {{840, 600}, {4200, 600}}}},
    {{{{1680, 3120}, {720, 4080}}, {{720, 720}, {720, 4080}}, {{1680, 1680}, {1680, 3120}}, {{720, 720}, {1680, 1680}}}},
    {{{{4500, 4440}, {480, 4440}}, {{4500, 360}, {4500, 4440}}, {{480, 4440}, {480, 360}}, {{4500, 360}, {480, 360}}}},
    {{{{4320, 4080}, {3360, 3120}}, {{3360, 1680}, {3360, 3120}}, {{4320, 720}, {4320, 4080}}, {{4320, 720}, {3360, 1680}}}},
}};

// The six faces laid into an upside-down triangle cut into four.
const std::array<Outline, kFaces + 1> kTriangle = {{
    {},
    {{{{8325, 3165}, {9005, 4085}}, {{9680, 3165}, {9000, 4085}}, {{8685, 2595}, {9025, 3055}}, {{9300, 2640}, {9000, 3060}}}},
    {{{{9355, 2640}, {9015, 3140}}, {{10440, 2160}, {9720, 3120}}, {{9300, 2610}, {8700, 2610}}, {{10440, 2160}, {9000, 2160}}}},
    {{{{10440, 2115}, {9000, 2115}}, {{9030, 2100}, {9760, 3100}}, {{9000, 2115}, {7560, 2115}}, {{8960, 2100}, {8280, 3120}}}},
    {{{{8685, 2685}, {9015, 3125}}, {{7560, 2160}, {8280, 3120}}, {{9360, 2655}, {8640, 2655}}, {{9000, 2160}, {7560, 2160}}}},
    {{{{8235, 3120}, {8935, 4080}}, {{8325, 3165}, {9685, 3165}}, {{7560, 2220}, {8280, 3200}}, {{9000, 2160}, {8280, 3200}}}},
    {{{{9765, 3135}, {9045, 4095}}, {{10475, 2205}, {9735, 3175}}, {{8280, 3120}, {9720, 3120}}, {{9000, 2160}, {9720, 3120}}}},
}};

// A small cube in oblique view, each outline a little inside its neighbours.
const std::array<Outline, kFaces + 1> kOblique = {{
    {},
    {{{{7680, 6165}, {9120, 6165}}, {{9120, 6165}, {9840, 5610}}, {{7680, 6160}, {8520, 5610}}, {{8520, 5610}, {9840, 5610}}}},
    {{{{8565, 5520}, {9800, 5520}}, {{9795, 4275}, {9795, 5515}}, {{8565, 4320}, {8565, 5560}}, {{8565, 4275}, {9800, 4275}}}},
    {{{{9660, 4365}, {8520, 4365}}, {{9075, 4760}, {9655, 4365}}, {{7800, 4785}, {8520, 4365}}, {{9080, 4755}, {7800, 4755}}}},
    {{{{7640, 6080}, {8480, 5520}}, {{7635, 4800}, {7635, 6080}}, {{8475, 4320}, {8475, 5520}}, {{7635, 4795}, {8520, 4275}}}},
    {{{{7725, 6075}, {9080, 6075}}, {{9075, 4845}, {9075, 6080}}, {{7725, 4845}, {7725, 6080}}, {{7725, 4845}, {9080, 4845}}}},
    {{{{9885, 5460}, {9165, 6020}}, {{9885, 4320}, {9885, 5460}}, {{9165, 4815}, {9165, 6015}}, {{9165, 4820}, {9890, 4320}}}},
}};

void checkFaceLine(int face, int line) {
  if (face < 1 || face > kFaces || line < 1 || line > kOutlineLines)
    throw std::logic_error("no line " + std::to_string(line) + " of face " + std::to_string(face));
}

const std::array<Outline, kFaces + 1>& outlines(Rendering r) {
  switch (r) {
    case Rendering::Large: return kLarge;
    case Rendering::Triangle: return kTriangle;
    case Rendering::Oblique: return kOblique;
  }
  // Reached only if r holds a value outside the three enumerators; the large table then serves as
  // fallback.
  return kLarge;
}

}  // namespace

// The face number is not checked here, unlike in the lookups below: it is simply appended, so
// Oblique with face 4 gives "N4".
std::string arrayName(Rendering r, int face) {
  const char letter = r == Rendering::Large ? 'L' : r == Rendering::Triangle ? 'M' : 'N';
  return std::string(1, letter) + std::to_string(face);
}

const FaceDesign& faceDesign(int face) {
  checkFaceLine(face, 1);
  return kFaceDesigns[static_cast<std::size_t>(face)];
}

const plat::Segment& outline(Rendering r, int face, int line) {
  checkFaceLine(face, line);
  return outlines(r)[static_cast<std::size_t>(face)][static_cast<std::size_t>(line - 1)];
}

plat::Colour outlineColour(Rendering r, int face, int line) {
  checkFaceLine(face, line);
  // Must come before the red and black rules, which hold for the small renderings only. The large
  // black face thus keeps the window-text colour from the design table.
  if (r == Rendering::Large) return faceDesign(face).colour;
  // The triangle rendering draws its red face darker.
  if (face == kRed && r == Rendering::Triangle) return colour::kDarkRed;
  // The small renderings draw the black face in plain black, but for one
  // line of the triangle rendering in the system's window-text colour.
  if (face == kBlack) return r == Rendering::Triangle && line == 4 ? plat::kSysWindowText : colour::kBlack;
  // Left for this return are blue, white, green and light blue in both small renderings, and red
  // in the oblique one.
  return faceDesign(face).colour;
}

int outlineWidth(Rendering r, int face, int line) {
  // Checked even though the large rendering ignores face and line, so that a bad number throws in
  // every rendering.
  checkFaceLine(face, line);
  if (r == Rendering::Large) return 2;
  // The red top line of the triangle rendering, in its two halves.
  if (r == Rendering::Triangle && face == kRed && (line == 1 || line == 3)) return 2;
  return 1;
}

int resetWidth(Rendering r) { return r == Rendering::Large ? 2 : 1; }
int thickWidth(Rendering r) { return r == Rendering::Large ? 6 : 4; }

const std::array<CubeEdge, kEdges>& cubeEdges() {
  static const std::array<CubeEdge, kEdges> edges = {{
      {{kRed, 4}, {kBlack, 4}, {1080, 360, 3375, 255}},
      {{kBlue, 1}, {kBlack, 1}, {840, 4200, 3375, 255}},
      {{kRed, 1}, {kWhite, 4}, {1800, 1560, 1335, 255}},
      {{kBlue, 4}, {kWhite, 1}, {1920, 3000, 1215, 255}},
      {{kGreen, 2}, {kBlack, 3}, {0, 720, 375, 3255}},
      {{kLightBlue, 3}, {kBlack, 2}, {4200, 720, 375, 3375}},
      {{kWhite, 3}, {kGreen, 3}, {1620, 1680, 375, 1335}},
      {{kWhite, 2}, {kLightBlue, 2}, {3075, 1680, 375, 1335}},
      {{kRed, 3}, {kGreen, 4}, {960, 840, 735, 975}},
      {{kRed, 2}, {kLightBlue, 4}, {3480, 720, 735, 975}},
      {{kBlue, 3}, {kGreen, 1}, {960, 3120, 735, 975}},
      {{kBlue, 2}, {kLightBlue, 1}, {3480, 3120, 735, 975}},
  }};
  return edges;
}

// Position and index differ after the first eight entries: position 8 holds zone 9, and zone 8
// comes last. Look a zone up by its index member. Where zones 8 and 9 overlap, at x 9720 to 9735
// and y 3060 to 3135, the order decides between edge 7 and edge 5. Edges 0 and 9 have two zones
// each (3 and 12, 4 and 13), the other ten have one.
const std::array<TriangleZone, 15>& triangleZones() {
  static const std::array<TriangleZone, 15> zones = {{
      {0, {7320, 2040, 1455, 225}, 8},
      {1, {9000, 2040, 1455, 225}, 2},
      {2, {7320, 2280, 855, 975}, 4},
      {3, {8640, 2160, 375, 375}, 0},
      {4, {9000, 2160, 375, 375}, 9},
      {5, {8640, 2580, 735, 135}, 6},
      {6, {8640, 2760, 375, 315}, 10},
      {7, {9000, 2760, 375, 315}, 3},
      {9, {8280, 3060, 1455, 165}, 5},
      {10, {8160, 3240, 855, 855}, 1},
      {11, {9000, 3240, 855, 855}, 11},
      {12, {8280, 2640, 375, 375}, 0},
      {13, {9360, 2640, 375, 375}, 9},
      // Under the overlapping view until that is hidden.
      {26, {10200, 7560, 1455, 225}, kNoEdge},
      {8, {9720, 2280, 855, 855}, 7},
  }};
  return zones;
}

const std::array<LightBlueEdge, 4>& lightBlueEdges() {
  using R = Rendering;
  // Must match the light-blue entry of kFaceDesigns, which is not read here.
  constexpr plat::Colour kLB = colour::kCyan;  // the light-blue face's colour
  static const std::array<LightBlueEdge, 4> edges = {{
      // clightblueblack
      {5,
       {{{R::Triangle, kBlack, 0, {{11355, 3120}, {12705, 3120}}, kLB},
         {R::Triangle, kBlack, 9, {{11325, 3165}, {12685, 3165}}, colour::kBlack},
         {R::Oblique, kBlack, 9, {{10725, 4845}, {10725, 6080}}, colour::kBlack},
         {R::Oblique, kGreen, 9, {{10635, 4800}, {10635, 6080}}, kLB}}}},
      // clightbluewhite
      {7,
       {{{R::Triangle, kBlack, 10, {{10560, 2160}, {11280, 3140}}, kLB},
         {R::Triangle, kGreen, 10, {{10600, 2160}, {11320, 3120}}, colour::kWhite},
         {R::Oblique, kWhite, 8, {{11565, 4320}, {11565, 5560}}, colour::kWhite},
         {R::Oblique, kGreen, 8, {{11475, 4320}, {11475, 5520}}, kLB}}}},
      // clightbluered
      {9,
       {{{R::Triangle, kRed, 9, {{11960, 2100}, {11280, 3120}}, colour::kDarkRed},
         {R::Triangle, kBlack, 11, {{12000, 2160}, {11280, 3200}}, kLB},
         {R::Oblique, kRed, 8, {{10800, 4785}, {11520, 4365}}, colour::kRed},
         {R::Oblique, kGreen, 10, {{10635, 4795}, {11520, 4275}}, kLB}}}},
      // clightblueblue
      {11,
       {{{R::Triangle, kBlack, 8, {{11280, 3120}, {12005, 4080}}, kLB},
         {R::Triangle, kBlue, 13, {{11320, 3120}, {12010, 4040}}, colour::kBlue},
         {R::Oblique, kBlue, 10, {{10680, 6160}, {11520, 5610}}, colour::kBlue},
         {R::Oblique, kGreen, 11, {{10635, 6080}, {11475, 5520}}, kLB}}}},
  }};
  return edges;
}

// Searches by the edge member, since the entries sit at positions 0 to 3 but stand for edges 5, 7,
// 9 and 11. Edge 7 yields the second entry.
const LightBlueEdge* lightBlueEdge(int edge) {
  for (const LightBlueEdge& e : lightBlueEdges())
    if (e.edge == edge) return &e;
  // The normal answer for the eight edges that do not touch the light-blue face, such as edge 0,
  // so callers must test for null.
  return nullptr;
}

const Guide& guide(int item) {
  // Outer square 600,480 to 4380,4320; inner square 1800,1680 to 3240,3120.
  static const std::array<Guide, kGuides + 1> guides = {{
      {},
      {{{3240, 1680}, {3240, 3120}}, colour::kSilver, 7},   // inner right
      {{{3240, 1680}, {4380, 480}}, colour::kWhite, 9},     // upper right diagonal
      {{{4380, 480}, {4380, 4320}}, colour::kSilver, 5},    // outer right
      {{{3240, 3120}, {4380, 4320}}, colour::kPaleGrey, 11},  // lower right diagonal
      {{{1800, 1680}, {1800, 3120}}, colour::kWhite, 6},    // inner left
      {{{1800, 1680}, {600, 480}}, colour::kWhite, 8},      // upper left diagonal
      {{{1800, 3120}, {600, 4320}}, colour::kWhite, 10},    // lower left diagonal
      {{{600, 480}, {600, 4320}}, colour::kSilver, 4},      // outer left
      {{{600, 480}, {4380, 480}}, colour::kWhite, 0},       // outer top
      {{{1800, 3120}, {3240, 3120}}, colour::kWhite, 3},    // inner bottom
      {{{600, 4320}, {4380, 4320}}, colour::kSilver, 1},    // outer bottom
      {{{1800, 1680}, {3240, 1680}}, colour::kWhite, 2},    // inner top
  }};
  // Item 0 exists in the array only as filler, so it is refused along with negative numbers and 13
  // upwards.
  if (item < 1 || item > kGuides) throw std::logic_error("no guide " + std::to_string(item));
  return guides[static_cast<std::size_t>(item)];
}

}  // namespace game::demos::cube_net
