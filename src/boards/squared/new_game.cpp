// New, the Games Menu, the players items and "C&heat".
#include "boards/rules/counting.h"
#include "boards/rules/new_game.h"
#include "boards/rules/sudden_death.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/tables.h"
#include "platform/runtime.h"

namespace game::squared {

void dovrel::newGame() {
  movesPanel_->setVisible(false);
  const bool twoPlayers = players_[1].checked();
  players_[0].setChecked(!twoPlayers);
  players_[1].setChecked(twoPlayers);
  for (const auto& [i, item] : games_) item->setChecked(false);
  games_[game_.gamemode].setChecked(true);
  const bool redOpens = rules::beginNewGame(port_, "Click a line to start playing");
  for (int line = 1; line <= kLines; ++line)
    for (const auto* view : {&shared_.lines, &inverse_, &reverse_}) {
      plat::Line& l = (*view)[line];
      l.setBorderWidth(1);
      l.setBorderColor(linedots[static_cast<std::size_t>(line)].free);
    }
  if (redOpens) rules::openForRed(port_);
}

void dovrel::chooseGame(int index) {
  if (index == rules::kTworel && !players_[1].checked()) {
    runtime().msgBox("   Tworel is a two player game only. Set number of players to two, then set to Tworel.");
    return;
  }
  static const char* const captions[] = {"Game = Nurel", "Game = Tworel", "Game = Dovrel"};
  for (const auto& [i, item] : games_) item->setChecked(i == index);
  modeLabel_->setCaption(captions[index]);
  game_.gamemode = index;
}

void dovrel::choosePlayers(int index) {
  if (index == 0) {
    if (games_[rules::kTworel].checked()) {
      runtime().msgBox("   Tworel is a two player game only.");
      return;
    }
    players_[0].setChecked(true);
    players_[1].setChecked(false);
    showMoveEntry(false);
    return;
  }
  players_[1].setChecked(true);
  players_[0].setChecked(false);
  // The clock only runs against the computer.
  rules::stopClock(shared_.clock);
  showMoveEntry(true);
  shared_.moveEntry.enter->setDefault(true);
  plat::TextBox& box = *shared_.moveEntry.box;
  box.setText("");
  setFocus(box);
}

void dovrel::showMoveEntry(bool shown) {
  for (plat::Control* c : moveEntryControls_) c->setVisible(shown);
}

void dovrel::toggleCheat() {
  plat::MenuItem& item = *shared_.cheat;
  const bool on = !item.checked();
  item.setChecked(on);
  movesLeftCaption_->setVisible(on);
  plat::Label& count = *shared_.movesLeft;
  count.setVisible(on);
  if (on) count.setCaption(std::to_string(rules::freeLines(game_)));
}

}  // namespace game::squared
