#include "boards/duderi/profile.h"

#include "boards/duderi/tables.h"
#include "boards/rules/game_menu.h"

namespace game::duderi {

const rules::BoardProfile& duderiProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kLines;
    // The boxes are the triangles, in Nurel and in Tworel; there is no Dovrel.
    p.squares = rules::SlotTable(kFaceEdges);
    // "Programs", "Games Menu" and "Options"; "&Game", "&Display" and
    // "&Rules and Help" stay usable.
    p.lockedMenus = {"opt", "zw", "kkj"};
    p.points = true;
    // A completed triangle shows green for a second, then its own colours
    // for a second, with one beep.
    p.squareFlash = {.blinks = 1, .onMs = 1000, .offMs = 1000, .holdAfterLast = true, .beep = true};
    p.tworelRedStatus = rules::kRedStatus;
    p.claimedWidth = 5;
    // Before every move, a capture as much as a line chosen at random, the
    // computer waits a second; its line then shows green for a second before
    // it turns red.  The board has no Cheat, so nothing is said when no safe
    // line is left.
    p.computer = {.previewMs = 1000, .pauseBeforePlainMs = 1000, .pauseBeforeCaptureMs = 1000, .noGoodMovesMessage = false};
    p.invalidMoveText = "   Invalid move!";
    // Nurel and Tworel; Tworel and one player refuse each other.
    p.openingText = "Click a corner dot to begin playing";
    p.gamesMenu = {.modeNames = std::span(rules::kLineGameNames).first(2), .tworelGuard = rules::TworelGuard::RefuseBoth};
    return p;
  }();
  return profile;
}

}  // namespace game::duderi
