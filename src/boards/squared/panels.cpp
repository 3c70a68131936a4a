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
  control("Picture1").setVisible(false);
  control("Picture3").setVisible(false);
  auto& totals = menu("cuscore");
  if (totals.checked() && !aViewIsShown()) normalSize();
  totals.setChecked(false);
}

void dovrel::toggleGrid() {
  auto& item = menu("grid");
  const bool shown = !item.checked();
  for (int i = 11; i <= 19; ++i) control("Label" + std::to_string(i)).setVisible(shown);
  for (int i = 46; i <= 54; ++i) control("Line" + std::to_string(i)).setVisible(shown);
  item.setChecked(shown);
}

void dovrel::toggleMoves() {
  auto& item = menu("mvs");
  if (item.checked()) {
    control("Picture3").setVisible(false);
    item.setChecked(false);
    return;
  }
  item.setChecked(true);
  control("Picture3").setVisible(true);
  get<plat::Label>("Label37").setCaption("Moves");
  widenForPanel();
}

void dovrel::toggleCumulative() {
  if (menu("mvs").checked()) toggleMoves();
  auto& item = menu("cuscore");
  if (!item.checked()) {
    item.setChecked(true);
    control("Picture1").setVisible(true);
    widenForPanel();
    return;
  }
  if (!aViewIsShown()) normalSize();
  item.setChecked(false);
  control("Picture1").setVisible(false);
}

}  // namespace game::squared
