#pragma once
// The services a window asks of the machine, and what the runtime tells the
// display.  The Qt host and the test harness implement it.
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/units.h"

namespace plat {

class Form;
class Renderer;

class Host {
 public:
  virtual ~Host() = default;

  // Modal boxes.  No timer ticks while one is open.
  virtual Answer messageBox(const MessageBoxRequest& box) = 0;
  // The text typed, or nothing on Cancel.
  virtual std::optional<std::string> inputBox(const InputBoxRequest& box) = 0;

  // Plain text on the clipboard; each call reports whether it worked.
  virtual bool clipboardClear() = 0;
  virtual bool clipboardSetText(const std::string& text) = 0;
  virtual std::optional<std::string> clipboardText() = 0;

  virtual long long steadyMs() = 0;
  virtual double secondsSinceMidnight() = 0;

  // Starts a program with its arguments, never through a shell, without
  // waiting for it; reports only whether it started.
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;
  // Opens a document (its native path, Runtime::nativePath) or a web address
  // with the desktop's default program.
  virtual bool openDocument(const std::string& pathOrUrl) = 0;
  virtual void beep() = 0;
  virtual Size screenSize() = 0;
  virtual std::string currentDirectory() = 0;
  virtual std::string commandLine() = 0;
  // Reading, creating and replacing small files (files.h).
  virtual Files& files() = 0;

  // Holds everything for ms milliseconds: the windows are repainted at once
  // and stay as they are; input is queued by the runtime.  With ticking, the
  // host lets the runtime fire due timers meanwhile.
  virtual void wait(int ms, bool ticking) = 0;

  // Display notifications.
  virtual void formShown(Form&) {}
  virtual void formHidden(Form&) {}
  virtual void formChanged(Form&) {}
  // Only what the window draws on itself changed: its surface's damage says where.
  virtual void formDrawn(Form& f) { formChanged(f); }
  virtual void formMoved(Form&) {}
  virtual void menusChanged(Form&) {}
  virtual void focusChanged(Form&) {}
  virtual void programEnded() {}
  // Every queued input has been handled and no handler runs.
  virtual void idle() {}

  virtual Renderer* renderer() { return nullptr; }
};

}  // namespace plat
