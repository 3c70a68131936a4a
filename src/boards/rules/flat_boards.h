#pragma once
// The values the flat boards share: the 2D board and the two secret levels
// built on its engine (Our House, Beyond Veziduzodo).  A flat board starts
// its profile from these and states its lines, boxes and differences.
#include "boards/rules/profile.h"

namespace game::rules {

BoardProfile flatBoardProfile();

}  // namespace game::rules
