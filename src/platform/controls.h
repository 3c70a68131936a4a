#pragma once
// Every kind of control a window's design uses.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/container.h"
#include "platform/control.h"
#include "platform/font.h"
#include "platform/image.h"

namespace plat {

enum class Align { Left, Right, Centre };

// ---------------------------------------------------------------- graphical

class Label : public Control {
 public:
  struct Props {
    Rect rect{};
    std::string caption{};
    Colour foreColor = kSysButtonText;
    Colour backColor = kSysButtonFace;
    bool transparent = false;
    Font font = sansBold();
    Align align = Align::Left;
    bool autoSize = false;
    bool wordWrap = false;
    bool border = false;
    bool visible = true;
    bool enabled = true;
  };
  Label(Form& f, Container* parent, Name name, Props p);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string text);
  Colour foreColor() const { return p_.foreColor; }
  void setForeColor(Colour c);
  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);
  bool transparent() const { return p_.transparent; }
  void setTransparent(bool t);
  const Font& font() const { return p_.font; }
  void setFont(Font f);
  Align align() const { return p_.align; }
  void setAlign(Align a);
  bool autoSize() const { return p_.autoSize; }
  bool wordWrap() const { return p_.wordWrap; }
  bool border() const { return p_.border; }
  void setBorder(bool b);

  // An auto-sized label measures its text (through the host's renderer).
  Twips width() const override;
  Twips height() const override;

 private:
  void fit();
  Props p_;
  Size fitted_{-1, -1};
};

enum class LineStyle { Transparent, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };

class Line : public Control {
 public:
  struct Props {
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;  // pixels
    Colour color = kSysWindowText;
    LineStyle style = LineStyle::Solid;
    bool visible = true;
  };
  Line(Form& f, Container* parent, Name name, Props p);

  Twips x1() const { return p_.x1; }
  Twips y1() const { return p_.y1; }
  Twips x2() const { return p_.x2; }
  Twips y2() const { return p_.y2; }
  void setEnds(Twips x1, Twips y1, Twips x2, Twips y2);
  void setX1(Twips v) { setEnds(v, p_.y1, p_.x2, p_.y2); }
  void setY1(Twips v) { setEnds(p_.x1, v, p_.x2, p_.y2); }
  void setX2(Twips v) { setEnds(p_.x1, p_.y1, v, p_.y2); }
  void setY2(Twips v) { setEnds(p_.x1, p_.y1, p_.x2, v); }
  int borderWidth() const { return p_.width; }
  void setBorderWidth(int px);
  Colour borderColor() const { return p_.color; }
  void setBorderColor(Colour c);
  LineStyle borderStyle() const { return p_.style; }
  void setBorderStyle(LineStyle s);
  // The dash styles show only while the line is one pixel wide.
  LineStyle effectiveStyle() const;

 private:
  static Rect bounds(const Props& p);
  Props p_;
};

// How a line is drawn besides its ends and its colour.
struct LineLook {
  int width = 1;  // pixels
  LineStyle style = LineStyle::Solid;
  bool visible = true;
};

// A line's properties from its ends, its colour and its look.
constexpr Line::Props lineProps(const Segment& ends, Colour colour = kSysWindowText, const LineLook& look = {}) {
  return {.x1 = ends.from.x,
          .y1 = ends.from.y,
          .x2 = ends.to.x,
          .y2 = ends.to.y,
          .width = look.width,
          .color = colour,
          .style = look.style,
          .visible = look.visible};
}

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class FillStyle { Solid, Transparent, Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross };

class Shape : public Control {
 public:
  struct Props {
    Rect rect{};
    ShapeKind shape = ShapeKind::Rectangle;
    FillStyle fillStyle = FillStyle::Transparent;
    Colour fillColor = 0x00000000;
    bool opaqueBack = false;
    Colour backColor = kSysWindow;
    Colour borderColor = kSysWindowText;
    int borderWidth = 1;
    LineStyle borderStyle = LineStyle::Solid;
    bool visible = true;
  };
  Shape(Form& f, Container* parent, Name name, Props p);

  ShapeKind shape() const { return p_.shape; }
  void setShape(ShapeKind s);
  FillStyle fillStyle() const { return p_.fillStyle; }
  void setFillStyle(FillStyle s);
  Colour fillColor() const { return p_.fillColor; }
  void setFillColor(Colour c);
  bool opaqueBack() const { return p_.opaqueBack; }
  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);
  Colour borderColor() const { return p_.borderColor; }
  void setBorderColor(Colour c);
  int borderWidth() const { return p_.borderWidth; }
  void setBorderWidth(int px);
  LineStyle borderStyle() const { return p_.borderStyle; }
  // The box actually drawn: squares and circles use the smaller side, centred.
  Rect drawnRect() const;

 private:
  Props p_;
};

class Image : public Control {
 public:
  struct Props {
    Rect rect{};
    Picture picture{};
    bool stretch = false;
    bool visible = true;
    bool enabled = true;
  };
  Image(Form& f, Container* parent, Name name, Props p);

  const Picture& picture() const { return p_.picture; }
  void setPicture(Picture pic);
  bool stretch() const { return p_.stretch; }

  Twips width() const override;
  Twips height() const override;

 private:
  Props p_;
};

// ---------------------------------------------------------------- windowed

class CommandButton : public Control {
 public:
  struct Props {
    Rect rect{};
    std::string caption{};
    Font font = sansBold();
    Colour backColor = kSysButtonFace;
    bool isDefault = false;
    bool visible = true;
    bool enabled = true;
    // False for a button that never takes the keyboard focus, and so never
    // answers Space or Enter (see Control::focusable).
    bool focusable = true;
  };
  CommandButton(Form& f, Container* parent, Name name, Props p);

  bool focusable() const override { return p_.focusable; }

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string c);
  const Font& font() const { return p_.font; }
  Colour backColor() const { return p_.backColor; }
  // The default button answers the Enter key; one window has one at most.
  bool isDefault() const;
  void setDefault(bool d);

 private:
  Props p_;
};

// Check boxes and option buttons run their click handler whenever their
// value changes, from code as from the mouse.
class CheckBox : public Control {
 public:
  enum Value { Unchecked = 0, Checked = 1, Grayed = 2 };
  struct Props {
    Rect rect{};
    std::string caption{};
    int value = Unchecked;
    Font font = sansBold();
    Colour foreColor = kSysButtonText;
    Colour backColor = kSysButtonFace;
    bool visible = true;
    bool enabled = true;
  };
  CheckBox(Form& f, Container* parent, Name name, Props p);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string c);
  int value() const { return p_.value; }
  bool checked() const { return p_.value == Checked; }
  void setValue(int v);
  const Font& font() const { return p_.font; }
  Colour foreColor() const { return p_.foreColor; }
  void setForeColor(Colour c);
  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);

 private:
  Props p_;
};

class OptionButton : public Control {
 public:
  struct Props {
    Rect rect{};
    std::string caption{};
    bool value = false;
    bool graphical = false;  // drawn as a push button
    Font font = sansBold();
    Colour foreColor = kSysButtonText;
    Colour backColor = kSysButtonFace;
    bool visible = true;
    bool enabled = true;
    // Only holds the keyboard focus (and with it the group's selection):
    // it keeps its place but is never drawn and takes no click, so that
    // nobody sees it on any screen.
    bool focusHolder = false;
  };
  OptionButton(Form& f, Container* parent, Name name, Props p);

  bool isFocusHolder() const override { return p_.focusHolder; }

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string c);
  // Selecting one option clears the others of its container; only the one
  // that becomes selected runs its click.
  bool value() const { return p_.value; }
  void setValue(bool v);
  bool graphical() const { return p_.graphical; }
  const Font& font() const { return p_.font; }
  Colour foreColor() const { return p_.foreColor; }
  void setForeColor(Colour c);
  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);

 private:
  friend class Runtime;
  void clearSilently();
  Props p_;
};

class ListBox : public Control {
 public:
  struct Props {
    Rect rect{};
    Font font = sansBold();
    Colour foreColor = kSysWindowText;
    Colour backColor = kSysWindow;
    bool visible = true;
    bool enabled = true;
  };
  ListBox(Form& f, Container* parent, Name name, Props p);

  void addItem(std::string text);
  void removeItem(int index);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int index) const;
  const std::vector<std::string>& items() const { return items_; }
  int listIndex() const { return listIndex_; }
  void setListIndex(int i);  // runs the click when the selection changes
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);
  const Font& font() const { return p_.font; }
  Colour foreColor() const { return p_.foreColor; }
  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);

  // Tab characters move the text on to the next tab stop; the stops lie at
  // whole multiples of this many twips from the item's left edge.
  Twips tabStop() const;

  // Rows: their height in pixels, how many whole rows the list shows, and
  // the highest top index (the last row then shows at the bottom).
  static constexpr int kFramePx = 2;
  int rowHeightPx() const;
  int visibleRows() const;
  int maxTopIndex() const { return std::max(0, listCount() - visibleRows()); }
  // Moves the view by whole rows (a wheel, an arrow of the scroll bar).
  void scrollBy(int rows) { setTopIndex(topIndex_ + rows); }

  // The vertical scroll bar that a list with more items than rows shows
  // inside its frame: its arrows move one row, the track beside the thumb
  // a page, and the thumb follows the pointer.  In pixels from the list's
  // own top left.
  struct ScrollBar {
    bool shown = false;
    int left = 0, top = 0, width = 0, height = 0;
    int arrow = 0;                      // height of each arrow button
    int thumbTop = 0, thumbHeight = 0;  // from the bar's top
  };
  static constexpr int kScrollBarPx = 16;
  ScrollBar scrollBar() const;
  // The mouse on the scroll bar: press answers whether the point lies on it
  // (and scrolls, or takes the thumb); drag moves a taken thumb; release lets
  // it go.
  bool pressScrollBar(int xPx, int yPx);
  void dragScrollBar(int yPx);
  void releaseScrollBar() { thumbGrab_ = -1; }
  bool draggingThumb() const { return thumbGrab_ >= 0; }

 private:
  int widthPx() const;
  int heightPx() const;
  Props p_;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int topIndex_ = 0;
  int thumbGrab_ = -1;  // where the pointer took the thumb, from the thumb's top
};

class TextBox : public Control {
 public:
  struct Props {
    Rect rect{};
    std::string text{};
    Font font = Font{"MS Sans Serif", 8.25, false, false, false};
    Colour foreColor = kSysWindowText;
    Colour backColor = kSysWindow;
    bool border = true;
    bool visible = true;
    bool enabled = true;
  };
  TextBox(Form& f, Container* parent, Name name, Props p);

  const std::string& text() const { return p_.text; }
  // Runs the change handler when the text differs.
  void setText(std::string t);
  const Font& font() const { return p_.font; }
  Colour foreColor() const { return p_.foreColor; }
  void setForeColor(Colour c);
  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);
  bool border() const { return p_.border; }

 private:
  Props p_;
};

class Frame : public Control, public Container {
 public:
  struct Props {
    Rect rect{};
    std::string caption{};
    Font font = sansBold();
    Colour foreColor = kSysButtonText;
    Colour backColor = kSysButtonFace;
    bool border = true;
    bool visible = true;
    bool enabled = true;
  };
  Frame(Form& f, Container* parent, Name name, Props p);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string c);
  const Font& font() const { return p_.font; }
  bool border() const { return p_.border; }

  Form& ownerForm() override { return form(); }
  Container* outer() override { return parent(); }
  Control* asControl() override { return this; }
  Size clientSize() const override { return {width(), height()}; }
  bool shownOnScreen() const override { return shownOnForm(); }

 private:
  void sizeChanged() override { resizeSurface(); }
  Props p_;
};

class PictureBox : public Control, public Container {
 public:
  struct Props {
    Rect rect{};
    Colour backColor = kSysButtonFace;
    Colour foreColor = kSysWindowText;
    Picture picture{};
    bool border = true;  // a single sunken border of two pixels
    bool autoRedraw = false;
    Font font = sansBold();
    bool visible = true;
    bool enabled = true;
  };
  PictureBox(Form& f, Container* parent, Name name, Props p);

  bool border() const { return border_; }
  const Font& font() const { return font_; }

  Form& ownerForm() override { return form(); }
  Container* outer() override { return parent(); }
  Control* asControl() override { return this; }
  Size clientSize() const override;
  Point clientOrigin() const override;
  bool shownOnScreen() const override { return shownOnForm(); }

  static constexpr Twips kBorderTwips = 2 * kTwipsPerPixel;

 private:
  void sizeChanged() override { resizeSurface(); }
  bool border_;
  Font font_;
};

// A timer ticks through the runtime, which holds its ticks during pauses and
// modal boxes.  Enabling it, or changing its interval, starts a full interval.
class Timer : public Control {
 public:
  struct Props {
    int interval = 0;  // milliseconds; 0 never ticks
    bool enabled = true;
  };
  Timer(Form& f, Name name, Props p);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool running() const { return enabled() && interval_ > 0; }
  void setRunning(bool on) { setEnabled(on); }
  std::function<void()> onTimer;

  // Runtime bookkeeping.
  long long nextDue = 0;
  bool missed = false;
  void restart();
  void detach();

 private:
  void enabledChanged() override { restart(); }
  int interval_;
  bool attached_ = true;
};

}  // namespace plat
