/*
 * Finds what lies under the mouse by walking down the container tree, changing the point to each
 * container's own client twips on the way; formPointOf() goes the other way, adding up offsets
 * through the parents.
 */
#include "platform/hittest.h"

#include "platform/container.h"
#include "platform/control.h"
#include "platform/form.h"

namespace plat {

namespace {

Hit hitIn(Container& c, Point p) {
  const auto& kids = c.children();
  // Windowed controls first, top of the stacking order first.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Control* k = *it;
    if (!k->isWindowed() || !k->drawn() || !k->rect().contains(p)) continue;
    // Tested before going inside, so a disabled container also blocks its children. A disabled
    // graphical control is passed over instead, and what lies beneath it can be hit.
    if (!k->enabled()) return Hit{nullptr, nullptr, {}, true};
    if (auto* inner = dynamic_cast<Container*>(k)) {
      const Point o = inner->clientOrigin();
      // For p.x = 500, a container at left 100 with a client origin of 30 gives 370. On its border
      // the result can be negative.
      const Point local{p.x - k->left() - o.x, p.y - k->top() - o.y};
      const Size s = inner->clientSize();
      if (local.x >= 0 && local.y >= 0 && local.x < s.width && local.y < s.height) {
        Hit h = hitIn(*inner, local);
        // With neither set, only the inner background was reached, and the container is reported
        // as a control below.
        if (h.control || h.absorbed) return h;
      }
      // The container's own background (or border): its client twips.
      return Hit{k, nullptr, local, false};
    }
    return Hit{k, nullptr, {p.x - k->left(), p.y - k->top()}, false};
  }
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Control* k = *it;
    if (!k->isGraphical() || !k->takesMouse() || !k->visible() || !k->enabled()) continue;
    if (k->rect().contains(p)) return Hit{k, nullptr, {p.x - k->left(), p.y - k->top()}, false};
  }
  return Hit{nullptr, &c, p, false};
}

}  // namespace

Hit hitTest(Form& form, Point clientPoint) {
  const Size s = form.clientSize();
  if (clientPoint.x < 0 || clientPoint.y < 0 || clientPoint.x >= s.width || clientPoint.y >= s.height)
    return Hit{nullptr, nullptr, {}, false};
  return hitIn(form, clientPoint);
}

// Gives the client origin, not the outer corner: a container at left 200 with origin 30 on the
// form gives 230, and a child at left 50 in it comes to 280 in the overload below.
Point formPointOf(Container& c) {
  Point p{0, 0};
  for (Container* k = &c; k && k->asControl(); k = k->outer()) {
    Control* ctl = k->asControl();
    const Point o = k->clientOrigin();
    p.x += ctl->left() + o.x;
    p.y += ctl->top() + o.y;
  }
  return p;
}

Point formPointOf(const Control& c) {
  Point p{c.left(), c.top()};
  if (Container* parent = c.parent()) {
    const Point o = formPointOf(*parent);
    p.x += o.x;
    p.y += o.y;
  }
  return p;
}

}  // namespace plat
