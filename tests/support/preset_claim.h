#pragma once
// A line taken before the test looks, without running the engine.
#include "boards/rules/counting.h"
#include "boards/rules/game_state.h"
#include "boards/rules/profile.h"
#include "boards/rules/sides.h"
#include "platform/controls.h"

namespace game::testing {

// The claim as it leaves the board: the line's owner and its slots in the
// mode being played, as a claim records them, and the line drawn `width`
// wide in the claimer's colour.  Call it inside the harness's run().
inline void presetClaim(rules::GameState& g, const rules::BoardProfile& p, int line, int owner, plat::Line& drawn, int width) {
  rules::recordClaim(g, p, g.gamemode, line, owner);
  drawn.setBorderWidth(width);
  drawn.setBorderColor(owner == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine);
}

}  // namespace game::testing
