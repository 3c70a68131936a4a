#pragma once
// Where the tetrahedron lies on the Duderi window, in twips of its client
// area: the dots' buttons and the centres the lines run between, the lines'
// design colours, the dot numbers that Grid shows and the window's border.
#include <array>

#include "boards/duderi/tables.h"
#include "platform/colours.h"
#include "platform/units.h"

namespace game::duderi {

// The design's client area (the controls reach down to 7080).
inline constexpr plat::Size kClientSize{8430, 7155};

// A dot is an option button of this size whose caption its size hides.
inline constexpr plat::Twips kDotSize = 200;

struct DotPlace {
  const char* control = "";  // the button's name in the design
  plat::Point button{};      // the button's top left
  plat::Point centre{};      // where the dot's lines end
};

// By dot 1..10 (entry 0 unused).
inline constexpr std::array<DotPlace, kDots + 1> kDotPlaces = {{
    {},
    {"Option0", {3505, 120}, {3600, 240}},
    {"Option2", {1830, 2550}, {1920, 2640}},
    {"Option4", {4560, 3000}, {4680, 3120}},
    {"Option3", {5400, 2200}, {5520, 2280}},
    {"Option5", {280, 5060}, {360, 5160}},
    {"Option9", {3120, 5640}, {3240, 5760}},
    {"Option10", {6120, 6240}, {6240, 6360}},
    {"Option6", {4080, 4560}, {4200, 4680}},
    {"Option8", {6960, 5040}, {7080, 5160}},
    {"Option7", {7440, 4320}, {7560, 4440}},
}};

constexpr const DotPlace& dotPlace(int dot) { return kDotPlaces[static_cast<std::size_t>(dot)]; }

// The focus holder `Option1`: in the dots' option group, outside the window.
inline constexpr plat::Point kFocusHolderAt{35100, 140};

// The lines of one corner tetrahedron share a design colour.
inline constexpr std::array<plat::Colour, kCorners> kCornerColours = {
    plat::colours::kYellow, plat::colours::kCyan, plat::colours::kMagenta, plat::colours::kGreen};
constexpr plat::Colour designColour(int line) { return kCornerColours[static_cast<std::size_t>(cornerOf(line))]; }

// A line runs from the centre of its smaller dot to that of its larger,
// except these five, drawn the other way.
constexpr bool drawnFromHigherDot(int line) { return line == 5 || line == 11 || line == 12 || line == 17 || line == 23; }

constexpr plat::Segment lineEnds(int line) {
  const LineDots d = lineDots(line);
  const plat::Point low = dotPlace(d.low).centre;
  const plat::Point high = dotPlace(d.high).centre;
  return drawnFromHigherDot(line) ? plat::Segment{high, low} : plat::Segment{low, high};
}

// The dot numbers `lt`(1..10), sized to their text, beside their dots.
struct DotNumber {
  int index = 0;  // of `lt`
  int dot = 0;    // the number it shows
  plat::Point at{};
};
inline constexpr std::array<DotNumber, kDots> kDotNumbers = {{
    {10, 1, {3360, 120}},
    {9, 2, {1680, 2520}},
    {2, 3, {4320, 3240}},
    {1, 4, {5640, 2160}},
    {3, 5, {240, 5280}},
    {5, 6, {3000, 5880}},
    {6, 7, {6000, 6480}},
    {4, 8, {4200, 4800}},
    {7, 9, {7200, 5160}},
    {8, 10, {7800, 4320}},
}};

// The static lines `Line1`(0..5) along the window's edges.
struct BorderLine {
  int index = 0;
  plat::Segment ends{};
  plat::Colour colour = 0;
  int width = 1;
};
inline constexpr std::array<BorderLine, 6> kBorderLines = {{
    {5, {{8400, 15}, {0, 15}}, plat::colours::kWhite, 1},
    {4, {{8340, 7050}, {30, 7050}}, plat::colours::kGrey, 1},
    {1, {{8400, 7080}, {0, 7080}}, plat::colours::kWhite, 1},
    {0, {{8370, 15}, {8370, 7080}}, plat::colours::kGrey, 1},
    {3, {{8400, 15}, {8400, 7080}}, plat::colours::kWhite, 1},
    {2, {{15, 0}, {15, 7080}}, plat::colours::kWhite, 2},
}};

}  // namespace game::duderi
