#include "boards/ourhouse/port.h"

#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/profile.h"

namespace game::ourhouse {

Port::Port(Form1c& window) : Board(window, ourHouseProfile(), window.game_, window.shared_), w_(window) {}

// Nothing shows a move's names on this board.
rules::LineNames Port::lineNames(int /*line*/) const { return {}; }

void Port::newGame() { w_.newGame(); }

}  // namespace game::ourhouse
