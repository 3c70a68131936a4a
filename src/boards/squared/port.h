#pragma once
// The Squared window as the shared rules see it: its line names, New, and
// the steps it adds to the common run (the inverse view marks the
// computer's line, the cumulative-scores panel makes way for a flash and
// comes up at the end of a game).
#include "boards/rules/board.h"

namespace game::squared {

class dovrel;

class Port : public rules::Board {
 public:
  explicit Port(dovrel& window);

  rules::LineNames lineNames(int line) const override;
  void newGame() override;
  void nameMove(int line) override;
  void computerLineShown(int line) override;
  void beforeFlash(int box) override;
  void afterFlash(int box) override;
  void showTotals() override;

 private:
  dovrel& w_;
};

}  // namespace game::squared
