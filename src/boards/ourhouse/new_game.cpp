// New, the Games Menu and the players items.
#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/layout.h"
#include "boards/rules/new_game.h"
#include "boards/rules/smash_referee.h"

namespace game::ourhouse {

void Form1c::newGame() {
  // The window stays, with its rounds list, totals, options and turn
  // markers; the opener changes sides.
  const bool redOpens = rules::beginNewGame(port_, "Click a line to begin playing");
  shared_.clock.bar->setWidth(shared_.clock.strip->width());
  show();
  // The bare name: the Games Menu alone writes "Game = ".
  modeLabel_->setCaption(rules::kGameNames[static_cast<std::size_t>(game_.gamemode)]);
  for (auto [line, l] : shared_.lines) {
    l->setBorderWidth(kFreeLineWidth);
    l->setBorderColor(kFreeLineColour);
  }
  // Red's opening runs the engine at once: the computer's first claim in
  // one-player play, Red's turn between two players.
  if (redOpens) rules::openForRed(port_);
}

void Form1c::chooseGame(int index) {
  // The board stays as it is; only the invitation is written again.
  shared_.status->setCaption("Click a line to begin playing");
  for (int i = rules::kNurel; i <= rules::kTworel; ++i) games_[i].setChecked(i == index);
  modeLabel_->setCaption(std::string("Game = ") + rules::kGameNames[static_cast<std::size_t>(index)]);
  if (index == rules::kTworel) {
    // Tworel is played by two; the switch is silent.
    players_[0].setChecked(false);
    players_[1].setChecked(true);
  }
  game_.gamemode = index;
}

void Form1c::choosePlayers(int index) {
  if (index == 0 && games_[rules::kTworel].checked()) {
    runtime().msgBox("   Tworel is a two player game only.");
    return;
  }
  players_[index].setChecked(true);
  players_[1 - index].setChecked(false);
  if (index == 1) rules::stopClock(shared_.clock);  // no clock between two players
}

}  // namespace game::ourhouse
