// The circle games on the wheel (Smash, Super Smash, Ribbon Smash): a
// player's click on a circle and the three referees.
#include "boards/wheel/Form1b.h"

namespace game::wheel {

void Form1b::circleClick(int /*cell*/) {}

void Form1b::chackmoves() {}
void Form1b::checkssmoves() {}
void Form1b::chockmoves() {}

}  // namespace game::wheel
