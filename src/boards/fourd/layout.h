#pragma once
// Where the 4D board's lines lie on the window, in twips of its client area,
// computed from the corner table: the cube lines and overlays of both views,
// the two hint diagrams with their figures and skeleton, and the window's
// small picture.
//
// A position runs between its two corners.  Its three cube lines are drawn
// side by side, parallel to it, a band step apart, in the order in which
// their cubes lie across it, so that each line moves toward its own cube;
// the band is centred on the position when its cubes lie on both sides of
// it, and moves one step toward them when they all lie on one side (the
// edges of the outer cube).  The overlay runs along the middle of the band.
#include <array>

#include "boards/fourd/tables.h"
#include "platform/image.h"
#include "platform/units.h"

namespace game::fourd {

// The distance between neighbouring lines of a band.
inline constexpr plat::Twips kNormalBandStep = 100;
inline constexpr plat::Twips kInverseBandStep = 45;
constexpr plat::Twips bandStep(View v) { return v == View::Normal ? kNormalBandStep : kInverseBandStep; }

// The position itself, from its first corner to its second.
plat::Segment edgeOf(View v, int position);
// The centre of a screen cube: the mean of its eight corners.
struct Place {
  double x = 0;
  double y = 0;
};
Place cubeCentre(View v, int screenCube);

// How far a line lies from its position, across it: positive to the left of
// the way from its first corner to its second (on screen, y down).
struct PositionDrawing {
  std::array<plat::Segment, 3> lines;     // in the order of `edgelines`
  std::array<int, 3> offsets;       // twips across the position
  plat::Segment overlay;                  // `pow` or `slam`
  int overlayOffset = 0;
};
const PositionDrawing& drawingOf(View v, int position);
plat::Segment cubeLineSegment(View v, CubeLine line);

// ---------------------------------------------------------------- hint diagrams

enum class Diagram { Left, Right };  // `a1`..`a8` dotted, `b1`..`b8` solid

// The box each diagram fills, and the cell of triangle k (1..8) in it: two
// rows of four, triangles 1..4 above.
plat::Rect diagramBox(Diagram d);
plat::Rect triangleCell(Diagram d, int triangle);
// Line i (1..3) of triangle k: each side runs parallel to the normal-view
// drawing of the position it stands for.
plat::Segment triangleSide(Diagram d, int triangle, int index);
// Line i (1..4) of `Line1` or `Line2`: the four positions of the corner that
// they share, drawn outward from one point in the left diagram, between its
// rows of triangles.
plat::Segment figureLine(HintFigure figure, int index);

// `Line10`: light-grey wire boxes round the two diagrams and the four lines
// that join them, filling the skeleton's box; indexes 0..4 and 13..35.
inline constexpr int kSkeletonLines = 28;
inline constexpr plat::Rect kSkeletonBox{6120, 5280, 10920, 4800};
extern const std::array<int, kSkeletonLines> skeletonIndexes;
plat::Segment skeletonLine(int index);

// The small picture at the top-left corner of the client area: the normal
// view in miniature.
plat::Picture emblem();
inline constexpr int kEmblemPixels = 32;

}  // namespace game::fourd
