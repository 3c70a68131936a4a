#pragma once
// The host on screen: one Qt window per open form, the services of the
// desktop, timers and pauses.  Handlers never run inside Qt's own call
// stack: input from Qt is queued and handed to the runtime from the top of
// the event loop, so that the end of the program can unwind freely.
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "platform/host.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_renderer.h"
#include "platform/runtime.h"

namespace plat::qt {

class FormWindow;
class KeyOwnership;

class QtHost : public Host {
 public:
  QtHost(int& argc, char** argv);
  ~QtHost() override;

  Runtime& runtime() { return *runtime_; }
  // Runs the first action, then the event loop until the program ends.
  int run(const std::function<void()>& start);

  // The display's pace: a window is painted at most once a frame.  What a
  // window draws on itself alone (an animation such as the about box's
  // stars) is shown every other frame, and timers faster than that are woken
  // for at that pace, their ticks due meanwhile coming together.
  static constexpr long long kFrameMs = 16;
  static constexpr long long kAnimationFrameMs = 33;

  // Input from the windows, delivered from the top of the event loop.
  void postFromQt(InputEvent e);
  void scheduleSync();

  // Host.
  Answer messageBox(const MessageBoxRequest& box) override;
  std::optional<std::string> inputBox(const InputBoxRequest& box) override;
  bool clipboardClear() override;
  bool clipboardSetText(const std::string& text) override;
  std::optional<std::string> clipboardText() override;
  long long steadyMs() override;
  double secondsSinceMidnight() override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool openDocument(const std::string& pathOrUrl) override;
  void beep() override;
  Size screenSize() override;
  std::string currentDirectory() override;
  std::string commandLine() override;
  Files& files() override { return files_; }
  void wait(int ms, bool ticking) override;
  void formShown(Form& f) override;
  void formHidden(Form& f) override;
  void formChanged(Form& f) override;
  void formDrawn(Form& f) override;
  void formMoved(Form& f) override;
  void menusChanged(Form& f) override;
  void focusChanged(Form& f) override;
  void programEnded() override;
  void idle() override;
  Renderer* renderer() override { return &renderer_; }

  // Where a program is found: beside the game's own executable first, then
  // on the PATH (never in the current directory).
  static std::string findProgram(const std::string& program);

  // The Qt window that shows a form, or null while it has none.
  QWidget* windowFor(Form& f);

 private:
  FormWindow* windowOf(Form& f, bool create);
  void syncAll();
  void scheduleWake();
  QWidget* dialogParent();

  std::unique_ptr<Runtime> runtime_;
  // Keys reach only the window, box or game window, that took their press.
  std::unique_ptr<KeyOwnership> keys_;
  QtRenderer renderer_;
  QtFiles files_;
  std::map<Form*, std::unique_ptr<FormWindow>> windows_;
  std::unique_ptr<QTimer> wake_;
  long long lastWake_ = 0;
  long long wakeAt_ = 0;
  bool syncPending_ = false;
  bool ended_ = false;
  std::string commandLine_;
};

}  // namespace plat::qt
