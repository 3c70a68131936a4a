// New.
#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/layout.h"
#include "boards/rules/new_game.h"

namespace game::ourhouse {

void Form1c::newGame() {
  // The window stays, with its rounds list, totals, options and turn
  // markers; the opener changes sides.
  const bool redOpens = rules::beginNewGame(port_);
  show();
  for (auto [line, l] : shared_.lines) {
    l->setBorderWidth(kFreeLineWidth);
    l->setBorderColor(kFreeLineColour);
  }
  // Red's opening runs the engine at once: the computer's first claim in
  // one-player play, Red's turn between two players.
  if (redOpens) rules::openForRed(port_);
}

}  // namespace game::ourhouse
