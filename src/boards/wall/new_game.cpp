// New: the window closes and opens again from inside this handler, keeping
// only the player count and, through `wallboard`, the level.  The game's
// clearing, at New and at every close, and the Options items Cheat and
// Sound.
#include "boards/rules/new_game.h"
#include "boards/wall/profile.h"
#include "boards/wall/thewall.h"
#include "platform/colours.h"

namespace game::wall {

void thewall::newGame() {
  const bool twoPlayers = shared_.twoPlayers->checked();
  // Every control comes back from the design and the load routine applies
  // the level again; the mode is Nurel, and Cheat, Grid and Dimension
  // wrapping are off.
  unload();
  load();
  lastCaption_->setCaption("Last:");
  show();
  shared_.twoPlayers->setChecked(twoPlayers);
  shared_.onePlayer->setChecked(!twoPlayers);
  game_.gamemode = mode();
  resetGame(level(state_.level).lineCount());
  bevels();
}

void thewall::resetGame(int movesLeft) {
  // Blue opens every game, with the opening text in black.
  rules::clearGame(port_);
  shared_.status->setForeColor(plat::colours::kBlack);
  shared_.status->setCaption(wallProfile().openingText);
  state_.movesleft = movesLeft;
  shared_.movesLeft->setCaption(std::to_string(movesLeft));
}

void thewall::toggleCheat() {
  plat::MenuItem& cheat = *shared_.cheat;
  plat::Label& movesLeft = *shared_.movesLeft;
  if (cheat.checked()) {
    cheat.setChecked(false);
    movesLeft.setVisible(false);
    movesLeftCaption_->setVisible(false);
    return;
  }
  cheat.setChecked(true);
  movesLeft.setVisible(true);
  movesLeftCaption_->setVisible(true);
  bevel(movesLeft);
  bevel(*movesLeftCaption_);
  // The count of the level checked, which is the moves left before the first
  // claim: the menu is locked from then on.
  movesLeft.setCaption(std::to_string(level(checkedLevelItem()).lineCount()));
}

void thewall::toggleSound() { shared_.sound->setChecked(!shared_.sound->checked()); }

}  // namespace game::wall
