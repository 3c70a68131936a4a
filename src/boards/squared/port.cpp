#include "boards/squared/port.h"

#include "boards/squared/dovrel.h"
#include "boards/squared/profile.h"
#include "boards/squared/tables.h"

namespace game::squared {

Port::Port(dovrel& window) : Board(window, squaredProfile(), window.game_, window.shared_), w_(window) {}

rules::LineNames Port::lineNames(int line) const {
  const BoardLine& l = linedots[static_cast<std::size_t>(line)];
  return {l.from, l.to};
}

void Port::newGame() { w_.newGame(); }
void Port::nameMove(int line) { w_.nameMove(line); }
void Port::computerLineShown(int line) { w_.anpaint(line); }

void Port::beforeFlash(int) { w_.totalsPanel_->setVisible(false); }
void Port::afterFlash(int) {
  if (w_.totalsItem_->checked()) w_.totalsPanel_->setVisible(true);
}

// The running totals come up at the end of a game as the Display item
// brings them up, the moves panel making way; a panel already shown stays
// shown.
void Port::showTotals() {
  if (w_.totalsItem_->checked()) {
    if (w_.movesItem_->checked()) w_.toggleMoves();
    return;
  }
  w_.toggleCumulative();
}

}  // namespace game::squared
