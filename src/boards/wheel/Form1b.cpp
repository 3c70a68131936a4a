// The wheel window's load routine, the Games Menu and the Levels toggle.
#include "boards/wheel/Form1b.h"

#include "boards/rules/game_menu.h"
#include "shell/module.h"

namespace game::wheel {

void Form1b::start() { faceedges_ = kCellSides; }

Level Form1b::level() const { return levels_[1].checked() ? Level::Dazuridu : Level::Veziduzodo; }

bool Form1b::onePlayer() const { return shared_.onePlayer->checked(); }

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
  if (!rules::chooseMode(port_, index)) return;
  // The circle games are played on the circles' zones, the line games on
  // the lines'.
  const bool circles = isCircleGame(index);
  for (const auto& [cell, zone] : circleZones_) zone->setVisible(circles);
  for (const auto& [line, zone] : lineZones_) zone->setVisible(!circles);
}

void Form1b::toggleLevel() {
  // Either item toggles; the request of the launcher is used up.
  const bool toTorus = levels_[1].checked();
  levels_[1].setChecked(!toTorus);
  levels_[2].setChecked(toTorus);
  module(runtime()).bubbleflag = toTorus ? 0 : -1;
}

}  // namespace game::wheel
