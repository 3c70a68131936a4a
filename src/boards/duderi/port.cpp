/*
 * Answers the shared rules' questions about dots and lines from the board's tables, and passes
 * their requests for a new game, a move's name or the ending on to the window.
 */
#include "boards/duderi/port.h"

#include "boards/duderi/Duderi.h"
#include "boards/duderi/profile.h"
#include "boards/duderi/tables.h"

namespace game::duderi {

// Duderi declares port_ after game_ and shared_, so both are already constructed here.
Port::Port(Duderi& window) : DotBoard(window, duderiProfile(), window.game_, window.shared_), w_(window) {}

rules::LineNames Port::lineNames(int line) const {
  const LineDots d = lineDots(line);
  return {dotname(d.low), dotname(d.high)};
}

void Port::newGame() { w_.newGame(); }

// The computer's line is named by its two dots, the smaller first.
void Port::nameMove(int line) {
  const rules::LineNames names = lineNames(line);
  w_.fromName_->setCaption(names.from);
  w_.toName_->setCaption(names.to);
}

void Port::endGame() { w_.gameOver(); }

std::string Port::dotName(int dot) const { return dotname(dot); }

int Port::lineBetween(int a, int b) const { return duderi::lineBetween(a, b); }

}  // namespace game::duderi
