#pragma once
// The wheel's values for the shared rules of the line games.
#include "boards/rules/profile.h"

namespace game::wheel {

// A claimed line of the line games and a painted line of the circle games.
inline constexpr int kClaimedWidth = 6;

const rules::BoardProfile& wheelProfile();

}  // namespace game::wheel
