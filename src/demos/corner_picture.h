#pragma once
// The small 32 x 32 picture in the top-left corner of the demo windows and
// the 4D board: a tesseract, a cube within a cube with their corners joined.
#include "platform/image.h"

namespace game::demos {

plat::Picture cornerPicture();

}  // namespace game::demos
