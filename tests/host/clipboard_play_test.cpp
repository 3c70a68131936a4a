// Clipboard play between two machines, on the game's real host: a clicked
// claim in two-player play lands on the X clipboard as exactly its six
// characters, and a code another program puts there is entered with the
// paste button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include "boards/rules/sides.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/layout.h"
#include "game_registry.h"
#include "platform/qt/qt_host.h"
#include "shell/switching.h"
#include "virtual_display.h"

using namespace game;

namespace {

struct ClipboardPlay : ::testing::Test {
  int argc = 1;
  char name[8] = "dovrel";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<plat::qt::QtHost> host;
  squared::dovrel* board = nullptr;

  void SetUp() override {
    if (!game::testing::display().running())
      GTEST_SKIP() << "no X server could be started (" << game::testing::display().reason() << "): clipboard play on the real host is not tested";
    if (!game::testing::onPath("xclip")) GTEST_SKIP() << "xclip is not installed: clipboard play on the real host is not tested";
    host = std::make_unique<plat::qt::QtHost>(argc, argv);
    registerWindows(host->runtime());
    host->runtime().invoke([this] {
      board = &host->runtime().form<squared::dovrel>(windows::kSquared);
      board->show();
    });
    settle();
  }

  // Keeps the event loop running, so that the host serves the clipboard.
  void settle(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QWidget* canvas() {
    for (QObject* o : host->windowFor(*board)->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenuBar*>(w)) return w;
    return nullptr;
  }
  // Runs a program to its end with the event loop running meanwhile.
  QString run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted(5000)) << program.toStdString();
    if (!input.isNull()) {
      p.write(input);
      p.closeWriteChannel();
    }
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      p.waitForFinished(10);
    }
    EXPECT_EQ(p.state(), QProcess::NotRunning) << program.toStdString() << " did not finish";
    return QString::fromUtf8(p.readAllStandardOutput());
  }
};

TEST_F(ClipboardPlay, AClickedClaimGoesOutAndAPastedCodeComesIn) {
  host->runtime().invoke([this] { board->menu("ip", 1).onClick(); });
  settle();
  // Blue clicks line 1 through the window's own mouse handling.
  const plat::Point at = squared::clickZones[0].rect.centre();
  QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(plat::toPixels(at.x), plat::toPixels(at.y)));
  settle();
  ASSERT_EQ(board->game().lineowner[1], rules::kBlueOwner);
  EXPECT_EQ(run("xclip", {"-o", "-selection", "clipboard"}), "fl3ml3");

  // The other player's move arrives on the clipboard from another program.
  run("xclip", {"-i", "-selection", "clipboard"}, "br2br1");
  settle(200);
  const plat::Point button = board->control("Command2").rect().centre();
  QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(plat::toPixels(button.x), plat::toPixels(button.y)));
  settle(200);
  EXPECT_EQ(board->game().lineowner[54], rules::kRedOwner);
  EXPECT_EQ(board->get<plat::ListBox>("List1").list(1), "2   B-R-2 to B-R-1  --Red--");
}

}  // namespace
