#include "boards/wall/port.h"

#include "boards/wall/profile.h"
#include "boards/wall/tables.h"
#include "boards/wall/thewall.h"

namespace game::wall {

Port::Port(thewall& window) : DotBoard(window, wallProfile(), window.game_, window.shared_), w_(window) {}

// A line, and the computer's move, are named by its two dots in the order of
// the line table.
rules::LineNames Port::lineNames(int line) const {
  const LineEnds e = lineEnds(line);
  return {dotname(e.from), dotname(e.to)};
}

void Port::newGame() { w_.newGame(); }

int Port::linesLeft() const { return w_.state_.movesleft; }

void Port::computerClaimed(int line) {
  --w_.state_.movesleft;
  if (w_.wrapping()) {
    w_.state_.wrapowner = rules::kRedOwner;
    w_.bbland(line);
  }
}

void Port::endGame() { w_.gameOver(); }

std::string Port::dotName(int dot) const { return dotname(dot); }

int Port::lineBetween(int a, int b) const { return wall::lineBetween(a, b); }

bool Port::closed(int line) const { return w_.hidden(line); }

// A claim from a corner or edge dot brings its wrap partners with it; no
// line of an inner dot has any.
void Port::claimed(int line, int dot) {
  --w_.state_.movesleft;
  if (kindOf(dot) != DotKind::Inner && w_.wrapping()) {
    w_.state_.wrapowner = game().mover;
    w_.bbland(line);
  }
}

}  // namespace game::wall
