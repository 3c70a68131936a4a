// The 2D window's load routine, its resizing and the Display items.
#include "boards/dazuridu/Form1.h"

#include "shell/module.h"

namespace game::dazuridu {

void Form1::onLoad() {
  setWidth(11265);
  centreOnScreen();
  movesPanel_->move(7800, 0);
  for (auto [line, zone] : lineZones_) zone->setTransparent(true);
  for (auto [s, shape] : shared_.boxMarkers) shape->setFillColor(backColor());
  for (auto [s, zone] : squareZones_) {
    zone->setTransparent(true);
    zone->setVisible(false);
  }
  const bool grid = display_[1].checked();
  for (auto [i, caption] : gridCaptions_) caption->setVisible(grid);
  // A window closed in the middle of a game comes back with a fresh game to
  // match its fresh controls: the claims and smashes go, the game is Nurel
  // again and Blue is to move.
  game_.resetAtLoad(100000);
  rules::applyLaunchersLevel(levels_, module(runtime()).bubbleflag);
  // The round numbers count on this first entry.
  shared_.rounds.list->addItem(" ");
}

void Form1::onResize() {
  // The Last Moves panel covers the right-hand column from top to bottom.
  movesPanel_->resize(width(), height());
}

void Form1::displayItem(int index) {
  if (index == 4) {
    movesPanel_->setVisible(true);
    return;
  }
  plat::MenuItem& chosen = display_[index];
  chosen.setChecked(!chosen.checked());
  display_[index == 1 ? 2 : 1].setChecked(false);
  for (auto [i, caption] : gridCaptions_) {
    caption->setVisible(chosen.checked());
    if (index == 1)
      caption->setCaption(i < 5 ? std::string(1, static_cast<char>('A' + i)) : std::to_string(i - 4));
    else
      caption->setCaption(std::to_string(i));
  }
}

}  // namespace game::dazuridu
