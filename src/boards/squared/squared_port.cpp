#include "boards/squared/squared_port.h"

#include "boards/squared/board_tables.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/squared_profile.h"

namespace game::squared {

using rules::Side;

const rules::BoardProfile& SquaredPort::profile() const { return squaredProfile(); }
rules::GameState& SquaredPort::game() { return w_.game_; }
plat::Form& SquaredPort::window() { return w_; }

int SquaredPort::mode() {
  // The last checked item of the Games Menu wins.
  int m = rules::kNurel;
  for (const auto& [i, item] : w_.menuArray("game"))
    if (item->checked()) m = i;
  return m;
}
bool SquaredPort::onePlayer() { return w_.menu("ip", 0).checked(); }
bool SquaredPort::timeLimitChosen() { return !w_.menu("sd", 1).checked(); }
bool SquaredPort::cheat() { return w_.menu("ch").checked(); }
bool SquaredPort::sound() { return w_.menu("snd").checked(); }

std::pair<std::string, std::string> SquaredPort::lineNames(int line) {
  const BoardLine& l = linedots[static_cast<std::size_t>(line)];
  return {l.from, l.to};
}

plat::Colour SquaredPort::lineColour(int line) { return w_.get<plat::Line>("LN", line).borderColor(); }
void SquaredPort::setLineColour(int line, plat::Colour c) { w_.get<plat::Line>("LN", line).setBorderColor(c); }

void SquaredPort::drawClaim(int line, plat::Colour c, int width) {
  for (const char* view : {"LN", "bN"}) {
    plat::Line& l = w_.get<plat::Line>(view, line);
    l.setBorderWidth(width);
    l.setBorderColor(c);
  }
}

// The host shows every change before a pause begins, so the board is drawn
// at once without more ado.
void SquaredPort::reline() {}
void SquaredPort::redrawWindow() {}

plat::Label& SquaredPort::statusLine() { return w_.get<plat::Label>("Label33"); }
plat::Label& SquaredPort::scoreLabel(Side s) { return w_.get<plat::Label>(s == Side::Blue ? "Label5" : "Label6"); }
plat::Label* SquaredPort::pointsLabel(Side s) { return &w_.get<plat::Label>(s == Side::Blue ? "Label29" : "Label30"); }

void SquaredPort::showTurn(Side s) {
  w_.get<plat::Label>("Label4").setVisible(s == Side::Blue);
  w_.get<plat::Label>("Label3").setVisible(s == Side::Red);
}

plat::ListBox& SquaredPort::movesList() { return w_.get<plat::ListBox>("List1"); }
plat::ListBox& SquaredPort::roundsList() { return w_.get<plat::ListBox>("List4"); }
plat::Label& SquaredPort::totalLabel(Side s) { return w_.get<plat::Label>("Label7", s == Side::Blue ? 5 : 6); }
plat::Timer& SquaredPort::clockTimer() { return w_.get<plat::Timer>("Timer1"); }
plat::Control& SquaredPort::timeStrip() { return w_.control("Picture5"); }
plat::Control& SquaredPort::timeBar() { return w_.control("Picture6"); }
void SquaredPort::newGame() { w_.newGame(); }

void SquaredPort::clearMoveBox() { w_.get<plat::TextBox>("Text1").setText(""); }
void SquaredPort::takeFocusHolder() { w_.setFocus(w_.control("Option1")); }

void SquaredPort::handToMoveBox() {
  auto& box = w_.get<plat::TextBox>("Text1");
  box.setForeColor(statusLine().foreColor());
  w_.get<plat::CommandButton>("Command6").setDefault(true);
  w_.setFocus(box);
}

void SquaredPort::focusMoveBox() { w_.setFocus(w_.control("Text1")); }
void SquaredPort::clearFromName() { w_.get<plat::Label>("Label8").setCaption("      "); }

void SquaredPort::beforeFlash(int) { w_.control("Picture1").setVisible(false); }
void SquaredPort::afterFlash(int) {
  if (w_.menu("cuscore").checked()) w_.control("Picture1").setVisible(true);
}

void SquaredPort::showMovesLeft(int count) { w_.get<plat::Label>("Label34").setCaption(std::to_string(count)); }
void SquaredPort::computerLineShown(int line) { w_.anpaint(line); }

void SquaredPort::nameComputerMove(int line) { w_.nameMove(line); }

void SquaredPort::showLastMove(const std::string& text) { w_.get<plat::Label>("Label21").setCaption(text); }

// The running totals come up at the end of a game as the Display item
// brings them up, the moves panel making way; a panel already shown stays
// shown.
void SquaredPort::showTotals() {
  if (w_.menu("cuscore").checked()) {
    if (w_.menu("mvs").checked()) w_.toggleMoves();
    return;
  }
  w_.toggleCumulative();
}

}  // namespace game::squared
