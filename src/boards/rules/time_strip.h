#pragma once
// The picture of the sudden-death time strip that the black bar slides over:
// 246 x 2 pixels running from green through yellow to red.
#include "platform/image.h"

namespace game::rules {

plat::Picture timeStripPicture();

}  // namespace game::rules
