#include "boards/dazuridu/profile.h"

#include "boards/dazuridu/tables.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/sides.h"

namespace game::dazuridu {

namespace {

std::array<std::array<int, kSlots>, kSquares> squareRows() {
  std::array<std::array<int, kSlots>, kSquares> rows{};
  for (int s = 1; s <= kSquares; ++s)
    for (int slot = 1; slot <= kSlots; ++slot) rows[s - 1][slot - 1] = kFaceEdges(slot, s);
  return rows;
}

}  // namespace

const rules::BoardProfile& dazuriduProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    p.squares = rules::SlotTable(squareRows());
    p.lockedMenus = {"opts", "kda", "sks", "ks"};
    // The clock runs for the human only once the computer's plain move is over.
    p.clockArming = rules::ClockArming::AfterComputerPlainMove;
    p.points = false;
    // Two green blinks of a quarter second, each followed by a quarter second
    // in the old colours; no beep.
    p.squareFlash = {.blinks = 2, .onMs = 250, .offMs = 250, .holdAfterLast = true, .beep = false};
    p.tworelRedStatus = rules::kRedLine;
    p.claimedWidth = kClaimedWidth;
    p.computer = {.previewMs = 500, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false, .visibleLinesOnly = true};
    p.roundTabs = 1;
    p.invalidMoveText = "Invalid move!";
    p.openingText = "Click a line to begin playing";
    p.squareOpeningText = "Click a square to begin playing";
    p.gamesMenu = rules::kSquareGamesMenu;
    p.newFitsClockBar = true;
    return p;
  }();
  return profile;
}

}  // namespace game::dazuridu
