#pragma once
// The Squared board's values for the shared rules.
#include "boards/rules/profile.h"

namespace game::squared {

const rules::BoardProfile& squaredProfile();

}  // namespace game::squared
