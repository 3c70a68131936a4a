// New: the window closes and opens again from inside this handler, keeping
// only the player count.
#include "boards/duderi/Duderi.h"
#include "boards/duderi/profile.h"
#include "boards/rules/new_game.h"

namespace game::duderi {

void Duderi::newGame() {
  const bool twoPlayers = shared_.twoPlayers->checked();
  // Every control comes back from the design, and the frames are drawn as
  // the window is shown.
  unload();
  show();
  shared_.twoPlayers->setChecked(twoPlayers);
  shared_.onePlayer->setChecked(!twoPlayers);
  // Every game after New is Nurel, and Blue opens it.
  for (const auto& [i, item] : shared_.modes) item->setChecked(i == rules::kNurel);
  game_.gamemode = rules::kNurel;
  rules::clearGame(port_);
  shared_.status->setForeColor(rules::kBlueStatus);
  shared_.status->setCaption(duderiProfile().openingText);
  bevels();
}

}  // namespace game::duderi
