#include "boards/fourd/port.h"

#include "boards/fourd/Form2.h"

namespace game::fourd {

Port::Port(Form2& window) : Board(window, fourdProfile(), window.game_, window.shared_), w_(window) {}

void Port::newGame() { w_.newGame(); }

// After a Yes to "Try again?" the running totals come up, as "Cumulative
// scores" brings them up.
void Port::showTotals() { w_.cumulativeScores(); }

void Port::engineStarts() { w_.clearHints(); }

void Port::flashCompleted(int box) { w_.flashBox(box); }

// On the half level the four dead edges can never be claimed: the game is
// over when only they are free.  (Counted by edge, not as "four free": the
// same at every view that the level is played in, and never a live edge left
// over should the level be chosen in a turned view.)
int Port::linesLeft() const {
  int left = 0;
  for (int e = 1; e <= kEdges; ++e)
    if (game().lineowner[static_cast<std::size_t>(e)] == rules::kFree && !(w_.halfLevel() && deadEdge(e))) ++left;
  return left;
}

bool Port::computerMayChoose(int line) const { return !(w_.halfLevel() && deadEdge(line)); }

void Port::showComputerLine(int line, bool capture) { w_.showComputerLine(line, capture); }

}  // namespace game::fourd
