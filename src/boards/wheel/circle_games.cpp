// The circle games on the wheel (Smash, Super Smash, Ribbon Smash): a
// player's click on a circle, the computer's and the automatic last smash,
// and the three referees, all through the shared rules of the square games.
#include "boards/wheel/Form1b.h"
#include "boards/wheel/circle_cells.h"
#include "boards/wheel/circle_sets.h"

namespace game::wheel {

CircleCells::CircleCells(const rules::BoardControls& controls, const Form1b& window)
    : DrawnCells(controls, kClaimedWidth), w_(window) {}

std::vector<int> CircleCells::moveSet(int cell) const {
  switch (w_.game().gamemode) {
    case kSmash: return smashSet(cell, w_.level());
    case kSuperSmash: return superSmashSet(cell, w_.level());
    case kRibbonSmash: return ribbonSet(cell, w_.level());
    default: return {};
  }
}

// The circle zones show only in the circle games.
void Form1b::circleClick(int cell) {
  if (isCircleGame(game_.gamemode)) rules::smashCell(port_, cells_, cell, rules::Mover::Human);
}

void Form1b::chackmoves() { rules::referee(port_, cells_, rules::kSmashReferee); }
void Form1b::checkssmoves() { rules::referee(port_, cells_, rules::kSuperSmashReferee); }
void Form1b::chockmoves() { rules::referee(port_, cells_, rules::kRibbonSmashReferee); }

void Form1b::compmove(int fry) { rules::smashCell(port_, cells_, fry, rules::Mover::Computer); }
void Form1b::compmovess(int egg) { rules::smashCell(port_, cells_, egg, rules::Mover::Computer); }
void Form1b::ssplayclick(int spam) { rules::smashCell(port_, cells_, spam, rules::Mover::Human); }

}  // namespace game::wheel
