#pragma once
// The end of a game: the question (`tryagain`), the rounds list
// (`roundlist`) with the running totals (`runtotals`), and the two put
// together for a board with a port.  The question and the rounds list take
// only what they use, so that a board that restates its own engine can use
// them alone.
#include <string>

#include "boards/rules/sides.h"
#include "platform/controls.h"
#include "platform/runtime.h"

namespace game::rules {

class Board;

inline constexpr const char* kTryAgainText = "Game Over. Would you like to play again?";
inline constexpr const char* kTryAgainTitle = "Try again?";
// Yes and No, the question icon, No the default button.
inline constexpr int kTryAgainStyle = 292;

// The rounds list and the running totals beside it.
struct RoundsControls {
  plat::ListBox* list = nullptr;
  BySide<plat::Label*> totals;
};

// "Blue" when Red has less, "Red" when Red has more, "Tie" when equal.
std::string winnerOf(long blue, long red);

// "Round " & r & " -" & winner & tabs & Blue's & tabs & Red's
std::string roundline(int round, const std::string& winner, long blue, long red, int tabs);
// "  Subtotal -" & leader & tabs & Blue's total & tabs & Red's total
std::string subtotalline(const std::string& leader, long blueTotal, long redTotal, int tabs);

// Asks whether to play again; No ends the program at once.
void askToPlayAgain(plat::Runtime& rt);

// Adds a finished round to the rounds list: its line, the scores added to
// the running totals, the subtotal line and a " " entry.  The list starts
// with one entry of its own, so that the rounds count from 1.
void recordRound(const RoundsControls& rounds, long blue, long red, int tabs);

// The end of a game on a board with a port: the question; then the board's
// totals brought up, the round recorded from the score labels, and New.
void endOfGame(Board& b);

}  // namespace game::rules
