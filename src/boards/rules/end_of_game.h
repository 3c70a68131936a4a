#pragma once
// The end of a game (`tryagain`) and the rounds list (`roundlist`) with the
// running totals (`runtotals`).
#include <string>

namespace game::rules {

class Board;

inline constexpr const char* kTryAgainText = "Game Over. Would you like to play again?";
inline constexpr const char* kTryAgainTitle = "Try again?";
// Yes and No, the question icon, No the default button.
inline constexpr int kTryAgainStyle = 292;

// "Blue" when Red has less, "Red" when Red has more, "Tie" when equal.
std::string winnerOf(long blue, long red);

// "Round " & r & " -" & winner & tabs & Blue's & tabs & Red's
std::string roundline(int round, const std::string& winner, long blue, long red, int tabs);
// "  Subtotal -" & leader & tabs & Blue's total & tabs & Red's total
std::string subtotalline(const std::string& leader, long blueTotal, long redTotal, int tabs);

// Asks whether to play again.  No ends the program at once; Yes brings up
// the totals, adds the round, its subtotal and a " " entry to the rounds
// list, adds the scores to the running totals and starts a new game.
void endOfGame(Board& b);

}  // namespace game::rules
