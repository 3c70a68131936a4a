/*
 * Draws containers off screen and measures text with Qt, handing the results back in the
 * platform's own types. Images are 32-bit ARGB throughout, because copyInto moves whole pixels
 * into a PixelImage; sizes are worked out in pixels and returned in twips.
 */
#include "platform/qt/qt_renderer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/qt/painter.h"

namespace plat::qt {

namespace {

// The source must have 32 bits a pixel; rows of a narrower format would be read past their end.
// Copying row by row relies only on the start of each row in the source, while the target is
// packed without gaps.
void copyInto(const QImage& q, PixelImage& out) {
  out.reset(q.width(), q.height());
  for (int y = 0; y < q.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(q.constScanLine(y));
    std::copy(line, line + q.width(), out.data() + static_cast<std::ptrdiff_t>(y) * q.width());
  }
}

}  // namespace

void QtRenderer::renderLayers(Container& c, Container::Layers& layers) {
  const Size s = c.clientSize();
  // Rounded up, so a partly covered pixel still counts: at 15 twips a pixel, 100 twips give 7
  // pixels.
  const int w = std::max(0, (s.width + kTwipsPerPixel - 1) / kTwipsPerPixel);
  const int h = std::max(0, (s.height + kTwipsPerPixel - 1) / kTwipsPerPixel);
  // A painter cannot open an image without pixels, so both layers are just emptied.
  if (w == 0 || h == 0) {
    layers.under.reset(w, h);
    layers.over.reset(w, h);
    return;
  }
  QImage under(w, h, QImage::Format_ARGB32);
  under.fill(Qt::transparent);
  {
    // The block ends the painter before copyInto reads the image.
    QPainter p(&under);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintBackground(p, c);
    // Graphical controls go into exactly one layer: over the drawing with autoRedraw, otherwise
    // beneath it with the background. Windowed controls are always in the upper layer.
    if (!c.autoRedraw()) paintGraphicalControls(p, c);
  }
  QImage over(w, h, QImage::Format_ARGB32);
  over.fill(Qt::transparent);
  {
    QPainter p(&over);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (c.autoRedraw()) paintGraphicalControls(p, c);
    paintWindowedControls(p, c);
  }
  copyInto(under, layers.under);
  copyInto(over, layers.over);
}

Size QtRenderer::textSize(const Font& font, const std::string& text, Twips wrapWidth) {
  const QFontMetrics fm(toQFont(font));
  QString t = QString::fromStdString(text);
  // An ampersand that marks a shortcut letter takes no room here, whereas textWidth counts it like
  // any other character.
  int flags = Qt::TextShowMnemonic;
  QRect box;
  if (wrapWidth > 0)
    box = fm.boundingRect(QRect(0, 0, wrapWidth / kTwipsPerPixel, 100000), flags | Qt::TextWordWrap, t);
  else
    box = fm.boundingRect(QRect(0, 0, 100000, 100000), flags, t);
  // Empty text still gets the height of one line.
  const int height = std::max(box.height(), fm.height());
  return {toTwips(box.width()), toTwips(height)};
}

Twips QtRenderer::textWidth(const Font& font, const std::string& text) {
  const QFontMetrics fm(toQFont(font));
  return toTwips(fm.horizontalAdvance(QString::fromStdString(text)));
}

Picture QtRenderer::loadPicture(const std::string& path) {
  QImage q(QString::fromStdString(path));
  if (q.isNull()) return nullptr;
  // Files decode to many formats; copyInto needs this one.
  q = q.convertToFormat(QImage::Format_ARGB32);
  auto img = std::make_shared<PixelImage>();
  copyInto(q, *img);
  return img;
}

}  // namespace plat::qt
