// The boards' F-key shortcuts work whenever their window is active, also
// when the menu bar has just had the keyboard: after a menu was closed with
// Escape, or Alt pressed and let go alone, the menu bar keeps it (its first
// title lit), and a key it has no use for must still reach the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "boards/wheel/Form1b.h"
#include "platform/qt/form_window.h"
#include "screen_driver.h"
#include "virtual_display.h"

namespace game::testing {
namespace {

struct MenuBarKeys : ::testing::Test {
  std::unique_ptr<ScreenDriver> d;
  plat::Form* board = nullptr;

  void SetUp() override {
    if (!display().running()) GTEST_SKIP() << "no X server could be started (" << display().reason() << ")";
  }
  // The Beyond Veziduzodo board, in a host of its own, its window active.
  void openBoard() {
    d.reset();
    d = std::make_unique<ScreenDriver>();
    board = &d->open(wheel::Form1b::kName);
    window()->activateWindow();
    d->settle();
  }

  QWidget* window() { return d->host().windowFor(*board); }
  QWidget* canvas() { return dynamic_cast<plat::qt::FormWindow*>(window())->canvas(); }
  QMenuBar* menuBar() { return window()->findChild<QMenuBar*>(); }

  // A key as the display server delivers it: to the widget with the keyboard.
  void press(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "nothing has the keyboard";
    QTest::keyClick(to, key, m);
    d->settle();
  }

  // The "&Game" menu opened with the mouse, as the player opens it.
  QMenu* openGameMenu() {
    QAction* game = menuBar()->actions().at(0);
    QTest::mouseClick(menuBar(), Qt::LeftButton, Qt::NoModifier, menuBar()->actionGeometry(game).center());
    d->settle();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
};

// How the menu bar came to have the keyboard.
struct Taking {
  const char* how;
  std::function<void(MenuBarKeys&)> take;
};

const Taking kTakings[] = {
    {"a menu closed with Escape",
     [](MenuBarKeys& t) {
       QMenu* m = t.openGameMenu();
       ASSERT_NE(m, nullptr) << "the Game menu did not open";
       QTest::keyClick(m, Qt::Key_Escape);
       t.d->settle();
     }},
    {"Alt pressed and let go alone",
     [](MenuBarKeys& t) {
       QWidget* to = QApplication::focusWidget();
       ASSERT_NE(to, nullptr);
       QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
       QTest::keyRelease(to, Qt::Key_Alt, Qt::NoModifier);
       t.d->settle();
     }},
};

TEST_F(MenuBarKeys, ExitWorksAfterTheMenuBarHadTheKeyboard) {
  for (const Taking& c : kTakings) {
    SCOPED_TRACE(c.how);
    openBoard();
    c.take(*this);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), menuBar()) << "the menu bar did not take the keyboard: nothing is tested";
    press(Qt::Key_F9);
    EXPECT_TRUE(d->rt().ended()) << "F9 did not end the program";
  }
}

TEST_F(MenuBarKeys, AnFKeyTheMenuBarHandsOnReachesTheGameOnceAndTheMenuBarLetsGo) {
  openBoard();
  kTakings[0].take(*this);
  ASSERT_EQ(QApplication::focusWidget(), menuBar());
  // F1 opens the help: counted here as the keys the runtime is given.
  int f1 = 0;
  d->run([&] { board->menu("rh").onClick = [&] { ++f1; }; });
  press(Qt::Key_F1);
  EXPECT_EQ(f1, 1);
  EXPECT_EQ(QApplication::focusWidget(), canvas()) << "the menu bar kept the keyboard";
  EXPECT_EQ(menuBar()->activeAction(), nullptr) << "a title is still lit";
  // The next key is the canvas's, as before the menu was opened.
  press(Qt::Key_F1);
  EXPECT_EQ(f1, 2);
}

}  // namespace
}  // namespace game::testing
