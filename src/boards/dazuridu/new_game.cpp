// New, the Games Menu, the players items and the Levels toggle.
#include "boards/dazuridu/Form1.h"
#include "boards/dazuridu/tables.h"
#include "boards/rules/new_game.h"
#include "boards/rules/smash_referee.h"
#include "boards/rules/sudden_death.h"
#include "platform/colours.h"
#include "shell/module.h"

namespace game::dazuridu {

using namespace plat::colours;

namespace {

const char* beginText(int mode) {
  return rules::isSquareGame(mode) ? "Click a square to begin playing" : "Click a line to begin playing";
}

}  // namespace

void Form1::resetBoardLines() {
  for (auto [line, l] : shared_.lines) {
    l->setBorderWidth(1);
    l->setBorderColor(designColour(line));
  }
}

void Form1::newGame() {
  const bool redOpens = rules::beginNewGame(port_, beginText(game_.gamemode));
  shared_.clock.bar->setWidth(shared_.clock.strip->width());
  // The bare name: the Games Menu alone writes "Game = ".
  if (game_.gamemode <= kSmash) modeLabel_->setCaption(rules::kGameNames[static_cast<std::size_t>(game_.gamemode)]);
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
  shared_.status->setCaption("Click a line to begin playing");
  for (const auto& [i, item] : games_) item->setChecked(i == index);
  const bool squares = rules::isSquareGame(index);
  for (auto [s, zone] : squareZones_) zone->setVisible(squares);
  for (auto [line, zone] : lineZones_) zone->setVisible(!squares);
  modeLabel_->setCaption(std::string("Game = ") + rules::kGameNames[static_cast<std::size_t>(index)]);
  if (index == kTworel) {
    // Tworel is played by two; the switch is silent.
    players_[0].setChecked(false);
    players_[1].setChecked(true);
  }
  if (squares) shared_.status->setCaption(beginText(index));
  game_.gamemode = index;
}

void Form1::choosePlayers(int index) {
  if (index == 1) {
    players_[1].setChecked(true);
    players_[0].setChecked(false);
    rules::stopClock(shared_.clock);  // no clock between two players
  } else if (index == 0) {
    if (games_[kTworel].checked()) {
      runtime().msgBox("   Tworel is a two player game only.");
      return;
    }
    players_[0].setChecked(true);
    players_[1].setChecked(false);
  }
}

void Form1::toggleLevel() {
  // Either item toggles; the request of the launcher is used up.
  const bool toTorus = levels_[1].checked();
  levels_[1].setChecked(!toTorus);
  levels_[2].setChecked(toTorus);
  module(runtime()).bubbleflag = toTorus ? 0 : -1;
}

}  // namespace game::dazuridu
