#include "boards/ourhouse/profile.h"

#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/tables.h"
#include "boards/rules/flat_boards.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/smash_referee.h"

namespace game::ourhouse {

const rules::BoardProfile& ourHouseProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p = rules::flatBoardProfile();
    p.lines = kLines;
    p.squares = rules::SlotTable(cellLines());
    // Programs, Games Menu and Options: the board has no Levels menu.
    p.lockedMenus = {"opts", "kda", "ks"};
    // The engine never stops the clock; a human claim gives it full time
    // again.
    p.engineStopsClock = false;
    p.claimedWidth = kClaimedLineWidth;
    // The Games Menu writes the invitation again; choosing Tworel switches to
    // two players; New writes the bare name of either game.
    p.gamesMenu = {.modeNames = std::span(rules::kGameNames).first(2),
                   .tworelGuard = rules::TworelGuard::SwitchToTwo,
                   .writesOpeningText = true,
                   .bareNamesAtNew = 2};
    return p;
  }();
  return profile;
}

}  // namespace game::ourhouse
