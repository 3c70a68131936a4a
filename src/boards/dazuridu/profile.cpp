#include "boards/dazuridu/profile.h"

#include "boards/dazuridu/tables.h"
#include "boards/rules/flat_boards.h"
#include "boards/rules/game_menu.h"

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
    rules::BoardProfile p = rules::flatBoardProfile();
    p.lines = kLines;
    p.squares = rules::SlotTable(squareRows());
    p.claimedWidth = kClaimedWidth;
    // The computer claims only lines the level shows.
    p.computer.visibleLinesOnly = true;
    p.squareOpeningText = "Click a square to begin playing";
    p.gamesMenu = rules::kSquareGamesMenu;
    return p;
  }();
  return profile;
}

}  // namespace game::dazuridu
