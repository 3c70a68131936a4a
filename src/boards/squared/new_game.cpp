// New, the players items' move entry and "C&heat".
#include "boards/rules/counting.h"
#include "boards/rules/engine.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/new_game.h"
#include "boards/rules/sudden_death.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/tables.h"
#include "platform/runtime.h"

namespace game::squared {

void dovrel::newGame() {
  movesPanel_->setVisible(false);
  // Both items are set from this one reading, so exactly one ends up checked; if neither was
  // checked before, the game is for one player.
  const bool twoPlayers = shared_.twoPlayers->checked();
  shared_.onePlayer->setChecked(!twoPlayers);
  shared_.twoPlayers->setChecked(twoPlayers);
  for (const auto& [i, item] : shared_.modes) item->setChecked(false);
  shared_.modes[game_.gamemode].setChecked(true);
  const bool redOpens = rules::beginNewGame(port_);
  for (int line = 1; line <= kLines; ++line)
    for (const auto* view : {&shared_.lines, &inverse_, &reverse_}) {
      plat::Line& l = (*view)[line];
      l.setBorderWidth(1);
      l.setBorderColor(linedots[static_cast<std::size_t>(line)].free);
    }
  // This follows the loop, which would paint a line claimed in Red's opening back to its free
  // look.
  if (redOpens) rules::openForRed(port_);
}

void dovrel::choosePlayers(int index) {
  if (!rules::choosePlayers(port_, index)) return;
  // Two players enter their moves by code.
  showMoveEntry(index == 1);
  // With index 0 the move entry has just been hidden, so its box must not take the focus.
  if (index == 0) return;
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
  // Counted afresh at each switching on; switching off leaves the old number in the hidden label.
  if (on) count.setCaption(std::to_string(rules::freeLines(game_)));
}

}  // namespace game::squared
