#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QApplication>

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
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    default: break;
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  return 0;
}

// List box rows with the text moved on to the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(QObject* parent, qreal tab) : QStyledItemDelegate(parent), tab_(tab) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) p->fillRect(option.rect, QColor(0, 0, 128));
    p->setPen(selected ? QColor(Qt::white) : option.palette.color(QPalette::Text));
    p->setFont(option.font);
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setTabStopDistance(tab_);
    to.setWrapMode(QTextOption::NoWrap);
    p->drawText(QRectF(option.rect).adjusted(1, 0, 0, 0), index.data().toString(), to);
    p->restore();
  }

 private:
  qreal tab_;
};

}  // namespace

class Canvas : public QWidget {
 public:
  Canvas(QtHost& host, Form& form, QWidget* parent) : QWidget(parent), host_(host), form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!form_.loaded()) return;
    QPainter p(this);
    paintContainer(p, form_);
  }
  void mousePressEvent(QMouseEvent* e) override { mouse(InputEvent::Type::MouseDown, e, buttonOf(e->button())); }
  void mouseReleaseEvent(QMouseEvent* e) override { mouse(InputEvent::Type::MouseUp, e, buttonOf(e->button())); }
  void mouseMoveEvent(QMouseEvent* e) override { mouse(InputEvent::Type::MouseMove, e, buttonsOf(e->buttons())); }
  void keyPressEvent(QKeyEvent* e) override {
    const int code = keyCodeOf(*e);
    const QString text = e->text();
    int ascii = 0;
    if (text.size() == 1 && text.at(0).unicode() < 128) ascii = text.at(0).unicode();
    if (code == 0 && ascii == 0) return;
    InputEvent in = inputFor(form_, form_.generation(), InputEvent::Type::Key);
    in.key = code != 0 ? code : ascii;
    in.ascii = ascii;
    in.shift = shiftOf(e->modifiers());
    host_.postFromQt(in);
  }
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
    InputEvent in;
    in.type = type;
    in.form = &form_;
    in.generation = form_.generation();
    const QPointF pos = e->position();
    in.at = {static_cast<Twips>(pos.x() * kTwipsPerPixel), static_cast<Twips>(pos.y() * kTwipsPerPixel)};
    in.button = button;
    in.shift = shiftOf(e->modifiers());
    host_.postFromQt(in);
  }

  QtHost& host_;
  Form& form_;
};

FormWindow::FormWindow(QtHost& host, Form& form) : QWidget(nullptr), host_(host), form_(form) {
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  canvas_ = new Canvas(host, form, this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  paintTimer_.setSingleShot(true);
  QObject::connect(&paintTimer_, &QTimer::timeout, this, [this] {
    sincePaint_.start();
    canvas_->update();
  });
}

FormWindow::~FormWindow() = default;

int FormWindow::menuBarHeight() const { return form_.hasMenuBar() ? menuBar_->sizeHint().height() : 0; }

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
  if (isVisible()) canvas_->repaint();
}

void FormWindow::sync() {
  if (!form_.loaded()) return;
  if (form_.generation() != widgetsGeneration_) {
    dropWidgets();
    widgetsGeneration_ = form_.generation();
    menusDirty_ = true;
    dirty_ = true;
  }
  if (menusDirty_ && !QApplication::activePopupWidget()) rebuildMenus();
  syncGeometry();
  syncWidgets();
  // Only a window whose look changed is painted again: a star field ticking
  // every millisecond must not repaint every other window too.
  if (dirty_) {
    dirty_ = false;
    requestPaint();
  }
}

void FormWindow::requestPaint() {
  constexpr qint64 kFrameMs = 15;
  const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : kFrameMs;
  if (since >= kFrameMs) {
    sincePaint_.start();
    canvas_->update();
  } else if (!paintTimer_.isActive()) {
    paintTimer_.start(static_cast<int>(kFrameMs - since));
  }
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
  const QString title = QString::fromStdString(form_.caption());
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
  for (auto& [c, w] : real_) delete w;
  real_.clear();
}

QRect FormWindow::visibleRectOf(Control& c, QRect full) const {
  // Clipped by every container around the control.
  QRect visible = full;
  for (Container* k = c.parent(); k && k->asControl(); k = k->outer()) {
    const Point o = formPointOf(*k);
    const Size s = k->clientSize();
    visible &= QRect(toPixels(o.x), toPixels(o.y), toPixels(s.width), toPixels(s.height));
  }
  const Size fs = form_.clientSize();
  visible &= QRect(0, 0, toPixels(fs.width), toPixels(fs.height));
  return visible;
}

namespace {

// Sets a real widget's font and colours only when they change, since each
// change repaints the widget.
void setLook(QWidget* w, const QFont& font, const QColor& base, const QColor& text) {
  if (w->font() != font) w->setFont(font);
  QPalette pal = w->palette();
  if (pal.color(QPalette::Base) == base && pal.color(QPalette::Text) == text) return;
  pal.setColor(QPalette::Base, base);
  pal.setColor(QPalette::Text, text);
  w->setPalette(pal);
}

void syncTextBox(QLineEdit* edit, const TextBox& t) {
  const QString text = QString::fromStdString(t.text());
  if (edit->text() != text) edit->setText(text);
  setLook(edit, toQFont(t.font()), toQColor(t.backColor()), toQColor(t.foreColor()));
  if (edit->hasFrame() != t.border()) edit->setFrame(t.border());
}

void syncListBox(QListWidget* list, const ListBox& l) {
  const QSignalBlocker block(list);
  // The usual change is items added at the end; anything else starts over.
  const auto& items = l.items();
  bool prefix = list->count() <= static_cast<int>(items.size());
  for (int i = 0; prefix && i < list->count(); ++i) prefix = list->item(i)->text() == QString::fromStdString(items[i]);
  if (!prefix) list->clear();
  for (int i = list->count(); i < static_cast<int>(items.size()); ++i) list->addItem(QString::fromStdString(items[i]));
  if (list->currentRow() != l.listIndex()) list->setCurrentRow(l.listIndex());
  setLook(list, toQFont(l.font()), toQColor(l.backColor()), toQColor(l.foreColor()));
}

}  // namespace

QWidget* FormWindow::makeRealWidget(Control& c) {
  Form* f = &form_;
  const int gen = form_.generation();
  if (auto* t = dynamic_cast<TextBox*>(&c)) {
    auto* edit = new QLineEdit(canvas_);
    QObject::connect(edit, &QLineEdit::textEdited, [this, f, gen, t](const QString& text) {
      InputEvent in = inputFor(*f, gen, InputEvent::Type::Text);
      in.control = t;
      in.text = text.toStdString();
      host_.postFromQt(in);
    });
    QObject::connect(edit, &QLineEdit::returnPressed, [this, f, gen] {
      InputEvent in = inputFor(*f, gen, InputEvent::Type::Key);
      in.key = kKeyReturn;
      in.ascii = kKeyReturn;
      host_.postFromQt(in);
    });
    return edit;
  }
  auto* l = dynamic_cast<ListBox*>(&c);
  auto* list = new QListWidget(canvas_);
  list->setItemDelegate(new TabStopDelegate(list, l->tabStop() / double(kTwipsPerPixel)));
  list->setFocusPolicy(Qt::NoFocus);
  QObject::connect(list, &QListWidget::currentRowChanged, [this, f, gen, l](int row) {
    if (row == l->listIndex()) return;
    InputEvent in = inputFor(*f, gen, InputEvent::Type::ListPick);
    in.control = l;
    in.index = row;
    host_.postFromQt(in);
  });
  return list;
}

void FormWindow::placeRealWidget(Control& c, QWidget* w) {
  const Point at = formPointOf(c);
  const QRect full = pixelRect(Rect{at.x, at.y, c.width(), c.height()});
  const QRect visible = visibleRectOf(c, full);
  if (!c.shownOnForm() || visible.isEmpty()) {
    if (!w->isHidden()) w->hide();
    return;
  }
  if (w->geometry() != full) w->setGeometry(full);
  const QRegion mask = visible == full ? QRegion() : QRegion(visible.translated(-full.topLeft()));
  if (w->mask() != mask) {
    if (mask.isEmpty())
      w->clearMask();
    else
      w->setMask(mask);
  }
  if (w->isEnabled() != c.enabled()) w->setEnabled(c.enabled());
  if (w->isHidden()) {
    w->show();
    w->raise();
  }
}

void FormWindow::syncWidgets() {
  // Real widgets for the controls that need typing or scrolling.
  std::map<Control*, QWidget*> keep;
  for (const auto& owned : form_.controls()) {
    Control* c = owned.get();
    if (c->kind() != ControlKind::TextBox && c->kind() != ControlKind::ListBox) continue;
    QWidget* w = nullptr;
    if (auto it = real_.find(c); it != real_.end()) {
      w = it->second;
      real_.erase(it);
    } else {
      w = makeRealWidget(*c);
    }
    keep[c] = w;
    if (auto* t = dynamic_cast<TextBox*>(c))
      syncTextBox(static_cast<QLineEdit*>(w), *t);
    else
      syncListBox(static_cast<QListWidget*>(w), *static_cast<ListBox*>(c));
    placeRealWidget(*c, w);
  }
  for (auto& [c, w] : real_) delete w;
  real_ = std::move(keep);
}

void FormWindow::applyFocus() {
  Control* f = form_.focused();
  if (auto it = real_.find(f); f && it != real_.end() && it->second->isVisible()) {
    it->second->setFocus();
    return;
  }
  canvas_->setFocus();
}

}  // namespace plat::qt
