// The circle games on the wheel (Smash, Super Smash, Ribbon Smash): a
// player's click on a circle, the computer's and the automatic last smash,
// and the three referees, all through the shared rules of the square games.
#include "boards/rules/smash_referee.h"
#include "boards/wheel/Form1b.h"

namespace game::wheel {

// The circle zones show only in the circle games.
void Form1b::circleClick(int cell) {
  if (rules::isSquareGame(game_.gamemode)) rules::smashCell(port_, cells_, cell, rules::Mover::Human);
}

void Form1b::chackmoves() { rules::referee(port_, cells_, rules::kSmashReferee); }
void Form1b::checkssmoves() { rules::referee(port_, cells_, rules::kSuperSmashReferee); }
void Form1b::chockmoves() { rules::referee(port_, cells_, rules::kRibbonSmashReferee); }

void Form1b::compmove(int fry) { rules::smashCell(port_, cells_, fry, rules::Mover::Computer); }
void Form1b::compmovess(int egg) { rules::smashCell(port_, cells_, egg, rules::Mover::Computer); }
void Form1b::ssplayclick(int spam) { rules::smashCell(port_, cells_, spam, rules::Mover::Human); }

}  // namespace game::wheel
