// The wheel window's load routine, the Games Menu, the players items, the
// Sudden Death items and the Levels toggle.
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
  // claim, no smash, Blue to move and to open.  The zones and circles come
  // fresh from the design: transparent zones, grey circles, the circle
  // zones hidden until a circle game is chosen.
  state_.whostarts = 1;
  game_.tomove = 0;
  game_.mover = 0;
  game_.clearClaims();
  state_.smashed.fill(0);
  start();
  if (module(runtime()).bubbleflag == 1) {
    levels_[1].setChecked(false);
    levels_[2].setChecked(true);
  }
  // The round numbers count on this first entry.
  rounds_->addItem(" ");
  chooseGame(kSuperSmash);
}

void Form1b::chooseGame(int index) {
  status_->setCaption("Click a line to begin playing");
  for (const auto& [i, item] : games_) item->setChecked(i == index);
  const bool circles = isCircleGame(index);
  for (const auto& [cell, zone] : circleZones_) zone->setVisible(circles);
  for (const auto& [line, zone] : lineZones_) zone->setVisible(!circles);
  if (index == kTworel) {
    // Tworel is played by two; the switch is silent.
    players_[0].setChecked(false);
    players_[1].setChecked(true);
  }
  if (circles) status_->setCaption("Click a circle to begin playing");
  modeLabel_->setCaption(std::string("Game = ") + kGameNames[static_cast<std::size_t>(index)]);
  state_.gamemode = index;
}

void Form1b::choosePlayers(int index) {
  if (index == 1) {
    players_[0].setChecked(false);
    players_[1].setChecked(true);
    clock_->setEnabled(false);  // no clock between two players
    return;
  }
  if (games_[kTworel].checked()) {
    runtime().msgBox("   Tworel is a two player game only.");
    return;
  }
  players_[0].setChecked(true);
  players_[1].setChecked(false);
}

void Form1b::chooseTimeLimit(int index) {
  for (const auto& [i, item] : limits_) item->setChecked(i == index);
  if (const int ms = rules::kTimeLimitItems[static_cast<std::size_t>(index - 1)].ms; ms > 0)
    game_.sdtime = ms;
  else
    clock_->setEnabled(false);  // "No time limit" keeps the last limit but stops the clock
}

void Form1b::toggleLevel() {
  // Either item toggles; the request of the launcher is used up.
  const bool toTorus = levels_[1].checked();
  levels_[1].setChecked(!toTorus);
  levels_[2].setChecked(toTorus);
  module(runtime()).bubbleflag = toTorus ? 0 : -1;
}

}  // namespace game::wheel
