#pragma once
// The drawing surface of a form or picture box: what the game draws with
// line and point calls.  It is a layer of its own, kept apart from the
// controls, so that drawing and reading a pixel cost next to nothing.
#include <functional>

#include "platform/image.h"
#include "platform/units.h"

namespace plat {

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

 private:
  void plot(int x, int y, std::uint32_t argb);
  void brush(int x, int y, std::uint32_t argb);
  void notify() {
    if (changed_) changed_();
  }

  PixelImage image_;
  int drawWidth_ = 1;
  bool drawn_ = false;
  std::function<void()> changed_;
};

}  // namespace plat
