/*
 * Gives the window controls their behaviour: how setters change them, how large they really are,
 * how a list scrolls and when a timer falls due. A setter that alters the look stores the new
 * value first and then calls changed(); where a handler runs, it runs last and so finds the
 * control already updated. Sizes that depend on text are measured with the runtime's renderer, and
 * a fixed fallback is used while there is none. Some state lives elsewhere: the form knows its
 * default button, while the runtime is told of selected options and of timers that come and go.
 */
#include "platform/controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/form.h"
#include "platform/renderer.h"
#include "platform/runtime.h"

namespace plat {

// ---------------------------------------------------------------- Label

Label::Label(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::Label, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {
  fit();
}

// Measures the caption of an auto-sized label and keeps the result in fitted_, which width() and
// height() prefer to the design rectangle. It must run again after a change of caption, font or
// border.
void Label::fit() {
  // A negative size means "not fitted", so a label without auto-size, or one measured while no
  // renderer exists, keeps its design size.
  fitted_ = {-1, -1};
  if (!p_.autoSize) return;
  if (Renderer* r = form().runtime().renderer()) {
    const Twips wrap = p_.wordWrap ? Control::width() : 0;
    Size s = r->textSize(p_.font, p_.caption, wrap);
    // The border needs two pixels on each side, hence four in each direction.
    if (p_.border) {
      s.width += 4 * kTwipsPerPixel;
      s.height += 4 * kTwipsPerPixel;
    }
    // A wrapping label keeps its design width and grows only in height.
    fitted_ = p_.wordWrap ? Size{Control::width(), s.height} : s;
  }
}

Twips Label::width() const { return fitted_.width >= 0 ? fitted_.width : Control::width(); }
Twips Label::height() const { return fitted_.height >= 0 ? fitted_.height : Control::height(); }

void Label::setCaption(std::string text) {
  if (text == p_.caption) return;
  p_.caption = std::move(text);
  // Fitting comes before changed(), so that whatever reacts to the change reads the new size.
  fit();
  changed();
}
void Label::setForeColor(Colour c) {
  if (c == p_.foreColor) return;
  p_.foreColor = c;
  changed();
}
void Label::setBackColor(Colour c) {
  if (c == p_.backColor) return;
  p_.backColor = c;
  changed();
}
void Label::setTransparent(bool t) {
  if (t == p_.transparent) return;
  p_.transparent = t;
  changed();
}
void Label::setFont(Font f) {
  p_.font = std::move(f);
  fit();
  changed();
}
void Label::setAlign(Align a) {
  p_.align = a;
  changed();
}
void Label::setBorder(bool b) {
  p_.border = b;
  fit();
  changed();
}

// ---------------------------------------------------------------- Line

Rect Line::bounds(const Props& p) {
  // The ends may come in any order: x1 = 300 and x2 = 100 give left 100 and width 200. The box
  // loses the line's direction, which only p_ keeps.
  const Twips l = std::min(p.x1, p.x2), t = std::min(p.y1, p.y2);
  return {l, t, std::max(p.x1, p.x2) - l, std::max(p.y1, p.y2) - t};
}

Line::Line(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::Line, std::move(name), bounds(p), p.visible, true), p_(p) {}

void Line::setEnds(Twips x1, Twips y1, Twips x2, Twips y2) {
  if (x1 == p_.x1 && y1 == p_.y1 && x2 == p_.x2 && y2 == p_.y2) return;
  p_.x1 = x1;
  p_.y1 = y1;
  p_.x2 = x2;
  p_.y2 = y2;
  setRect(bounds(p_));
  // Needed besides setRect(), since new ends can leave the box as it was: swapping y1 and y2 flips
  // the diagonal inside the same rectangle.
  changed();
}
void Line::setBorderWidth(int px) {
  // Clamped before the comparison, so that 0 on a one-pixel line counts as no change.
  px = std::max(1, px);
  if (px == p_.width) return;
  p_.width = px;
  changed();
}
void Line::setBorderColor(Colour c) {
  if (c == p_.color) return;
  p_.color = c;
  changed();
}
void Line::setBorderStyle(LineStyle s) {
  if (s == p_.style) return;
  p_.style = s;
  changed();
}
LineStyle Line::effectiveStyle() const {
  if (p_.width > 1 && p_.style != LineStyle::Transparent) return LineStyle::Solid;
  return p_.style;
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::Shape, std::move(name), p.rect, p.visible, true), p_(p) {}

void Shape::setShape(ShapeKind s) {
  p_.shape = s;
  changed();
}
void Shape::setFillStyle(FillStyle s) {
  if (s == p_.fillStyle) return;
  p_.fillStyle = s;
  changed();
}
void Shape::setFillColor(Colour c) {
  if (c == p_.fillColor) return;
  p_.fillColor = c;
  changed();
}
void Shape::setBackColor(Colour c) {
  if (c == p_.backColor) return;
  p_.backColor = c;
  changed();
}
void Shape::setBorderColor(Colour c) {
  if (c == p_.borderColor) return;
  p_.borderColor = c;
  changed();
}
void Shape::setBorderWidth(int px) {
  if (px == p_.borderWidth) return;
  p_.borderWidth = px;
  changed();
}
// Centres the smaller side in the longer one: a circle in a box 300 wide and 200 high gets side
// 200 and moves 50 to the right. The other shapes fill the whole box.
Rect Shape::drawnRect() const {
  const Rect r = rect();
  switch (p_.shape) {
    case ShapeKind::Square:
    case ShapeKind::Circle:
    case ShapeKind::RoundedSquare: {
      const Twips side = std::min(r.width, r.height);
      return {r.left + (r.width - side) / 2, r.top + (r.height - side) / 2, side, side};
    }
    default: return r;
  }
}

// ---------------------------------------------------------------- Image

Image::Image(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::Image, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {}

void Image::setPicture(Picture pic) {
  p_.picture = std::move(pic);
  changed();
}
Twips Image::width() const {
  // Without stretch the picture dictates the size and the design rectangle gives only the
  // position; with no picture loaded the design size holds.
  if (!p_.stretch && p_.picture) return toTwips(p_.picture->width());
  return Control::width();
}
Twips Image::height() const {
  if (!p_.stretch && p_.picture) return toTwips(p_.picture->height());
  return Control::height();
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::CommandButton, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {
  if (p_.isDefault) f.setDefaultButton(this);
}

void CommandButton::setCaption(std::string c) {
  if (c == p_.caption) return;
  p_.caption = std::move(c);
  changed();
}
// The form is asked rather than p_.isDefault, which only the constructor reads. A button that
// loses the role to another therefore needs no update of its own.
bool CommandButton::isDefault() const { return form().defaultButton() == this; }
void CommandButton::setDefault(bool d) {
  // Switching off clears the form's default only if this button holds it, so another button's role
  // is left alone.
  if (d)
    form().setDefaultButton(this);
  else if (isDefault())
    form().setDefaultButton(nullptr);
  changed();
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::CheckBox, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {}

void CheckBox::setCaption(std::string c) {
  p_.caption = std::move(c);
  changed();
}
void CheckBox::setValue(int v) {
  // An unchanged value ends here, so a handler that sets the same value again does not call itself
  // forever.
  if (v == p_.value) return;
  p_.value = v;
  changed();
  if (onClick) onClick();
}
void CheckBox::setForeColor(Colour c) {
  p_.foreColor = c;
  changed();
}
void CheckBox::setBackColor(Colour c) {
  p_.backColor = c;
  changed();
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::OptionButton, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {}

void OptionButton::setCaption(std::string c) {
  p_.caption = std::move(c);
  changed();
}
void OptionButton::setValue(bool v) {
  if (v == p_.value) return;
  // The runtime is told while this button still reads false, so a clearSilently() reaching it now
  // would do nothing. Deselecting neither tells the runtime nor runs the click.
  if (v) form().runtime().optionSelected(*this);
  p_.value = v;
  changed();
  if (v && onClick) onClick();
}
// Deselects without running onClick, yet still reports the change so that the button is repainted.
void OptionButton::clearSilently() {
  if (!p_.value) return;
  p_.value = false;
  changed();
}
void OptionButton::setForeColor(Colour c) {
  p_.foreColor = c;
  changed();
}
void OptionButton::setBackColor(Colour c) {
  p_.backColor = c;
  changed();
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::ListBox, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {}

void ListBox::addItem(std::string text) {
  items_.push_back(std::move(text));
  changed();
}
void ListBox::removeItem(int index) {
  if (index < 0 || index >= listCount())
    throw std::out_of_range("list index " + std::to_string(index) + " of " + fullName());
  items_.erase(items_.begin() + index);
  if (listIndex_ >= listCount()) listIndex_ = -1;
  // Uses the shortened list: with 10 items, 4 rows and top index 6, removing one lowers the limit
  // to 5 and the view follows, leaving no blank row at the bottom.
  topIndex_ = std::min(topIndex_, maxTopIndex());
  changed();
}
void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
  thumbGrab_ = -1;
  changed();
}
const std::string& ListBox::list(int index) const {
  if (index < 0 || index >= listCount())
    throw std::out_of_range("list index " + std::to_string(index) + " of " + fullName());
  return items_[index];
}
void ListBox::setListIndex(int i) {
  // -1 is valid and means no selection; moving to it from a selected row also runs the click.
  if (i < -1 || i >= listCount()) throw std::out_of_range("list index " + std::to_string(i) + " of " + fullName());
  if (i == listIndex_) return;
  listIndex_ = i;
  // The selected row scrolls into view.
  if (i >= 0 && i < topIndex_) topIndex_ = i;
  // Puts the row at the bottom of the view: with 5 rows shown from 0, selecting 7 gives top index
  // 3, which shows rows 3 to 7.
  if (i >= 0 && i >= topIndex_ + visibleRows()) topIndex_ = std::min(maxTopIndex(), i - visibleRows() + 1);
  changed();
  if (onClick) onClick();
}
void ListBox::setTopIndex(int i) {
  // Callers may overshoot: scrollBy() relies on this clamp at both ends of the list.
  i = std::clamp(i, 0, maxTopIndex());
  if (i == topIndex_) return;
  topIndex_ = i;
  changed();
}
// Subtracts converted edges instead of converting the width, so that the size agrees with where
// the edges fall in pixels.
int ListBox::widthPx() const { return toPixels(left() + width()) - toPixels(left()); }
int ListBox::heightPx() const { return toPixels(top() + height()) - toPixels(top()); }
int ListBox::rowHeightPx() const {
  // At least 1, because visibleRows() divides by it.
  if (Renderer* r = form().runtime().renderer()) return std::max(1, toPixels(r->textSize(p_.font, "Ag", 0).height));
  return 13;
}
// Counts whole rows only: 104 pixels less the frame leave 100, which hold 7 rows of 13. The
// minimum of 1 keeps paging moving in a tiny list.
int ListBox::visibleRows() const { return std::max(1, (heightPx() - 2 * kFramePx) / rowHeightPx()); }

// Works out the bar afresh from the current size and items, for both pressing and dragging. For 20
// items, 7 rows and a bar 100 high, the arrows take 16 each, the track is 68, the thumb 68 * 7 /
// 20 = 23 and its free span 45. At the last top index, 13, the thumb starts at 16 + 45 = 61 and
// ends at 84, right where the lower arrow begins.
ListBox::ScrollBar ListBox::scrollBar() const {
  ScrollBar b;
  const int rows = visibleRows();
  if (listCount() <= rows) return b;
  b.shown = true;
  b.width = std::min(kScrollBarPx, std::max(0, widthPx() - 2 * kFramePx));
  b.left = widthPx() - kFramePx - b.width;
  b.top = kFramePx;
  b.height = std::max(0, heightPx() - 2 * kFramePx);
  // A very short bar splits its height between the two arrows, so the track never becomes
  // negative.
  b.arrow = std::min(kScrollBarPx, b.height / 2);
  const int track = b.height - 2 * b.arrow;
  b.thumbHeight = std::min(track, std::max(8, track * rows / listCount()));
  const int span = track - b.thumbHeight;
  b.thumbTop = b.arrow + (maxTopIndex() > 0 ? span * topIndex_ / maxTopIndex() : 0);
  return b;
}

// Tests the bar from top to bottom: arrow, track above the thumb, track below it, then the thumb
// itself. A press on the bar answers true even when the list cannot scroll further.
bool ListBox::pressScrollBar(int xPx, int yPx) {
  const ScrollBar b = scrollBar();
  if (!b.shown || xPx < b.left || xPx >= b.left + b.width || yPx < b.top || yPx >= b.top + b.height) return false;
  const int y = yPx - b.top;
  if (y < b.arrow)
    scrollBy(-1);
  else if (y >= b.height - b.arrow)
    scrollBy(1);
  else if (y < b.thumbTop)
    scrollBy(-visibleRows());
  else if (y >= b.thumbTop + b.thumbHeight)
    scrollBy(visibleRows());
  else
    thumbGrab_ = y - b.thumbTop;
  return true;
}

void ListBox::dragScrollBar(int yPx) {
  if (thumbGrab_ < 0) return;
  const ScrollBar b = scrollBar();
  const int span = b.height - 2 * b.arrow - b.thumbHeight;
  // A thumb that fills its track has no span, and the division below would be by zero.
  if (!b.shown || span <= 0) return;
  const int thumbTop = std::clamp(yPx - b.top - thumbGrab_ - b.arrow, 0, span);
  // Reverses the thumb placement of scrollBar(), with half the span added to round to the nearest
  // row: position 22 of 45 with a highest top index of 13 gives 308 / 45 = 6.
  setTopIndex((thumbTop * maxTopIndex() + span / 2) / span);
}
void ListBox::setBackColor(Colour c) {
  p_.backColor = c;
  changed();
}
Twips ListBox::tabStop() const {
  // Eight average characters of the list's font, as the classic list box has it.
  if (Renderer* r = form().runtime().renderer()) {
    const std::string sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const Twips w = r->textWidth(p_.font, sample);
    // Rounds the average letter width to whole pixels before multiplying: 364 pixels over 52
    // letters give 7, so a stop every 56 pixels. The lower bound keeps the stop above zero.
    return std::max<Twips>(kTwipsPerPixel, ((w / kTwipsPerPixel + 26) / 52) * 8 * kTwipsPerPixel);
  }
  return 48 * kTwipsPerPixel;
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::TextBox, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {}

void TextBox::setText(std::string t) {
  if (t == p_.text) return;
  p_.text = std::move(t);
  changed();
  // Text equal to the present one has returned above, so a handler may write the same text back
  // without looping.
  if (onChange) onChange();
}
void TextBox::setForeColor(Colour c) {
  p_.foreColor = c;
  changed();
}
void TextBox::setBackColor(Colour c) {
  p_.backColor = c;
  changed();
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::Frame, std::move(name), p.rect, p.visible, p.enabled), p_(std::move(p)) {
  setBackColor(p_.backColor);
  setForeColor(p_.foreColor);
  // Control's constructor cannot reach this class's sizeChanged(), so the surface gets its first
  // size here; later resizes arrive through sizeChanged().
  resizeSurface();
}

void Frame::setCaption(std::string c) {
  p_.caption = std::move(c);
  changed();
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Form& f, Container* parent, Name name, Props p)
    : Control(f, parent, ControlKind::PictureBox, std::move(name), p.rect, p.visible, p.enabled),
      border_(p.border),
      font_(p.font) {
  setBackColor(p.backColor);
  setForeColor(p.foreColor);
  setPicture(p.picture);
  setAutoRedraw(p.autoRedraw);
  resizeSurface();
}

// The border takes its width on both sides; a box smaller than its border has an empty inside
// rather than a negative one.
Size PictureBox::clientSize() const {
  const Twips b = border_ ? 2 * kBorderTwips : 0;
  return {std::max(0, width() - b), std::max(0, height() - b)};
}

Point PictureBox::clientOrigin() const { return border_ ? Point{kBorderTwips, kBorderTwips} : Point{0, 0}; }

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& f, Name name, Props p)
    : Control(f, nullptr, ControlKind::Timer, std::move(name), Rect{}, true, p.enabled), interval_(p.interval) {
  f.runtime().attachTimer(this);
  restart();
}

Timer::~Timer() { detach(); }

void Timer::detach() {
  // Makes a second call harmless: a timer detached early is not reported to the runtime again by
  // its destructor.
  if (!attached_) return;
  attached_ = false;
  form().runtime().detachTimer(this);
}

void Timer::setInterval(int ms) {
  // A negative interval becomes 0, for which running() is false.
  interval_ = std::max(0, ms);
  restart();
}

// Drops a missed tick and counts a full interval from now: at 1000 with interval 250 the next tick
// is due at 1250. Construction, enabling, disabling and setting the interval all come through
// here.
void Timer::restart() {
  missed = false;
  nextDue = form().runtime().now() + interval_;
}

}  // namespace plat
