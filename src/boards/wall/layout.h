#pragma once
// Where the Wall lies on its window, in twips of the client area: the
// oblique view puts the Back layer up and to the right of the Front layer,
// with the rows sloping slightly down to the right.  The dots' buttons, the
// board's lines with their second strokes, the stubs of the Tesseractal wall
// and the grid's captions and pointers.
#include <array>

#include "boards/wall/tables.h"
#include "platform/units.h"

namespace game::wall {

// A dot's option button, 200 x 200 twips, by its top left corner.  Dot 30's
// button is the only member, index 4, of a control array.
struct DotButton {
  const char* control;
  int index;  // -1 outside a control array
  plat::Point at;
};
inline constexpr plat::Twips kDotSize = 200;
extern const std::array<DotButton, kDots + 1> kDotButtons;  // 1..32

// Where the load routine puts the moves and high-score panel `Picture3`.
inline constexpr plat::Point kPanelAt{60, 120};

// The off-window button of the dots' option group that takes the focus so
// that no dot shows as selected.
inline constexpr plat::Rect kFocusHolder{116840, 1800, 255, 255};

struct Stroke {
  plat::Colour colour;
  plat::Point from;
  plat::Point to;
};
// Each line of the board (`LN`), and its second stroke (`aN`) drawn beside it
// in another colour.  A line's colour is the colour of one of its cubes.
struct LineStrokes {
  Stroke line;
  Stroke second;
};
extern const std::array<LineStrokes, kLines + 1> kLineStrokes;  // 1..64

// The colours of the cubes 1..9.
extern const std::array<plat::Colour, kCubes + 1> kCubeColours;

// `rN`: sixteen black stubs out from the rim, shown by the Tesseractal wall.
inline constexpr int kStubs = 16;
extern const std::array<plat::Segment, kStubs + 1> kStubSegments;  // 1..16

// The grid: ten captions (`lt`) and the pointers (`gd`) from each to what it
// names.
inline constexpr int kGridMarks = 10;
struct GridMark {
  const char* text;
  plat::Point captionAt;
  plat::Colour captionColour;
  plat::Colour pointerColour;
  plat::Segment pointer;
};
extern const std::array<GridMark, kGridMarks + 1> kGridMarkDesign;  // 1..10

// The centre of a dot's button: where its lines meet it.
constexpr plat::Point dotCentre(const DotButton& b) { return {b.at.x + kDotSize / 2, b.at.y + kDotSize / 2}; }

}  // namespace game::wall
