#pragma once
// What the shared rules of play are told about the Duderi board.
#include "boards/rules/profile.h"

namespace game::duderi {

const rules::BoardProfile& duderiProfile();

}  // namespace game::duderi
