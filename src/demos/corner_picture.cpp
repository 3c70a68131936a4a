/*
 * Draws the tesseract from two squares and four joining lines into a pixel image, once, and hands
 * out that same picture on every call.
 */
#include "demos/corner_picture.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/colours.h"

namespace game::demos {

namespace {

constexpr int kSize = 32;

// Bresenham's line in whole numbers, both ends included. Pixels outside the image are skipped.
void line(plat::PixelImage& img, int x1, int y1, int x2, int y2, plat::Colour c) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (img.inside(x1, y1)) img.set(x1, y1, plat::opaquePixel(c));
    if (x1 == x2 && y1 == y2) return;
    // Both tests use the error as it was before either step, so one pass can move in x and y
    // together.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

// `side` is the distance between corners, so a square covers side + 1 pixels each way.
void square(plat::PixelImage& img, int left, int top, int side, plat::Colour c) {
  const int r = left + side, b = top + side;
  line(img, left, top, r, top, c);
  line(img, r, top, r, b, c);
  line(img, r, b, left, b, c);
  line(img, left, b, left, top, c);
}

}  // namespace

plat::Picture cornerPicture() {
  static const plat::Picture picture = [] {
    auto img = std::make_shared<plat::PixelImage>(kSize, kSize, plat::opaquePixel(0x00404040));
    // The squares' corners, 2 and 2 + 27 = 29, 10 and 10 + 11 = 21, are repeated in the joining
    // lines below and must change with them.
    square(*img, 2, 2, 27, plat::colours::kBlue);
    square(*img, 10, 10, 11, plat::colours::kRed);
    for (auto [ox, oy, ix, iy] : {std::array{2, 2, 10, 10}, std::array{29, 2, 21, 10}, std::array{29, 29, 21, 21},
                                  std::array{2, 29, 10, 21}})
      line(*img, ox, oy, ix, iy, plat::colours::kWhite);
    return plat::Picture(std::move(img));
  }();
  return picture;
}

}  // namespace game::demos
