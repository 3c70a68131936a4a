// The wheel window's load routine.
#include "boards/wheel/Form1b.h"

#include "shell/module.h"

namespace game::wheel {

void Form1b::start() { faceedges_ = kCellSides; }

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
  rules::applyLaunchersLevel(levels_, module(runtime()).bubbleflag);
  // The round numbers count on this first entry.
  shared_.rounds.list->addItem(" ");
  rules::chooseGame(port_, kSuperSmash, lineZones_, circleZones_);
}

}  // namespace game::wheel
