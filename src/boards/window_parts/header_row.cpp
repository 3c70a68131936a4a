/*
 * Describes the top row as a table of labels and lets addSideLabels create them, which also writes
 * the score, marker and status pointers into the controls.
 */
#include "boards/window_parts/header_row.h"

#include <utility>

namespace game::window_parts {

void addHeaderRow(plat::Form& w, rules::BoardControls& controls, const char* openingText, HeaderStacking stacking) {
  using enum SideLabel;
  SideLabelPlace row[] = {
      {BluePlate, plat::Name("play", 1), {120, 120, 855, 225}},
      {BlueScore, plat::Name("Label5", 0), {1080, 120, 735, 495}, &controls.scores.blue},
      {BlueMarker, plat::Name("Label4", 1), {120, 360, 855, 255}, &controls.turnMarkers.blue},
      {Status, "Label33", {2880, 120, 3855, 375}, &controls.status},
      {RedPlate, plat::Name("play", 2), {8280, 120, 855, 225}},
      {RedScore, "Label6", {9240, 120, 735, 495}, &controls.scores.red},
      {RedMarker, plat::Name("Label4", 0), {8280, 360, 855, 255}, &controls.turnMarkers.red},
  };
  // The table's order is the stacking order. Each entry carries its own rectangle and pointer, so
  // a swap changes only which label lies on top.
  if (stacking == HeaderStacking::ScoreAboveMarker) {
    std::swap(row[1], row[2]);
    std::swap(row[5], row[6]);
  }
  addSideLabels(w, row, twoDLook(openingText));
}

}  // namespace game::window_parts
