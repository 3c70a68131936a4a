// The Wall's load, activation and close routines, the label frames, the
// menu lock, the after-move engine, and the items of the Display menu.
#include "boards/wall/thewall.h"

#include "boards/rules/engine.h"
#include "boards/wall/layout.h"
#include "boards/wall/profile.h"
#include "boards/window_parts/label_frame.h"
#include "shell/module.h"

namespace game::wall {

thewall::thewall(plat::Runtime& rt) : Form(rt, kName), game_(wallProfile()) {}

void thewall::onLoad() {
  centreOnScreen();
  game_.fromdot = 0;
  shared_.moveEntry.blankFromName();
  panel_->move(kPanelAt.x, kPanelAt.y);
  game_.gamemode = mode();
  state_.movesleft = kLines;
  state_.level = kDesignLevel;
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

void thewall::bevel(const plat::Label& label) {
  // The last move's caption and text get a thin light side, like the status
  // line: every label whose text is one of theirs does.
  const std::string& text = label.caption();
  const bool thin = text == lastCaption_->caption() || text == shared_.lastMove->caption() || text == shared_.status->caption();
  window_parts::drawLabelFrame(*this, label, thin);
}

void thewall::bevels() {
  for (const plat::Label* l : {blueName_, redName_, shared_.lastMove, lastCaption_, redPointsBox_, bluePointsBox_, shared_.modeLabel})
    bevel(*l);
}

void thewall::menulock() { rules::menulock(port_); }

void thewall::checkwins() { rules::checkwins(port_); }

int thewall::mode() const {
  for (const auto& [i, item] : shared_.modes)
    if (item->checked()) return i;
  return rules::kNurel;
}

bool thewall::onePlayer() const { return shared_.onePlayer->checked(); }

bool thewall::wrapping() const { return wrapping_->checked(); }

int thewall::checkedLevelItem() const {
  for (int i = 1; i <= kCheckableLevelItems; ++i)
    if (levels_[static_cast<std::size_t>(i)]->checked()) return i;
  return kDesignLevel;
}

bool thewall::hidden(int line) const { return !shared_.lines[line].visible(); }

void thewall::toggleGrid() {
  const bool show = !grid_->checked();
  for (auto [i, caption] : gridCaptions_) caption->setVisible(show);
  for (auto [i, pointer] : gridPointers_) pointer->setVisible(show);
  grid_->setChecked(show);
}

void thewall::showMoves() {
  shared_.moves->setVisible(true);
  highScores_->setVisible(false);
  panel_->setVisible(true);
  panelTitle_->setCaption("Moves");
}

}  // namespace game::wall
