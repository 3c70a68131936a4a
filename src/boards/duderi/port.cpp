#include "boards/duderi/port.h"

#include "boards/duderi/Duderi.h"
#include "boards/duderi/profile.h"
#include "boards/duderi/tables.h"
#include "boards/rules/game_over.h"

namespace game::duderi {

// Duderi declares port_ after game_ and shared_, so both are already constructed here.
Port::Port(Duderi& window) : DotBoard(window, duderiProfile(), window.game_, window.shared_), w_(window) {}

// A line, and the computer's move, are named by its two dots, the smaller
// first.
rules::LineNames Port::lineNames(int line) const {
  const LineDots d = lineDots(line);
  return {dotname(d.low), dotname(d.high)};
}

void Port::newGame() { w_.newGame(); }

// The box with the verdicts by points and by score; the board stays as it
// is, its menus locked, until New.
void Port::endGame() { rules::overmsg(*this); }

std::string Port::dotName(int dot) const { return dotname(dot); }

int Port::lineBetween(int a, int b) const { return duderi::lineBetween(a, b); }

}  // namespace game::duderi
