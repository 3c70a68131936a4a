#pragma once
// The Wall as the shared rules see it: the names of its dots and lines, the
// lines its level hides, and where its game differs from the common run.
//
// The Wall plays on the shared engine.  Its differences are the profile's
// values (profile.cpp) and these steps:
//  - the lines still to claim are `movesleft`, the free lines the level
//    shows: a hidden line stays free and is never claimed;
//  - a claim from a rim dot with "Dimension wrapping" checked claims the
//    line's wrap partners for the same side (`bbland`), the computer's claims
//    too, so that the boxes they complete score in the same pass;
//  - the game ends with `overmsg`'s two verdicts and, in Nurel, the
//    high-score entry, instead of the question and the rounds list.
#include "boards/rules/two_click_move.h"

namespace game::wall {

class thewall;

class Port : public rules::DotBoard {
 public:
  explicit Port(thewall& window);

  // ---- rules::Board
  rules::LineNames lineNames(int line) const override;
  void newGame() override;
  int linesLeft() const override;
  void computerClaimed(int line) override;
  void endGame() override;

  // ---- rules::DotBoard
  std::string dotName(int dot) const override;
  int lineBetween(int a, int b) const override;
  bool closed(int line) const override;
  void claimed(int line, int dot) override;

 private:
  thewall& w_;
};

}  // namespace game::wall
