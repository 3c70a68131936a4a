// The 2D window's load routine, its resizing and the Display items.
#include "boards/dazuridu/Form1.h"

#include "boards/dazuridu/layout.h"
#include "shell/module.h"

namespace game::dazuridu {

namespace {

// The loaded window is a little wider than its design.
constexpr plat::Twips kLoadedWidth = 11265;
// The time per turn a fresh game starts with: 100 seconds.
constexpr int kTurnMsAtLoad = 100000;

}  // namespace

void Form1::onLoad() {
  setWidth(kLoadedWidth);
  centreOnScreen();
  movesPanel_->move(kMovesPanelLeft, 0);
  for (auto [line, zone] : lineZones_) zone->setTransparent(true);
  for (auto [s, shape] : shared_.boxMarkers) shape->setFillColor(backColor());
  for (auto [s, zone] : squareZones_) {
    zone->setTransparent(true);
    zone->setVisible(false);
  }
  const bool grid = display_[kGridItem].checked();
  for (auto [i, caption] : gridCaptions_) caption->setVisible(grid);
  // A window closed in the middle of a game comes back with a fresh game to
  // match its fresh controls: the claims and smashes go, the game is Nurel
  // again and Blue is to move.
  game_.resetAtLoad(kTurnMsAtLoad);
  rules::applyLaunchersLevel(levels_, module(runtime()).bubbleflag);
  // The round numbers count on this first entry.
  shared_.rounds.list->addItem(" ");
}

void Form1::onResize() {
  // The Last Moves panel covers the right-hand column from top to bottom.
  movesPanel_->resize(width(), height());
}

void Form1::displayItem(int index) {
  if (index == kMovesItem) {
    movesPanel_->setVisible(true);
    return;
  }
  // The two Grid items: each toggles and unchecks the other.
  plat::MenuItem& chosen = display_[index];
  chosen.setChecked(!chosen.checked());
  display_[index == kGridItem ? kAllNumbersItem : kGridItem].setChecked(false);
  for (auto [i, caption] : gridCaptions_) {
    caption->setVisible(chosen.checked());
    caption->setCaption(index == kGridItem ? gridName(i) : std::to_string(i));
  }
}

}  // namespace game::dazuridu
