#pragma once
// The 2D window as the shared rules see it: for the line games its cell
// names, New, the move's name holders and the twin of the computer's seam
// line on Veziduzodo; for the square games the lines each move paints.
#include "boards/rules/board.h"
#include "boards/rules/smash_referee.h"

namespace game::dazuridu {

class Form1;

class Port : public rules::Board {
 public:
  explicit Port(Form1& window);

  rules::LineNames lineNames(int line) const override;
  void newGame() override;
  void nameMove(int line) override;
  void computerLineShown(int line) override;

 private:
  Form1& w_;
};

// The squares as the square games' referee sees them: the lines and the
// squares' markers of the window, and the set of the game being played on
// the level in force.
class SquareCells : public rules::DrawnCells {
 public:
  SquareCells(const rules::BoardControls& controls, const Form1& window);
  std::vector<int> moveSet(int square) const override;

 private:
  const Form1& w_;
};

}  // namespace game::dazuridu
