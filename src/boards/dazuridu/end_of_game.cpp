// The end of a game on the 2D board, for the line games and the square games
// alike: the question, and on Yes the round in the rounds list, the running
// totals and a new game.
#include <string>

#include "boards/dazuridu/form1.h"

namespace dovrel::dazuridu {

namespace {

int numberIn(const plat::Label& l) {
  try {
    return std::stoi(l.caption());
  } catch (const std::exception&) {
    return 0;
  }
}

const char* leader(int blue, int red) { return blue > red ? "Blue" : blue < red ? "Red" : "Tie"; }

}  // namespace

void Form1::endOfGame() {
  if (runtime().msgBox("Game Over. Would you like to play again?", 292, "Try again?") == plat::Answer::No)
    runtime().endProgram();
  const int blue = numberIn(*blueScore_), red = numberIn(*redScore_);
  const int round = (rounds_->listCount() + 2) / 3;
  rounds_->addItem("Round " + std::to_string(round) + " -" + leader(blue, red) + "\t" + blueScore_->caption() + "\t" +
                   redScore_->caption());
  const int blueTotal = numberIn(*blueTotal_) + blue, redTotal = numberIn(*redTotal_) + red;
  blueTotal_->setCaption(std::to_string(blueTotal));
  redTotal_->setCaption(std::to_string(redTotal));
  rounds_->addItem("  Subtotal -" + std::string(leader(blueTotal, redTotal)) + "\t" + blueTotal_->caption() + "\t" +
                   redTotal_->caption());
  rounds_->addItem(" ");
  newGame();
}

}  // namespace dovrel::dazuridu
