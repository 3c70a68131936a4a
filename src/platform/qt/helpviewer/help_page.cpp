#include "platform/qt/helpviewer/help_page.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace plat::qt::help {

namespace {

// Far larger than any help file; not read at all.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

Page message(const QString& text) { return {QStringLiteral("Dovrel Help"), text, false}; }

// Text the viewer can show: valid UTF-8 without control characters other
// than tabs, line and page breaks.
bool isText(const QByteArray& bytes, QString& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  text = decoder(bytes);
  if (decoder.hasError()) return false;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') return false;
  }
  return true;
}

}  // namespace

QStringList viewerArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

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
  const QByteArray bytes = file.readAll();
  QString text;
  if (!isText(bytes, text))
    return message(QStringLiteral("This file is not a help file:\n\n%1\n\nIt holds no text that the help can show.").arg(path));
  const QString title = QStringLiteral("Dovrel Help - ") + info.fileName();
  if (bytes.size() <= kLargestFormatted) return {title, text, true};
  // Too large to be read as formatted text in good time: plain, cut, and
  // its longest lines broken, since laying out one very long line takes long.
  const bool cut = text.size() > kMostShown;
  if (cut) text.truncate(kMostShown);
  QString shown;
  shown.reserve(text.size() + text.size() / kLongestLine + 100);
  qsizetype run = 0;
  for (QChar c : text) {
    if (c == '\n') {
      run = 0;
    } else if (++run > kLongestLine) {
      shown += '\n';
      run = 1;
    }
    shown += c;
  }
  if (cut) shown += QStringLiteral("\n\n[The rest of this file, %1 bytes in all, is not shown.]").arg(bytes.size());
  return {title, shown, false};
}

}  // namespace plat::qt::help
