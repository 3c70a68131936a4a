// The shared steps that a board may take over.
#include "boards/rules/board.h"

#include "boards/rules/end_of_game.h"
#include "boards/rules/engine.h"

namespace game::rules {

void Board::endGame() { endOfGame(*this); }

void Board::flashCompleted(int box) { flashBox(*this, box); }

void Board::showComputerLine(int line, bool /*capture*/) {
  drawClaim(*this, line, kGreen);
  computerLineShown(line);
  runtime().pause(profile().computer.previewMs);
  drawClaim(*this, line, kRedLine);
}

}  // namespace game::rules
