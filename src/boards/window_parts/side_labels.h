#pragma once
// The labels every board window shows for the two sides and the game: each
// side's name plate, score, "Your turn" marker, points box and points, the
// status line and the mode label.  They look alike on every board; a board
// states only where each one lies, in the order it stacks them, and the few
// looks of its own.
#include <span>

#include "boards/rules/sides.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace game::window_parts {

enum class SideLabel {
  BluePlate,      // " Player 1:", white on blue
  RedPlate,       // " Player 2:", white on red
  BlueScore,      // "0", big and bold, right-aligned in a box
  RedScore,
  BlueMarker,     // "Your turn", showing
  RedMarker,      // "Your turn", hidden
  BluePointsBox,  // "BLUE:", the box the points lie in
  RedPointsBox,   // "RED:"
  BluePoints,     // "0"
  RedPoints,
  Status,         // the status line with the opening text
  Mode,           // "Game = Nurel"
};

// One label as a board designs it: which, its name, its place and where the
// board keeps it (null: it keeps no pointer to it).
struct SideLabelPlace {
  SideLabel which;
  plat::Name name;
  plat::Rect rect;
  plat::Label** keep = nullptr;
};

// What differs between the boards' labels besides their places.
struct SideLabelLook {
  double scoreSize = 18;                      // points of the scores' figures
  double textSize = 8.25;                     // points of the status line and the mode label
  plat::Colour markerColour = plat::colours::kMagenta;
  rules::BySide<plat::Align> markerAlign = {plat::Align::Centre, plat::Align::Centre};
  plat::Colour redBoxColour = 0x00800080;     // the caption "RED:"
  const char* statusText = "";                // the status line's opening text
};

// The looks of the 2D boards' labels: bigger scores, purple markers with
// their text at the left, and a bigger status line and mode label.
constexpr SideLabelLook twoDLook(const char* statusText) {
  return {.scoreSize = 24,
          .textSize = 9.75,
          .markerColour = plat::colours::kPurple,
          .markerAlign = {plat::Align::Left, plat::Align::Left},
          .statusText = statusText};
}

// Adds the labels in the order given, the later above the earlier, and fills
// the pointers the board keeps.
void addSideLabels(plat::Form& w, std::span<const SideLabelPlace> places, const SideLabelLook& look);

}  // namespace game::window_parts
