#include "boards/wall/profile.h"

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
    p.computer = {.previewMs = 1000, .pauseBeforePlainMs = 0, .noGoodMovesMessage = false};
    p.invalidMoveText = "   Invalid move!";
    return p;
  }();
  return profile;
}

}  // namespace game::wall
