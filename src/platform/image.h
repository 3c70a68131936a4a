#pragma once
// A plain raster of pixels: pictures, drawing surfaces and composed layers.
// Pixels are stored as 0xAARRGGBB so that the host can show them as they are;
// an alpha of zero marks a pixel that holds nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/units.h"

namespace plat {

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, std::uint32_t fill = 0) { reset(width, height, fill); }

  void reset(int width, int height, std::uint32_t fill = 0) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void set(int x, int y, std::uint32_t argb) { pixels_[static_cast<std::size_t>(y) * width_ + x] = argb; }
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  void fill(std::uint32_t argb) { pixels_.assign(pixels_.size(), argb); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Conversions between the game's 0x00BBGGRR colours and stored pixels.
constexpr std::uint32_t opaquePixel(Colour bgr) {
  return 0xFF000000u | (bgr & 0xFF) << 16 | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
constexpr Colour colourOfPixel(std::uint32_t argb) {
  return (argb & 0xFF) << 16 | (argb & 0xFF00) | ((argb >> 16) & 0xFF);
}
constexpr bool isOpaque(std::uint32_t argb) { return (argb >> 24) != 0; }

using Picture = std::shared_ptr<const PixelImage>;

}  // namespace plat
