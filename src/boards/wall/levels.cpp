// The Levels items, the wrap indicators and the wrap claim `bbland`.
#include "boards/rules/claim.h"
#include "boards/wall/thewall.h"
#include "shell/module.h"

namespace game::wall {

void thewall::applyLevel(int number) {
  // Later openings of the window, New among them, come back to this level.
  module(runtime()).wallboard = number;
  const Level& chosen = level(number);
  for (int l = 1; l <= kLines; ++l) {
    shared_.lines[l].setVisible(true);
    aN_[l].setVisible(true);
  }
  for (auto [i, stub] : rN_) stub->setVisible(false);
  fourdonly();
  for (int d = 1; d <= kDots; ++d)
    if (isCorner(d)) dots_[static_cast<std::size_t>(d)]->setVisible(true);

  for (int i = 1; i <= kCheckableLevelItems; ++i) levels_[static_cast<std::size_t>(i)]->setChecked(i == chosen.checkedItem);
  for (int l = 1; l <= kLines; ++l)
    if (chosen.hidden.test(static_cast<std::size_t>(l))) shared_.lines[l].setVisible(false);
  if (chosen.hidesCorners)
    for (int d = 1; d <= kDots; ++d)
      if (isCorner(d)) dots_[static_cast<std::size_t>(d)]->setVisible(false);
  shared_.movesLeft->setCaption(std::to_string(chosen.lineCount()));
  state_.movesleft = chosen.lineCount();
  if (chosen.showsStubs)
    for (auto [i, stub] : rN_) stub->setVisible(true);
  for (int l = 1; l <= kLines; ++l)
    if (!shared_.lines[l].visible()) aN_[l].setVisible(false);
  state_.level = number;
}

void thewall::fourdonly() {
  const bool on = wrapping();
  for (int l = 1; l <= kLines; ++l) {
    if (wrapIndicators().test(static_cast<std::size_t>(l))) aN_[l].setVisible(on);
    if (!shared_.lines[l].visible()) aN_[l].setVisible(false);
  }
}

void thewall::toggleWrapping() {
  wrapping_->setChecked(!wrapping_->checked());
  fourdonly();
}

void thewall::bbland(int fwr) {
  game_.mover = state_.wrapowner;
  const std::vector<int>& others = partners(fwr);
  if (!others.empty()) {
    // The partners count with the claim that caused them: no moves-list
    // entry, no last move of their own.
    state_.movesleft -= static_cast<int>(others.size());
    rules::claimPartners(port_, others, rules::sideOfOwner(state_.wrapowner));
    shared_.moveEntry.fromName->setCaption("");
  }
  shared_.movesLeft->setCaption(std::to_string(state_.movesleft));
}

}  // namespace game::wall
