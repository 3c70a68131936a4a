// A claim in the line games: the click on a line's zone, the twin of a seam
// on Veziduzodo, the records in the square slots and the move's names.
#include "boards/dazuridu/cells.h"
#include "boards/dazuridu/form1.h"

namespace dovrel::dazuridu {

namespace {

plat::Colour colourOf(int owner) { return owner == kRedOwner ? kRed : kBlue; }

}  // namespace

void Form1::lineClick(int line) {
  if (game_.lineowner[line] != kFree) {
    runtime().msgBox("Invalid move!");
    return;
  }
  plat::Line& drawn = ln1_[line];
  drawn.setBorderWidth(kClaimedWidth);
  // The turn flips first: the markers show the side that moves next, and
  // the engine gives the turn back to a scorer.
  const bool redClaims = game_.tomove == 1;
  game_.tomove = redClaims ? 0 : 1;
  game_.mover = redClaims ? kRedOwner : kBlueOwner;
  redMarker_->setVisible(!redClaims);
  blueMarker_->setVisible(redClaims);
  drawn.setBorderColor(colourOf(game_.mover));
  game_.lineowner[line] = game_.mover;
  // bbland records the twin's slot too.
  if (level() == Level::Veziduzodo) bbland(line);
  recordSlots(line, game_.mover);
  nameMove(line, game_.mover);
  game_.sdleft = game_.sdtime;
  checkwins();
}

void Form1::bbland(int bbl) {
  // The claim has flipped the turn already: Red to move means Blue claimed.
  const int owner = game_.tomove == 1 ? kBlueOwner : kRedOwner;
  const int other = twin(bbl);
  if (other == 0) return;
  ln1_[other].setBorderWidth(kClaimedWidth);
  ln1_[other].setBorderColor(colourOf(owner));
  game_.lineowner[other] = owner;
  recordSlots(other, owner);
}

void Form1::recordSlots(int line, int owner) {
  for (int s = 1; s <= kSquares; ++s)
    for (int slot = 1; slot <= kSlots; ++slot)
      if (faceedges_(slot, s) == line) game_.facegrid[s][slot] = owner;
}

void Form1::nameMove(int line, int owner) {
  const LineCells cells = linecells(line);
  fromCell_->setCaption(cells.from);
  toCell_->setCaption(cells.to);
  lastMove_->setCaption(cells.from + " to " + cells.to);
  moves_->addItem(std::to_string(moves_->listCount() + 1) + "   " + lastMove_->caption() +
                  (owner == kRedOwner ? "  --Red--" : "  --Blue--"));
}

}  // namespace dovrel::dazuridu
