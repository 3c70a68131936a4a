#include "platform/qt/key_ownership.h"

#include <QApplication>
#include <QKeyEvent>

namespace plat::qt {

KeyOwnership::KeyOwnership() { QCoreApplication::instance()->installEventFilter(this); }

KeyOwnership::~KeyOwnership() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

std::uint64_t KeyOwnership::idOf(const QKeyEvent& e) {
  // The physical key where the platform names it; Qt's key code otherwise
  // (events made by a program carry no scan code).
  if (const quint32 code = e.nativeScanCode()) return code;
  return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(e.key());
}

bool KeyOwnership::admits(const QKeyEvent& e, QWidget* window) {
  Key& key = keys_[idOf(e)];
  const unsigned long at = e.timestamp();
  if (e.type() == QEvent::KeyRelease) {
    const bool own = window && key.window == window;
    if (at != 0) key.released = at;
    return own;
  }
  const bool repeat = e.isAutoRepeat() || (at != 0 && at == key.released);
  if (!repeat) {
    // The shortcut check that comes before a press gives the key to no one:
    // only the press itself does.
    if (e.type() == QEvent::KeyPress) key.window = window;
    return true;
  }
  return window && key.window == window;
}

bool KeyOwnership::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride) return false;
  // Judged where a widget receives it: the native window only hands it on.
  if (!watched->isWidgetType()) return false;
  if (admits(*static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched)->window())) return false;
  // Taken and dropped: for the shortcut check, so that no shortcut fires either.
  event->accept();
  return true;
}

}  // namespace plat::qt
