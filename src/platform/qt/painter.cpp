/*
 * Draws the model of a form with QPainter and answers, by the same arithmetic, where its parts
 * lie. paintContainer fills the background and hands over to paintContents, which lays down the
 * drawing and the children in layers; paintControl then picks a painter by the control's kind. A
 * frame or picture box goes through paintInside back into paintContents, so nested containers are
 * followed by recursion, with clip and origin moved to the inner client area. captionPlace settles
 * caption layout for the painters and for outside callers alike. contentOrigin, contentClip and
 * formPixelRect redo the nested offsets without a painter, so a change to how paintInside or
 * clientPixelRect places content must hold for them too.
 */
#include "platform/qt/painter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "platform/form.h"

namespace plat::qt {

namespace {

// Liberation Sans Bold's advances, in per cent of its own, where it stands in
// for the windows' bold sans (see toQFont).
constexpr double kSansBoldSpacingPercent = 93;

}  // namespace

// The channels are taken from the resolved value, not from the colour as given: constants such as
// kSysButtonFace come through here as well.
QColor toQColor(Colour c) {
  const Colour r = resolveColour(c);
  return QColor(redOf(r), greenOf(r), blueOf(r));
}

QFont toQFont(const Font& f) {
  // Times New Roman and Courier New have free faces of the same metrics; the
  // windows' own face, the bitmap sans "MS Sans Serif", has none, and
  // Liberation Sans stands in for it (see below).
  QString family = QString::fromStdString(f.face);
  const QString lower = family.toLower();
  bool sans = false;
  // The test for "sans" keeps "MS Sans Serif" out of this branch although its name contains
  // "serif"; it falls through to Liberation Sans, as does a face that no test recognises.
  if (lower.contains("times") || (lower.contains("serif") && !lower.contains("sans"))) {
    family = "Liberation Serif";
  } else if (lower.contains("courier") || lower.contains("mono")) {
    family = "Liberation Mono";
  } else {
    family = "Liberation Sans";
    sans = true;
  }
  // A size of 12 points becomes 12 * 96 / 72 = 16 pixels. A size that rounds to 0 or less is
  // raised to 1, since Qt accepts no pixel size below 1.
  QFont q(family);
  // Point sizes are meant at 96 pixels an inch, whatever this screen says.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  // The windows were laid out for their face's widths.  At 8.25 points the
  // bitmap face draws capitals 9 pixels tall in a 13-pixel line, much as
  // Liberation Sans does at 11 pixels, and its regular glyphs are a few per
  // cent narrower.  Liberation Sans Bold is some 5 per cent wider than the
  // regular face, and the designs' tightest bold captions ("Blue points" in
  // a 57-pixel heading) fit only at about the bitmap face's regular widths:
  // bold is set that much tighter, its glyphs left as they are.
  if (sans && f.bold) q.setLetterSpacing(QFont::PercentageSpacing, kSansBoldSpacingPercent);
  // Advances as the font designs them, whatever the desktop's hinting:
  // hinted widths would move captions by a pixel here and there.
  q.setHintingPreference(QFont::PreferVerticalHinting);
  return q;
}

// Source row y starts at y * width, with no padding between rows, while the target row is asked of
// QImage. The result owns its pixels, unlike the wrapper paintDrawing makes, and may outlive img.
QImage toQImage(const PixelImage& img) {
  QImage q(img.width(), img.height(), QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y)
    std::copy(img.data() + static_cast<std::ptrdiff_t>(y) * img.width(),
              img.data() + static_cast<std::ptrdiff_t>(y + 1) * img.width(),
              reinterpret_cast<std::uint32_t*>(q.scanLine(y)));
  return q;
}

// Both edges are converted and the width is their difference, not a converted width. Two
// rectangles that share an edge in twips therefore share it in pixels too, with no gap or overlap
// from rounding.
QRect pixelRect(const Rect& r) {
  const int l = toPixels(r.left), t = toPixels(r.top);
  return QRect(l, t, toPixels(r.right()) - l, toPixels(r.bottom()) - t);
}

namespace {

// The side of a check box's or option button's indicator, in pixels.
constexpr int kIndicatorPx = 13;

void sunkenFrame(QPainter& p, const QRect& r, int depth) {
  // The classic three-dimensional border: dark above and left, light below
  // and right.
  const QColor dark(128, 128, 128), darker(64, 64, 64), light(255, 255, 255), lightish(223, 223, 223);
  QRect o = r.adjusted(0, 0, -1, -1);
  p.setPen(dark);
  p.drawLine(o.topLeft(), o.topRight());
  p.drawLine(o.topLeft(), o.bottomLeft());
  // Drawn after the dark pair, so the bottom left and top right corners, where the pairs meet, end
  // up light.
  p.setPen(light);
  p.drawLine(o.bottomLeft(), o.bottomRight());
  p.drawLine(o.topRight(), o.bottomRight());
  // The second ring lies one pixel further in. A bordered label's caption box is inset by 2 pixels
  // in captionPlace to clear both rings.
  if (depth > 1) {
    QRect i = o.adjusted(1, 1, -1, -1);
    p.setPen(darker);
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(lightish);
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
  }
}

Qt::PenStyle penStyle(LineStyle s) {
  switch (s) {
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

void paintLabel(QPainter& p, Label& l) {
  const QRect r = pixelRect(l.rect());
  if (r.isEmpty()) return;
  p.save();
  // The clip is intersected, not replaced: paintInside has already limited painting to the
  // container's client area, and a label reaching past it must stay cut there.
  p.setClipRect(r, Qt::IntersectClip);
  if (!l.transparent()) p.fillRect(r, toQColor(l.backColor()));
  if (l.border()) sunkenFrame(p, r, 2);
  // The result is dereferenced untested because captionPlace has a case for labels. The same holds
  // for the command buttons, check boxes and option buttons below.
  const CaptionPlace place = *captionPlace(l);
  p.setFont(place.font);
  p.setPen(toQColor(l.foreColor()));
  p.drawText(place.box, place.flags, place.text);
  p.restore();
}

// There is no save and restore here: the pen stays set on the painter, so whatever is painted next
// has to set its own.
void paintLine(QPainter& p, Line& l) {
  if (l.effectiveStyle() == LineStyle::Transparent) return;
  QPen pen(toQColor(l.borderColor()));
  pen.setWidth(l.borderWidth());
  pen.setStyle(penStyle(l.effectiveStyle()));
  pen.setCapStyle(l.borderWidth() > 1 ? Qt::SquareCap : Qt::FlatCap);
  p.setPen(pen);
  // The ends keep their fractions of a pixel, where pixelRect would round them.
  const QPointF a(l.x1() / double(kTwipsPerPixel), l.y1() / double(kTwipsPerPixel));
  const QPointF b(l.x2() / double(kTwipsPerPixel), l.y2() / double(kTwipsPerPixel));
  // Without length there is nothing to stroke between flat caps, so coinciding ends are drawn as a
  // point.
  if (a == b) {
    p.drawPoint(a);
    return;
  }
  p.drawLine(a, b);
}

Qt::BrushStyle brushStyle(FillStyle s) {
  switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::Horizontal: return Qt::HorPattern;
    case FillStyle::Vertical: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

void paintShape(QPainter& p, Shape& s) {
  QRect r = pixelRect(s.drawnRect());
  if (r.isEmpty()) return;
  // A stroke is centred on its path, so half the border is taken off each side: with a width of 4
  // the path lies 2 pixels in and the stroke covers pixels 0 to 4 from the edge. A width of 0
  // counts as 1.
  const int bw = std::max(1, s.borderWidth());
  // The border lies inside the box, as the classic shape draws it.
  const QRectF inner = QRectF(r).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  auto draw = [&](const QRectF& box) {
    switch (s.shape()) {
      case ShapeKind::Oval:
      case ShapeKind::Circle: p.drawEllipse(box); break;
      // The corner radii follow the two sides separately: a box of 80 by 40 gets radii of 10 and
      // 5.
      case ShapeKind::RoundedRectangle:
      case ShapeKind::RoundedSquare: p.drawRoundedRect(box, box.width() / 8, box.height() / 8); break;
      default: p.drawRect(box); break;
    }
  };
  p.save();
  // Back colour, fill and border are three passes over the same outline, in that order. The first
  // two run without a pen, so that they add no outline of their own.
  p.setPen(Qt::NoPen);
  if (s.opaqueBack()) {
    p.setBrush(toQColor(s.backColor()));
    draw(inner);
  }
  // A hatched brush paints its lines alone; between them the back colour from the pass before
  // shows, or whatever lies beneath the shape when its back is not opaque.
  if (s.fillStyle() != FillStyle::Transparent) {
    p.setBrush(QBrush(toQColor(s.fillColor()), brushStyle(s.fillStyle())));
    draw(inner);
  }
  if (s.borderStyle() != LineStyle::Transparent) {
    QPen pen(toQColor(s.borderColor()));
    pen.setWidth(bw);
    // Dashes and dots apply to a border of one pixel; anything wider is drawn solid. The mitred
    // join keeps the corners of a rectangle sharp.
    pen.setStyle(bw > 1 ? Qt::SolidLine : penStyle(s.borderStyle()));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(inner);
  }
  p.restore();
}

// Stretched, the picture is scaled to the control's rectangle in both directions, whatever its
// proportions. Otherwise the rectangle gives just the top left corner and the picture keeps its
// own size.
void paintImage(QPainter& p, Image& img) {
  if (!img.picture()) return;
  const QImage q = toQImage(*img.picture());
  const QRect r = pixelRect(img.rect());
  if (img.stretch())
    p.drawImage(r, q);
  else
    p.drawImage(r.topLeft(), q);
}

QStyle* style() { return QApplication::style(); }

// The colour counts only for an enabled control; a disabled one gets fixed white and grey. The
// white copy must come first, or it would cover part of the grey text.
void drawCaption(QPainter& p, const CaptionPlace& place, const QColor& colour, bool enabled) {
  p.setFont(place.font);
  if (enabled) {
    p.setPen(colour);
  } else {
    // Greyed out as the classic controls are: grey over a white copy one
    // pixel down and right, so that it still shows on a grey background.
    p.setPen(Qt::white);
    p.drawText(place.box.translated(1, 1), place.flags, place.text);
    p.setPen(QColor(128, 128, 128));
  }
  p.drawText(place.box, place.flags, place.text);
}

void paintButtonFace(QPainter& p, const QRect& r, bool sunken, bool isDefault, Colour back) {
  p.fillRect(r, toQColor(back));
  QRect o = r;
  // A default button gives up its outermost pixel to a black outline, and the raised edge moves in
  // by one. The box is shrunk for drawRect because a one-pixel pen covers one pixel more than the
  // rectangle's width and height.
  if (isDefault) {
    p.setPen(Qt::black);
    p.drawRect(o.adjusted(0, 0, -1, -1));
    o = o.adjusted(1, 1, -1, -1);
  }
  const QColor light(255, 255, 255), dark(128, 128, 128), darker(0, 0, 0);
  QRect e = o.adjusted(0, 0, -1, -1);
  // Sunken swaps the light and dark sides in both rings, so the light seems to fall into the
  // button. The fill and the caption's place stay as they are.
  p.setPen(sunken ? darker : light);
  p.drawLine(e.topLeft(), e.topRight());
  p.drawLine(e.topLeft(), e.bottomLeft());
  p.setPen(sunken ? light : darker);
  p.drawLine(e.bottomLeft(), e.bottomRight());
  p.drawLine(e.topRight(), e.bottomRight());
  QRect i = e.adjusted(1, 1, -1, -1);
  p.setPen(sunken ? dark : QColor(223, 223, 223));
  p.drawLine(i.topLeft(), i.topRight());
  p.drawLine(i.topLeft(), i.bottomLeft());
  p.setPen(sunken ? QColor(223, 223, 223) : dark);
  p.drawLine(i.bottomLeft(), i.bottomRight());
  p.drawLine(i.topRight(), i.bottomRight());
}

void paintCommandButton(QPainter& p, CommandButton& b) {
  const QRect r = pixelRect(b.rect());
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  // The face is drawn raised whatever the button is doing, and the caption is black when enabled.
  paintButtonFace(p, r, false, b.isDefault(), b.backColor());
  drawCaption(p, *captionPlace(b), QColor(0, 0, 0), b.enabled());
  p.restore();
}

// The look comes from the application's Qt style, so a QApplication has to exist. No widget is
// passed: the style has the rectangle and the state flags to go by.
void paintIndicator(QPainter& p, const QRect& box, bool radio, bool on, bool enabled) {
  QStyleOptionButton opt;
  opt.rect = box;
  opt.state = (enabled ? QStyle::State_Enabled : QStyle::State_None) | (on ? QStyle::State_On : QStyle::State_Off);
  style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &opt, &p);
}

void paintCheckable(QPainter& p, Control& c, bool on, bool radio, bool graphical, Colour fore, Colour back) {
  const QRect r = pixelRect(c.rect());
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  // captionPlace makes this same choice for itself, from the control's kind and graphical(). The
  // two must agree, or the caption would be laid out for a face that is not drawn.
  if (graphical) {
    paintButtonFace(p, r, on, false, back);
  } else {
    p.fillRect(r, toQColor(back));
    // Centred in height: in a control 17 pixels tall the indicator starts 2 pixels down. In one
    // shorter than the indicator the offset is negative and the clip cuts it. Its width is what
    // captionPlace leaves free at the left.
    const QRect box(r.left(), r.top() + (r.height() - kIndicatorPx) / 2, kIndicatorPx, kIndicatorPx);
    paintIndicator(p, box, radio, on, c.enabled());
  }
  drawCaption(p, *captionPlace(c), toQColor(fore), c.enabled());
  p.restore();
}

void paintArrow(QPainter& p, const QRect& button, bool up) {
  // A small black triangle in the middle of the button.
  const int cx = button.left() + button.width() / 2, cy = button.top() + button.height() / 2;
  p.save();
  p.setPen(Qt::black);
  // The rows are 1, 3, 5 and 7 pixels wide, from the tip to the base. Both directions fill the
  // same four rows, cy - 2 to cy + 1; pointing down starts from the lowest.
  for (int row = 0; row < 4; ++row) {
    const int y = up ? cy - 2 + row : cy + 1 - row;
    p.drawLine(cx - row, y, cx + row, y);
  }
  p.restore();
}

// The classic vertical scroll bar: two arrow buttons, a dotted track and a
// raised thumb.  At is the list's own top left.
void paintScrollBar(QPainter& p, const ListBox::ScrollBar& bar, QPoint at) {
  const QRect whole(at.x() + bar.left, at.y() + bar.top, bar.width, bar.height);
  if (whole.isEmpty()) return;
  p.fillRect(whole, QBrush(QColor(255, 255, 255)));
  // The half-dense pattern lets about every second white pixel through, which makes the dotted
  // track.
  p.fillRect(whole, QBrush(toQColor(kSysButtonFace), Qt::Dense4Pattern));
  const QRect up(whole.left(), whole.top(), whole.width(), bar.arrow);
  // QRect::bottom() is the last row inside, hence the 1 added: in a bar 100 pixels tall from row
  // 0, an arrow of 16 starts at 99 + 1 - 16 = 84.
  const QRect down(whole.left(), whole.bottom() + 1 - bar.arrow, whole.width(), bar.arrow);
  paintButtonFace(p, up, false, false, kSysButtonFace);
  paintArrow(p, up, true);
  paintButtonFace(p, down, false, false, kSysButtonFace);
  paintArrow(p, down, false);
  // thumbTop counts from the top of the whole bar, not from below the upper arrow. A height of 0
  // means no thumb.
  if (bar.thumbHeight > 0)
    paintButtonFace(p, QRect(whole.left(), whole.top() + bar.thumbTop, whole.width(), bar.thumbHeight), false, false,
                    kSysButtonFace);
}

void paintListBox(QPainter& p, ListBox& l) {
  const QRect r = pixelRect(l.rect());
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, toQColor(l.backColor()));
  sunkenFrame(p, r, 2);
  const ListBox::ScrollBar bar = l.scrollBar();
  QRect inner = r.adjusted(ListBox::kFramePx, ListBox::kFramePx, -ListBox::kFramePx, -ListBox::kFramePx);
  // The right edge of a QRect is inclusive, so a bar starting at column 80 leaves the rows columns
  // up to 79. The bar is painted before the clip narrows to the rows' area, which leaves it out.
  if (bar.shown) {
    inner.setRight(r.left() + bar.left - 1);
    paintScrollBar(p, bar, r.topLeft());
  }
  p.setClipRect(inner, Qt::IntersectClip);
  const QFont font = toQFont(l.font());
  p.setFont(font);
  const int lineHeight = l.rowHeightPx();
  const qreal tab = l.tabStop() / double(kTwipsPerPixel);
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setTabStopDistance(tab);
  option.setWrapMode(QTextOption::NoWrap);
  int y = inner.top();
  // Rows run from the first visible one until the area is full. The last may fit only in part, and
  // the clip cuts it.
  for (int i = l.topIndex(); i < l.listCount() && y < inner.bottom(); ++i, y += lineHeight) {
    const QRectF row(inner.left() + 1, y, inner.width() - 2, lineHeight);
    // An index that matches no visible row simply highlights nothing. The highlight uses fixed
    // colours, not the list's own.
    if (i == l.listIndex()) {
      p.fillRect(row, QColor(0, 0, 128));
      p.setPen(Qt::white);
    } else {
      p.setPen(toQColor(l.foreColor()));
    }
    p.drawText(row, QString::fromStdString(l.list(i)), option);
  }
  p.restore();
}

void paintTextBox(QPainter& p, TextBox& t) {
  const QRect r = pixelRect(t.rect());
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, toQColor(t.backColor()));
  if (t.border()) sunkenFrame(p, r, 2);
  p.setFont(toQFont(t.font()));
  p.setPen(toQColor(t.foreColor()));
  // No mnemonic flag is given, unlike for captions, so an ampersand in the text is shown as it
  // stands.
  p.drawText(textBoxTextRect(r), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(t.text()));
  p.restore();
}

// A container's drawing and controls, over a background already painted.
void paintContents(QPainter& p, Container& c) {
  // autoRedraw decides the layer of the drawing: beneath the graphical controls when it is on,
  // over them when it is off. The windowed controls cover it either way. Just one of the two calls
  // runs.
  if (c.autoRedraw()) paintDrawing(p, c);
  paintGraphicalControls(p, c);
  if (!c.autoRedraw()) paintDrawing(p, c);
  paintWindowedControls(p, c);
}

void paintInside(QPainter& p, Container& inner, const QRect& client, bool withBackground = true) {
  p.save();
  // The clip is set before the origin moves, because client is given in the parent's pixels. From
  // the translation on, the inner container's content starts at (0, 0).
  p.setClipRect(client, Qt::IntersectClip);
  p.translate(client.topLeft());
  p.setRenderHint(QPainter::Antialiasing, false);
  if (withBackground) paintBackground(p, inner);
  paintContents(p, inner);
  p.restore();
}

void paintFrame(QPainter& p, Frame& f) {
  const QRect r = pixelRect(f.rect());
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, toQColor(f.backColor()));
  const QFont font = toQFont(f.font());
  const QFontMetrics fm(font);
  if (f.border()) {
    const int y = r.top() + fm.height() / 2;
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRect(r.left(), y, r.width() - 2, r.bottom() - y - 1));
    p.setPen(Qt::white);
    p.drawRect(QRect(r.left() + 1, y + 1, r.width() - 2, r.bottom() - y - 1));
  }
  // The caption's box is filled first to break the border behind the text, with 2 spare pixels at
  // either side. An empty caption leaves the border whole.
  if (!f.caption().empty()) {
    p.setFont(font);
    const QString text = QString::fromStdString(f.caption());
    const QRect cap(r.left() + 8, r.top(), fm.horizontalAdvance(text) + 4, fm.height());
    p.fillRect(cap, toQColor(f.backColor()));
    p.setPen(toQColor(f.foreColor()));
    p.drawText(cap, Qt::AlignCenter | Qt::TextShowMnemonic, text);
  }
  p.restore();
  // The frame's own back colour, border and caption lie beneath its controls.
  paintInside(p, f, clientPixelRect(f), false);
}

void paintPictureBox(QPainter& p, PictureBox& b) {
  const QRect r = pixelRect(b.rect());
  if (b.border()) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    sunkenFrame(p, r, 2);
    p.restore();
  }
  // The background is painted here, unlike for a frame: it fills the client area alone and so
  // leaves the border standing.
  paintInside(p, b, clientPixelRect(b));
}

}  // namespace

// The insets apply with or without a border: a box of 100 by 20 at the origin shows its text in 94
// by 16 pixels from (4, 2).
QRect textBoxTextRect(const QRect& box) { return box.adjusted(4, 2, -2, -2); }

// The kind decides the cast, so it must tell the control's real type. Captions start out wrapping
// and with an ampersand marking the mnemonic; the cases add alignment and may take the wrapping
// away.
std::optional<CaptionPlace> captionPlace(const Control& c) {
  const QRect r = pixelRect(c.rect());
  CaptionPlace place;
  place.flags = Qt::TextShowMnemonic | Qt::TextWordWrap;
  auto set = [&place](const std::string& caption, const Font& font) {
    place.text = QString::fromStdString(caption);
    place.font = toQFont(font);
  };
  switch (c.kind()) {
    case ControlKind::Label: {
      const auto& l = static_cast<const Label&>(c);
      set(l.caption(), l.font());
      place.box = l.border() ? r.adjusted(2, 2, -2, -2) : r;
      place.flags |= Qt::AlignTop;
      switch (l.align()) {
        case Align::Left: place.flags |= Qt::AlignLeft; break;
        case Align::Right: place.flags |= Qt::AlignRight; break;
        case Align::Centre: place.flags |= Qt::AlignHCenter; break;
      }
      // A label that sizes itself to its text stays on one line; with wrapping left on, a box a
      // pixel too narrow for the text would break it.
      if (l.autoSize() && !l.wordWrap()) place.flags &= ~Qt::TextWordWrap;
      break;
    }
    case ControlKind::CommandButton: {
      const auto& b = static_cast<const CommandButton&>(c);
      set(b.caption(), b.font());
      place.box = r.adjusted(3, 2, -3, -2);
      place.flags |= Qt::AlignCenter;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
      const bool graphical = c.kind() == ControlKind::OptionButton && static_cast<const OptionButton&>(c).graphical();
      if (c.kind() == ControlKind::CheckBox) {
        const auto& b = static_cast<const CheckBox&>(c);
        set(b.caption(), b.font());
      } else {
        const auto& o = static_cast<const OptionButton&>(c);
        set(o.caption(), o.font());
      }
      if (graphical) {
        place.box = r.adjusted(3, 1, -3, -1);
        place.flags |= Qt::AlignCenter;
      } else {
        // The text starts 13 + 4 = 17 pixels in, clear of the indicator paintCheckable draws at
        // the left.
        place.box = r.adjusted(kIndicatorPx + 4, 0, 0, 0);
        place.flags |= Qt::AlignLeft | Qt::AlignVCenter;
      }
      break;
    }
    default: return std::nullopt;
  }
  return place;
}

// A picture box's content starts at its client origin, and origin and size are converted
// separately. Any other control gives its full rectangle, so a frame's children count from its
// outer corner, not from inside its border.
QRect clientPixelRect(Control& container) {
  if (auto* b = dynamic_cast<PictureBox*>(&container)) {
    const Point o = b->clientOrigin();
    const Size s = b->clientSize();
    return QRect(toPixels(b->left() + o.x), toPixels(b->top() + o.y), toPixels(s.width), toPixels(s.height));
  }
  return pixelRect(container.rect());
}

// Climbs to the form, whose content starts at (0, 0), and adds the offsets on the way back. A
// frame at (10, 20) holding a picture box whose client area starts at (5, 6) gives (15, 26), as
// the nested translations of paintInside do.
QPoint contentOrigin(Container& c) {
  Control* ctl = c.asControl();
  if (!ctl || !ctl->parent()) return QPoint(0, 0);
  return contentOrigin(*ctl->parent()) + clientPixelRect(*ctl).topLeft();
}

// Each level cuts the area of the one around it, starting from the form's client area. In a form
// of 200 by 100, a frame at (100, 0) sized 150 by 50 keeps 100 by 50. Where nothing overlaps, the
// result is empty.
QRect contentClip(Container& c) {
  Control* ctl = c.asControl();
  if (!ctl || !ctl->parent()) {
    const Size s = c.clientSize();
    return QRect(0, 0, toPixels(s.width), toPixels(s.height));
  }
  Container& parent = *ctl->parent();
  return contentClip(parent) & clientPixelRect(*ctl).translated(contentOrigin(parent));
}

// The rectangle is moved but not clipped; contentClip of the parent tells how much of it can show.
QRect formPixelRect(const Control& c) {
  const QRect r = pixelRect(c.rect());
  return c.parent() ? r.translated(contentOrigin(*c.parent())) : r;
}

// Whether the control is to be drawn at all is not asked here: the two loops over the children
// test drawn() first. A timer has nothing to paint.
void paintControl(QPainter& p, Control& c) {
  switch (c.kind()) {
    case ControlKind::Label: paintLabel(p, static_cast<Label&>(c)); break;
    case ControlKind::Line: paintLine(p, static_cast<Line&>(c)); break;
    case ControlKind::Shape: paintShape(p, static_cast<Shape&>(c)); break;
    case ControlKind::Image: paintImage(p, static_cast<Image&>(c)); break;
    case ControlKind::CommandButton: paintCommandButton(p, static_cast<CommandButton&>(c)); break;
    case ControlKind::CheckBox: {
      auto& b = static_cast<CheckBox&>(c);
      paintCheckable(p, c, b.checked(), false, false, b.foreColor(), b.backColor());
      break;
    }
    case ControlKind::OptionButton: {
      auto& o = static_cast<OptionButton&>(c);
      paintCheckable(p, c, o.value(), true, o.graphical(), o.foreColor(), o.backColor());
      break;
    }
    case ControlKind::ListBox: paintListBox(p, static_cast<ListBox&>(c)); break;
    case ControlKind::TextBox: paintTextBox(p, static_cast<TextBox&>(c)); break;
    case ControlKind::Frame: paintFrame(p, static_cast<Frame&>(c)); break;
    case ControlKind::PictureBox: paintPictureBox(p, static_cast<PictureBox&>(c)); break;
    case ControlKind::Timer: break;
  }
}

void paintBackground(QPainter& p, Container& c) {
  const Size s = c.clientSize();
  // One pixel more than the converted size is filled each way, so that rounding leaves no bare
  // edge. The picture goes on top at its own size, from the top left.
  p.fillRect(QRect(0, 0, toPixels(s.width) + 1, toPixels(s.height) + 1), toQColor(c.backColor()));
  if (c.picture()) p.drawImage(QPoint(0, 0), toQImage(*c.picture()));
}

void paintDrawing(QPainter& p, Container& c) {
  if (!c.surface().hasDrawing()) return;
  const PixelImage& img = c.surface().image();
  // This image borrows the surface's pixels instead of copying them, so it must not outlive this
  // call or a change to the surface. Transparent pixels let the layers beneath show.
  const QImage q(reinterpret_cast<const uchar*>(img.data()), img.width(), img.height(), img.width() * 4,
                 QImage::Format_ARGB32);
  p.drawImage(QPoint(0, 0), q);
}

void paintGraphicalControls(QPainter& p, Container& c) {
  // Later children are painted over earlier ones. As the windowed controls have a pass of their
  // own afterwards, they cover graphical ones wherever they stand in the list.
  for (Control* k : c.children())
    if (k->isGraphical() && k->drawn()) paintControl(p, *k);
}

void paintWindowedControls(QPainter& p, Container& c) {
  for (Control* k : c.children())
    if (k->isWindowed() && k->drawn()) paintControl(p, *k);
}

void paintContainer(QPainter& p, Container& c) {
  p.setRenderHint(QPainter::Antialiasing, false);
  paintBackground(p, c);
  paintContents(p, c);
}

QImage renderForm(Form& f) {
  const Size s = f.clientSize();
  // An image without width or height would be null and could not be painted on, so a form of size
  // 0 still gives one pixel. The image starts uninitialised; the background fill covers all of it.
  QImage img(std::max(1, toPixels(s.width)), std::max(1, toPixels(s.height)), QImage::Format_RGB32);
  QPainter p(&img);
  paintContainer(p, f);
  return img;
}

}  // namespace plat::qt
