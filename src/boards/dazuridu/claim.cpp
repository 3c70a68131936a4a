// A claim in the line games: the click on a line's zone, the twin of a seam
// on Veziduzodo, the move's names, and the engine that follows.
#include "boards/dazuridu/Form1.h"
#include "boards/rules/claim.h"
#include "boards/rules/engine.h"
#include "boards/rules/moves_list.h"
#include "boards/rules/sudden_death.h"
#include "boards/rules/two_levels.h"

namespace game::dazuridu {

void Form1::lineClick(int line) {
  // On Veziduzodo a seam's twin is claimed with the line.  The clock's time
  // is full again, though the engine stops the clock at once.
  rules::claimLine(port_, line, [&](rules::Side) {
    if (level() == Level::Veziduzodo) bbland(line);
    nameMove(line);
    rules::giveFullTime(game_);
  });
}

void Form1::bbland(int bbl) { rules::claimTwin(port_, twin(bbl)); }

void Form1::nameMove(int line) {
  const rules::LineNames cells = linecells(line);
  fromCell_->setCaption(cells.from);
  toCell_->setCaption(cells.to);
  lastMove_->setCaption(rules::lastmove(cells.from, cells.to));
}

void Form1::checkwins() { rules::checkwins(port_); }

}  // namespace game::dazuridu
