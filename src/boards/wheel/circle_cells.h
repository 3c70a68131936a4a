#pragma once
// The wheel's cells as the circle games' referee sees them: the window's
// lines and the cells' circles, and the lines a smash paints in the game
// being played, on the level in force.
#include <vector>

#include "boards/rules/controls.h"
#include "boards/rules/smash_referee.h"

namespace game::wheel {

class Form1b;

class CircleCells : public rules::DrawnCells {
 public:
  CircleCells(const rules::BoardControls& controls, const Form1b& window);
  std::vector<int> moveSet(int cell) const override;

 private:
  const Form1b& w_;
};

}  // namespace game::wheel
