// New: the common steps of the shared rules, the wheel's lines and circles
// back to their design, and the opening when Red starts.
#include "boards/rules/new_game.h"
#include "boards/rules/smash_referee.h"
#include "boards/rules/two_levels.h"
#include "boards/wheel/Form1b.h"

namespace game::wheel {

void Form1b::newGame() {
  const bool redOpens = rules::beginNewGame(port_);
  rules::freshBoard(shared_, backColor(), designColour);
  if (!redOpens) return;
  const bool circles = rules::isSquareGame(game_.gamemode);
  rules::openForRed(port_, cells_);
  // After the referee's run for Red's opening, Blue is to move again as far
  // as `tomove` tells.
  if (circles) game_.tomove = 0;
}

}  // namespace game::wheel
