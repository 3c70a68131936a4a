// The Display menu: the grid labels, the moves panel and the
// cumulative-scores panel, and the window sizes they ask for.
#include "boards/squared/dovrel.h"
#include "platform/runtime.h"

namespace game::squared {

void dovrel::normalSize() {
  setWidth(kWidth);
  setHeight(kHeight);
  centreOnScreen();
}

void dovrel::widenForPanel() {
  if (width() >= kPanelWidth) return;
  setWidth(kPanelWidth);
  centreOnScreen();
}

// Every click on a zone closes both panels; "&Moves" keeps its check mark.
void dovrel::closeSidePanels() {
  totalsPanel_->setVisible(false);
  movesPanel_->setVisible(false);
  if (totalsItem_->checked() && !aViewIsShown()) normalSize();
  totalsItem_->setChecked(false);
}

void dovrel::toggleGrid() {
  const bool shown = !gridItem_->checked();
  for (plat::Control* c : grid_) c->setVisible(shown);
  gridItem_->setChecked(shown);
}

void dovrel::toggleMoves() {
  if (movesItem_->checked()) {
    movesPanel_->setVisible(false);
    movesItem_->setChecked(false);
    return;
  }
  movesItem_->setChecked(true);
  movesPanel_->setVisible(true);
  movesTitle_->setCaption("Moves");
  widenForPanel();
}

void dovrel::toggleCumulative() {
  if (movesItem_->checked()) toggleMoves();
  if (!totalsItem_->checked()) {
    totalsItem_->setChecked(true);
    totalsPanel_->setVisible(true);
    widenForPanel();
    return;
  }
  if (!aViewIsShown()) normalSize();
  totalsItem_->setChecked(false);
  totalsPanel_->setVisible(false);
}

}  // namespace game::squared
