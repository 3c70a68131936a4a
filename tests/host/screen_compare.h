#pragma once
// Compares what the X server shows of a window with the harness's
// composition of it, pixel by pixel, allowing for antialiasing.
#include <QImage>
#include <optional>
#include <string>

#include "platform/form.h"

namespace game::testing {

struct ScreenDifference {
  QRect region;  // the first cluster of differing pixels, in client pixels
  int pixels = 0;
  std::string what;  // the size mismatch, or where the region lies
};

// A pixel differs when a channel is off by more than the tolerance; a cluster
// of differing pixels (neighbours within two pixels) smaller than
// minPixels is antialiasing, not a difference.
std::optional<ScreenDifference> firstDifference(const QImage& screen, const QImage& composed, int tolerance = 40,
                                                int minPixels = 6);

// The controls that are drawn at a point of a window, topmost first, such as
// "Picture3 > List1, List2".
std::string controlsAt(plat::Form& f, QPoint at);

}  // namespace game::testing
