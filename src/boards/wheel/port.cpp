#include "boards/wheel/port.h"

#include "boards/wheel/Form1b.h"
#include "boards/wheel/profile.h"

namespace game::wheel {

Port::Port(Form1b& window) : Board(window, wheelProfile(), window.game_, window.shared_), w_(window) {}

rules::LineNames Port::lineNames(int /*line*/) const { return {}; }

void Port::newGame() { w_.newGame(); }

void Port::computerClaimed(int line) {
  // bbland reads the claimer from `tomove`, which the computer has set to Blue.
  if (w_.level() == Level::Veziduzodo) w_.bbland(line);
}

}  // namespace game::wheel
