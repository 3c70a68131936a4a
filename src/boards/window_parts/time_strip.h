#pragma once
// The pictures of the sudden-death time strip that the black bar slides
// over: 246 x 2 pixels, both rows alike.
#include "platform/image.h"

namespace game::window_parts {

inline constexpr int kTimeStripWidth = 246;
inline constexpr int kTimeStripHeight = 2;

// Green at the left, through yellow, to red at the right.
plat::Picture timeStripPicture();

// A spectrum: pure red over the first 21 pixels, then shading through
// yellow (pixels 64 and 65), green (110 to 115), cyan (164 to 166) and blue
// (220 to 226) to a violet, blue with a little red, at the right end.
// Pixels count from 0 at the left.
plat::Picture spectrumStripPicture();

}  // namespace game::window_parts
