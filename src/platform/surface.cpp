/*
 * Paints lines and points into a pixel image and keeps track of which parts changed. Each drawing
 * call converts twips to pixels, records the damaged box, paints through brush and plot, and then
 * notifies the listener. Damage piles up across calls until takeDamage swaps it out, so a stroke
 * must record its box even if the screen has not yet taken the last one.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

void Surface::resize(int widthPx, int heightPx) {
  if (widthPx == image_.width() && heightPx == image_.height()) return;
  damagedAll();
  // Growing adds transparent pixels (alpha 0); shrinking drops what lies outside the new size.
  PixelImage next(widthPx, heightPx, 0);
  for (int y = 0; y < next.height() && y < image_.height(); ++y)
    for (int x = 0; x < next.width() && x < image_.width(); ++x) next.set(x, y, image_.at(x, y));
  image_ = std::move(next);
}

void Surface::plot(int x, int y, std::uint32_t argb) {
  if (image_.inside(x, y)) image_.set(x, y, argb);
}

void Surface::brush(int x, int y, std::uint32_t argb) {
  if (drawWidth_ <= 1) {
    plot(x, y, argb);
    return;
  }
  // A round brush of the pen's width centred on the point.
  const int w = drawWidth_;
  // An even width has no middle pixel, so the circle's centre falls between two. Width 4 gives
  // offsets -2 to 1 around -0.5 with radius 2; a corner is 1.5 away on both axes, 4.5 against 4,
  // and is left out.
  const int lo = -(w / 2);
  const int hi = lo + w - 1;
  const double r = w / 2.0;
  const double centre = (lo + hi) / 2.0;
  for (int dy = lo; dy <= hi; ++dy)
    for (int dx = lo; dx <= hi; ++dx) {
      const double fx = dx - centre, fy = dy - centre;
      if (fx * fx + fy * fy <= r * r) plot(x + dx, y + dy, argb);
    }
}

void Surface::damaged(int left, int top, int right, int bottom) {
  if (damage_.all) return;
  // A wide pen reaches half its width beyond the line's ends.
  const int reach = drawWidth_ > 1 ? drawWidth_ / 2 + 1 : 0;
  left = std::max(0, left - reach);
  top = std::max(0, top - reach);
  right = std::min(image_.width() - 1, right + reach);
  bottom = std::min(image_.height() - 1, bottom + reach);
  // A box wholly outside the image turns inside out when clipped and is dropped.
  if (right < left || bottom < top) return;
  if (damage_.rects.size() >= kMostDamageRects) {
    damagedAll();
    return;
  }
  damage_.rects.push_back({left, top, right - left + 1, bottom - top + 1});
}

void Surface::line(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour) {
  const std::uint32_t argb = opaquePixel(resolveColour(colour));
  int x = toPixels(x1), y = toPixels(y1);
  const int ex = toPixels(x2), ey = toPixels(y2);
  damaged(std::min(x, ex), std::min(y, ey), std::max(x, ex), std::max(y, ey));
  // Bresenham's method, with dy kept negative so that one error term serves every slope. A thin
  // line from (0,0) to (3,1) starts with err 2 and paints (0,0), (1,0) and (2,1), then stops
  // before its end point.
  const int dx = std::abs(ex - x), dy = -std::abs(ey - y);
  const int sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
  const bool thin = drawWidth_ <= 1;
  if (x == ex && y == ey) {
    if (!thin) brush(x, y, argb);
  } else {
    int err = dx + dy;
    for (;;) {
      const bool last = x == ex && y == ey;
      if (last && thin) break;
      brush(x, y, argb);
      if (last) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }
  drawn_ = true;
  notify();
}

void Surface::point(Twips x, Twips y, Colour colour) {
  damaged(toPixels(x), toPixels(y), toPixels(x), toPixels(y));
  brush(toPixels(x), toPixels(y), opaquePixel(resolveColour(colour)));
  drawn_ = true;
  notify();
}

void Surface::clear() {
  damagedAll();
  image_.fill(0);
  drawn_ = false;
  notify();
}

}  // namespace plat
