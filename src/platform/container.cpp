/*
 * Keeps a container's children, background and drawing, and composes what is seen from two pixel
 * layers with the drawing between them. Changes only mark the layers dirty; the next point() or
 * composedLayers() rebuilds them. A change of content climbs through the outer containers to the
 * form. A stroke leaves the container's own layers valid, because the drawing is kept apart from
 * them, and dirties only those around it.
 */
#include "platform/container.h"

#include <algorithm>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/renderer.h"
#include "platform/runtime.h"

namespace plat {

// The listener holds this pointer, so the container must stay at one address while its surface
// lives.
Container::Container() {
  surface_.setChangeListener([this] { drawingChanged(); });
}

void Container::setBackColor(Colour c) {
  if (c == backColor_) return;
  backColor_ = c;
  contentChanged();
}

// Reports no change, because the colour only serves later strokes drawn without one of their own.
void Container::setForeColor(Colour c) { foreColor_ = c; }

void Container::setPicture(Picture p) {
  picture_ = std::move(p);
  contentChanged();
}

void Container::setAutoRedraw(bool v) {
  if (v == autoRedraw_) return;
  autoRedraw_ = v;
  contentChanged();
}

void Container::drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Colour c) {
  // A surface that has no size yet gets one before the first stroke.
  if (surface_.width() == 0) resizeSurface();
  surface_.line(x1, y1, x2, y2, c);
}

void Container::drawPoint(Twips x, Twips y, Colour c) {
  if (surface_.width() == 0) resizeSurface();
  surface_.point(x, y, c);
}

void Container::cls() { surface_.clear(); }

void Container::resizeSurface() {
  const Size s = clientSize();
  // Rounds up, so a client area one twip wider than a whole number of pixels still has its last
  // strip covered. Negative sizes count as zero.
  surface_.resize((std::max(0, s.width) + kTwipsPerPixel - 1) / kTwipsPerPixel,
                  (std::max(0, s.height) + kTwipsPerPixel - 1) / kTwipsPerPixel);
  layers_.dirty = true;
  ++contentSerial_;
}

void Container::addChild(Control* c) { children_.push_back(c); }

void Container::removeChild(Control* c) { children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end()); }

// The list runs from bottom to top, so the end is the front. Removing first keeps the control from
// being listed twice.
void Container::raiseChild(Control* c) {
  removeChild(c);
  children_.push_back(c);
}

void Container::lowerChild(Control* c) {
  removeChild(c);
  children_.insert(children_.begin(), c);
}

void Container::contentChanged() {
  layers_.dirty = true;
  ++contentSerial_;
  if (Container* o = outer())
    o->contentChanged();
  else
    ownerForm().windowChanged();
}

// An outer container shows this drawing as part of its own picture, so it must compose again. A
// form instead reports the first stroke and sets a flag on the surface, and further strokes stay
// quiet while that flag stands.
void Container::drawingChanged() {
  if (Container* o = outer()) {
    o->contentChanged();
  } else if (!surface_.damageReported()) {
    surface_.setDamageReported();
    ownerForm().windowDrawn();
  }
}

const Container::Layers& Container::composedLayers() {
  if (layers_.dirty) refreshLayers();
  return layers_;
}

void Container::refreshLayers() {
  const Size s = clientSize();
  const int w = (std::max(0, s.width) + kTwipsPerPixel - 1) / kTwipsPerPixel;
  const int h = (std::max(0, s.height) + kTwipsPerPixel - 1) / kTwipsPerPixel;
  if (surface_.width() != w || surface_.height() != h) surface_.resize(w, h);
  if (Renderer* r = ownerForm().runtime().renderer()) {
    r->renderLayers(*this, layers_);
  } else {
    // Without a renderer only the flat colours are known: the background,
    // opaque labels and the windowed controls.
    layers_.under.reset(w, h, opaquePixel(resolveColour(backColor_)));
    layers_.over.reset(w, h, 0);
    // Children come bottom first, so within a layer a later one paints over an earlier one.
    for (Control* c : children_) {
      if (!c->drawn()) continue;
      Colour colour = 0;
      PixelImage* target = nullptr;
      if (auto* l = dynamic_cast<Label*>(c); l && !l->transparent()) {
        colour = l->backColor();
        target = autoRedraw_ ? &layers_.over : &layers_.under;
      } else if (c->isWindowed()) {
        colour = kSysButtonFace;
        target = &layers_.over;
      }
      if (!target) continue;
      const Rect r = c->rect();
      // The right and bottom pixels are left out, and inside() drops whatever hangs over the
      // container's edge.
      for (int y = toPixels(r.top); y < toPixels(r.bottom()); ++y)
        for (int x = toPixels(r.left); x < toPixels(r.right()); ++x)
          if (target->inside(x, y)) target->set(x, y, opaquePixel(resolveColour(colour)));
    }
  }
  // Where the upper layer holds anything: a read elsewhere need not look.
  int l = w, t = h, r = -1, b = -1;
  for (int y = 0; y < layers_.over.height(); ++y)
    for (int x = 0; x < layers_.over.width(); ++x)
      if (layers_.over.at(x, y) != 0) {
        l = std::min(l, x);
        r = std::max(r, x);
        t = std::min(t, y);
        b = std::max(b, y);
      }
  // Both ends are inclusive, hence the + 1: pixels 3 to 5 give a width of 3. If nothing was found,
  // r is still -1 and the bounds are empty.
  layers_.overBounds = r < 0 ? PixelRect{} : PixelRect{l, t, r - l + 1, b - t + 1};
  layers_.dirty = false;
  ++layers_.serial;
}

// Looks from the top down: upper layer, drawing, lower layer, then the plain background. With
// autoRedraw off and no renderer, an opaque label is in the lower layer, so a stroke across it is
// what gets read.
Colour Container::point(Twips x, Twips y) {
  const Size s = clientSize();
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return kPointOutside;
  if (layers_.dirty) refreshLayers();
  // Negative positions have already returned, so the division cannot round one up to pixel 0.
  const int px = x / kTwipsPerPixel, py = y / kTwipsPerPixel;
  const PixelRect& ob = layers_.overBounds;
  if (px >= ob.x && py >= ob.y && px < ob.x + ob.width && py < ob.y + ob.height && layers_.over.inside(px, py)) {
    const std::uint32_t o = layers_.over.at(px, py);
    if (isOpaque(o)) return colourOfPixel(o);
  }
  const std::uint32_t d = surface_.pixel(px, py);
  if (isOpaque(d)) return colourOfPixel(d);
  if (layers_.under.inside(px, py)) {
    const std::uint32_t u = layers_.under.at(px, py);
    if (isOpaque(u)) return colourOfPixel(u);
  }
  return resolveColour(backColor_);
}

}  // namespace plat
