// The Duderi window's load, activation and close, the label frames, the
// after-move engine, and its Display and Pyramids items.
#include "boards/duderi/Duderi.h"

#include "boards/duderi/profile.h"
#include "boards/rules/engine.h"
#include "boards/rules/sudden_death.h"
#include "boards/window_parts/label_frame.h"
#include "platform/runtime.h"

namespace game::duderi {

Duderi::Duderi(plat::Runtime& rt) : Form(rt, kName), game_(duderiProfile()) {}

const rules::SlotTable& Duderi::faceedges() const { return duderiProfile().squares; }

int Duderi::mode() const { return game_.gamemode; }

bool Duderi::onePlayer() const { return shared_.onePlayer->checked(); }

void Duderi::onLoad() {
  // The triangle table is constant (faceedges()).  The close routine empties
  // the game; a fresh load empties it too, so that the fresh board is always
  // a fresh game of Nurel with Blue to move and no half-made move.  The
  // board has no clock: its time per turn stays the rules' own.
  game_.resetAtLoad(rules::ClockTime{}.sdtime);
  shared_.moveEntry.blankFromName();
  centreOnScreen();
}

void Duderi::onUnload() {
  game_.clearClaims();
  game_.tomove = 0;
}

void Duderi::onActivate() { bevels(); }

void Duderi::checkwins() { rules::checkwins(port_); }

void Duderi::bevels() {
  for (const plat::Label* l : {blueCaption_, redCaption_, shared_.lastMove, lastMoveCaption_, redPointsBox_, bluePointsBox_}) bevel(*l);
}

void Duderi::bevel(const plat::Label& label) {
  // The last move's caption and text, and the status line, get a thin light side.
  const bool thin = &label == lastMoveCaption_ || &label == shared_.lastMove || &label == shared_.status;
  window_parts::drawLabelFrame(*this, label, thin);
}

void Duderi::toggleGrid() {
  const bool show = !grid_->checked();
  for (auto [index, number] : dotNumbers_) number->setVisible(show);
  grid_->setChecked(show);
}

void Duderi::askPyramids() {
  runtime().msgBox("   There are pyramids in the center of the Tetrahedron. How many are there?", 0, "Well?");
}

}  // namespace game::duderi
