#pragma once
// The cube of the cube-net demo: its six faces, each drawn as an outline of
// four lines in three renderings, the twelve edges where two faces meet with
// the zones that thicken them, the extra lines of "Double it", the dashed
// guides of the large rendering and the three rings of faces it turns about.
#include <array>
#include <string>

#include "demos/drawn_line.h"
#include "platform/colours.h"
#include "platform/units.h"

namespace game::demos::cube_net {

inline constexpr int kFaces = 6;
inline constexpr int kEdges = 12;
inline constexpr int kOutlineLines = 4;

// Faces, numbered as the colour boxes and the line arrays L1..L6 number them.
inline constexpr int kBlue = 1;
inline constexpr int kWhite = 2;
inline constexpr int kRed = 3;
inline constexpr int kGreen = 4;
inline constexpr int kBlack = 5;
inline constexpr int kLightBlue = 6;

constexpr int opposite(int face) {
  switch (face) {
    case kBlue: return kRed;
    case kRed: return kBlue;
    case kWhite: return kBlack;
    case kBlack: return kWhite;
    case kGreen: return kLightBlue;
    case kLightBlue: return kGreen;
  }
  return 0;
}

// The large rendering (arrays L1..L6, the cube seen from inside a plane), the
// triangle rendering (M1..M6) and the oblique one (N1..N6).
enum class Rendering { Large, Triangle, Oblique };
inline constexpr std::array<Rendering, 3> kRenderings = {Rendering::Large, Rendering::Triangle, Rendering::Oblique};

// "L3", "M5", "N1": the line array of a face in a rendering.
std::string arrayName(Rendering r, int face);

// The colour box's caption and the face's colour.
struct FaceDesign {
  const char* box;
  plat::Colour colour;
};
const FaceDesign& faceDesign(int face);

// Line 1..4 of a face's outline: where it lies and how the design draws it.
const plat::Segment& outline(Rendering r, int face, int line);
plat::Colour outlineColour(Rendering r, int face, int line);
int outlineWidth(Rendering r, int face, int line);
// The width Reset gives an outline line, and the widths of a thickened edge.
int resetWidth(Rendering r);
int thickWidth(Rendering r);

// An edge of the cube: one line of each of the two faces that meet there
// (the same line numbers in all three renderings), and its click zone
// `Label3` over the large rendering.
struct FaceLine {
  int face;
  int line;
};
struct CubeEdge {
  FaceLine a, b;
  plat::Rect largeZone;
};
const std::array<CubeEdge, kEdges>& cubeEdges();

// The click zones `Label2` over the triangle rendering, bottom of the
// stacking order first: the higher index lies on top, but zone 8 above all.
// Zone 26 thickens nothing.
inline constexpr int kNoEdge = -1;
struct TriangleZone {
  int index;
  plat::Rect rect;
  int edge;
};
const std::array<TriangleZone, 15>& triangleZones();

// The edges of the light-blue face, thickened by the window's public
// procedures, each with its four copies among the "Double it" lines.
struct EdgeCopy {
  Rendering rendering;
  int face;
  int index;
  plat::Segment at;
  plat::Colour colour;
};
struct LightBlueEdge {
  int edge;
  std::array<EdgeCopy, 4> copies;
};
const std::array<LightBlueEdge, 4>& lightBlueEdges();
// The light-blue edge entry of an edge, or null.
const LightBlueEdge* lightBlueEdge(int edge);

// The dashed guides `Line1`(1..12) of the large rendering: a square in a
// square midway between the face outlines, and the diagonals joining their
// corners.  Items 1 to 4 outline the light-blue face.
struct Guide {
  plat::Segment at;
  plat::Colour colour;
  int edge;  // the cube edge the guide runs beside
};
inline constexpr int kGuides = 12;
const Guide& guide(int item);
inline constexpr plat::Colour kGuideWhenDoubled = plat::colours::kNavy;
inline constexpr plat::Colour kGuideWhenSingle = plat::colours::kWhite;

// A ring of four faces round an axis through two opposite faces, in slot
// order; a turn recolours the places from the faces' home colours.
struct Ring {
  std::array<int, 4> places;
  std::array<int, 2> axis;
};
// "External": about the white and black faces.
inline constexpr Ring kExternalRing{{kBlue, kLightBlue, kRed, kGreen}, {kWhite, kBlack}};
// "Internal" "^" and "\/": about the green and light-blue faces.
inline constexpr Ring kInternalUpRing{{kBlue, kWhite, kRed, kBlack}, {kGreen, kLightBlue}};
// "Internal" ">" and "<": about the blue and red faces.
inline constexpr Ring kInternalSideRing{{kWhite, kLightBlue, kBlack, kGreen}, {kBlue, kRed}};

}  // namespace game::demos::cube_net
