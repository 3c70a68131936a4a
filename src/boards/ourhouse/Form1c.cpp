// The Our House window's load routine, the Games Menu and the players items.
#include "boards/ourhouse/Form1c.h"

#include "shell/module.h"

namespace game::ourhouse {

void Form1c::onLoad() {
  centreOnScreen();
  whostarts_ = 1;
  game_.sdtime = 100000;
  // The design gives the click zones their transparency and every line its
  // free look, and the cell table is constant data: nothing to redo here.
  //
  // A window closed in the middle of a game comes back with a fresh game to
  // match its fresh controls: the claims go, the game is Nurel again and
  // Blue is to move.
  game_.clearClaims();
  game_.tomove = 0;
  game_.mover = 0;
  gamemode_ = rules::kNurel;
  // The launcher's request for Veziduzodo checks the hidden level item,
  // which nothing reads: the house has no torus.
  if (module(runtime()).bubbleflag == 1) levels_[2].setChecked(true);
  // The round numbers count on this first entry.
  rounds_->addItem(" ");
}

void Form1c::chooseGame(int index) {
  // The board stays as it is; only the invitation is written again.
  status_->setCaption("Click a line to begin playing");
  for (int i = rules::kNurel; i <= rules::kTworel; ++i) games_[i].setChecked(i == index);
  modeLabel_->setCaption(std::string("Game = ") + kGameNames[static_cast<std::size_t>(index)]);
  if (index == rules::kTworel) {
    // Tworel is played by two; the switch is silent.
    players_[0].setChecked(false);
    players_[1].setChecked(true);
  }
  gamemode_ = index;
}

void Form1c::choosePlayers(int index) {
  if (index == 0 && games_[rules::kTworel].checked()) {
    runtime().msgBox("   Tworel is a two player game only.");
    return;
  }
  players_[index].setChecked(true);
  players_[1 - index].setChecked(false);
}

}  // namespace game::ourhouse
