#pragma once
// The house as the shared rules see it.
//
// Our House plays on the shared engine and the shared computer; its
// differences are the profile's values (profile.cpp): lines six pixels wide
// when claimed, two quarter-second blinks for a completed cell, the
// computer's half second of green, one tab in the rounds list, and a clock
// that the engine leaves running, armed after the computer's plain move and
// given full time by every human claim.  The house lists no moves, so its
// lines carry no names.
#include "boards/rules/board.h"

namespace game::ourhouse {

class Form1c;

class Port : public rules::Board {
 public:
  explicit Port(Form1c& window);

  rules::LineNames lineNames(int line) const override;
  void newGame() override;

 private:
  Form1c& w_;
};

}  // namespace game::ourhouse
