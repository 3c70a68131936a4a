// A key that answered one box reaches neither the box that opens next nor
// the game's window: its release, and the display server's auto-repeat
// while the player still holds it, are dropped; a fresh press still answers.
// The Wall's end of a game shows two boxes in a row (the verdicts, then the
// name box), and a player holding Return a moment too long must never enter
// an empty name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boards/rules/counting.h"
#include "boards/rules/sides.h"
#include "boards/wall/layout.h"
#include "boards/wall/profile.h"
#include "boards/wall/thewall.h"
#include "platform/qt/form_window.h"
#include "screen_driver.h"
#include "virtual_display.h"

namespace game::testing {
namespace {

// One key event as the X server delivers it: its X key code and its time,
// and whether Qt marked it as a repeat.
struct Stroke {
  QEvent::Type type;
  unsigned long at;
  bool repeat = false;
};

struct KeyOf {
  Qt::Key key;
  quint32 scanCode;  // as the X server numbers the keys of a PC keyboard
};
constexpr KeyOf kReturn{Qt::Key_Return, 36};
constexpr KeyOf kEscape{Qt::Key_Escape, 9};

void send(QWidget* to, KeyOf k, const Stroke& s) {
  const QString text = k.key == Qt::Key_Return ? "\r" : k.key == Qt::Key_Escape ? "\x1b" : "";
  QKeyEvent e(s.type, k.key, Qt::NoModifier, k.scanCode, 0, 0, text, s.repeat);
  e.setTimestamp(s.at);
  QApplication::sendEvent(to, &e);
}

QWidget* focusIn(QWidget* box) { return box->focusWidget() ? box->focusWidget() : box; }

constexpr Stroke press(unsigned long at, bool repeat = false) { return {QEvent::KeyPress, at, repeat}; }
constexpr Stroke release(unsigned long at, bool repeat = false) { return {QEvent::KeyRelease, at, repeat}; }

struct BoxKeys : ::testing::Test {
  std::unique_ptr<ScreenDriver> d;
  wall::thewall* w = nullptr;

  void SetUp() override {
    if (!display().running()) GTEST_SKIP() << "no X server could be started (" << display().reason() << ")";
    d = std::make_unique<ScreenDriver>();
    w = &dynamic_cast<wall::thewall&>(d->open(wall::thewall::kName));
  }

  // Runs the handler; each time a box opens, the next step runs with it
  // while it is open.  Returns how many boxes opened.
  int withBoxes(const std::function<void()>& handler, std::vector<std::function<void(QWidget*)>> steps) {
    std::size_t next = 0;
    QPointer<QWidget> seen;  // null once that box is gone: the next may take its place in memory
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || box == seen || !box->isVisible()) return;
      seen = box;
      if (next < steps.size()) {
        steps[next++](box);
      } else {
        ADD_FAILURE() << "an unexpected box: " << box->windowTitle().toStdString();
        box->close();
      }
    });
    poll.start();
    d->run(handler);
    return static_cast<int>(next);
  }

  // The game's window as the keyboard reaches it.
  QWidget* canvas() { return dynamic_cast<plat::qt::FormWindow*>(d->host().windowFor(*w))->canvas(); }

  // Ends a Nurel game that Blue wins with 99000 points, so that the name box
  // follows the verdicts: every line but 17 claimed and every box scored,
  // then line 17 (dots 6 and 7) is the last move.
  void readyLastMove() {
    d->run([&] {
      for (int l = 1; l <= wall::kLines; ++l)
        if (l != 17) {
          rules::recordClaim(w->game(), wall::wallProfile(), w->game().gamemode, l, rules::kBlueOwner);
          --w->state().movesleft;
        }
      for (int q = 1; q <= wall::kSquares; ++q) w->game().boxdone[static_cast<std::size_t>(q)] = 1;
      w->get<plat::Label>("Label29").setCaption("99000");
    });
  }
  void playLastMove() {
    for (int dot : {6, 7}) {
      const wall::DotButton& b = wall::kDotButtons[static_cast<std::size_t>(dot)];
      d->click(w->get<plat::OptionButton>(b.control, b.index));
    }
  }
};

// What reaches the next box after the press that answered the first one
// (at 1000 ms), while the player still holds the key.
struct Leftover {
  const char* what;
  KeyOf key;
  std::vector<Stroke> strokes;
};

const Leftover kLeftovers[] = {
    {"its release", kReturn, {release(1120)}},
    {"auto-repeat that Qt marks", kReturn, {release(1660, true), press(1660, true), release(1700, true), press(1700, true)}},
    // Qt looks for the press of a repeat only among the events already read
    // from the server, and often misses the first: both halves then come
    // unmarked, with the same time.
    {"the first repeat, unmarked", kReturn, {release(1660), press(1660), release(1700, true), press(1700, true)}},
    {"Escape held", kEscape, {release(1660), press(1660)}},
};

TEST_F(BoxKeys, TheKeyThatAnsweredTheVerdictsNeverAnswersTheNameBox) {
  for (const Leftover& c : kLeftovers) {
    SCOPED_TRACE(c.what);
    std::optional<std::string> name;
    bool waited = false;
    const int boxes = withBoxes(
        [&] {
          d->rt().msgBox(" Game over!\n\nBlue wins by points.\n\nBlue wins by score.");
          name = d->rt().inputBox("You made the list of high scores!", "Quellmark");
        },
        {
            [&](QWidget* box) { send(focusIn(box), c.key, press(1000)); },
            [&](QWidget* box) {
              for (const Stroke& s : c.strokes) send(focusIn(box), c.key, s);
              QCoreApplication::processEvents();
              waited = box->isVisible();
              if (!waited) return;
              // The player lets go, types the name and presses Return anew.
              send(focusIn(box), c.key, release(1800));
              QTest::keyClicks(focusIn(box), "Zoe");
              send(focusIn(box), kReturn, press(1900));
            },
        });
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(waited) << "the name box closed on the held key";
    EXPECT_EQ(name, "Zoe");
  }
}

TEST_F(BoxKeys, AReturnHeldIntoAQuestionLeavesItWaitingAndAFreshPressAnswersIt) {
  plat::Answer answer = plat::Answer::Cancel;
  bool waited = false;
  withBoxes(
      [&] {
        d->rt().msgBox("You lose.");
        answer = d->rt().msgBox("Game Over. Would you like to play again?", 292, "Try again?");
      },
      {
          [&](QWidget* box) { send(focusIn(box), kReturn, press(1000)); },
          [&](QWidget* box) {
            // The question's default button, No, has the keyboard.
            for (const Stroke& s : {release(1660), press(1660), release(1700, true), press(1700, true)}) send(focusIn(box), kReturn, s);
            QCoreApplication::processEvents();
            waited = box->isVisible();
            if (!waited) return;
            send(focusIn(box), kReturn, release(1800));
            send(focusIn(box), kReturn, press(1950));
          },
      });
  EXPECT_TRUE(waited) << "the question was answered by the held key";
  EXPECT_EQ(answer, plat::Answer::No);
}

// Counts the key presses that reach a widget past the host's own filter.
struct PressCounter : QObject {
  int presses = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++presses;
    return false;
  }
};

TEST_F(BoxKeys, TheKeyThatClosedABoxDoesNotRepeatIntoTheGamesWindow) {
  withBoxes([&] { d->rt().msgBox("Invalid move"); }, {[&](QWidget* box) { send(focusIn(box), kReturn, press(1000)); }});
  PressCounter counter;
  canvas()->installEventFilter(&counter);
  for (const Stroke& s : {release(1660), press(1660), release(1700, true), press(1700, true), release(1800)})
    send(canvas(), kReturn, s);
  EXPECT_EQ(counter.presses, 0);
  // Pressed again on the window, the key is the window's, repeats and all.
  for (const Stroke& s : {press(2000), release(2660), press(2660), release(2700, true), press(2700, true), release(2800)})
    send(canvas(), kReturn, s);
  EXPECT_EQ(counter.presses, 3);
  d->settle();  // the window hands them to the game
}

// Runs xdotool and waits for it, never longer than a few seconds: a server
// that stops answering fails the test instead of holding the whole run.
void xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(1000);
    ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " did not finish";
  }
}

// Whether the X server gives the keyboard to the box, as a window manager
// would, within a few seconds: its keys go to the window with the server's
// focus, which a busy server may move a moment after Qt counts the box active.
bool serverFocusOn(QWidget* box) {
  if (!QTest::qWaitForWindowActive(box, 10000)) return false;
  const QString id = QString::number(box->winId());
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 10000) {
    QProcess focus;
    focus.start("xdotool", {"getwindowfocus"});
    if (focus.waitForFinished(5000) && QString::fromLatin1(focus.readAllStandardOutput()).trimmed() == id) return true;
    xdotool({"windowfocus", id});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return false;
}

// The player's own keyboard on the real X server: Return held down over the
// verdicts of a Wall game past the server's repeat delay, then the name
// typed and Return pressed anew.
TEST_F(BoxKeys, OnTheWallAReturnHeldOverTheVerdictsLeavesTheNameBoxWaitingForTheName) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed: the X server's own keys are not tested";
  readyLastMove();
  bool held = false;
  QProcess keys;
  withBoxes([&] { playLastMove(); },
            {
                [&](QWidget* box) {
                  if (!serverFocusOn(box)) {
                    ADD_FAILURE() << "the verdicts never took the keyboard";
                    box->close();
                    return;
                  }
                  // The repeat starts after 660 ms; a second is past its first few.
                  keys.start("sh", {"-c", "xdotool keydown Return; sleep 1; xdotool keyup Return"});
                  held = true;
                  // A press that never reached the verdicts fails the test, not hangs it.
                  QTimer::singleShot(15000, box, [box] {
                    ADD_FAILURE() << "the held Return never answered the verdicts";
                    box->close();
                  });
                },
                [&](QWidget* box) {
                  QElapsedTimer t;
                  t.start();
                  while (keys.state() != QProcess::NotRunning && t.elapsed() < 10000) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    keys.waitForFinished(10);
                  }
                  QCoreApplication::processEvents();
                  EXPECT_TRUE(box->isVisible()) << "the name box closed on the held Return";
                  if (!box->isVisible()) return;
                  EXPECT_TRUE(serverFocusOn(box)) << "the name box never took the keyboard";
                  xdotool({"type", "--delay", "20", "Zoe"});
                  xdotool({"key", "Return"});
                  t.restart();
                  while (box->isVisible() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                  if (box->isVisible()) {
                    ADD_FAILURE() << "the name box did not take the typed name";
                    box->close();
                  }
                },
            });
  if (keys.state() != QProcess::NotRunning) keys.kill();
  keys.waitForFinished(5000);
  // Never leave the key down on the server for the tests that follow.
  xdotool({"keyup", "Return"});
  ASSERT_TRUE(held) << "the verdicts never showed";
  EXPECT_EQ(w->highScores().hinames[1], "Zoe");
}

}  // namespace
}  // namespace game::testing
