// A claim in the line games: the click on a line's zone, the twin of an edge
// circle's line on Veziduzodo, and the engine that follows.
#include "boards/rules/claim.h"
#include "boards/rules/counting.h"
#include "boards/rules/engine.h"
#include "boards/wheel/Form1b.h"

namespace game::wheel {

void Form1b::lineClick(int line) {
  rules::claimLine(port_, line, [&](rules::Side) {
    if (level() == Level::Veziduzodo) bbland(line);
  });
}

void Form1b::bbland(int bbl) {
  const int other = twin(bbl);
  if (other == 0) return;
  // A claim has flipped the turn already, and the computer has handed it to
  // Blue: Red to move means Blue claimed.
  const rules::Side claimer = game_.tomove == 1 ? rules::Side::Blue : rules::Side::Red;
  plat::Line& drawn = shared_.lines[other];
  drawn.setBorderWidth(kClaimedWidth);
  drawn.setBorderColor(rules::lineColourOf(claimer));
  // The twin is a side of one cell only.
  rules::recordClaim(game_, wheelProfile(), game_.gamemode, other, rules::ownerOf(claimer));
}

void Form1b::checkwins() { rules::checkwins(port_); }

}  // namespace game::wheel
