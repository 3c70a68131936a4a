/*
 * Turns a line number into a recorded claim. The box slots are written by recordMove before
 * checkwins runs, so the engine works with the new line already in them.
 */
#include "boards/rules/claim.h"

#include "boards/rules/board.h"
#include "boards/rules/counting.h"
#include "boards/rules/engine.h"
#include "boards/rules/moves_list.h"

namespace game::rules {

void claimLine(Board& b, int line, const ClaimStep& ownStep) {
  // Tested before flipTurn, so a refused claim leaves this function without flipping the turn,
  // drawing or recording.
  if (b.game().lineowner[static_cast<std::size_t>(line)] != kFree) {
    badmove(b);
    return;
  }
  const Side claimer = flipTurn(b);
  drawClaim(b, line, lineColourOf(claimer));
  if (ownStep) ownStep(claimer);
  recordMove(b, line, ownerOf(claimer));
  checkwins(b);
}

std::string recordMove(Board& b, int line, int owner) { return recordMove(b, line, owner, b.lineNames(line)); }

std::string recordMove(Board& b, int line, int owner, const LineNames& names) {
  const std::string text = lastmove(names.from, names.to);
  if (plat::ListBox* moves = b.controls().moves) appendMove(*moves, text, owner);
  recordClaim(b.game(), b.profile(), b.mode(), line, owner);
  return text;
}

// Neither flips the turn nor calls checkwins, so partners claimed from ownStep are recorded before
// the engine runs.
void claimPartners(Board& b, const std::vector<int>& partners, Side claimer) {
  for (int p : partners) {
    drawClaim(b, p, lineColourOf(claimer));
    recordClaim(b.game(), b.profile(), b.mode(), p, ownerOf(claimer));
  }
}

}  // namespace game::rules
