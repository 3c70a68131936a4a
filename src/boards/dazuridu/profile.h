#pragma once
// The 2D board's values for the shared rules of the line games.
#include "boards/rules/profile.h"

namespace game::dazuridu {

const rules::BoardProfile& dazuriduProfile();

}  // namespace game::dazuridu
