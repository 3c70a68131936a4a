/*
 * Turns two dot clicks into a claim, with fromdot as the state between them: 0 means no dot is
 * chosen. clickDot either stores a new first dot or flips the turn and then claims the line or
 * hands over to refuseDotMove, which undoes the flip.
 */
#include "boards/rules/two_click_move.h"

#include "boards/rules/claim.h"
#include "boards/rules/engine.h"

namespace game::rules {

namespace {

constexpr const char* kNoToDot = "     ";  // five blanks

}  // namespace

void DotBoard::nameMove(int line) {
  const LineNames names = lineNames(line);
  const MoveEntry& e = controls().moveEntry;
  e.fromName->setCaption(names.from);
  e.toName->setCaption(names.to);
}

void clickDot(DotBoard& b, int dot) {
  GameState& g = b.game();
  const BoardControls& c = b.controls();
  const MoveEntry& e = c.moveEntry;
  const std::string name = b.dotName(dot);
  e.toName->setCaption(name);
  const int line = g.fromdot == 0 ? 0 : b.lineBetween(g.fromdot, dot);
  if (line == 0) {
    g.fromdot = dot;
    e.fromName->setCaption(name);
    e.toName->setCaption(kNoToDot);
    return;
  }
  // The turn flips before the line is looked at; a refusal flips it back.
  const Side claimer = flipTurn(b);
  if (g.lineowner[static_cast<std::size_t>(line)] != kFree || b.closed(line)) {
    refuseDotMove(b);
    return;
  }
  drawClaim(b, line, lineColourOf(claimer));
  const std::string text = recordMove(b, line, ownerOf(claimer), {b.dotName(g.fromdot), name});
  if (c.lastMove) c.lastMove->setCaption(text);
  e.fromName->setCaption("");
  // Dropped only after recordMove has used its name, and before the board's own step and the
  // engine run.
  g.fromdot = 0;
  b.claimed(line, dot);
  checkwins(b);
}

void clearDotMove(Board& b) {
  const MoveEntry& e = b.controls().moveEntry;
  b.window().setFocus(*e.focusHolder);
  b.game().fromdot = 0;
  e.blankFromName();
}

void refuseDotMove(Board& b) {
  GameState& g = b.game();
  g.tomove = g.tomove == 1 ? 0 : 1;
  b.controls().showTurn(sideOfToMove(g.tomove));
  g.fromdot = 0;
  b.controls().moveEntry.blankFromName();
  // Shown last, when turn and chosen dot are already reset.
  b.runtime().msgBox(b.profile().invalidMoveText);
}

}  // namespace game::rules
