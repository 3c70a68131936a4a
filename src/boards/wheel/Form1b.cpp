// The wheel window's load routine, the Games Menu, the players items and the
// Levels toggle.
#include "boards/wheel/Form1b.h"

#include <string>

#include "boards/rules/sudden_death.h"
#include "shell/module.h"

namespace game::wheel {

void Form1b::start() { faceedges_ = kCellSides; }

Level Form1b::level() const { return levels_[1].checked() ? Level::Dazuridu : Level::Veziduzodo; }

bool Form1b::onePlayer() const { return players_[0].checked(); }

void Form1b::onLoad() {
  centreOnScreen();
  // Every opening is a fresh game, whatever the window was closed in: no
  // claim, no smash, Blue to move and to open, the time per turn kept.  The
  // zones and circles come fresh from the design: transparent zones, grey
  // circles, the circle zones hidden until a circle game is chosen.
  game_.resetAtLoad(game_.sdtime);
  game_.mover = 0;
  start();
  if (module(runtime()).bubbleflag == 1) {
    levels_[1].setChecked(false);
    levels_[2].setChecked(true);
  }
  // The round numbers count on this first entry.
  shared_.rounds.list->addItem(" ");
  chooseGame(kSuperSmash);
}

void Form1b::chooseGame(int index) {
  plat::Label& status = *shared_.status;
  status.setCaption("Click a line to begin playing");
  for (const auto& [i, item] : games_) item->setChecked(i == index);
  const bool circles = isCircleGame(index);
  for (const auto& [cell, zone] : circleZones_) zone->setVisible(circles);
  for (const auto& [line, zone] : lineZones_) zone->setVisible(!circles);
  if (index == kTworel) {
    // Tworel is played by two; the switch is silent.
    players_[0].setChecked(false);
    players_[1].setChecked(true);
  }
  if (circles) status.setCaption("Click a circle to begin playing");
  modeLabel_->setCaption(std::string("Game = ") + rules::kGameNames[static_cast<std::size_t>(index)]);
  game_.gamemode = index;
}

void Form1b::choosePlayers(int index) {
  if (index == 1) {
    players_[0].setChecked(false);
    players_[1].setChecked(true);
    rules::stopClock(shared_.clock);  // no clock between two players
    return;
  }
  if (games_[kTworel].checked()) {
    runtime().msgBox("   Tworel is a two player game only.");
    return;
  }
  players_[0].setChecked(true);
  players_[1].setChecked(false);
}

void Form1b::toggleLevel() {
  // Either item toggles; the request of the launcher is used up.
  const bool toTorus = levels_[1].checked();
  levels_[1].setChecked(!toTorus);
  levels_[2].setChecked(toTorus);
  module(runtime()).bubbleflag = toTorus ? 0 : -1;
}

}  // namespace game::wheel
