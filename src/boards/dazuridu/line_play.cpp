// A claim in the line games: the click on a line's zone, the twin of a seam
// on Veziduzodo and the move's names.
#include "boards/dazuridu/cells.h"
#include "boards/dazuridu/form1.h"
#include "boards/rules/engine.h"

namespace game::dazuridu {

void Form1::lineClick(int line) {
  if (game_.lineowner[line] != rules::kFree) {
    rules::badmove(port_);
    return;
  }
  ln1_[line].setBorderWidth(kClaimedWidth);
  // The turn flips first: the markers show the side that moves next, and
  // the engine gives the turn back to a scorer.
  const rules::Side claimer = rules::flipTurn(port_);
  ln1_[line].setBorderColor(rules::lineColourOf(claimer));
  rules::recordClaim(game_, dazuriduProfile(), port_.mode(), line, game_.mover);
  if (level() == Level::Veziduzodo) bbland(line);
  nameMove(line);
  rules::appendMove(*moves_, lastMove_->caption(), game_.mover);
  game_.sdleft = game_.sdtime;
  checkwins();
}

void Form1::bbland(int bbl) {
  // The claim has flipped the turn already: Red to move means Blue claimed.
  const rules::Side claimer = game_.tomove == 1 ? rules::Side::Blue : rules::Side::Red;
  const int other = twin(bbl);
  if (other == 0) return;
  ln1_[other].setBorderWidth(kClaimedWidth);
  ln1_[other].setBorderColor(rules::lineColourOf(claimer));
  rules::recordClaim(game_, dazuriduProfile(), port_.mode(), other, rules::ownerOf(claimer));
}

void Form1::nameMove(int line) {
  const LineCells cells = linecells(line);
  fromCell_->setCaption(cells.from);
  toCell_->setCaption(cells.to);
  lastMove_->setCaption(rules::lastmove(cells.from, cells.to));
}

}  // namespace game::dazuridu
