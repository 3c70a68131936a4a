#include "boards/wheel/profile.h"

#include "boards/rules/game_menu.h"
#include "boards/wheel/tables.h"

namespace game::wheel {

namespace {

std::array<std::array<int, kSlots>, kCells> cellRows() {
  std::array<std::array<int, kSlots>, kCells> rows{};
  for (int c = 1; c <= kCells; ++c)
    for (int slot = 1; slot <= kSlots; ++slot) rows[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(slot - 1)] = kCellSides(slot, c);
  return rows;
}

}  // namespace

const rules::BoardProfile& wheelProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    p.squares = rules::SlotTable(cellRows());
    p.lockedMenus = {"opts", "kda", "sks", "ks"};
    // The clock runs for the human only once the computer's plain move is over.
    p.clockArming = rules::ClockArming::AfterComputerPlainMove;
    p.points = false;
    // Two green blinks of a quarter second, each followed by a quarter second
    // in the old colours: one second a cell; no beep.
    p.squareFlash = {.blinks = 2, .onMs = 250, .offMs = 250, .holdAfterLast = true, .beep = false};
    p.tworelRedStatus = rules::kRedLine;
    p.claimedWidth = kClaimedWidth;
    p.computer = {.previewMs = 500, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false};
    p.roundTabs = 1;
    p.invalidMoveText = "Invalid move!";
    p.openingText = "Click a line to begin playing";
    p.squareOpeningText = "Click a circle to begin playing";
    p.gamesMenu = rules::kSquareGamesMenu;
    p.newFitsClockBar = true;
    return p;
  }();
  return profile;
}

}  // namespace game::wheel
