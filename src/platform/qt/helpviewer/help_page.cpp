#include "platform/qt/helpviewer/help_page.h"

#include <QFile>
#include <QFileInfo>

namespace plat::qt::help {

namespace {

// A help file is a few pages of text; anything far larger is not one.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

Page message(const QString& text) { return {QStringLiteral("Dovrel Help"), text, false}; }

}  // namespace

Page loadPage(const QStringList& args) {
  if (args.isEmpty() || args.first().isEmpty())
    return message(QStringLiteral("No help file was named.\n\nStart the help from the game's Rules and Help menu."));
  const QString path = args.first();
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    return message(QStringLiteral("The help file could not be found:\n\n%1\n\n"
                                  "It belongs in the game's program folder, beside the game itself.")
                       .arg(path));
  if (info.size() > kLargestFile)
    return message(QStringLiteral("This file is too large to be a help file:\n\n%1").arg(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return message(QStringLiteral("The help file could not be read:\n\n%1\n\n%2").arg(path, file.errorString()));
  const QString text = QString::fromUtf8(file.readAll());
  return {QStringLiteral("Dovrel Help - ") + info.fileName(), text, true};
}

}  // namespace plat::qt::help
