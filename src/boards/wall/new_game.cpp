// New: the window closes and opens again from inside this handler, keeping
// only the player count and, through `wallboard`, the level.
#include "boards/wall/thewall.h"

namespace game::wall {

void thewall::newGame() {
  const bool twoPlayers = players_[1]->checked();
  // Every control comes back from the design and the load routine applies
  // the level again; the mode is Nurel, and Cheat, Grid and Dimension
  // wrapping are off.
  unload();
  load();
  lastCaption_->setCaption("Last:");
  show();
  players_[1]->setChecked(twoPlayers);
  players_[0]->setChecked(!twoPlayers);
  game_.gamemode = mode();
  resetGame(level(state_.level).lineCount());
  bevels();
}

}  // namespace game::wall
