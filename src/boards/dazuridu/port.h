#pragma once
// The 2D window as the shared rules see it in the line games: its cell
// names, New, the move's name holders and the twin of the computer's seam
// line on Veziduzodo.
#include "boards/rules/board.h"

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

}  // namespace game::dazuridu
