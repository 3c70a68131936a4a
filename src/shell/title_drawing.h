#pragma once
// The fixed drawing of the start-up window: its raised frame, and the
// splash panel's frame, hexagon, corner cuts and two triangles (twips, each
// inside its own container).
#include "platform/colours.h"
#include "platform/units.h"

namespace game::title_drawing {

using namespace plat::colours;

struct DrawnLine {
  const char* name;
  int index;
  plat::Twips x1, y1, x2, y2;
  int width;  // pixels
  plat::Colour colour;
};

// The window's raised frame, light above and left, dark below and right,
// bottom of the stacking order first: the light sides lie over the dark ones
// where they cross.
inline constexpr DrawnLine kWindowFrame[] = {
    {"Line1", 34, 7300, 0, 7300, 5280, 3, kGrey},
    {"Line1", 36, 0, 5280, 7320, 5280, 3, kGrey},
    {"Line1", 32, 0, 20, 7320, 20, 3, kWhite},
    {"Line1", 33, 15, 0, 15, 5280, 3, kWhite},
};

inline constexpr DrawnLine kSplashFrame[] = {
    {"Line2", 11, 7320, 0, 0, 0, 3, kWhite},
    {"Line2", 10, 0, 0, 0, 3840, 3, kWhite},
    {"Line1", 15, 7300, -240, 7300, 3960, 3, kGrey},
    {"Line1", 35, 0, 3840, 7500, 3840, 3, kGrey},
};

inline constexpr DrawnLine kHexagon[] = {
    {"Line2", 0, 2280, 120, 600, 1800, 2, kBlack},   {"Line2", 1, 4920, 120, 6720, 1800, 2, kGrey},
    {"Line2", 2, 2280, 3600, 600, 1800, 2, kPaleGrey},  {"Line2", 3, 6720, 1800, 4920, 3600, 2, kWhite},
    {"Line2", 4, 4920, 120, 2280, 120, 2, kBlack},   {"Line2", 5, 4920, 3600, 2280, 3600, 2, kWhite},
};

inline constexpr DrawnLine kCornerCuts[] = {
    {"Line2", 6, 1440, 0, 0, 1440, 2, kWhite},
    {"Line2", 7, 7320, 2220, 5760, 3840, 2, kBlack},
    {"Line2", 8, 1440, 3840, 0, 2280, 2, kGrey},
    {"Line2", 9, 7320, 1400, 5880, 0, 2, kPaleGrey},
};

inline constexpr DrawnLine kLeftTriangle[] = {
    {"Line3", 0, 1320, 1800, 2040, 1080, 1, kWhite},
    {"Line3", 1, 1320, 1800, 2040, 2520, 1, kGrey},
    {"Line3", 2, 2040, 2520, 2040, 1080, 1, kBlack},
};

inline constexpr DrawnLine kRightTriangle[] = {
    {"Line3", 3, 5220, 2520, 5220, 1080, 1, kGrey},
    {"Line3", 4, 5940, 1800, 5220, 1080, 1, kWhite},
    {"Line3", 5, 5220, 2520, 5940, 1800, 1, kBlack},
};

}  // namespace game::title_drawing
