#pragma once
// The drawing surface of a form or picture box: what the game draws with
// line and point calls.  It is a layer of its own, kept apart from the
// controls, so that drawing and reading a pixel cost next to nothing.
#include <functional>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/units.h"

namespace plat {

// A rectangle of pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What the drawing changed since the screen last took it: a few rectangles,
// or everything.
struct Damage {
  bool all = false;
  std::vector<PixelRect> rects;
  bool empty() const { return !all && rects.empty(); }
};

class Surface {
 public:
  // Size in pixels; what was drawn is kept where it still fits.
  void resize(int widthPx, int heightPx);
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }

  // A line from (x1, y1) to (x2, y2) in twips.  Like the classic pen, a line
  // one pixel wide leaves out its last point; wider lines have round ends.
  void line(Twips x1, Twips y1, Twips x2, Twips y2, Colour colour);
  void point(Twips x, Twips y, Colour colour);
  void clear();

  // The drawn pixel at a pixel position, or nothing (alpha 0).
  std::uint32_t pixel(int xPx, int yPx) const { return image_.inside(xPx, yPx) ? image_.at(xPx, yPx) : 0; }
  const PixelImage& image() const { return image_; }
  bool hasDrawing() const { return drawn_; }

  // Called after every change, so that the window can be repainted.
  void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

  // Where pixels changed since the last call, so that the screen repaints
  // only those; beyond a few thousand strokes it is everything.  The
  // rectangles go into the caller's damage, whose room is kept for the next.
  void takeDamage(Damage& into) {
    into.all = damage_.all;
    into.rects.clear();
    std::swap(into.rects, damage_.rects);
    damage_.all = false;
    reported_ = false;
  }
  static constexpr std::size_t kMostDamageRects = 4096;
  // Whether the damage since the last take was already reported to the
  // screen: a thousand strokes between two frames are one report.
  bool damageReported() const { return reported_; }
  void setDamageReported() { reported_ = true; }

 private:
  void plot(int x, int y, std::uint32_t argb);
  void brush(int x, int y, std::uint32_t argb);
  void damaged(int left, int top, int right, int bottom);
  void damagedAll() {
    damage_.all = true;
    damage_.rects.clear();
  }
  void notify() {
    if (changed_) changed_();
  }

  PixelImage image_;
  int drawWidth_ = 1;
  bool drawn_ = false;
  Damage damage_;
  bool reported_ = false;
  std::function<void()> changed_;
};

}  // namespace plat
