#pragma once
// What the help viewer shows: the help file named on its command line, or a
// plain message saying why it cannot.  Whatever the file holds, the page is
// ready at once: only a help-sized text is read as formatted text, a larger
// text is shown plain and cut, and a file that holds no text is refused.
#include <QString>
#include <QStringList>

namespace plat::qt::help {

struct Page {
  QString title;
  QString text;
  bool markdown = false;  // the file as formatted text; otherwise plain
};

// The viewer's arguments as they were given, read before the toolkit sees
// them: a file name that begins with a dash is a file name, not an option.
QStringList viewerArguments(int argc, char** argv);

// The first argument names the file; later ones are ignored.
Page loadPage(const QStringList& args);

// A help file is a few pages of text: larger texts are shown plain, and at
// most this much of them.
inline constexpr qint64 kLargestFormatted = 64 * 1024;
inline constexpr qsizetype kMostShown = 256 * 1024;
inline constexpr qsizetype kLongestLine = 400;  // characters, in a plain page

}  // namespace plat::qt::help
