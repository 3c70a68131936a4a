/*
 * Finds where two pictures of a window differ and names the controls drawn at a point. The search
 * goes row by row and grows a cluster from each differing pixel not yet seen, passing over
 * clusters that are too small. It knows only the images, so it leaves the text empty for a
 * cluster; naming the place takes the form and a point in client pixels.
 */
#include "screen_compare.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/qt/painter.h"

namespace game::testing {

namespace {

// The limit itself still passes: with a tolerance of 40, channel values 100 and 140 match, while
// 100 and 141 differ.
bool differs(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
         std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// A container's children are added before the container itself, which keeps the list topmost
// first. The point stays in the window's pixels at every depth.
void collect(plat::Container& c, QPoint at, std::vector<std::string>& out, const std::string& prefix) {
  const auto& kids = c.children();
  // Windowed controls above graphical ones; later ones above earlier ones.
  for (int pass = 0; pass < 2; ++pass)
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      plat::Control* k = *it;
      if ((pass == 0) != k->isWindowed() || !k->drawn() || !k->shownOnForm()) continue;
      if (!plat::qt::formPixelRect(*k).contains(at)) continue;
      const std::string name = prefix + k->fullName();
      // On a container's border, outside its content, only the container is named.
      if (auto* inner = dynamic_cast<plat::Container*>(k); inner && plat::qt::contentClip(*inner).contains(at))
        collect(*inner, at, out, name + " > ");
      out.push_back(name);
    }
}

}  // namespace

std::optional<ScreenDifference> firstDifference(const QImage& screen, const QImage& composed, int tolerance,
                                                int minPixels) {
  // Both images are read with the same coordinates below, so their sizes must agree first.
  if (screen.size() != composed.size()) {
    ScreenDifference d;
    d.what = "the screen shows " + std::to_string(screen.width()) + " x " + std::to_string(screen.height()) +
             " pixels where the harness composes " + std::to_string(composed.width()) + " x " +
             std::to_string(composed.height());
    return d;
  }
  const int w = screen.width(), h = screen.height();
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  auto off = [&](int x, int y) { return differs(screen.pixel(x, y), composed.pixel(x, y), tolerance); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (seen[static_cast<std::size_t>(y) * w + x] || !off(x, y)) continue;
      // The cluster of differing pixels around this one.
      QRect box(x, y, 1, 1);
      int count = 0;
      std::deque<QPoint> todo{QPoint(x, y)};
      // Marked when queued, not when taken out, so that no pixel is counted twice.
      seen[static_cast<std::size_t>(y) * w + x] = 1;
      while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        ++count;
        box |= QRect(p, QSize(1, 1));
        // Pixels at x = 10 and 12 join, but 10 and 13 only through another between them.
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const int nx = p.x() + dx, ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            char& s = seen[static_cast<std::size_t>(ny) * w + nx];
            if (s || !off(nx, ny)) continue;
            s = 1;
            todo.emplace_back(nx, ny);
          }
      }
      if (count >= minPixels) return ScreenDifference{box, count, {}};
    }
  return std::nullopt;
}

std::string controlsAt(plat::Form& f, QPoint at) {
  std::vector<std::string> names;
  collect(f, at, names, "");
  if (names.empty()) return "the window's background";
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace game::testing
