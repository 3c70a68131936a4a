#include "boards/rules/end_of_game.h"

#include "boards/rules/board.h"
#include "boards/rules/engine.h"
#include "boards/rules/status_texts.h"
#include "platform/runtime.h"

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

void endOfGame(Board& b) {
  plat::Runtime& rt = b.window().runtime();
  if (rt.msgBox(kTryAgainText, kTryAgainStyle, kTryAgainTitle) != plat::Answer::Yes) rt.endProgram();
  b.showTotals();
  const int tabs = b.profile().roundTabs;
  const long blue = captionNumber(b.scoreLabel(Side::Blue).caption());
  const long red = captionNumber(b.scoreLabel(Side::Red).caption());
  plat::ListBox& rounds = b.roundsList();
  rounds.addItem(roundline((rounds.listCount() + 2) / 3, winnerOf(blue, red), blue, red, tabs));
  plat::Label& blueTotal = b.totalLabel(Side::Blue);
  plat::Label& redTotal = b.totalLabel(Side::Red);
  addToCaption(blueTotal, blue);
  addToCaption(redTotal, red);
  const long blueSum = captionNumber(blueTotal.caption());
  const long redSum = captionNumber(redTotal.caption());
  rounds.addItem(subtotalline(winnerOf(blueSum, redSum), blueSum, redSum, tabs));
  rounds.addItem(" ");
  b.newGame();
}

}  // namespace game::rules
