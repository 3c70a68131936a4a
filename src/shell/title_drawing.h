#pragma once
// The fixed drawing of the start-up window: its raised frame, and the
// splash panel's frame, hexagon, corner cuts and two triangles (twips, each
// inside its own container).
#include "platform/colours.h"
#include "platform/units.h"

namespace game::title_drawing {

using namespace plat::colours;

// A line of the drawing: the control it is, its ends, its colour and width.
struct DrawnLine {
  const char* name;
  int index;
  plat::Segment at;
  plat::Colour colour;
  int width;  // pixels
};

// The window's raised frame, light above and left, dark below and right,
// bottom of the stacking order first: the light sides lie over the dark ones
// where they cross.
inline constexpr DrawnLine kWindowFrame[] = {
    {"Line1", 34, {{7300, 0}, {7300, 5280}}, kGrey, 3},
    {"Line1", 36, {{0, 5280}, {7320, 5280}}, kGrey, 3},
    {"Line1", 32, {{0, 20}, {7320, 20}}, kWhite, 3},
    {"Line1", 33, {{15, 0}, {15, 5280}}, kWhite, 3},
};

inline constexpr DrawnLine kSplashFrame[] = {
    {"Line2", 11, {{7320, 0}, {0, 0}}, kWhite, 3},
    {"Line2", 10, {{0, 0}, {0, 3840}}, kWhite, 3},
    {"Line1", 15, {{7300, -240}, {7300, 3960}}, kGrey, 3},
    {"Line1", 35, {{0, 3840}, {7500, 3840}}, kGrey, 3},
};

inline constexpr DrawnLine kHexagon[] = {
    {"Line2", 0, {{2280, 120}, {600, 1800}}, kBlack, 2},
    {"Line2", 1, {{4920, 120}, {6720, 1800}}, kGrey, 2},
    {"Line2", 2, {{2280, 3600}, {600, 1800}}, kPaleGrey, 2},
    {"Line2", 3, {{6720, 1800}, {4920, 3600}}, kWhite, 2},
    {"Line2", 4, {{4920, 120}, {2280, 120}}, kBlack, 2},
    {"Line2", 5, {{4920, 3600}, {2280, 3600}}, kWhite, 2},
};

inline constexpr DrawnLine kCornerCuts[] = {
    {"Line2", 6, {{1440, 0}, {0, 1440}}, kWhite, 2},
    {"Line2", 7, {{7320, 2220}, {5760, 3840}}, kBlack, 2},
    {"Line2", 8, {{1440, 3840}, {0, 2280}}, kGrey, 2},
    {"Line2", 9, {{7320, 1400}, {5880, 0}}, kPaleGrey, 2},
};

inline constexpr DrawnLine kLeftTriangle[] = {
    {"Line3", 0, {{1320, 1800}, {2040, 1080}}, kWhite, 1},
    {"Line3", 1, {{1320, 1800}, {2040, 2520}}, kGrey, 1},
    {"Line3", 2, {{2040, 2520}, {2040, 1080}}, kBlack, 1},
};

inline constexpr DrawnLine kRightTriangle[] = {
    {"Line3", 3, {{5220, 2520}, {5220, 1080}}, kGrey, 1},
    {"Line3", 4, {{5940, 1800}, {5220, 1080}}, kWhite, 1},
    {"Line3", 5, {{5220, 2520}, {5940, 1800}}, kBlack, 1},
};

}  // namespace game::title_drawing
