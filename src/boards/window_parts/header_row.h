#pragma once
// The top row of the 2D boards' windows: each side's name plate, score and
// "Your turn" marker, Blue on the left and Red on the right, and the status
// line between them.
#include "boards/rules/controls.h"
#include "boards/window_parts/side_labels.h"
#include "platform/form.h"

namespace game::window_parts {

// Which of a side's score and marker the row stacks above the other.
enum class HeaderStacking { MarkerAboveScore, ScoreAboveMarker };

// Adds the row as designed: "play"(1), Blue's score "Label5"(0), Blue's
// marker "Label4"(1) showing, the status line "Label33" with the opening
// text in Blue, "play"(2), Red's score "Label6" and Red's marker "Label4"(0)
// hidden (each side's score and marker in the other order when the score
// lies above); fills the scores, the turn markers and the status line of the
// controls the rules touch.
void addHeaderRow(plat::Form& w, rules::BoardControls& controls, const char* openingText,
                  HeaderStacking stacking = HeaderStacking::MarkerAboveScore);

}  // namespace game::window_parts
