#include "boards/dazuridu/port.h"

#include "boards/dazuridu/Form1.h"
#include "boards/dazuridu/profile.h"
#include "boards/dazuridu/square_sets.h"
#include "boards/dazuridu/tables.h"

namespace game::dazuridu {

Port::Port(Form1& window) : Board(window, dazuriduProfile(), window.game_, window.shared_), w_(window) {}

rules::LineNames Port::lineNames(int line) const { return linecells(line); }

void Port::newGame() { w_.newGame(); }

// The computer's move is named as a human claim is.
void Port::nameMove(int line) { w_.nameMove(line); }

void Port::computerLineShown(int line) {
  // bbland reads the claimer from `tomove`, which the computer has set to Blue.
  if (w_.level() == Level::Veziduzodo) w_.bbland(line);
}

SquareCells::SquareCells(const rules::BoardControls& controls, const Form1& window)
    : DrawnCells(controls, kClaimedWidth), w_(window) {}

std::vector<int> SquareCells::moveSet(int square) const {
  switch (w_.game().gamemode) {
    case kSmash: return smashSet(square, w_.level());
    case kSuperSmash: return superSmashSet(square, w_.level());
    case kRibbonSmash: return ribbonSet(square, w_.level());
    default: return {};
  }
}

}  // namespace game::dazuridu
