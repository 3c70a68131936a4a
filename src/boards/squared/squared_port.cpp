#include "boards/squared/squared_port.h"

#include "boards/squared/board_tables.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/squared_profile.h"

namespace game::squared {

SquaredPort::SquaredPort(dovrel& window) : Board(window, squaredProfile(), window.game_, window.shared_), w_(window) {}

rules::LineNames SquaredPort::lineNames(int line) const {
  const BoardLine& l = linedots[static_cast<std::size_t>(line)];
  return {l.from, l.to};
}

void SquaredPort::newGame() { w_.newGame(); }
void SquaredPort::nameMove(int line) { w_.nameMove(line); }
void SquaredPort::computerLineShown(int line) { w_.anpaint(line); }

void SquaredPort::beforeFlash(int) { w_.control("Picture1").setVisible(false); }
void SquaredPort::afterFlash(int) {
  if (w_.menu("cuscore").checked()) w_.control("Picture1").setVisible(true);
}

// The running totals come up at the end of a game as the Display item
// brings them up, the moves panel making way; a panel already shown stays
// shown.
void SquaredPort::showTotals() {
  if (w_.menu("cuscore").checked()) {
    if (w_.menu("mvs").checked()) w_.toggleMoves();
    return;
  }
  w_.toggleCumulative();
}

}  // namespace game::squared
