// The Wall's load, activation and close routines, the label frames, the
// menu lock, and the items of the Options and Display menus.
#include "boards/wall/thewall.h"

#include "boards/rules/engine.h"
#include "boards/rules/two_click_move.h"
#include "boards/wall/profile.h"
#include "boards/window_parts/label_frame.h"
#include "platform/colours.h"
#include "shell/module.h"

namespace game::wall {

namespace {

constexpr const char* kNoFromDot = "      ";  // six blanks

}  // namespace

thewall::thewall(plat::Runtime& rt) : Form(rt, kName), game_(wallProfile()) {}

void thewall::onLoad() {
  centreOnScreen();
  game_.fromdot = 0;
  fromName_->setCaption(kNoFromDot);
  panel_->move(60, 120);
  game_.gamemode = mode();
  state_.movesleft = kLines;
  state_.level = 1;
  // The squares and cubes are constant tables of the board, built once
  // (tables.cpp); the game state's slot grids follow them.
  start();
  fourdonly();
  const std::optional<int> wanted = module(runtime()).wallboard;
  if (wanted && *wanted >= 1 && *wanted <= kLevels) applyLevel(*wanted);
}

void thewall::onActivate() {
  bevels();
  for (auto [i, stub] : rN_) stub->setVisible(false);
}

void thewall::onUnload() {
  // The game goes with the window, and its menus come back.
  resetGame(kLines);
}

void thewall::resetGame(int movesLeft) {
  menuunlock();
  game_.clearClaims();
  for (plat::Label* l : {blueScore_, redScore_, bluePoints_, redPoints_}) l->setCaption("0");
  moves_->clear();
  game_.tomove = 0;
  status_->setForeColor(plat::colours::kBlack);
  status_->setCaption(wallProfile().openingText);
  state_.movesleft = movesLeft;
  movesLeft_->setCaption(std::to_string(movesLeft));
}

void thewall::bevel(const plat::Label& label) {
  // The last move's caption and text get a thin light side, like the status
  // line: every label whose text is one of theirs does.
  const std::string& text = label.caption();
  const bool thin = text == lastCaption_->caption() || text == lastMove_->caption() || text == status_->caption();
  window_parts::drawLabelFrame(*this, label, thin);
}

void thewall::bevels() {
  for (const plat::Label* l : {blueName_, redName_, lastMove_, lastCaption_, redPointsBox_, bluePointsBox_, modeLabel_}) bevel(*l);
}

void thewall::menulock() { rules::menulock(port_); }

void thewall::menuunlock() { rules::menuunlock(port_); }

int thewall::mode() const {
  for (int i = 0; i <= 2; ++i)
    if (games_[static_cast<std::size_t>(i)]->checked()) return i;
  return rules::kNurel;
}

bool thewall::onePlayer() const { return players_[0]->checked(); }

bool thewall::wrapping() const { return wrapping_->checked(); }

int thewall::checkedLevelItem() const {
  for (int i = 1; i <= 6; ++i)
    if (levels_[static_cast<std::size_t>(i)]->checked()) return i;
  return 1;
}

bool thewall::hidden(int line) const { return !LN_[line].visible(); }

void thewall::toggleCheat() {
  if (cheat_->checked()) {
    cheat_->setChecked(false);
    movesLeft_->setVisible(false);
    movesLeftCaption_->setVisible(false);
    return;
  }
  cheat_->setChecked(true);
  movesLeft_->setVisible(true);
  movesLeftCaption_->setVisible(true);
  bevel(*movesLeft_);
  bevel(*movesLeftCaption_);
  // The count of the level checked, which is the moves left before the first
  // claim: the menu is locked from then on.
  movesLeft_->setCaption(std::to_string(level(checkedLevelItem()).lineCount()));
}

void thewall::toggleSound() { sound_->setChecked(!sound_->checked()); }

void thewall::toggleGrid() {
  const bool show = !grid_->checked();
  for (auto [i, caption] : gridCaptions_) caption->setVisible(show);
  for (auto [i, pointer] : gridPointers_) pointer->setVisible(show);
  grid_->setChecked(show);
}

void thewall::showMoves() {
  moves_->setVisible(true);
  highScores_->setVisible(false);
  panel_->setVisible(true);
  panelTitle_->setCaption("Moves");
}

void thewall::clearMove() {
  // The focus holder takes the group's selection, so no dot shows as chosen.
  rules::clearDotMove(port_);
}

}  // namespace game::wall
