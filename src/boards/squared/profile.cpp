/*
 * Builds this board's rule settings on the first call and hands every caller the same constant
 * object.
 */
#include "boards/squared/profile.h"

#include "boards/squared/tables.h"

namespace game::squared {

const rules::BoardProfile& squaredProfile() {
  // The lambda lets the fields be set one by one while the result stays const, and puts off
  // reading the line tables until the first call.
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    p.squares = rules::SlotTable(faceedges);
    p.cubes = rules::SlotTable(cubeedges);
    p.lockedMenus = {"opt", "xq", "sdz"};
    p.clockArming = rules::ClockArming::OnNoScore;
    p.points = true;
    p.squareFlash = {.blinks = 1, .onMs = 500, .offMs = 0, .holdAfterLast = false, .beep = true};
    // A cube stays lit for 1000 ms, twice as long as a square.
    p.cubeFlash = {.blinks = 1, .onMs = 1000, .offMs = 0, .holdAfterLast = false, .beep = true};
    p.tworelRedStatus = rules::kRedStatus;
    p.claimedWidth = 5;
    p.computer = {.previewMs = 1000, .pauseBeforePlainMs = 1000, .noGoodMovesMessage = true};
    p.roundTabs = 2;
    p.invalidMoveText = "   Invalid move!";
    return p;
  }();
  return profile;
}

}  // namespace game::squared
