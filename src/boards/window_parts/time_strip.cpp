/*
 * Paints the two strip pictures pixel by pixel. Both go through strip(), which asks a colour
 * function once per column and fills the column with the answer; one function blends green into
 * red, the other looks the column up in a table of bands.
 */
#include "boards/window_parts/time_strip.h"

#include <array>
#include <memory>

namespace game::window_parts {

namespace {

// A strip whose every column has one colour.
template <class ColourAt>
plat::Picture strip(ColourAt colourAt) {
  auto img = std::make_shared<plat::PixelImage>(kTimeStripWidth, kTimeStripHeight);
  for (int x = 0; x < kTimeStripWidth; ++x) {
    const plat::Colour c = colourAt(x);
    for (int y = 0; y < kTimeStripHeight; ++y) img->set(x, y, plat::opaquePixel(c));
  }
  return img;
}

// A stretch of the spectrum in one colour; between two stretches each
// channel runs evenly from one colour to the next.
struct Band {
  int first;
  int last;
  plat::Colour colour;
};
// The bands must ascend without overlapping and the first must start at 0: spectrumAt reads the
// entry before the current one for any column that lies in a gap.
constexpr std::array<Band, 6> kSpectrum = {{
    {0, 20, plat::rgb(255, 0, 0)},       // red
    {64, 65, plat::rgb(255, 255, 0)},    // yellow
    {110, 115, plat::rgb(0, 255, 0)},    // green
    {164, 166, plat::rgb(0, 255, 255)},  // cyan
    {220, 226, plat::rgb(0, 0, 255)},    // blue
    {245, 245, plat::rgb(96, 0, 255)},   // violet
}};

// Multiplies before dividing, as step / steps alone would be 0 in whole numbers for every step
// short of the last.
int between(int from, int to, int step, int steps) { return from + (to - from) * step / steps; }

plat::Colour spectrumAt(int x) {
  for (std::size_t i = 0; i < kSpectrum.size(); ++i) {
    const Band& b = kSpectrum[i];
    if (x <= b.last) {
      if (x >= b.first) return b.colour;
      // Column 42 lies between red, ending at 20, and yellow, starting at 64: step 22 of 44 gives
      // green 255 * 22 / 44 = 127, with red staying 255.
      const Band& a = kSpectrum[i - 1];
      const int step = x - a.last, steps = b.first - a.last;
      return plat::rgb(between(plat::redOf(a.colour), plat::redOf(b.colour), step, steps),
                       between(plat::greenOf(a.colour), plat::greenOf(b.colour), step, steps),
                       between(plat::blueOf(a.colour), plat::blueOf(b.colour), step, steps));
    }
  }
  return kSpectrum.back().colour;
}

}  // namespace

plat::Picture timeStripPicture() {
  return strip([](int x) {
    // With a width of 246, half is 123. Red climbs from 0 at column 0 to 252 at column 122; column
    // 123 is full yellow, and green then falls to 0 at column 245.
    const int half = kTimeStripWidth / 2;
    const int red = x < half ? 255 * x / half : 255;
    const int green = x < half ? 255 : 255 * (kTimeStripWidth - 1 - x) / (kTimeStripWidth - 1 - half);
    return plat::rgb(red, green, 0);
  });
}

plat::Picture spectrumStripPicture() { return strip(spectrumAt); }

}  // namespace game::window_parts
