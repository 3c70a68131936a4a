#pragma once
// Paints the model of a window with QPainter: on screen, offscreen into an
// image, and into the layers behind pixel reads.  Coordinates are pixels of
// the container's client area.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>

#include "platform/container.h"
#include "platform/controls.h"
#include "platform/font.h"

namespace plat::qt {

QColor toQColor(Colour c);
QFont toQFont(const Font& f);
QImage toQImage(const PixelImage& img);  // a deep copy

// Everything of a container: background, drawing, controls, children.
void paintContainer(QPainter& p, Container& c);

// The parts, for the layers of pixel reads.
void paintBackground(QPainter& p, Container& c);
void paintDrawing(QPainter& p, Container& c);
void paintGraphicalControls(QPainter& p, Container& c);
void paintWindowedControls(QPainter& p, Container& c);

// One control, in its container's client pixels.
void paintControl(QPainter& p, Control& c);

// A whole window's client area as an image.
QImage renderForm(Form& f);

// Pixel rectangle of a twip rectangle.
QRect pixelRect(const Rect& r);

// Where things lie in a window's client pixels, exactly as the painter
// places them (each container's offset is rounded to pixels on its own).
// The area a frame or picture box paints its content into, in its parent's pixels.
QRect clientPixelRect(Control& container);
// Where a container's content starts, and the area it is clipped to (by
// itself and every container around it), in its form's client pixels.
QPoint contentOrigin(Container& c);
QRect contentClip(Container& c);
// A control's rectangle in its form's client pixels.
QRect formPixelRect(const Control& c);

// Where and how a label, command button, check box or option button lays out
// its caption, exactly as the painter draws it: the box the text is drawn in
// (in the container's client pixels), the alignment and wrapping flags, the
// font and the text.  Nothing for the other kinds of control.
struct CaptionPlace {
  QRect box;
  int flags = 0;
  QFont font;
  QString text;
};
std::optional<CaptionPlace> captionPlace(const Control& c);

// Where a text box shows its text, within the box's own pixel rectangle.
QRect textBoxTextRect(const QRect& box);

}  // namespace plat::qt
