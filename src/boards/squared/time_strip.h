#pragma once
// The picture of the sudden-death time strip: 246 x 2 pixels running from
// green through yellow to red.
#include "platform/image.h"

namespace dovrel::squared {

plat::Picture timeStripPicture();

}  // namespace dovrel::squared
