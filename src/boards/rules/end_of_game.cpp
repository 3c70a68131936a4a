/*
 * Closes a finished game and turns its scores into entries of the rounds list. endOfGame drives
 * the rest: it asks first, then passes the numbers on the score labels to recordRound, which
 * formats them. The running totals are kept in the captions of their labels, not in a variable.
 */
#include "boards/rules/end_of_game.h"

#include "boards/rules/board.h"
#include "boards/rules/status_texts.h"

namespace game::rules {

std::string winnerOf(long blue, long red) {
  if (red < blue) return "Blue";
  if (red > blue) return "Red";
  return "Tie";
}

std::string roundline(int round, const std::string& winner, long blue, long red, int tabs) {
  const std::string gap(static_cast<std::size_t>(tabs), '\t');
  return "Round " + std::to_string(round) + " -" + winner + gap + std::to_string(blue) + gap + std::to_string(red);
}

std::string subtotalline(const std::string& leader, long blueTotal, long redTotal, int tabs) {
  const std::string gap(static_cast<std::size_t>(tabs), '\t');
  return "  Subtotal -" + leader + gap + std::to_string(blueTotal) + gap + std::to_string(redTotal);
}

void askToPlayAgain(plat::Runtime& rt) {
  if (rt.msgBox(kTryAgainText, kTryAgainStyle, kTryAgainTitle) != plat::Answer::Yes) rt.endProgram();
}

void recordRound(const RoundsControls& rounds, long blue, long red, int tabs) {
  plat::ListBox& list = *rounds.list;
  // A round adds three entries to the one the list starts with, so the count gives the round: 1
  // entry makes (1 + 2) / 3 = 1, 4 entries make 2.
  list.addItem(roundline((list.listCount() + 2) / 3, winnerOf(blue, red), blue, red, tabs));
  addToCaption(*rounds.totals.blue, blue);
  addToCaption(*rounds.totals.red, red);
  // Read back after the additions, so that the subtotal includes this round.
  const long blueSum = captionNumber(rounds.totals.blue->caption());
  const long redSum = captionNumber(rounds.totals.red->caption());
  list.addItem(subtotalline(winnerOf(blueSum, redSum), blueSum, redSum, tabs));
  list.addItem(" ");
}

void endOfGame(Board& b) {
  askToPlayAgain(b.runtime());
  b.showTotals();
  const BoardControls& c = b.controls();
  recordRound(c.rounds, captionNumber(c.scores.blue->caption()), captionNumber(c.scores.red->caption()), b.profile().roundTabs);
  // Comes last, since clearing for a new game sets the score labels read above to "0".
  b.newGame();
}

}  // namespace game::rules
