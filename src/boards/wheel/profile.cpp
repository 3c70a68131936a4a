#include "boards/wheel/profile.h"

#include "boards/rules/flat_boards.h"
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
    rules::BoardProfile p = rules::flatBoardProfile();
    p.lines = kLines;
    p.squares = rules::SlotTable(cellRows());
    p.claimedWidth = kClaimedWidth;
    p.squareOpeningText = "Click a circle to begin playing";
    p.gamesMenu = rules::kSquareGamesMenu;
    return p;
  }();
  return profile;
}

}  // namespace game::wheel
