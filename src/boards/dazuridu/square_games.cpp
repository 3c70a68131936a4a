// The square games on the 2D board (Smash, Super Smash, Ribbon Smash): the
// moves of a player's click, of the computer and of the automatic last
// move, and the three referees, all through the shared rules.
#include "boards/dazuridu/Form1.h"
#include "boards/rules/smash_referee.h"

namespace game::dazuridu {

void Form1::squareClick(int square) {
  if (rules::isSquareGame(game_.gamemode)) rules::smashCell(port_, cells_, square, rules::Mover::Human);
}

void Form1::chackmoves() { rules::referee(port_, cells_, rules::kSmashReferee); }
void Form1::checkssmoves() { rules::referee(port_, cells_, rules::kSuperSmashReferee); }
void Form1::chockmoves() { rules::referee(port_, cells_, rules::kRibbonSmashReferee); }

void Form1::compmove(int fry) { rules::smashCell(port_, cells_, fry, rules::Mover::Computer); }
void Form1::compmovess(int egg) { rules::smashCell(port_, cells_, egg, rules::Mover::Computer); }
void Form1::ssplayclick(int spam) { rules::smashCell(port_, cells_, spam, rules::Mover::Human); }

}  // namespace game::dazuridu
