#include "boards/fourd/port.h"

#include "boards/fourd/Form2.h"

namespace game::fourd {

Form2Port::Form2Port(Form2& window) : Board(window, fourdProfile(), window.game_, window.shared_), w_(window) {}

void Form2Port::newGame() { w_.newGame(); }

// After a Yes to "Try again?" the running totals come up, as "Cumulative
// scores" brings them up.
void Form2Port::showTotals() { w_.cumulativeScores(); }

void Form2Port::engineStarts() { w_.clearHints(); }

void Form2Port::flashCompleted(int box) { w_.flashBox(box); }

// On the half level the four dead edges can never be claimed: the game is
// over when only they are free.  (Counted by edge, not as "four free": the
// same at every view that the level is played in, and never a live edge left
// over should the level be chosen in a turned view.)
bool Form2Port::gameOver(int freeLines) const {
  if (freeLines == 0) return true;
  if (!w_.halfLevel()) return false;
  for (int e = 1; e <= kEdges; ++e)
    if (game().lineowner[static_cast<std::size_t>(e)] == rules::kFree && !deadEdge(e)) return false;
  return true;
}

bool Form2Port::computerMayChoose(int line) const { return !(w_.halfLevel() && deadEdge(line)); }

void Form2Port::showComputerLine(int line, bool capture) { w_.showComputerLine(line, capture); }

}  // namespace game::fourd
