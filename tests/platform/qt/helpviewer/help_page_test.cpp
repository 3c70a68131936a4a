// The help viewer shows the file it was given, and says plainly why not;
// whatever a file holds, its page is ready at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/qt/helpviewer/help_page.h"

using namespace plat::qt::help;

namespace {

struct HelpFiles : ::testing::Test {
  QTemporaryDir dir;
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
};

TEST_F(HelpFiles, ShowsTheNamedFileAsFormattedText) {
  const QString path = write("dovrel.hlp", "# Rules\n\nClaim a line. \xc3\xa9\n");
  const auto page = loadPage({path, "ignored"});
  EXPECT_TRUE(page.markdown);
  EXPECT_EQ(page.text, QString::fromUtf8("# Rules\n\nClaim a line. \xc3\xa9\n"));
  EXPECT_TRUE(page.title.contains("dovrel.hlp"));
}

TEST_F(HelpFiles, AMissingFileOrNoneAtAllGivesAPlainMessage) {
  const QString missing = dir.filePath("dovrel.hlp");
  const auto page = loadPage({missing});
  EXPECT_FALSE(page.markdown);
  EXPECT_TRUE(page.text.contains("could not be found"));
  EXPECT_TRUE(page.text.contains(missing));

  EXPECT_FALSE(loadPage({dir.path()}).markdown);  // a folder is no help file
  EXPECT_TRUE(loadPage({}).text.contains("No help file"));
}

TEST_F(HelpFiles, RandomBytesAreRefusedWithAMessage) {
  QByteArray bytes(4 * 1024 * 1024, '\0');
  QRandomGenerator random(7);
  random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  const QString path = write("random.hlp", bytes);
  const auto page = loadPage({path});
  EXPECT_FALSE(page.markdown);
  EXPECT_TRUE(page.text.contains("is not a help file")) << page.text.toStdString();
  EXPECT_TRUE(page.text.contains(path));
  // Text with a stray control character is no help file either.
  EXPECT_TRUE(loadPage({write("nul.hlp", QByteArray("# Rules\n\0", 9))}).text.contains("is not a help file"));
}

TEST_F(HelpFiles, ALargeTextIsShownPlainCutAndWithItsLongLinesBroken) {
  // Four megabytes of nested brackets: formatted, they would take minutes.
  const int n = 2000000;
  const QString path = write("brackets.hlp", QByteArray(n, '[') + QByteArray(n, ']'));
  const auto page = loadPage({path});
  EXPECT_FALSE(page.markdown);
  EXPECT_TRUE(page.title.contains("brackets.hlp"));
  EXPECT_LT(page.text.size(), kMostShown + kMostShown / kLongestLine + 200);
  EXPECT_TRUE(page.text.contains("is not shown"));
  for (const QString& line : page.text.split('\n')) EXPECT_LE(line.size(), kLongestLine);
  // Just within the size of a help file it is still formatted text.
  EXPECT_TRUE(loadPage({write("edge.hlp", QByteArray(kLargestFormatted, 'a'))}).markdown);
  EXPECT_FALSE(loadPage({write("over.hlp", QByteArray(kLargestFormatted + 1, 'a'))}).markdown);
}

TEST(HelpArguments, AreTakenAsTheyCameWithDashLedNamesAsFileNames) {
  char prog[] = "winhlp32", a[] = "-reverse", b[] = "--", c[] = "-platform";
  char* argv[] = {prog, a, b, c, nullptr};
  EXPECT_EQ(viewerArguments(4, argv), (QStringList{"-reverse", "--", "-platform"}));
}

}  // namespace
