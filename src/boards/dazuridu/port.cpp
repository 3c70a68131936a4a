#include "boards/dazuridu/port.h"

#include "boards/dazuridu/Form1.h"
#include "boards/dazuridu/profile.h"
#include "boards/dazuridu/tables.h"

namespace game::dazuridu {

Port::Port(Form1& window) : Board(window, dazuriduProfile(), window.game_, window.shared_), w_(window) {}

rules::LineNames Port::lineNames(int line) const { return linecells(line); }

void Port::newGame() { w_.newGame(); }

// The computer's move is named as a human claim is.
void Port::nameMove(int line) { w_.nameMove(line); }

void Port::computerLineShown(int line) {
  // bbland reads the claimer from `tomove`, which the computer has set to Blue.
  if (w_.level() == Level::Veziduzodo) w_.bbland(line);
}

}  // namespace game::dazuridu
