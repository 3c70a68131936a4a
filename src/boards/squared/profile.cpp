/*
 * Gathers the Squared board's sizes, slot tables, timings and texts into one profile, which the
 * port hands to the shared rules when it is constructed. The profile is built on the first call,
 * and later calls return the same object.
 */
#include "boards/squared/profile.h"

#include "boards/rules/game_menu.h"
#include "boards/squared/tables.h"

namespace game::squared {

const rules::BoardProfile& squaredProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    p.squares = rules::SlotTable(faceedges);
    p.cubes = rules::SlotTable(cubeedges);
    p.lockedMenus = {"opt", "xq", "sdz"};
    p.clockArming = rules::ClockArming::OnNoScore;
    p.points = true;
    p.squareFlash = {.blinks = 1, .onMs = 500, .offMs = 0, .holdAfterLast = false, .beep = true};
    p.cubeFlash = {.blinks = 1, .onMs = 1000, .offMs = 0, .holdAfterLast = false, .beep = true};
    p.tworelRedStatus = rules::kRedStatus;
    // The same constant sets the width in `anpaint`, so a claimed line is equally thick in the
    // inverse view; change the constant, not this field.
    p.claimedWidth = kClaimedLineWidth;
    p.computer = {.previewMs = 1000, .pauseBeforePlainMs = 1000, .noGoodMovesMessage = true};
    p.roundTabs = 2;
    p.invalidMoveText = "   Invalid move!";
    // Tworel only once "2 Player" is checked; New leaves the mode label.
    p.openingText = "Click a line to start playing";
    p.gamesMenu = {.modeNames = rules::kLineGameNames, .tworelGuard = rules::TworelGuard::TwoFirst};
    return p;
  }();
  return profile;
}

}  // namespace game::squared
