// New, the Games Menu, the players items and "C&heat".
#include "boards/rules/engine.h"
#include "boards/rules/new_game.h"
#include "boards/squared/board_tables.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/squared_port.h"
#include "platform/runtime.h"

namespace game::squared {

void dovrel::newGame() {
  get<plat::PictureBox>("Picture3").setVisible(false);
  const bool twoPlayers = menu("ip", 1).checked();
  menu("ip", 0).setChecked(!twoPlayers);
  menu("ip", 1).setChecked(twoPlayers);
  for (int i = 0; i <= 2; ++i) menu("game", i).setChecked(false);
  menu("game", game_.gamemode).setChecked(true);
  const bool redOpens = rules::beginNewGame(*port_, "Click a line to start playing");
  for (int line = 1; line <= kLines; ++line)
    for (const char* view : {"LN", "aN", "bN"}) {
      plat::Line& l = get<plat::Line>(view, line);
      l.setBorderWidth(1);
      l.setBorderColor(linedots[static_cast<std::size_t>(line)].free);
    }
  get<plat::Label>("Label34").setCaption(std::to_string(kLines));
  if (redOpens) rules::openForRed(*port_);
}

void dovrel::chooseGame(int index) {
  if (index == rules::kTworel && !menu("ip", 1).checked()) {
    runtime().msgBox("   Tworel is a two player game only. Set number of players to two, then set to Tworel.");
    return;
  }
  static const char* const captions[] = {"Game = Nurel", "Game = Tworel", "Game = Dovrel"};
  for (int i = 0; i <= 2; ++i) menu("game", i).setChecked(i == index);
  get<plat::Label>("Label36").setCaption(captions[index]);
  game_.gamemode = index;
}

void dovrel::choosePlayers(int index) {
  if (index == 0) {
    if (menu("game", rules::kTworel).checked()) {
      runtime().msgBox("   Tworel is a two player game only.");
      return;
    }
    menu("ip", 0).setChecked(true);
    menu("ip", 1).setChecked(false);
    showMoveEntry(false);
    return;
  }
  menu("ip", 1).setChecked(true);
  menu("ip", 0).setChecked(false);
  // The clock only runs against the computer.
  rules::stopClock(shared_.clock);
  showMoveEntry(true);
  get<plat::CommandButton>("Command6").setDefault(true);
  auto& box = get<plat::TextBox>("Text1");
  box.setText("");
  setFocus(box);
}

void dovrel::showMoveEntry(bool shown) {
  for (const char* c : {"Text1", "Command6", "Label38", "Label39", "Command2"}) control(c).setVisible(shown);
}

void dovrel::toggleCheat() {
  auto& item = menu("ch");
  const bool on = !item.checked();
  item.setChecked(on);
  control("Label35").setVisible(on);
  auto& count = get<plat::Label>("Label34");
  count.setVisible(on);
  if (on) count.setCaption(std::to_string(rules::freeLines(game_)));
}

}  // namespace game::squared
