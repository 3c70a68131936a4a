#include "boards/ourhouse/profile.h"

#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/tables.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/smash_referee.h"

namespace game::ourhouse {

const rules::BoardProfile& ourHouseProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    p.squares = rules::SlotTable(cellLines());
    // Programs, Games Menu and Options; the Game and help menus stay open.
    p.lockedMenus = {"opts", "kda", "ks"};
    // The clock runs for the human only once the computer's plain move is
    // over; the engine never stops it, and a human claim gives it full time
    // again.
    p.clockArming = rules::ClockArming::AfterComputerPlainMove;
    p.engineStopsClock = false;
    p.points = false;
    // Two green blinks of a quarter second, each followed by a quarter second
    // in the old colours: one second a cell; no beep.
    p.squareFlash = {.blinks = 2, .onMs = 250, .offMs = 250, .holdAfterLast = true, .beep = false};
    p.tworelRedStatus = rules::kRedLine;
    p.claimedWidth = kClaimedLineWidth;
    // The computer's line shows green for half a second, at once.
    p.computer = {.previewMs = 500, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false};
    p.roundTabs = 1;
    p.invalidMoveText = "Invalid move!";
    // The Games Menu writes the invitation again; choosing Tworel switches to
    // two players; New writes the bare name of either game.
    p.openingText = "Click a line to begin playing";
    p.gamesMenu = {.modeNames = std::span(rules::kGameNames).first(2),
                   .tworelGuard = rules::TworelGuard::SwitchToTwo,
                   .writesOpeningText = true,
                   .bareNamesAtNew = 2};
    p.newFitsClockBar = true;
    return p;
  }();
  return profile;
}

}  // namespace game::ourhouse
