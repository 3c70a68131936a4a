#pragma once
// Duderi as the shared rules see it: the names of its dots, the line between
// two of them, and where its game differs from the common run.
//
// Duderi plays on the shared engine and the shared two-click move.  Its
// differences are the profile's values (profile.cpp: among them the
// computer's second of stillness before every move, a capture too) and
// these steps:
//  - the computer names its line by the line's two dots, the smaller first;
//  - the game ends with `overmsg`'s two verdicts, with no question and no
//    rounds list; the board and the menu lock stay until New.
// The computer plays Nurel only: the window's menus refuse Tworel while one
// player is chosen, and one player while Tworel is.
#include "boards/rules/two_click_move.h"

namespace game::duderi {

class Duderi;

class Port : public rules::DotBoard {
 public:
  explicit Port(Duderi& window);

  // ---- rules::Board
  rules::LineNames lineNames(int line) const override;
  void newGame() override;
  void endGame() override;

  // ---- rules::DotBoard
  std::string dotName(int dot) const override;
  int lineBetween(int a, int b) const override;

 private:
  Duderi& w_;
};

}  // namespace game::duderi
