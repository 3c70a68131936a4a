#pragma once
// The 2D board's values for the shared rules of the line games.
#include "boards/rules/profile.h"

namespace game::dazuridu {

// Width in pixels of a claimed line, and of a line a square game's move paints.
inline constexpr int kClaimedWidth = 8;

const rules::BoardProfile& dazuriduProfile();

}  // namespace game::dazuridu
