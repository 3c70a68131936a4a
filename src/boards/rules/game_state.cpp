/*
 * Sizes a game's arrays from the board profile and resets them for New or for a window load.
 */
#include "boards/rules/game_state.h"

#include <algorithm>

namespace game::rules {

// Each vector has an unused element 0. boxdone fits the larger box set, so 6 squares and 8 cubes
// give 9 elements. boxcount copies its size and must stay declared after it.
GameState::GameState(const BoardProfile& p)
    : lineowner(static_cast<std::size_t>(p.lines + 1), kFree),
      facegrid(p.squares.boxsize(), p.squares.boxes()),
      cubegrid(p.cubes.boxsize(), p.cubes.boxes()),
      boxdone(static_cast<std::size_t>(std::max(p.squares.boxes(), p.cubes.boxes()) + 1), 0),
      boxcount(boxdone.size(), 0),
      smashed(static_cast<std::size_t>(p.squares.boxes() + 1), 0) {}

void GameState::clearClaims() {
  std::fill(lineowner.begin(), lineowner.end(), kFree);
  facegrid.clear();
  cubegrid.clear();
  std::fill(boxdone.begin(), boxdone.end(), 0);
  std::fill(smashed.begin(), smashed.end(), 0);
}

void GameState::resetAtLoad(int loadSdtime) {
  clearClaims();
  tomove = 0;
  fromdot = 0;
  whostarts = 1;
  gamemode = kNurel;
  sdtime = loadSdtime;
}

}  // namespace game::rules
