#pragma once
// The pictures of the start-up window, drawn in code: the background that
// the window and its launcher panel share, and the splash pictures.  Each
// takes the size in pixels of the control that shows it.
#include "platform/image.h"

namespace game::art {

// A calm lattice of dots on a blue-grey gradient.
plat::Picture background(int width, int height);
// The Squared board: a 3 x 3 x 3 lattice with a few lines claimed.
plat::Picture splashLattice(int width, int height);
// The game's name, and its dimensions, as banners.
plat::Picture nameBanner(int width, int height);
plat::Picture dimensionsBanner(int width, int height);
// A soft halo behind the emblem letter.
plat::Picture emblemHalo(int width, int height);
// One completed box.
plat::Picture boxBadge(int width, int height);

}  // namespace game::art
