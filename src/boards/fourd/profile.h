#pragma once
// The 4D board's values for the shared rules: its 32 logical edges with the
// tesseract's faces (Nurel, Tworel) and cubes (Dovrel) as the boxes.
#include "boards/rules/profile.h"

namespace game::fourd {

const rules::BoardProfile& fourdProfile();

}  // namespace game::fourd
