/*
 * Shows the runtime's forms as Qt windows and feeds input and time back to it. Input goes through
 * a queued call to the runtime, so a handler starts from an event loop and not inside a widget's
 * event, while ticks come from one single-shot timer aimed at the next due time. In the other
 * direction the runtime reports changes, which mark a window dirty until a queued sync or the next
 * idle brings it up to date. Pauses and dialogs run nested event loops with a handler still on the
 * stack, so they sync the windows first. Once ended_ is set, queued input is dropped and no
 * wake-up is armed.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QTime>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <random>

#include "platform/qt/form_window.h"
#include "platform/qt/key_ownership.h"
#include "platform/qt/qt_app.h"

namespace plat::qt {

QtHost::QtHost(int& argc, char** argv) {
  ensureApplication(argc, argv);
  QApplication::setApplicationName(kAppTitle);
  // By default Qt leaves the event loop when the last visible window closes. Here a form may be
  // loaded but hidden, so only programEnded stops the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  keys_ = std::make_unique<KeyOwnership>();
  // The program name is left out and the rest joined by single spaces: the arguments a and b give
  // "a b". Quoting is not kept.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine_ += ' ';
    commandLine_ += argv[i];
  }
  runtime_ = std::make_unique<Runtime>(*this);
  // A handler's error is then printed by the runtime and the game goes on; rethrown, it would
  // travel up through Qt's event loop.
  runtime_->setRethrowErrors(false);
  // A new game every start: the stars and the computer's choices differ from
  // run to run (the harness keeps its fixed seed for the tests).
  runtime_->random().seed(std::random_device{}());
  wake_ = std::make_unique<QTimer>();
  wake_->setSingleShot(true);
  wake_->setTimerType(Qt::PreciseTimer);
  QObject::connect(wake_.get(), &QTimer::timeout, [this] {
    // Stamped before the ticks run, so the next frame is counted from the wake-up and not from the
    // end of the handlers. While the runtime is busy no tick is fired here; a ticking wait fires
    // its own. The timer is single-shot, so it is armed again in either case.
    lastWake_ = steadyMs();
    if (!runtime_->busy()) runtime_->fireDueTimers();
    scheduleWake();
  });
}

QtHost::~QtHost() {
  // The windows hold references to forms that the runtime owns, so they go first. The runtime is
  // then ended by hand: it is the first member declared and would otherwise be destroyed last,
  // after the window map and the timer that its calls back into the host use.
  windows_.clear();
  runtime_.reset();
}

int QtHost::run(const std::function<void()>& start) {
  runtime_->invoke(start);
  // The first action may already have ended the program, for example by leaving no form loaded. An
  // exit requested before exec has no effect on it, so the loop must not be entered then.
  if (ended_ || runtime_->ended()) return 0;
  syncAll();
  scheduleWake();
  QApplication::exec();
  return 0;
}

// The event is captured by copy because the call runs after this method has returned. During a
// pause or a dialog the nested loop delivers it too, but the runtime then only queues it until the
// outermost handler is done.
void QtHost::postFromQt(InputEvent e) {
  QMetaObject::invokeMethod(
      qApp,
      [this, e] {
        if (ended_) return;
        runtime_->post(e);
        if (!runtime_->busy()) scheduleWake();
      },
      Qt::QueuedConnection);
}

void QtHost::scheduleSync() {
  // A handler that changes twenty properties causes one sync, not twenty.
  if (syncPending_) return;
  syncPending_ = true;
  QMetaObject::invokeMethod(
      qApp,
      [this] {
        // Cleared before the sync, so a change reported while syncing can queue another one.
        syncPending_ = false;
        syncAll();
      },
      Qt::QueuedConnection);
}

// Hidden forms are skipped; they stay marked dirty and are synced when shown.
void QtHost::syncAll() {
  for (auto& [form, window] : windows_)
    if (form->visible()) window->sync();
}

void QtHost::scheduleWake() {
  if (ended_) return;
  auto due = runtime_->nextTimerDue();
  if (!due) {
    wake_->stop();
    return;
  }
  // A timer faster than the animation's frame (the about box's 1 ms stars)
  // is woken for once a frame, and its ticks due meanwhile come together: the
  // screen shows no more than that anyway, and a thousand wake-ups a second
  // would cost more than all the ticks.
  const long long at = std::max(*due, lastWake_ + kAnimationFrameMs);
  // This runs after each piece of work, so an unchanged target leaves the running timer alone.
  if (wake_->isActive() && at == wakeAt_) return;
  wakeAt_ = at;
  const long long in = std::max<long long>(0, at - steadyMs());
  // An overdue tick gives a wait of 0. The cap, about 12 days, keeps the value within an int;
  // waking that early merely finds nothing due and arms the timer again.
  wake_->start(static_cast<int>(std::min<long long>(in, 1 << 30)));
}

QWidget* QtHost::windowFor(Form& f) { return windowOf(f, false); }

// A form gets one window, made the first time it is shown and kept in the map, which owns it,
// until the host is destroyed. The returned pointer is borrowed.
FormWindow* QtHost::windowOf(Form& f, bool create) {
  if (auto it = windows_.find(&f); it != windows_.end()) return it->second.get();
  if (!create) return nullptr;
  auto w = std::make_unique<FormWindow>(*this, f);
  FormWindow* raw = w.get();
  windows_[&f] = std::move(w);
  return raw;
}

// The content is synced before the window appears, so its first picture is already current. Focus
// comes last, when the widgets exist and the window has been asked to become active.
void QtHost::formShown(Form& f) {
  FormWindow* w = windowOf(f, true);
  w->markDirty();
  w->sync();
  w->show();
  w->raise();
  w->activateWindow();
  w->applyFocus();
}

// The window object stays for the next formShown, which marks it dirty so that its widgets are
// brought up to date again.
void QtHost::formHidden(Form& f) {
  if (FormWindow* w = windowOf(f, false)) {
    w->hide();
    w->dropWidgets();
  }
}

void QtHost::formChanged(Form& f) {
  if (FormWindow* w = windowOf(f, false)) w->markDirty();
  if (f.visible()) scheduleSync();
}

void QtHost::formDrawn(Form& f) {
  // Only the drawing: its damage is painted at the next frame, with no sync.
  if (FormWindow* w = windowOf(f, false); w && f.visible()) w->markDrawn();
}

void QtHost::formMoved(Form& f) {
  if (FormWindow* w = windowOf(f, false)) w->markDirty();
  if (f.visible()) scheduleSync();
}

void QtHost::menusChanged(Form& f) {
  if (FormWindow* w = windowOf(f, false)) {
    w->markMenusDirty();
    w->markDirty();
  }
  if (f.visible()) scheduleSync();
}

void QtHost::focusChanged(Form& f) {
  if (FormWindow* w = windowOf(f, false); w && f.visible()) {
    // Synced at once and not through the queue, since applyFocus needs widgets that match the form
    // as it is now.
    w->markDirty();
    w->sync();
    w->applyFocus();
  }
}

// The windows are only hidden here; the destructor deletes them. The exit makes exec in run
// return.
void QtHost::programEnded() {
  ended_ = true;
  wake_->stop();
  for (auto& [form, window] : windows_) window->hide();
  QCoreApplication::exit(0);
}

void QtHost::idle() {
  syncAll();
  scheduleWake();
}

// ---------------------------------------------------------------- pauses

void QtHost::wait(int ms, bool ticking) {
  // The windows show what the game has drawn so far, then hold still.
  syncAll();
  for (auto& [form, window] : windows_)
    if (form->visible()) window->repaintNow();
  // A pause of 0 ms still paints the windows, then leaves at the first check below.
  const long long deadline = steadyMs() + ms;
  for (;;) {
    const long long now = steadyMs();
    if (now >= deadline || ended_) break;
    // Each turn sleeps until the deadline or the next tick. For a ticking pause of 100 ms begun at
    // 1000 with a tick due at 1040, the first sleep is 40 ms, and the loop then works out the next
    // one. An overdue tick gives 0.
    long long wakeIn = deadline - now;
    if (ticking)
      if (auto due = runtime_->nextTimerDue()) wakeIn = std::min(wakeIn, std::max<long long>(0, *due - now));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(wakeIn));
    loop.exec();
    // The handler that asked for the pause is still running, so ticks fired here run nested inside
    // it, and an end of the program thrown by one unwinds through this loop.
    if (ticking) {
      runtime_->fireDueTimers();
      syncAll();
    }
  }
}

// ---------------------------------------------------------------- dialogs

QWidget* QtHost::dialogParent() {
  // Without a visible window for the active form the dialog has no parent and stands alone.
  if (Form* a = runtime_->activeForm())
    if (FormWindow* w = windowOf(*a, false); w && w->isVisible()) return w;
  return nullptr;
}

Answer QtHost::messageBox(const MessageBoxRequest& box) {
  syncAll();
  QMessageBox m(dialogParent());
  m.setWindowTitle(QString::fromStdString(box.title));
  // Text containing markup characters is shown as written, not interpreted as rich text.
  m.setTextFormat(Qt::PlainText);
  m.setText(QString::fromStdString(box.text));
  switch (box.icon) {
    case Icon::Critical: m.setIcon(QMessageBox::Critical); break;
    case Icon::Question: m.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: m.setIcon(QMessageBox::Warning); break;
    case Icon::Information: m.setIcon(QMessageBox::Information); break;
    case Icon::None: m.setIcon(QMessageBox::NoIcon); break;
  }
  // The order matters: box.defaultButton counts positions in this list.
  std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttons;
  switch (box.buttons) {
    case Buttons::Ok: buttons = {{QMessageBox::Ok, Answer::Ok}}; break;
    case Buttons::OkCancel: buttons = {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    case Buttons::AbortRetryIgnore:
      buttons = {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
      break;
    case Buttons::YesNoCancel:
      buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
      break;
    case Buttons::YesNo: buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}; break;
    case Buttons::RetryCancel: buttons = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}}; break;
  }
  QMessageBox::StandardButtons all;
  for (auto& b : buttons) all |= b.first;
  m.setStandardButtons(all);
  // The default is counted from 1 and forced into range: with Yes, No and Cancel, 2 picks No, 0
  // picks Yes and 9 picks Cancel.
  const int d = std::clamp(box.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
  m.setDefaultButton(buttons[d].first);
  if (buttons.size() == 1) m.setEscapeButton(buttons[0].first);
  const int result = m.exec();
  for (auto& b : buttons)
    if (result == b.first) return b.second;
  // Reached when exec returns none of the listed buttons.
  return box.buttons == Buttons::Ok ? Answer::Ok : (box.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

// Cancel gives no value, while an accepted empty line gives an empty string; Runtime::inputBox
// turns both into an empty string.
std::optional<std::string> QtHost::inputBox(const InputBoxRequest& box) {
  syncAll();
  bool ok = false;
  const QString text = QInputDialog::getText(dialogParent(), QString::fromStdString(box.title),
                                             QString::fromStdString(box.prompt), QLineEdit::Normal,
                                             QString::fromStdString(box.defaultText), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

// ---------------------------------------------------------------- services

bool QtHost::clipboardClear() {
  QClipboard* c = QGuiApplication::clipboard();
  if (!c) return false;
  c->clear();
  return true;
}

bool QtHost::clipboardSetText(const std::string& text) {
  QClipboard* c = QGuiApplication::clipboard();
  if (!c) return false;
  c->setText(QString::fromStdString(text));
  return true;
}

std::optional<std::string> QtHost::clipboardText() {
  QClipboard* c = QGuiApplication::clipboard();
  if (!c) return std::nullopt;
  return c->text().toStdString();
}

// A steady clock has an arbitrary origin, so only differences count, but setting the system time
// cannot shift timers or pauses.
long long QtHost::steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Local wall-clock time with a fraction: half a second past one in the morning gives 3600.5. It
// falls back to 0 at midnight.
double QtHost::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

std::string QtHost::findProgram(const std::string& program) {
  // A name with a slash is taken as a path and returned unchecked. For a bare name, an empty
  // result means not found.
  if (program.find('/') != std::string::npos) return program;
  const QString beside = QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(program);
  const QFileInfo b(beside);
  // A folder can carry the executable bit too, hence the test for a plain file.
  if (b.isFile() && b.isExecutable()) return beside.toStdString();
  const char* path = std::getenv("PATH");
  if (!path) return "";
  for (const QString& dir : QString::fromLocal8Bit(path).split(':')) {
    // Only absolute folders: an empty or relative entry would mean the current directory.
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir)) continue;
    const QFileInfo f(dir + "/" + QString::fromStdString(program));
    if (f.isFile() && f.isExecutable()) return f.absoluteFilePath().toStdString();
  }
  return "";
}

bool QtHost::startProgram(const std::string& program, const std::vector<std::string>& args) {
  const std::string found = findProgram(program);
  if (found.empty()) return false;
  QStringList list;
  for (const auto& a : args) list << QString::fromStdString(a);
  // The arguments go over as a list with no shell between, so spaces in them need no quoting. The
  // program runs on its own and is not waited for.
  return QProcess::startDetached(QString::fromStdString(found), list);
}

bool QtHost::openDocument(const std::string& pathOrUrl) {
  const QString text = QString::fromStdString(pathOrUrl);
  // A plain path goes through fromLocalFile, because characters such as # or % in a file name
  // would otherwise be read as URL syntax.
  const QUrl url = text.contains("://") ? QUrl(text) : QUrl::fromLocalFile(text);
  return QDesktopServices::openUrl(url);
}

void QtHost::beep() { QApplication::beep(); }

Size QtHost::screenSize() {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    return {toTwips(g.width()), toTwips(g.height())};
  }
  return {toTwips(1024), toTwips(768)};
}

std::string QtHost::currentDirectory() { return QDir::currentPath().toStdString(); }

std::string QtHost::commandLine() { return commandLine_; }

}  // namespace plat::qt
