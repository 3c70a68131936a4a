// The two-click dot moves, "Clear", the after-move engine and the end of a
// game, all the shared rules' own, through Duderi's port.
#include "boards/duderi/Duderi.h"
#include "boards/rules/engine.h"
#include "boards/rules/game_over.h"
#include "boards/rules/two_click_move.h"

namespace game::duderi {

void Duderi::clickDot(int dot) { rules::clickDot(port_, dot); }

// The focus holder takes the group's selection, so no dot shows as chosen.
void Duderi::clearMove() { rules::clearDotMove(port_); }

void Duderi::checkwins() { rules::checkwins(port_); }

// The box with the verdicts by points and by score; the board stays as it
// is, its menus locked, until New.
void Duderi::gameOver() { rules::overmsg(port_); }

}  // namespace game::duderi
