// New: the common steps of the shared rules, the board's lines and markers
// back to their design, and the opening when Red starts.
#include "boards/dazuridu/Form1.h"
#include "boards/dazuridu/tables.h"
#include "boards/rules/new_game.h"
#include "boards/rules/two_levels.h"

namespace game::dazuridu {

void Form1::newGame() {
  const bool redOpens = rules::beginNewGame(port_);
  rules::freshBoard(shared_, backColor(), designColour);
  if (redOpens) rules::openForRed(port_, cells_);
}

}  // namespace game::dazuridu
