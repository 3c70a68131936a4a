#include "boards/rules/new_game.h"

#include "boards/rules/board.h"
#include "boards/rules/engine.h"

namespace game::rules {

bool beginNewGame(Board& b, const std::string& openingText) {
  GameState& g = b.game();
  menuunlock(b);
  // A clock left running by the game before stops with it.
  stopClock(b);
  g.whostarts = g.whostarts == 0 ? 1 : 0;
  ++g.games;
  g.clearClaims();
  for (Side s : {Side::Blue, Side::Red}) {
    b.scoreLabel(s).setCaption("0");
    if (plat::Label* points = b.pointsLabel(s)) points->setCaption("0");
  }
  b.movesList().clear();
  g.tomove = 0;
  plat::Label& status = b.statusLine();
  status.setForeColor(kBlueStatus);
  status.setCaption(openingText);
  return g.whostarts == 0;
}

void openForRed(Board& b) {
  b.game().tomove = 1;
  checkwins(b);
}

}  // namespace game::rules
