// New, the Games Menu and the Levels toggle.
#include "boards/dazuridu/Form1.h"
#include "boards/dazuridu/tables.h"
#include "boards/rules/engine.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/new_game.h"
#include "boards/rules/smash_referee.h"
#include "boards/rules/sudden_death.h"
#include "platform/colours.h"
#include "shell/module.h"

namespace game::dazuridu {

using namespace plat::colours;

void Form1::resetBoardLines() {
  for (auto [line, l] : shared_.lines) {
    l->setBorderWidth(1);
    l->setBorderColor(designColour(line));
  }
}

void Form1::newGame() {
  const bool redOpens = rules::beginNewGame(port_);
  for (auto [s, shape] : shared_.boxMarkers) {
    shape->setFillColor(backColor());
    shape->setBorderColor(kBlack);
  }
  resetBoardLines();
  if (!redOpens) return;
  switch (game_.gamemode) {
    case kNurel:
    case kTworel: rules::openForRed(port_); break;
    case kSmash: chackmoves(); break;
    case kSuperSmash: checkssmoves(); break;
    case kRibbonSmash: chockmoves(); break;
  }
}

void Form1::chooseGame(int index) {
  if (!rules::chooseMode(port_, index)) return;
  // The square games are played on the squares' zones, the line games on
  // the lines'.
  const bool squares = rules::isSquareGame(index);
  for (auto [s, zone] : squareZones_) zone->setVisible(squares);
  for (auto [line, zone] : lineZones_) zone->setVisible(!squares);
}

void Form1::toggleLevel() {
  // Either item toggles; the request of the launcher is used up.
  const bool toTorus = levels_[1].checked();
  levels_[1].setChecked(!toTorus);
  levels_[2].setChecked(toTorus);
  module(runtime()).bubbleflag = toTorus ? 0 : -1;
}

}  // namespace game::dazuridu
