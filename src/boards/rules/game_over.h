#pragma once
// The end of a game on the boards that close it with a box of two verdicts
// (`overmsg`: the Wall and Duderi) instead of the question and the rounds
// list.  The box reads " Game over!", the verdict by points, then the verdict
// by score, two line feeds apart; it has OK only.  The board keeps its lines,
// scores and locked menus until New.
#include <optional>
#include <string>

#include "boards/rules/sides.h"

namespace game::rules {

class Board;

// Both sides' points and scores as the game ended.
struct FinalTally {
  BySide<long> points;
  BySide<long> score;
};

// "By points its a tie", "Red wins by points." or "Blue wins by points.".
std::string pointsVerdict(const FinalTally& t);
// "By score its a tie", "Red wins by score." or "Blue wins by score.".
std::string scoreVerdict(const FinalTally& t);
std::string overmsgText(const FinalTally& t);

// The winner by points; none after a tie.
std::optional<Side> pointsWinner(const FinalTally& t);

// The tally from the board's score and points labels (points 0 on a board
// that shows none).
FinalTally tallyOf(const Board& b);

// Shows the box for the game just ended; returns the tally it showed.
FinalTally overmsg(Board& b);

}  // namespace game::rules
