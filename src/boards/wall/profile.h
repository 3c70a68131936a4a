#pragma once
// What the shared rules of play are told about the Wall.
#include "boards/rules/profile.h"

namespace game::wall {

const rules::BoardProfile& wallProfile();

}  // namespace game::wall
