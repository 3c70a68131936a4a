// The moves of the square games: a player's click on a square, the
// computer's move and the automatic last move.  A move smashes the square and
// paints its set of lines in the colour of the status line, then hands over
// to the referee of its game.
#include "boards/dazuridu/form1.h"

namespace game::dazuridu {

std::vector<int> Form1::squareSet(int square) const {
  switch (game_.gamemode) {
    case kSmash: return smashSet(square, level());
    case kSuperSmash: return superSmashSet(square, level());
    case kRibbonSmash: return ribbonSet(square, level());
    default: return {};
  }
}

void Form1::smashSquare(int square, const std::vector<int>& lines) {
  game_.smashed[square] = 1;
  shared_.boxMarkers[square].setBorderColor(kGreen);
  // The status line's colour is the side to move, or black for the last move.
  const plat::Colour paint = shared_.status->foreColor();
  for (int line : lines) {
    shared_.lines[line].setBorderWidth(kClaimedWidth);
    shared_.lines[line].setBorderColor(paint);
  }
}

void Form1::squareClick(int square) {
  switch (game_.gamemode) {
    case kSmash:
    case kRibbonSmash:
      if (game_.smashed[square] == 1) {
        runtime().msgBox("Invalid move");
        return;
      }
      smashSquare(square, squareSet(square));
      if (game_.gamemode == kSmash)
        chackmoves();
      else
        chockmoves();
      break;
    case kSuperSmash: ssplayclick(square); break;
    default: break;
  }
}

void Form1::compmove(int fry) {
  if (game_.smashed[fry] == 1) return;
  smashSquare(fry, squareSet(fry));
  if (game_.gamemode == kSmash)
    chackmoves();
  else
    chockmoves();
}

void Form1::ssplayclick(int spam) {
  if (game_.smashed[spam] == 1) {
    runtime().msgBox("Invalid move");
    return;
  }
  smashSquare(spam, superSmashSet(spam, level()));
  checkssmoves();
}

void Form1::compmovess(int egg) {
  if (game_.smashed[egg] == 1) return;
  smashSquare(egg, superSmashSet(egg, level()));
  checkssmoves();
}

}  // namespace game::dazuridu
