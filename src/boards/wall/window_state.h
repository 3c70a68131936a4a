#pragma once
// What the Wall's window remembers besides the game the shared rules keep
// (claims, turn, mode, the first dot of a half-made move).
// Like every window variable it outlives an unload of the window; the load,
// close and New routines reset it.
#include "boards/rules/sides.h"
#include "boards/wall/tables.h"

namespace game::wall {

struct WallState {
  int movesleft = kLines;        // lines still to claim; the game ends at 0
  int wrapowner = rules::kBlueOwner;  // the owner a wrap claim gives the partner lines
  long winpoints = 0;            // the winner's points at the end of a game
  int level = kDesignLevel;      // the level applied last, 1..7
};

}  // namespace game::wall
