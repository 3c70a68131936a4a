#include "platform/qt/qt_app.h"

#include <QApplication>

namespace plat::qt {

void ensureApplication(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  // Lives until the process ends; Qt wants it created once, on the main thread.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

}  // namespace plat::qt
