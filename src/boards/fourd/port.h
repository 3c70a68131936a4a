#pragma once
// The 4D window as the shared rules see it.  The engine's run is the shared
// one (counting, scores, turns, status texts, the computer's choice, the end
// of a game with its rounds list, the clock); this board takes over the steps
// where it differs:
//   - every run starts by clearing the hint lines' marks, unless Cheat is on;
//   - a completed box flashes its overlays in both views (and under Cheat its
//     hint lines) at the positions where its edges are drawn now, found by
//     the edge finder, twice, on pauses that let the clock tick;
//   - on "1/2 Level" four edges are out of play: the computer never picks
//     them and the game ends when only they are free;
//   - the computer's line is found on the screen by its colours and drawn
//     there green and wide for a second, and a captured cube is shown once
//     more;
//   - the board keeps no moves list and no points.
#include "boards/rules/board.h"

namespace game::fourd {

class Form2;

class Port : public rules::Board {
 public:
  explicit Port(Form2& window);

  // The board keeps no moves list: its lines have no names to list.
  rules::LineNames lineNames(int) const override { return {}; }
  void newGame() override;
  void showTotals() override;
  void engineStarts() override;
  void flashCompleted(int box) override;
  int linesLeft() const override;
  bool computerMayChoose(int line) const override;
  void showComputerLine(int line, bool capture) override;

 private:
  Form2& w_;
};

}  // namespace game::fourd
