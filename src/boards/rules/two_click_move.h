#pragma once
// A move made with two clicks on dots, as the Wall and Duderi take it.  The
// first click chooses a dot (`fromdot`), whose name shows beside "From..";
// a click on a dot joined to it by a line claims that line for the side to
// move.  A click on any other dot, the chosen one included, chooses that dot
// instead, silently.  "Clear" drops the chosen dot.
//
// How a board plugs in:
//  1. Its port derives from DotBoard and names its dots, the line between
//     two dots, the lines that may not be claimed although free (the ones
//     its level hides), and its own step of a claim.
//  2. Its window fills, besides the engine's controls, moveEntry.fromName
//     (beside "From.."), moveEntry.toName (beside "to.."), lastMove, and
//     moveEntry.focusHolder: the off-screen option button of the dots'
//     group, which the engine and "Clear" select so that no dot shows as
//     chosen.
//  3. Every dot's click calls clickDot with its number, "Clear" calls
//     clearDotMove.
// A claim runs the shared engine `checkwins`; a refused one shows the
// profile's invalid-move text and leaves the game as it was.
#include <string>

#include "boards/rules/board.h"

namespace game::rules {

class DotBoard : public Board {
 public:
  using Board::Board;

  // The computer's move named by the line's names (lineNames) in the name
  // holders beside "From.." and "to..".
  void nameMove(int line) override;

  // `dotname`: the dot's name in the name holders and the moves list.
  virtual std::string dotName(int dot) const = 0;
  // The line joining two dots; 0 when none does (the same dot included).
  virtual int lineBetween(int a, int b) const = 0;
  // A free line that may not be claimed all the same.
  virtual bool closed(int /*line*/) const { return false; }
  // The board's own step of a claim, once it is drawn, listed and recorded
  // and before the engine runs; dot is the dot clicked second.
  virtual void claimed(int /*line*/, int /*dot*/) {}
};

// A click on a dot.
void clickDot(DotBoard& b, int dot);

// "Clear": the dots' group selection goes to the focus holder and the chosen
// dot is dropped.
void clearDotMove(Board& b);

// `badmove`: the refusal of a taken or closed line after the turn flipped for
// it.  The turn flips back, the chosen dot is dropped, and a box says why.
// The dot clicked second stays marked.
void refuseDotMove(Board& b);

}  // namespace game::rules
