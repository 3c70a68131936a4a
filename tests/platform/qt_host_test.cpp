// The Qt host on the offscreen platform: real widgets, real Qt events, routed
// through the runtime as the player's mouse, menus and keys are.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdlib>

#include "game_registry.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "shell/module.h"
#include "shell/switching.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::ScriptedForm;

namespace {

// A real host shows one form, and the tests work it from both ends: Qt events sent to the widgets,
// or changes to the model made inside invoke(). After either, settle() lets the other side catch
// up before widgets, model and log are compared. Forms measure in twips, 15 to a pixel, while
// widgets measure in pixels. The random number and program search tests at the end do without this
// fixture.
struct QtHostTest : ::testing::Test {
  // Declared before the host and so destroyed after it: Qt needs argc and argv to stay valid as
  // long as the application object lives.
  int argc = 1;
  char name[8] = "dovrel";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<qt::QtHost> host = std::make_unique<qt::QtHost>(argc, argv);
  std::vector<std::string> log;
  Form* form = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(host->runtime(), "board", [this](ScriptedForm& f) {
      f.setBorderStyle(BorderStyle::FixedSingle);
      f.setBounds(0, 0, 6000, 4500);
      f.setBackColor(0x00808080);
      f.add<Label>("Zone", {.rect = {1500, 1500, 1500, 750}, .transparent = true}).onClick = [this, &f] {
        log.push_back("zone");
        // The pause leaves a gap between the two log entries, in which a second click can arrive
        // while this handler is still running.
        f.runtime().pause(30);
        log.push_back("zone done");
      };
      f.add<Label>("Other", {.rect = {4000, 1500, 750, 750}, .transparent = true}).onClick = [this] {
        log.push_back("other");
      };
      f.add<TextBox>("Text1", {.rect = {150, 3000, 1500, 300}});
      auto& game = f.addMenu(nullptr, "ga", "&Game");
      f.addMenu(&game, "new", "&New", {.shortcut = fkey(5)}).onClick = [this] { log.push_back("new"); };
      f.addMenu(&game, "snd", "&Sound", {.checked = true, .visible = false});
      auto& opts = f.addMenu(nullptr, "opt", "Programs", {.enabled = false});
      f.addMenu(&opts, Name("cbm", 1), "3D Dovrel- Squared", {.checked = true});
    });
    host->runtime().invoke([this] {
      form = &host->runtime().form("board");
      form->show();
    });
    settle();
  }

  void settle() {
    // Handling one event can post others, so one pass may not be enough. This does not wait for
    // timers that are not yet due.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  QWidget* window() { return host->windowFor(*form); }
  QWidget* canvas() {
    // Looks at direct children only, so an edit inside the canvas is not mistaken for it. The cast
    // also skips children that are not widgets.
    for (QObject* o : window()->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenuBar*>(w)) return w;
    return nullptr;
  }
  QMenuBar* menuBar() { return window()->findChild<QMenuBar*>(); }
  void clickAt(Twips x, Twips y) {
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(toPixels(x), toPixels(y)));
  }
};

TEST_F(QtHostTest, AWindowTakesItsClientSizeAndItsMenuBar) {
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  const Size client = form->clientSize();
  EXPECT_EQ(canvas()->width(), toPixels(client.width));
  EXPECT_EQ(canvas()->height(), toPixels(client.height));
  const auto tops = menuBar()->actions();
  // Stops the test here on a wrong count, before the entries are indexed.
  ASSERT_EQ(tops.size(), 2);
  EXPECT_EQ(tops[0]->text(), "&Game");
  EXPECT_FALSE(tops[1]->isEnabled());
  const auto items = tops[0]->menu()->actions();
  ASSERT_EQ(items.size(), 1);  // the hidden item is not shown
  EXPECT_EQ(items[0]->text(), "&New\tF5");
}

TEST_F(QtHostTest, MouseMenusAndKeysReachTheHandlersThroughTheRuntime) {
  clickAt(1600, 1600);
  settle();
  // Fires the action as a pick would, without opening the menu on screen.
  menuBar()->actions()[0]->menu()->actions()[0]->trigger();
  settle();
  QTest::keyClick(canvas(), Qt::Key_F5);
  settle();
  EXPECT_EQ(log, (std::vector<std::string>{"zone", "zone done", "new", "new"}));
}

TEST_F(QtHostTest, APauseHoldsInputUntilTheHandlerReturns) {
  // Set up before the first click, to fall due at 5 ms, well within the zone handler's pause of 30
  // ms. "other" must come after "zone done": held back, but not lost.
  QTimer::singleShot(5, [this] { clickAt(4200, 1600); });
  clickAt(1600, 1600);
  settle();
  EXPECT_EQ(log, (std::vector<std::string>{"zone", "zone done", "other"}));
}

TEST_F(QtHostTest, TypingInATextBoxReachesTheModel) {
  auto* edit = canvas()->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "fl3ml3");
  settle();
  EXPECT_EQ(form->get<TextBox>("Text1").text(), "fl3ml3");
}

TEST_F(QtHostTest, EveryPrintableCharacterTypedIntoTheEditIsTheTextAndNoShortcut) {
  auto* edit = canvas()->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QString all;
  // The codes run from 32 to 126, so c ends at 127, which still fits a signed char.
  for (char c = ' '; c <= '~'; ++c) all += QChar(c);
  // "t", "p", "q" and "x" among them are not F5, F1, F2 and F9.
  QTest::keyClicks(edit, all);
  settle();
  EXPECT_EQ(form->get<TextBox>("Text1").text(), all.toStdString());
  EXPECT_TRUE(log.empty());
  // An F key in the edit reaches the menu once.
  QTest::keyClick(edit, Qt::Key_F5);
  settle();
  EXPECT_EQ(log, std::vector<std::string>{"new"});
}

TEST_F(QtHostTest, ATextBoxShowsOnlyWhereNoContainerClipsItAndNothingLiesOverIt) {
  // A panel stacked above the right half of the text box, and a second text
  // box half outside the panel that holds it.
  auto& text = form->get<TextBox>("Text1");  // 150, 3000; 1500 x 300
  host->runtime().invoke([&] {
    form->add<PictureBox>("Panel", {.rect = {900, 2700, 3000, 1200}, .border = false});
    auto& holder = form->add<PictureBox>("Holder", {.rect = {4200, 1500, 1200, 1200}, .border = false});
    form->add<TextBox>(holder, "Inner", {.rect = {600, 0, 1500, 300}});
  });
  settle();
  const QRegion covered = qt::FormWindow::visibleRegionOf(text);
  // The box runs from pixel 10 to 110 across and 200 to 220 down. The panel covers 180 to 260
  // down, the box's full height, so what is left is a single rectangle.
  EXPECT_EQ(covered, QRegion(QRect(10, 200, 50, 20)));  // pixels 10..59: the panel begins at 60
  const QRegion clipped = qt::FormWindow::visibleRegionOf(form->get<TextBox>("Inner"));
  // Given in the form's pixels, not the holder's: 280 + 40 = 320. Unclipped, the box would reach
  // 420.
  EXPECT_EQ(clipped, QRegion(QRect(320, 100, 40, 20)));  // the holder ends at pixel 360
  // The real edit is masked to exactly that, and hidden with its container.
  QLineEdit* edit = nullptr;
  // There are two edits by now, so the right one is found by its place: 150 / 15 = 10 and 3000 /
  // 15 = 200.
  for (auto* e : canvas()->findChildren<QLineEdit*>())
    if (e->geometry().topLeft() == QPoint(10, 200)) edit = e;
  ASSERT_NE(edit, nullptr);
  // A mask counts from the edit's own corner, hence 0, 0 where the visible region has 10, 200.
  EXPECT_EQ(edit->mask(), QRegion(QRect(0, 0, 50, 20)));
  host->runtime().invoke([&] { form->control("Panel").setVisible(false); });
  settle();
  // To Qt an empty mask means no mask at all. An empty visible region, as checked for the hidden
  // holder below, means the opposite: nothing shows.
  EXPECT_TRUE(edit->mask().isEmpty());  // whole again
  host->runtime().invoke([&] { form->control("Holder").setVisible(false); });
  settle();
  EXPECT_TRUE(qt::FormWindow::visibleRegionOf(form->get<TextBox>("Inner")).isEmpty());
}

TEST_F(QtHostTest, EnterAnswersAQuestionWithItsDefaultButton) {
  // Starts as the other answer, so No can only have come from the box.
  Answer answer = Answer::Yes;
  // The timer has to be set first, because msgBox returns only once the box is answered.
  QTimer::singleShot(10, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
  });
  host->runtime().invoke([&] { answer = host->runtime().msgBox("Game Over. Would you like to play again?", 292, "Try again?"); });
  EXPECT_EQ(answer, Answer::No);
}

TEST_F(QtHostTest, AWindowThePlayerMovedStaysWhereThePlayerPutIt) {
  window()->move(200, 150);
  settle();
  EXPECT_EQ(form->left(), toTwips(200));
  EXPECT_EQ(form->top(), toTwips(150));
  // An unrelated change makes the host bring the window up to date; a stale position in the model
  // would pull it back.
  host->runtime().invoke([&] { form->get<TextBox>("Text1").setText("changed"); });
  settle();
  EXPECT_EQ(window()->pos(), QPoint(200, 150));
  // The game itself can still place it.
  host->runtime().invoke([&] { form->move(toTwips(40), toTwips(30)); });
  settle();
  EXPECT_EQ(window()->pos(), QPoint(40, 30));
}

TEST_F(QtHostTest, AWindowWithoutACaptionHasAnEmptyTitleBarAndNotTheProgramsName) {
  // Qt fills a title that is empty with the program's name: a blank keeps
  // the bar empty.
  auto title = [&] { return window()->windowTitle(); };
  EXPECT_TRUE(form->caption().empty());
  EXPECT_EQ(title(), " ");
  host->runtime().invoke([&] { form->setCaption("Board"); });
  settle();
  EXPECT_EQ(title(), "Board");
  host->runtime().invoke([&] { form->setCaption(""); });
  settle();
  EXPECT_EQ(title(), " ");
}

TEST_F(QtHostTest, TheEndOfTheProgramHidesEveryWindow) {
  host->runtime().invoke([&] { host->runtime().endProgram(); });
  EXPECT_TRUE(host->runtime().ended());
  // The window is hidden but must still exist, since it is asked for after the end.
  EXPECT_FALSE(window()->isVisible());
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the widget still paints as usual.
    return false;
  }
};

TEST_F(QtHostTest, AWindowDrawnOnEveryMillisecondKeepsItsNativeWindowAndIsPaintedAtTheDisplaysPace) {
  ScriptedForm::registerAs(host->runtime(), "stars", [](ScriptedForm& f) {
    f.setBorderStyle(BorderStyle::FixedDialog);
    f.setClientSize(5925, 2700);
    f.setBackColor(0);
  });
  ScriptedForm::registerAs(host->runtime(), "still", [](ScriptedForm& f) { f.setBounds(0, 0, 3000, 2000); });
  Form& stars = host->runtime().form("stars");
  Form& still = host->runtime().form("still");
  host->runtime().invoke([&] {
    still.show();
    stars.show();
  });
  settle();
  // Lets the paints caused by showing the windows finish before counting starts.
  QTest::qWait(50);
  auto canvasOf = [&](Form& f) -> QWidget* {
    for (QObject* o : host->windowFor(f)->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !qobject_cast<QMenuBar*>(w)) return w;
    return nullptr;
  };
  const WId id = host->windowFor(stars)->winId();
  PaintCounter busy, idle;
  canvasOf(stars)->installEventFilter(&busy);
  canvasOf(still)->installEventFilter(&idle);
  for (int i = 0; i < 50; ++i) {
    // Each pass changes the picture and runs the event loop at once. One paint per change would
    // give about 50, so the limit of 25 below requires several changes to share a paint.
    host->runtime().invoke([&] { stars.drawLine(15 * i, 0, 15 * i, 600, 0x00FFFFFF); });
    QCoreApplication::processEvents();
  }
  // Gives a paint that was put off time to arrive before the count is read.
  QTest::qWait(40);
  EXPECT_EQ(host->windowFor(stars)->winId(), id);  // never re-created
  EXPECT_TRUE(host->windowFor(stars)->isVisible());
  EXPECT_GE(busy.paints, 1);
  EXPECT_LT(busy.paints, 25);
  // Drawing on one form must not repaint another.
  EXPECT_EQ(idle.paints, 0);
}

TEST(QtHostRandom, EachRunOfTheGameDrawsOtherNumbers) {
  // The stars of the about box and the computer's choices differ from one
  // start of the game to the next.
  auto firstDraws = [] {
    int argc = 1;
    char name[8] = "dovrel";
    char* argv[2] = {name, nullptr};
    qt::QtHost host(argc, argv);
    std::vector<double> v;
    for (int i = 0; i < 4; ++i) v.push_back(host.runtime().random().next());
    return v;
  };
  // Each call destroys its host before the next is built, as Qt allows one application object at a
  // time.
  EXPECT_NE(firstDraws(), firstDraws());
}

TEST(FindProgram, LooksBesideTheGameThenOnThePathButNeverInTheCurrentDirectory) {
  QTemporaryDir here, onPath;
  ASSERT_TRUE(here.isValid() && onPath.isValid());
  auto makeProgram = [](const QString& dir, const char* name) {
    QFile f(dir + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // Both files can be run, so one that is not found was passed over for its place, not its
    // permissions.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  makeProgram(here.path(), "dovrel-only-here");
  makeProgram(onPath.path(), "dovrel-on-path");
  const QString oldCwd = QDir::currentPath();
  // Copied before setenv, which may invalidate the pointer getenv returned. A null pointer must
  // not reach the string.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  QDir::setCurrent(here.path());
  // The empty entry before the first colon and the "." both mean the current directory, and both
  // must be skipped in favour of the folder after them.
  setenv("PATH", (":.:" + onPath.path().toStdString() + ":" + oldPath).c_str(), 1);
  EXPECT_EQ(qt::QtHost::findProgram("dovrel-only-here"), "");
  EXPECT_EQ(qt::QtHost::findProgram("dovrel-on-path"), (onPath.path() + "/dovrel-on-path").toStdString());
  // Path and directory belong to the whole process, so later tests would inherit them, along with
  // a folder that is deleted when this test ends.
  setenv("PATH", oldPath.c_str(), 1);
  QDir::setCurrent(oldCwd);
}

// The game on screen started in a folder whose real name holds backslashes:
// the start-up window takes the folder the system names, and the help viewer
// is handed the help file in that very folder, not in "a/b" or in a sibling.
TEST(QtHostProgramFolder, TheHelpViewerIsGivenTheHelpFileInTheFolderTheGameStartedIn) {
  QTemporaryDir root, viewerDir;
  ASSERT_TRUE(root.isValid() && viewerDir.isValid());
  // A viewer that notes the file it was given and whether it is there.
  const QString record = viewerDir.filePath("given");
  QFile viewer(viewerDir.filePath("winhlp32"));
  ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  viewer.write(("#!/bin/sh\n{ printf '%s\\n' \"$1\"; if [ -f \"$1\" ]; then echo found; fi; } > '" + record +
                ".part' && mv '" + record + ".part' '" + record + "'\n")
                   .toUtf8());
  viewer.close();
  viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  for (const QString sibling : {"a/b", "x", "elsewhere"}) ASSERT_TRUE(QDir(root.path()).mkpath(sibling));

  // The current directory and the path are given back however the test ends.
  struct Restore {
    QString cwd = QDir::currentPath();
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ~Restore() {
      setenv("PATH", path.c_str(), 1);
      QDir::setCurrent(cwd);
    }
  } restore;
  setenv("PATH", (viewerDir.path().toStdString() + ":" + restore.path).c_str(), 1);
  for (const QString name : {"a\\b", "x\\..\\elsewhere"}) {
    SCOPED_TRACE(name.toStdString());
    const QString folder = root.filePath(name);
    ASSERT_TRUE(QDir(root.path()).mkdir(name));
    QFile help(folder + "/dovrel.hlp");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QFile::remove(record);
    ASSERT_TRUE(QDir::setCurrent(folder));
    {
      int argc = 1;
      char program[8] = "dovrel";
      char* argv[2] = {program, nullptr};
      qt::QtHost host(argc, argv);
      Runtime& rt = host.runtime();
      game::registerWindows(rt);
      rt.invoke([&] { rt.form(game::windows::kTitle).show(); });
      EXPECT_EQ(game::module(rt).progdir, folder.toStdString());
      rt.invoke([&] { game::showhelp(rt); });
      // The viewer runs on its own; it has a few seconds to answer.
      for (int i = 0; i < 500 && !QFile::exists(record); ++i) QThread::msleep(20);
    }
    QFile given(record);
    ASSERT_TRUE(given.open(QIODevice::ReadOnly)) << "the viewer was not started";
    EXPECT_EQ(QString::fromUtf8(given.readAll()).toStdString(), (folder + "/dovrel.hlp\nfound\n").toStdString());
  }
}

}  // namespace
