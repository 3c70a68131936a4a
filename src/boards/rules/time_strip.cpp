#include "boards/rules/time_strip.h"

#include <memory>

namespace game::rules {

plat::Picture timeStripPicture() {
  constexpr int kWidth = 246, kHeight = 2;
  auto img = std::make_shared<plat::PixelImage>(kWidth, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    // Green at the left, yellow in the middle, red at the right.
    const int half = kWidth / 2;
    const int red = x < half ? 255 * x / half : 255;
    const int green = x < half ? 255 : 255 * (kWidth - 1 - x) / (kWidth - 1 - half);
    for (int y = 0; y < kHeight; ++y) img->set(x, y, plat::opaquePixel(plat::rgb(red, green, 0)));
  }
  return img;
}

}  // namespace game::rules
