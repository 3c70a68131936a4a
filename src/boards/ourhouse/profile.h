#pragma once
// The house's values for the shared rules of the line games.
#include "boards/rules/profile.h"

namespace game::ourhouse {

const rules::BoardProfile& ourHouseProfile();

}  // namespace game::ourhouse
