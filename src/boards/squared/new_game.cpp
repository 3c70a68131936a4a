// New, the Games Menu, the players items and "C&heat".
#include "boards/rules/engine.h"
#include "boards/squared/board_tables.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/squared_port.h"
#include "platform/runtime.h"

namespace game::squared {

void dovrel::newGame() {
  get<plat::PictureBox>("Picture3").setVisible(false);
  const bool twoPlayers = menu("ip", 1).checked();
  whostarts_ = whostarts_ == 0 ? 1 : 0;
  menu("ip", 0).setChecked(!twoPlayers);
  menu("ip", 1).setChecked(twoPlayers);
  for (int i = 0; i <= 2; ++i) menu("game", i).setChecked(false);
  menu("game", gamemode_).setChecked(true);
  rules::menuunlock(*port_);
  // A clock left running by the game before stops with it.
  rules::stopClock(*port_);
  for (int line = 1; line <= kLines; ++line)
    for (const char* view : {"LN", "aN", "bN"}) get<plat::Line>(view, line).setBorderWidth(1);
  game_.clearClaims();
  for (const char* label : {"Label5", "Label6", "Label29", "Label30"}) get<plat::Label>(label).setCaption("0");
  get<plat::ListBox>("List1").clear();
  game_.tomove = 0;
  auto& status = get<plat::Label>("Label33");
  status.setForeColor(rules::kBlueStatus);
  status.setCaption("Click a line to start playing");
  get<plat::Label>("Label34").setCaption(std::to_string(kLines));
  for (int line = 1; line <= kLines; ++line)
    for (const char* view : {"LN", "aN", "bN"}) get<plat::Line>(view, line).setBorderColor(linedots[static_cast<std::size_t>(line)].free);
  if (whostarts_ == 0) {
    game_.tomove = 1;
    checkwins();
  }
}

void dovrel::chooseGame(int index) {
  if (index == rules::kTworel && !menu("ip", 1).checked()) {
    runtime().msgBox("   Tworel is a two player game only. Set number of players to two, then set to Tworel.");
    return;
  }
  static const char* const captions[] = {"Game = Nurel", "Game = Tworel", "Game = Dovrel"};
  for (int i = 0; i <= 2; ++i) menu("game", i).setChecked(i == index);
  get<plat::Label>("Label36").setCaption(captions[index]);
  gamemode_ = index;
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
  rules::stopClock(*port_);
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
