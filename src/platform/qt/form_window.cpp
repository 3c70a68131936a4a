#include "platform/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/hittest.h"
#include "platform/qt/painter.h"
#include "platform/qt/qt_host.h"

namespace plat::qt {

namespace {

int shiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= kShiftKey;
  if (m & Qt::ControlModifier) s |= kCtrlKey;
  if (m & Qt::AltModifier) s |= kAltKey;
  return s;
}

int buttonsOf(Qt::MouseButtons b) {
  int out = 0;
  if (b & Qt::LeftButton) out |= kLeftButton;
  if (b & Qt::RightButton) out |= kRightButton;
  if (b & Qt::MiddleButton) out |= kMiddleButton;
  return out;
}

int buttonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return kLeftButton;
  }
}

// The character a key event types, when it is a plain ASCII one.
int asciiOf(const QKeyEvent& e) {
  const QString text = e.text();
  return text.size() == 1 && text.at(0).unicode() < 128 ? text.at(0).unicode() : 0;
}

// The runtime's code for a Qt key, or 0 for keys the game never sees.
int keyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return kKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    default: break;
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  // Punctuation: the key that types its character, as the runtime names keys.
  if (const int a = asciiOf(e)) return keyOfCharacter(static_cast<char>(a)).key;
  return 0;
}

// Hands a key to the runtime; false when it is none the game sees.
bool postKey(QtHost& host, Form& form, const QKeyEvent& e) {
  const int code = keyCodeOf(e);
  const int ascii = asciiOf(e);
  if (code == 0 && ascii == 0) return false;
  InputEvent in = inputFor(form, InputEvent::Type::Key);
  in.key = code;
  in.ascii = ascii;
  in.shift = shiftOf(e.modifiers());
  host.postFromQt(in);
  return true;
}

// Hands the mouse to the runtime, at a point of the canvas in pixels.
void postMouse(QtHost& host, Form& form, InputEvent::Type type, QPointF at, int button, Qt::KeyboardModifiers m) {
  InputEvent in = inputFor(form, type);
  in.at = {static_cast<Twips>(at.x() * kTwipsPerPixel), static_cast<Twips>(at.y() * kTwipsPerPixel)};
  in.button = button;
  in.shift = shiftOf(m);
  host.postFromQt(in);
}

}  // namespace

// The window's client area: the form as the runtime composes it.  It keeps
// the composed picture, painted as renderForm paints it: a change of the
// controls composes it again, a change of the drawing only the pixels that
// changed, from the layers behind the pixel reads.
class Canvas : public QWidget {
 public:
  Canvas(QtHost& host, Form& form, QWidget* parent) : QWidget(parent), host_(host), form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // Everything is painted again at the next paint.
  void markStale() { stale_ = true; }
  // The drawing changed within these rectangles: the pixels that differ
  // from what the screen shows (a star's old and new place; a stroke drawn
  // and erased again between two frames is no change) are composed now, and
  // they are what to paint.  Nothing when the whole window must be.
  std::optional<QRegion> composeDamage(const Damage& damage) {
    // A drawing beneath the labels (autoRedraw) is composed whole: its text
    // lies over it.
    if (damage.all || stale_ || !form_.loaded() || form_.autoRedraw() || form_.contentSerial() != serial_)
      return std::nullopt;
    const Container::Layers& layers = form_.composedLayers();
    const PixelImage& drawing = form_.surface().image();
    if (shown_.width() != drawing.width() || shown_.height() != drawing.height() ||
        layers.under.width() < screen_.width() || layers.under.height() < screen_.height())
      return std::nullopt;
    // The changed pixels mark the tiles of a coarse grid, which become the
    // region to paint.
    const int across = (screen_.width() + kTile - 1) / kTile;
    const QRect bounds = screen_.rect() & QRect(0, 0, drawing.width(), drawing.height());
    std::vector<int> tiles;
    for (const PixelRect& d : damage.rects) {
      const QRect r = QRect(d.x, d.y, d.width, d.height) & bounds;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
          if (drawing.at(x, y) == shown_.at(x, y)) continue;
          shown_.set(x, y, drawing.at(x, y));
          composePixel(layers, x, y);
          tiles.push_back((y / kTile) * across + x / kTile);
        }
    }
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    // Sorted by row, then column, with neighbours in a row joined: the form
    // that QRegion takes as it is.
    std::vector<QRect> rects;
    for (std::size_t i = 0; i < tiles.size();) {
      std::size_t j = i + 1;
      while (j < tiles.size() && tiles[j] == tiles[j - 1] + 1 && tiles[j] % across != 0) ++j;
      const int row = tiles[i] / across, col = tiles[i] % across;
      rects.push_back(QRect(col * kTile, row * kTile, static_cast<int>(j - i) * kTile, kTile) & screen_.rect());
      i = j;
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    if (!form_.loaded()) {
      p.fillRect(e->rect(), toQColor(form_.backColor()));
      return;
    }
    if (stale_ || form_.contentSerial() != serial_ || screen_.size() != sizeOf(form_)) composeAll();
    for (const QRect& r : e->region()) {
      const QRect inside = r & screen_.rect();
      if (inside != r) p.fillRect(r, toQColor(form_.backColor()));
      if (!inside.isEmpty()) p.drawImage(inside.topLeft(), screen_, inside);
    }
  }
  void mousePressEvent(QMouseEvent* e) override { mouse(InputEvent::Type::MouseDown, e, buttonOf(e->button())); }
  void mouseReleaseEvent(QMouseEvent* e) override { mouse(InputEvent::Type::MouseUp, e, buttonOf(e->button())); }
  void mouseMoveEvent(QMouseEvent* e) override { mouse(InputEvent::Type::MouseMove, e, buttonsOf(e->buttons())); }
  void wheelEvent(QWheelEvent* e) override {
    // Whole notches of 120; a touchpad's small steps add up.
    wheelRest_ -= e->angleDelta().y();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    if (notches == 0) return;
    InputEvent in = inputFor(form_, InputEvent::Type::Wheel);
    const QPointF at = e->position();
    in.at = {static_cast<Twips>(at.x() * kTwipsPerPixel), static_cast<Twips>(at.y() * kTwipsPerPixel)};
    in.index = notches;
    host_.postFromQt(in);
  }
  void keyPressEvent(QKeyEvent* e) override { postKey(host_, form_, *e); }
  bool event(QEvent* e) override {
    // Tab and F keys reach the game rather than moving Qt's focus.
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
        keyPressEvent(k);
        return true;
      }
    }
    return QWidget::event(e);
  }

 private:
  void mouse(InputEvent::Type type, QMouseEvent* e, int button) {
    postMouse(host_, form_, type, e->position(), button, e->modifiers());
  }

  static QSize sizeOf(Form& f) {
    const Size s = f.clientSize();
    return QSize(std::max(1, toPixels(s.width)), std::max(1, toPixels(s.height)));
  }
  void composeAll() {
    stale_ = false;
    serial_ = form_.contentSerial();
    shown_ = form_.surface().image();
    screen_ = renderForm(form_);
  }
  // The same composition for one pixel, without a painter.
  void composePixel(const Container::Layers& layers, int x, int y) {
    std::uint32_t px = layers.under.at(x, y);
    if (isOpaque(shown_.at(x, y))) px = shown_.at(x, y);
    if (layers.over.inside(x, y)) px = blendOver(layers.over.at(x, y), px);
    reinterpret_cast<std::uint32_t*>(screen_.scanLine(y))[x] = 0xFF000000u | px;
  }
  static std::uint32_t blendOver(std::uint32_t top, std::uint32_t base) {
    const std::uint32_t a = top >> 24;
    if (a == 0xFF) return top;
    if (a == 0) return base;
    auto mix = [a](std::uint32_t t, std::uint32_t b) { return (t * a + b * (255 - a) + 127) / 255; };
    const std::uint32_t r = mix((top >> 16) & 0xFF, (base >> 16) & 0xFF);
    const std::uint32_t g = mix((top >> 8) & 0xFF, (base >> 8) & 0xFF);
    const std::uint32_t b = mix(top & 0xFF, base & 0xFF);
    return r << 16 | g << 8 | b;
  }

  QtHost& host_;
  Form& form_;
  int wheelRest_ = 0;
  static constexpr int kTile = 8;
  QImage screen_;      // the composed window
  PixelImage shown_;   // the drawing as screen_ shows it
  unsigned serial_ = 0;  // the form's content serial when screen_ was composed
  bool stale_ = true;
};

// The real widget of a text box, for typing, the cursor and the selection.
// It paints only those: the canvas beneath shows the box as the runtime
// composes it.  Keys and the mouse go to the runtime first, as on the canvas.
class TextBoxEdit : public QLineEdit {
 public:
  TextBoxEdit(QtHost& host, Form& form, TextBox& box, QWidget* canvas)
      : QLineEdit(canvas), host_(host), form_(form), box_(box) {
    setFrame(false);
    // The text starts where the painter puts it: four pixels in.
    setTextMargins(2, 0, 2, 0);
    setAutoFillBackground(false);
    setMouseTracking(true);
    const int gen = form.generation();
    QObject::connect(this, &QLineEdit::textEdited, [this, gen](const QString& text) {
      InputEvent in = inputFor(form_, gen, InputEvent::Type::Text);
      in.control = &box_;
      in.text = text.toStdString();
      host_.postFromQt(in);
    });
    QObject::connect(this, &QLineEdit::cursorPositionChanged, [this] { restartBlink(); });
    QObject::connect(this, &QLineEdit::selectionChanged, [this] { update(); });
    blink_.setInterval(std::max(100, QApplication::cursorFlashTime() / 2));
    QObject::connect(&blink_, &QTimer::timeout, [this] {
      blinkOn_ = !blinkOn_;
      update();
    });
  }

  TextBox& box() { return box_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!hasFocus()) return;
    QPainter p(this);
    const QFont f = font();
    const QFontMetrics fm(f);
    const QRect area = textBoxTextRect(rect());
    const QString t = text();
    const int top = area.top() + (area.height() - fm.height()) / 2;
    auto xAt = [&](int pos) { return area.left() + fm.horizontalAdvance(t.left(pos)); };
    p.setClipRect(area);
    if (hasSelectedText()) {
      const int from = selectionStart(), to = selectionEnd();
      const QRect sel(xAt(from), top, xAt(to) - xAt(from), fm.height());
      p.fillRect(sel, QColor(0, 0, 128));
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(sel, Qt::AlignLeft | Qt::AlignVCenter, t.mid(from, to - from));
    }
    if (blinkOn_) p.fillRect(QRect(xAt(cursorPosition()), top, 1, fm.height()), toQColor(box_.foreColor()));
  }
  void keyPressEvent(QKeyEvent* e) override {
    postKey(host_, form_, *e);
    // Enter is the runtime's (the default button); the rest also edits.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) QLineEdit::keyPressEvent(e);
    e->accept();
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
        postKey(host_, form_, *k);
        return true;
      }
    }
    return QLineEdit::event(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    forward(InputEvent::Type::MouseDown, e, buttonOf(e->button()));
    QLineEdit::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    forward(InputEvent::Type::MouseUp, e, buttonOf(e->button()));
    QLineEdit::mouseReleaseEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    forward(InputEvent::Type::MouseMove, e, buttonsOf(e->buttons()));
    QLineEdit::mouseMoveEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    restartBlink();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    blink_.stop();
    update();
  }

 private:
  void forward(InputEvent::Type type, QMouseEvent* e, int button) {
    postMouse(host_, form_, type, mapToParent(e->position()), button, e->modifiers());
  }
  void restartBlink() {
    blinkOn_ = true;
    if (hasFocus() && QApplication::cursorFlashTime() > 0) blink_.start();
    update();
  }

  QtHost& host_;
  Form& form_;
  TextBox& box_;
  QTimer blink_;
  bool blinkOn_ = true;
};

FormWindow::FormWindow(QtHost& host, Form& form) : QWidget(nullptr), host_(host), form_(form) {
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  canvas_ = new Canvas(host, form, this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  frameTimer_.setSingleShot(true);
  QObject::connect(&frameTimer_, &QTimer::timeout, this, [this] { paintFrame(); });
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::canvas() const { return canvas_; }

int FormWindow::menuBarHeight() const { return form_.hasMenuBar() ? menuBar_->sizeHint().height() : 0; }

bool FormWindow::event(QEvent* e) {
  // The menu bar keeps the keyboard after Escape closed one of its menus, or
  // after Alt was pressed and let go alone, and hands up every key it has no
  // use (an F key, a letter no title answers to) to the window.  With no
  // menu open such a key is the game's, as on the canvas, and the menu bar
  // lets go of the keyboard.
  if (e->type() == QEvent::KeyPress && menuBar_->hasFocus() && !QApplication::activePopupWidget()) {
    applyFocus();
    postKey(host_, form_, *static_cast<QKeyEvent*>(e));
    e->accept();
    return true;
  }
  return QWidget::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  InputEvent in = inputFor(form_, form_.generation(), InputEvent::Type::Close);
  host_.postFromQt(in);
}

void FormWindow::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_.visible()) {
    InputEvent in = inputFor(form_, form_.generation(), InputEvent::Type::Activate);
    host_.postFromQt(in);
  }
  QWidget::changeEvent(e);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int mb = menuBarHeight();
  menuBar_->setGeometry(0, 0, width(), mb);
  menuBar_->setVisible(mb > 0);
  canvas_->setGeometry(0, mb, width(), height() - mb);
  if (syncingGeometry_ || !form_.loaded() || form_.borderStyle() != BorderStyle::Sizable) return;
  const Twips w = toTwips(width()) + form_.frameLeft() + form_.frameRight();
  const Twips h = toTwips(height() - mb) + form_.frameTop() + form_.frameBottom();
  if (w == form_.width() && h == form_.height()) return;
  InputEvent in = inputFor(form_, form_.generation(), InputEvent::Type::Resize);
  in.size = {w, h};
  host_.postFromQt(in);
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (syncingGeometry_ || !form_.loaded()) return;
  // The player (or the window manager) moved the window: the form follows,
  // so that the next sync does not move it back.
  appliedPos_ = pos();
  form_.placedByPlayer(toTwips(appliedPos_.x()), toTwips(appliedPos_.y()));
}

void FormWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!form_.visible() || e->spontaneous() == false) return;
  // Shown again by the window system (restored from the task bar): repaint.
  InputEvent in = inputFor(form_, form_.generation(), InputEvent::Type::Paint);
  host_.postFromQt(in);
}

void FormWindow::repaintNow() {
  if (!isVisible()) return;
  form_.surface().takeDamage(damage_);
  fullPaint_ = false;
  canvas_->markStale();
  canvas_->repaint();
}

void FormWindow::sync() {
  if (!form_.loaded()) return;
  if (form_.generation() != widgetsGeneration_) {
    dropWidgets();
    widgetsGeneration_ = form_.generation();
    menusDirty_ = true;
    dirty_ = true;
  }
  // A window whose look did not change costs nothing here: a star field
  // ticking every millisecond must not touch its window, nor any other.
  if (!dirty_ && !menusDirty_) return;
  if (menusDirty_ && !QApplication::activePopupWidget()) rebuildMenus();
  syncGeometry();
  syncWidgets();
  if (dirty_) {
    dirty_ = false;
    fullPaint_ = true;
    scheduleFrame();
  }
}

void FormWindow::markDrawn() {
  if (drawnPending_) return;
  drawnPending_ = true;
  // After the event that drew (all the ticks a wake-up fires) is over.
  QMetaObject::invokeMethod(
      this,
      [this] {
        drawnPending_ = false;
        scheduleFrame();
      },
      Qt::QueuedConnection);
}

void FormWindow::scheduleFrame() {
  if (frameTimer_.isActive()) return;
  // A frame is due a frame's time after the last one (an animation's frame
  // when only the drawing changed); one nearly due is painted at once, in
  // the same turn of the event loop as the change.
  constexpr qint64 kSlackMs = 3;
  const qint64 frame = fullPaint_ ? QtHost::kFrameMs : QtHost::kAnimationFrameMs;
  const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : frame;
  if (since >= frame - kSlackMs)
    paintFrame();
  else
    frameTimer_.start(static_cast<int>(frame - since));
}

void FormWindow::paintFrame() {
  sincePaint_.start();
  Damage& damage = damage_;
  form_.surface().takeDamage(damage);
  if (!isVisible() || !form_.loaded()) {
    // Painted whole when it shows.
    fullPaint_ = false;
    canvas_->markStale();
    canvas_->update();
    return;
  }
  if (!fullPaint_) {
    if (damage.empty()) return;
    if (const auto region = canvas_->composeDamage(damage)) {
      // A few scattered pixels in a small window cost less as one rectangle
      // than as many, each of which goes to the X server on its own.
      constexpr int kOneRectangleUpTo = 128 * 1024;  // pixels
      const QRect bounds = region->boundingRect();
      if (bounds.width() * bounds.height() <= kOneRectangleUpTo)
        canvas_->update(bounds);
      else if (!region->isEmpty())
        canvas_->update(*region);
      return;
    }
  }
  fullPaint_ = false;
  canvas_->markStale();
  canvas_->update();
}

void FormWindow::syncGeometry() {
  syncingGeometry_ = true;
  Qt::WindowFlags flags = Qt::Window;
  switch (form_.borderStyle()) {
    case BorderStyle::None: flags |= Qt::FramelessWindowHint; break;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow: break;
    default:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      if (form_.borderStyle() == BorderStyle::FixedSingle) flags |= Qt::WindowMinimizeButtonHint;
      break;
  }
  // Compared with what was asked for, not with windowFlags(): Qt adds hints
  // of its own (a system menu), and setting the flags again re-creates the
  // window each time.
  if (!flagsAsked_ || askedFlags_ != flags) {
    flagsAsked_ = true;
    askedFlags_ = flags;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) show();
  }
  // A window without a caption shows an empty title bar: given no title at
  // all, Qt would show the program's name there instead.
  const QString caption = QString::fromStdString(form_.caption());
  const QString title = caption.isEmpty() ? QStringLiteral(" ") : caption;
  if (windowTitle() != title) setWindowTitle(title);
  const Size client = form_.clientSize();
  const int mb = menuBarHeight();
  const QSize size(std::max(1, toPixels(client.width)), std::max(1, toPixels(client.height)) + mb);
  if (form_.borderStyle() == BorderStyle::Sizable || form_.borderStyle() == BorderStyle::SizableToolWindow) {
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (this->size() != size) resize(size);
  } else if (this->size() != size || minimumSize() != size) {
    setFixedSize(size);
  }
  const QPoint pos(toPixels(form_.left()), toPixels(form_.top()));
  // Moved only when the game moved the form, never against the player.
  if (!posApplied_ || pos != appliedPos_) {
    posApplied_ = true;
    appliedPos_ = pos;
    move(pos);
  }
  menuBar_->setGeometry(0, 0, width(), mb);
  menuBar_->setVisible(mb > 0);
  canvas_->setGeometry(0, mb, width(), height() - mb);
  syncingGeometry_ = false;
}

void FormWindow::rebuildMenus() {
  menusDirty_ = false;
  menuBar_->clear();
  for (MenuItem* top : form_.topMenus()) {
    if (!top->visible()) continue;
    if (top->items().empty()) {
      QAction* a = menuBar_->addAction(QString::fromStdString(top->caption()));
      a->setEnabled(top->enabled());
      MenuItem* item = top;
      Form* f = &form_;
      const int gen = form_.generation();
      QObject::connect(a, &QAction::triggered, [this, item, f, gen] {
        InputEvent in = inputFor(*f, gen, InputEvent::Type::Menu);
        in.menu = item;
        host_.postFromQt(in);
      });
      continue;
    }
    QMenu* m = menuBar_->addMenu(QString::fromStdString(top->caption()));
    m->setEnabled(top->enabled());
    addItems(m, *top);
  }
}

void FormWindow::addItems(QMenu* menu, MenuItem& parent) {
  for (MenuItem* item : parent.items()) {
    if (!item->visible()) continue;
    if (item->isSeparator()) {
      menu->addSeparator();
      continue;
    }
    if (!item->items().empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item->caption()));
      sub->setEnabled(item->enabled());
      addItems(sub, *item);
      continue;
    }
    QString text = QString::fromStdString(item->caption());
    if (!item->shortcut().none()) text += "\t" + QString::fromStdString(item->shortcut().text());
    QAction* a = menu->addAction(text);
    a->setEnabled(item->enabled());
    if (item->checked()) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    Form* f = &form_;
    const int gen = form_.generation();
    QObject::connect(a, &QAction::triggered, [this, item, f, gen] {
      InputEvent in = inputFor(*f, gen, InputEvent::Type::Menu);
      in.menu = item;
      host_.postFromQt(in);
    });
  }
}

void FormWindow::dropWidgets() {
  for (auto& [c, w] : edits_) delete w;
  edits_.clear();
}

QRegion FormWindow::visibleRegionOf(Control& c) {
  if (!c.shownOnForm() || !c.drawn()) return {};
  QRegion visible(formPixelRect(c));
  if (c.parent()) visible &= contentClip(*c.parent());
  // At every level up to the form, the windowed controls stacked above lie over it.
  Control* node = &c;
  for (Container* k = c.parent(); k;) {
    const auto& kids = k->children();
    auto it = std::find(kids.begin(), kids.end(), node);
    if (it != kids.end())
      for (++it; it != kids.end(); ++it)
        if ((*it)->isWindowed() && (*it)->drawn()) visible -= formPixelRect(**it);
    Control* ctl = k->asControl();
    if (!ctl) break;
    node = ctl;
    k = ctl->parent();
  }
  return visible;
}

namespace {

void syncTextBox(QLineEdit* edit, const TextBox& t) {
  const QString text = QString::fromStdString(t.text());
  if (edit->text() != text) edit->setText(text);
  // The edit's font places the cursor; it paints nothing else.
  const QFont font = toQFont(t.font());
  if (edit->font() != font) edit->setFont(font);
}

}  // namespace

void FormWindow::syncWidgets() {
  // A real line edit for every text box, masked to what shows of it.
  std::map<Control*, TextBoxEdit*> keep;
  for (const auto& owned : form_.controls()) {
    auto* box = dynamic_cast<TextBox*>(owned.get());
    if (!box) continue;
    TextBoxEdit* edit = nullptr;
    if (auto it = edits_.find(box); it != edits_.end()) {
      edit = it->second;
      edits_.erase(it);
    } else {
      edit = new TextBoxEdit(host_, form_, *box, canvas_);
    }
    keep[box] = edit;
    syncTextBox(edit, *box);
    const QRegion visible = visibleRegionOf(*box);
    if (visible.isEmpty()) {
      if (!edit->isHidden()) edit->hide();
      continue;
    }
    const QRect full = formPixelRect(*box);
    if (edit->geometry() != full) edit->setGeometry(full);
    const QRegion mask = visible.translated(-full.topLeft());
    if (mask == QRegion(edit->rect())) {
      if (!edit->mask().isEmpty()) edit->clearMask();
    } else if (edit->mask() != mask) {
      edit->setMask(mask);
    }
    if (edit->isEnabled() != box->enabled()) edit->setEnabled(box->enabled());
    if (edit->isHidden()) edit->show();
  }
  for (auto& [c, w] : edits_) delete w;
  edits_ = std::move(keep);
}

void FormWindow::applyFocus() {
  Control* f = form_.focused();
  if (auto it = edits_.find(f); f && it != edits_.end() && it->second->isVisible()) {
    it->second->setFocus();
    return;
  }
  canvas_->setFocus();
}

}  // namespace plat::qt
