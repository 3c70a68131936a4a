#pragma once
// The wheel's window as the shared rules see it: for the line games New and
// the twin that a line of an edge circle brings with it on Veziduzodo, when
// the computer claims it.  The circle games reach the rules through a
// rules::CellView of their own.
#include "boards/rules/board.h"

namespace game::wheel {

class Form1b;

class Port : public rules::Board {
 public:
  explicit Port(Form1b& window);

  // The dots of the wheel have no names: nothing lists the moves.
  rules::LineNames lineNames(int line) const override;
  void newGame() override;
  // On Veziduzodo the computer's line of an edge circle claims its twin,
  // once the line is red and recorded.
  void computerClaimed(int line) override;

 private:
  Form1b& w_;
};

}  // namespace game::wheel
