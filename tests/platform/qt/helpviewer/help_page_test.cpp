// The help viewer shows the file it was given, and says plainly why not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/helpviewer/help_page.h"

using plat::qt::help::loadPage;

namespace {

TEST(HelpPage, ShowsTheNamedFileAsFormattedText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("dovrel.hlp");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("# Rules\n\nClaim a line. \xc3\xa9\n");
  f.close();
  const auto page = loadPage({path, "ignored"});
  EXPECT_TRUE(page.markdown);
  EXPECT_EQ(page.text, QString::fromUtf8("# Rules\n\nClaim a line. \xc3\xa9\n"));
  EXPECT_TRUE(page.title.contains("dovrel.hlp"));
}

TEST(HelpPage, AMissingFileOrNoneAtAllGivesAPlainMessage) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("dovrel.hlp");
  const auto page = loadPage({missing});
  EXPECT_FALSE(page.markdown);
  EXPECT_TRUE(page.text.contains("could not be found"));
  EXPECT_TRUE(page.text.contains(missing));

  EXPECT_FALSE(loadPage({dir.path()}).markdown);  // a folder is no help file
  EXPECT_TRUE(loadPage({}).text.contains("No help file"));
}

}  // namespace
