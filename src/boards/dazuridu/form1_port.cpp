/*
 * Gives the shared rules of the line games their access to the window's game state and controls.
 * The port keeps no copy of either: it reads and writes the window's own fields at the time of the
 * call. The references it hands out hold only as long as the window's controls do.
 */
#include "boards/dazuridu/form1_port.h"

#include "boards/dazuridu/cells.h"
#include "boards/dazuridu/form1.h"
#include "boards/dazuridu/profile.h"

namespace game::dazuridu {

const rules::BoardProfile& Form1Port::profile() const { return dazuriduProfile(); }
rules::GameState& Form1Port::game() { return w_.game_; }
plat::Form& Form1Port::window() { return w_; }

// The engine plays the line games only: Tworel when it is checked, else Nurel.
int Form1Port::mode() { return w_.menu("game", kTworel).checked() ? rules::kTworel : rules::kNurel; }
bool Form1Port::onePlayer() { return w_.onePlayer(); }
// Item 1 of this menu stands for playing without a limit, so a limit counts as chosen whenever
// that item is unchecked.
bool Form1Port::timeLimitChosen() { return !w_.menu("sd", 1).checked(); }

std::pair<std::string, std::string> Form1Port::lineNames(int line) {
  LineCells cells = linecells(line);
  return {std::move(cells.from), std::move(cells.to)};
}
plat::Colour Form1Port::lineColour(int line) { return w_.ln1_[line].borderColor(); }
void Form1Port::setLineColour(int line, plat::Colour c) { w_.ln1_[line].setBorderColor(c); }
void Form1Port::drawClaim(int line, plat::Colour c, int width) {
  w_.ln1_[line].setBorderWidth(width);
  w_.ln1_[line].setBorderColor(c);
}

plat::Label& Form1Port::statusLine() { return *w_.status_; }
plat::Label& Form1Port::scoreLabel(rules::Side s) { return s == rules::Side::Blue ? *w_.blueScore_ : *w_.redScore_; }
void Form1Port::showTurn(rules::Side s) {
  w_.blueMarker_->setVisible(s == rules::Side::Blue);
  w_.redMarker_->setVisible(s == rules::Side::Red);
}
plat::ListBox& Form1Port::movesList() { return *w_.moves_; }
plat::ListBox& Form1Port::roundsList() { return *w_.rounds_; }
plat::Label& Form1Port::totalLabel(rules::Side s) { return s == rules::Side::Blue ? *w_.blueTotal_ : *w_.redTotal_; }

plat::Timer& Form1Port::clockTimer() { return *w_.clock_; }
plat::Control& Form1Port::timeStrip() { return *w_.timeFrame_; }
plat::Control& Form1Port::timeBar() { return *w_.timeBar_; }

void Form1Port::newGame() { w_.newGame(); }

void Form1Port::boxCompleted(int box, rules::Side scorer) { w_.shapes_[box].setFillColor(rules::lineColourOf(scorer)); }
// Tests visibility alone: a claimed line that is still shown passes, as ownership is kept in the
// game state.
bool Form1Port::canPlay(int line) { return w_.ln1_[line].visible(); }
void Form1Port::computerLineShown(int line) {
  // bbland reads the claimer from `tomove`, which the computer has set to Blue.
  if (w_.level() == Level::Veziduzodo) w_.bbland(line);
}
// The computer's move is named as a human claim is.
void Form1Port::nameComputerMove(int line) { w_.nameMove(line); }

}  // namespace game::dazuridu
