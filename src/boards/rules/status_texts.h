#pragma once
// The status line's texts (`scoremsg`) and the points of a claim
// (`pointtable`).
#include <string>

#include "boards/rules/sides.h"
#include "platform/controls.h"

namespace game::rules {

// "No score    " & side & "'s turn."
std::string noScoreText(Side toMove);

// The text after a claim that completed n boxes (n > 0).  A single in Tworel
// names the side that moves next; four or more boxes share the four-box text.
std::string scoreText(int n, int mode, Side scorer, Side next);

// 1000, 4000, 7000, 10000 for one to four boxes, and on in steps of 3000.
long pointsFor(int n);

// Reads a label's caption as a whole number (anything else counts as 0).
long captionNumber(const std::string& caption);

// Adds n to a score, points or total label that holds a whole number.
void addToCaption(plat::Label& label, long n);

}  // namespace game::rules
