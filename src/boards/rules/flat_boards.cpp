#include "boards/rules/flat_boards.h"

#include "boards/rules/sides.h"

namespace game::rules {

BoardProfile flatBoardProfile() {
  BoardProfile p;
  // Programs, Levels, Games Menu and Options; the Game and help menus stay open.
  p.lockedMenus = {"opts", "kda", "sks", "ks"};
  // The clock runs for the human only once the computer's plain move is over.
  p.clockArming = ClockArming::AfterComputerPlainMove;
  p.points = false;
  // Two green blinks of a quarter second, each followed by a quarter second
  // in the old colours: one second a box; no beep.
  p.squareFlash = {.blinks = 2, .onMs = 250, .offMs = 250, .holdAfterLast = true, .beep = false};
  p.tworelRedStatus = kRedLine;
  // The computer's line shows green for half a second, at once.
  p.computer = {.previewMs = 500, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false};
  p.roundTabs = 1;
  p.invalidMoveText = "Invalid move!";
  p.openingText = "Click a line to begin playing";
  p.newFitsClockBar = true;
  return p;
}

}  // namespace game::rules
