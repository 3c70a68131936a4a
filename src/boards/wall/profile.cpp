#include "boards/wall/profile.h"

#include "boards/rules/game_menu.h"
#include "boards/wall/tables.h"

namespace game::wall {

const rules::BoardProfile& wallProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    // Squares score in Nurel and Tworel, cubes in Dovrel.
    p.squares = faceedges();
    p.cubes = cubeedges();
    // "Programs", "Levels", "Games Menu" and "Options"; "&Game", "&Display"
    // and "&Rules and Help" stay usable.
    p.lockedMenus = {"opt", "zx", "xq", "sd"};
    p.points = true;
    // A completed box shows green for a second, then its own colours for a
    // second; a square beeps, a cube does not.
    p.squareFlash = {.blinks = 1, .onMs = 1000, .offMs = 1000, .holdAfterLast = true, .beep = true};
    p.cubeFlash = {.blinks = 1, .onMs = 1000, .offMs = 1000, .holdAfterLast = true, .beep = false};
    p.tworelRedStatus = rules::kRedStatus;
    p.claimedWidth = 5;
    // The computer's line shows green for a second, a random one as soon as
    // it is chosen; no message when no safe line is left.  It plays only
    // lines the level shows, and leaves alone a box that holds a hidden line:
    // that box lacks its hidden line for good.
    p.computer = {.previewMs = 1000,
                  .pauseBeforePlainMs = 0,
                  .noGoodMovesMessage = false,
                  .visibleLinesOnly = true,
                  .wholeBoxesOnly = true};
    p.invalidMoveText = "   Invalid move!";
    // Neither the Games Menu nor the players items ask the other.
    p.openingText = "Click a corner dot to begin playing";
    p.gamesMenu = {.modeNames = rules::kLineGameNames, .tworelGuard = rules::TworelGuard::None};
    return p;
  }();
  return profile;
}

}  // namespace game::wall
