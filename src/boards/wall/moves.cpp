// The two-click dot moves and the after-move engine, both the shared rules'
// own, through the Wall's port.
#include "boards/rules/engine.h"
#include "boards/rules/two_click_move.h"
#include "boards/wall/thewall.h"

namespace game::wall {

void thewall::clickDot(int dot) { rules::clickDot(port_, dot); }

void thewall::checkwins() { rules::checkwins(port_); }

}  // namespace game::wall
