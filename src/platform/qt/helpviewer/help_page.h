#pragma once
// What the help viewer shows: the help file named on its command line, or a
// plain message saying why it cannot.
#include <QString>
#include <QStringList>

namespace plat::qt::help {

struct Page {
  QString title;
  QString text;
  bool markdown = false;  // the file itself; otherwise a plain message
};

// The first argument names the file; later ones are ignored.
Page loadPage(const QStringList& args);

}  // namespace plat::qt::help
