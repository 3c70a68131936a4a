/*
 * Plays the game's windows on the real Qt host: mouse, wheel and key events go to a window's
 * canvas or to a text edit on it, at places converted from twips to pixels. Actions end by running
 * the event loop for a while, so that their effects arrive before the next step. For comparison it
 * gives two pictures of a window, one grabbed from the screen and one painted from the form.
 */
#include "screen_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include "game_registry.h"
#include "platform/hittest.h"
#include "platform/qt/form_window.h"
#include "platform/qt/painter.h"

namespace game::testing {

using namespace plat;

ScreenDriver::ScreenDriver() : host_(std::make_unique<qt::QtHost>(argc_, argv_)) { registerWindows(host_->runtime()); }

ScreenDriver::~ScreenDriver() {
  host_.reset();
  QCoreApplication::processEvents();
}

Form& ScreenDriver::open(const std::string& name) {
  Form& f = rt().form(name);
  run([&] { f.show(); });
  settle();
  return f;
}

void ScreenDriver::run(const std::function<void()>& action) {
  rt().invoke(action);
  settle(20);
}

// Calls the handler directly, so a tick needs no waiting and also works on a timer that holdStill
// has disabled.
void ScreenDriver::tick(Form& f, const std::string& timer) {
  auto& t = f.get<Timer>(timer);
  run([&] {
    if (t.onTimer) t.onTimer();
  });
  settle();
}

QWidget* ScreenDriver::canvasOf(Form& f) {
  auto* w = dynamic_cast<qt::FormWindow*>(host_->windowFor(f));
  return w ? w->canvas() : nullptr;
}

void ScreenDriver::clickAt(Form& f, Twips x, Twips y) {
  QWidget* canvas = canvasOf(f);
  const QPoint at(toPixels(x), toPixels(y));
  // The widget the player's pointer would reach there: a text box's edit, or the canvas.
  QWidget* target = canvas->childAt(at);
  if (!target) target = canvas;
  // The point is in canvas pixels and must be converted when an edit is the target.
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(canvas, at));
  settle();
}

void ScreenDriver::click(Control& c) {
  // A control's own position is relative to its container, so the window's coordinates are needed.
  const Point p = formPointOf(c);
  clickAt(c.form(), p.x + c.width() / 2, p.y + c.height() / 2);
}

void ScreenDriver::hover(Control& c) {
  const Point p = formPointOf(c);
  QTest::mouseMove(canvasOf(c.form()), QPoint(toPixels(p.x + c.width() / 2), toPixels(p.y + c.height() / 2)));
  settle();
}

// Positive notches turn the wheel towards the player: 2 gives a delta of -240.
void ScreenDriver::wheel(Control& c, int notches) {
  const Point p = formPointOf(c);
  QWidget* canvas = canvasOf(c.form());
  const QPointF at(toPixels(p.x + c.width() / 2), toPixels(p.y + c.height() / 2));
  QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &e);
  settle();
}

bool ScreenDriver::menu(Form& f, const std::string& name, int index) {
  MenuItem& m = f.menu(name, index);
  // An unusable item gets no event, and the caller learns it from the result.
  if (!m.usable()) return false;
  // As the menu bar's action does.
  InputEvent e = inputFor(f, InputEvent::Type::Menu);
  e.menu = &m;
  host_->postFromQt(e);
  settle();
  return true;
}

void ScreenDriver::key(Form& f, Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  // With the focus nowhere or in another window, the key goes to this form's canvas.
  if (!target || target->window() != host_->windowFor(f)) target = canvasOf(f);
  QTest::keyClick(target, key);
  settle();
}

void ScreenDriver::type(TextBox& box, const std::string& text) {
  const QRect place = qt::formPixelRect(box);
  QLineEdit* edit = nullptr;
  // The edit is recognised by its place on the canvas, which must equal the box's pixel rectangle.
  for (auto* e : canvasOf(box.form())->findChildren<QLineEdit*>())
    if (e->geometry() == place && e->isVisible()) edit = e;
  if (!edit) throw std::logic_error("no edit shows " + box.fullName());
  // A click near the right end puts the cursor behind a text that fits the box, so typing appends.
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(place.width() - 2, place.height() / 2));
  QTest::keyClicks(edit, QString::fromStdString(text));
  settle();
}

void ScreenDriver::settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Keeps timers from changing a window between its two pictures; they stay disabled afterwards.
void ScreenDriver::holdStill() {
  run([&] {
    for (Form* f : rt().loadedForms())
      for (Timer* t : f->timers()) t->setEnabled(false);
  });
  settle();
}

QImage ScreenDriver::screen(Form& f) {
  QWidget* window = host_->windowFor(f);
  QWidget* canvas = canvasOf(f);
  window->raise();
  // The text cursor is the edit's own, not part of the composition.
  if (auto* focus = QApplication::focusWidget(); focus && focus->window() == window) canvas->setFocus();
  settle(150);
  QScreen* s = window->screen();
  const QPoint at = canvas->mapTo(window, QPoint(0, 0));
  // Only the canvas area is grabbed, in the same pixel format as the composed picture.
  return s->grabWindow(window->winId(), at.x(), at.y(), canvas->width(), canvas->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage ScreenDriver::composed(Form& f) { return qt::renderForm(f).convertToFormat(QImage::Format_RGB32); }

}  // namespace game::testing
