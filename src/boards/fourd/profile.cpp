#include "boards/fourd/profile.h"

#include "boards/fourd/tables.h"
#include "boards/rules/game_menu.h"

namespace game::fourd {

const rules::BoardProfile& fourdProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kEdges;
    p.squares = rules::SlotTable(faceedges);
    p.cubes = rules::SlotTable(cubeedges);
    // "&Programs", "Levels", "Games Menu", "Options" and the accurate view.
    p.lockedMenus = {"op", "opmz", "opmef", "gamz", "showfour"};
    // The human's clock runs from the moment the engine hands the move back
    // after the computer's reply, never while the computer moves; a scoring
    // claim of the human's leaves it stopped.
    p.clockArming = rules::ClockArming::WhenHumanToMove;
    // The board keeps no points: a game's result is the two scores.
    p.points = false;
    // Two green blinks of half a second with half a second between; the
    // clock keeps ticking meanwhile.  No beep.
    const rules::FlashPlan flash{.blinks = 2, .onMs = 500, .offMs = 500, .holdAfterLast = false, .beep = false, .keepTicking = true};
    p.squareFlash = flash;
    p.cubeFlash = flash;
    p.tworelRedStatus = rules::kRedStatus;
    p.claimedWidth = kClaimedLineWidth;
    // The computer's line shows green for a second, at once, where it is drawn
    // now (and a captured cube's last line once more).
    p.computer = {.previewMs = 1000, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false, .visibleLinesOnly = false};
    p.roundTabs = 2;
    p.invalidMoveText =
        "Invalid move. You have clicked on a move already taken or clicked too close to a line which was already filled "
        "in. Please try again.";
    // Tworel only once "2 Player" is checked; New keeps the status line's
    // last message and the mode label.
    p.openingText = "Click a line to start playing";
    p.gamesMenu = {.modeNames = rules::kLineGameNames, .tworelGuard = rules::TworelGuard::TwoFirst};
    return p;
  }();
  return profile;
}

}  // namespace game::fourd
