/*
 * Readies the window once build() has made its controls, and names a move for the player and the
 * clipboard. onLoad hides both further views, resets the game state and reads the high scores
 * before it puts the click zones in place. A clicked claim comes through markmov, which has
 * nameMove fill the holders first, because the code is then copied out of moveCode_.
 */
#include "boards/squared/dovrel.h"

#include "boards/rules/engine.h"
#include "boards/squared/layout.h"
#include "boards/squared/profile.h"
#include "boards/squared/tables.h"
#include "boards/squared/views_layout.h"
#include "platform/paths.h"
#include "platform/runtime.h"

namespace game::squared {

namespace {

// A second a turn, until a Sudden Death item is chosen.
constexpr int kTurnMsAtLoad = 1000;

}  // namespace

dovrel::dovrel(plat::Runtime& rt) : Form(rt, kName), game_(squaredProfile()) {}

void dovrel::onLoad() {
  setWidth(kWidth);
  setHeight(kHeight);
  centreOnScreen();
  shared_.moveEntry.blankFromName();
  shared_.rounds.list->addItem("");
  for (int i = 1; i <= kViewLines; ++i) {
    reverse_[i].setVisible(false);
    inverse_[i].setVisible(false);
  }
  game_.resetAtLoad(kTurnMsAtLoad);
  for (const auto& [zone, label] : zones_) label->setTransparent(true);
  start();
  for (const auto& [zone, label] : zones_) {
    const plat::Rect& r = clickZones[static_cast<std::size_t>(zone)].rect;
    label->move(r.left, r.top);
  }
}

void dovrel::start() {
  // The slot tables are constant data of the board (tables.cpp).
  static constexpr high_scores::DefaultScores kDefaults{{{"MasterCube", "62,000"},
                                                   {"Supersonic", "51,000"},
                                                   {"Lister's curry", "46,000"},
                                                   {"Tempest", "22,000"},
                                                   {"Shinandoah", "19,000"}}};
  high_scores::readHighScores(runtime(), kDefaults, hiscores_);
}

void dovrel::checkwins() { rules::checkwins(port_); }

void dovrel::nameMove(int line) {
  const BoardLine& l = linedots[static_cast<std::size_t>(line)];
  shared_.moveEntry.fromName->setCaption(l.from);
  toName_->setCaption(l.to);
  moveCode_->setText(movecode(line));
}

void dovrel::markmov(int mrk) {
  moveCode_->setText("");
  nameMove(mrk);
  if (!shared_.twoPlayers->checked()) return;
  // If the clipboard cannot be cleared, the code is not put there; the claim itself goes on
  // regardless.
  if (!runtime().clipboardClear()) return;
  runtime().clipboardSetText(moveCode_->text());
}

}  // namespace game::squared
