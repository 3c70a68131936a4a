#pragma once
// A human claim of a line, the same on every board that runs the shared
// engine: a taken line is refused; otherwise the turn flips, the claim is
// drawn in the claimer's colour, the board's own step runs, the move goes
// into the moves list and into the box slots, and the engine takes over.
#include <functional>
#include <string>
#include <vector>

#include "boards/rules/board.h"
#include "boards/rules/sides.h"

namespace game::rules {

// The board's own step of a claim, after the line is drawn and before the
// move is listed: a second view, a seam's twin, the name holders.  It gets
// the claimer; `tomove` already names the other side.
using ClaimStep = std::function<void(Side claimer)>;

// The claim of the side to move (a click on a line's zone, a typed or
// pasted move).
void claimLine(Board& b, int line, const ClaimStep& ownStep = {});

// The moves-list entry of a claim and its record in the box slots of the
// mode being played, for a human claim and the computer's alike.  Returns
// the move's text (`lastmove`).  A board without a moves list only records.
std::string recordMove(Board& b, int line, int owner);
// The same with the move's names as the player gave them (the dots of a
// two-click move in the order clicked).
std::string recordMove(Board& b, int line, int owner, const LineNames& names);

// The lines a claim brings with it (a seam's twin, a wrap claim's partners),
// claimed for the same side: each drawn in the side's colour at the claimed
// width in every view and recorded in the box slots of the mode being
// played.  They have no moves-list entry of their own.
void claimPartners(Board& b, const std::vector<int>& partners, Side claimer);

}  // namespace game::rules
