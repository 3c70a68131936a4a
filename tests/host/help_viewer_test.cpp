// The help viewer on the real X display: a file whose name begins with a
// dash opens as that file, for the toolkit never takes it for an option.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "virtual_display.h"

namespace {

TEST(HelpViewer, AFileNameThatBeginsWithADashOpensAsThatFile) {
  if (!game::testing::display().running()) GTEST_SKIP() << "no X server could be started";
  if (!game::testing::onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed: the viewer's window cannot be found";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Options of the toolkit: the first is dropped and the second wants a value.
  for (const QString name : {"-reverse", "-platform", "--"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# Rules\n\nClaim a line.\n");
    f.close();
    QProcess viewer;
    viewer.setWorkingDirectory(dir.path());
    viewer.start(DOVREL_HELP_VIEWER, {name});
    ASSERT_TRUE(viewer.waitForStarted(5000)) << name.toStdString();
    // Its window bears the file's name.
    QProcess find;
    find.start("xdotool", {"search", "--sync", "--all", "--onlyvisible", "--pid", QString::number(viewer.processId()),
                           "--name", "^Dovrel Help - " + QRegularExpression::escape(name) + "$"});
    const bool found = find.waitForFinished(20000) && find.exitCode() == 0 && !find.readAllStandardOutput().isEmpty();
    const bool running = viewer.state() == QProcess::Running;
    if (find.state() != QProcess::NotRunning) find.kill();
    viewer.kill();
    viewer.waitForFinished(5000);
    EXPECT_TRUE(running) << "the viewer ended on " << name.toStdString();
    EXPECT_TRUE(found) << "no viewer window shows the file " << name.toStdString();
  }
}

}  // namespace
