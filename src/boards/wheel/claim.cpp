// A claim in the line games: the click on a line's zone, the twin of an edge
// circle's line on Veziduzodo, and the engine that follows.
#include "boards/rules/claim.h"
#include "boards/rules/engine.h"
#include "boards/rules/two_levels.h"
#include "boards/wheel/Form1b.h"

namespace game::wheel {

void Form1b::lineClick(int line) {
  rules::claimLine(port_, line, [&](rules::Side) {
    if (level() == Level::Veziduzodo) bbland(line);
  });
}

// The twin is a side of one cell only.
void Form1b::bbland(int bbl) { rules::claimTwin(port_, twin(bbl)); }

void Form1b::checkwins() { rules::checkwins(port_); }

}  // namespace game::wheel
