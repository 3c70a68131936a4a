#pragma once
// The form runtime: the open windows, the input queue and its dispatch, the
// timers, both kinds of pause, modal boxes and the end of the program.
//
// Input that arrives while a handler runs is queued and delivered in order
// once the outermost handler has returned, so a handler never runs inside
// another one unless the game calls it directly.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/random.h"

namespace plat {

class Renderer;

// Thrown by endProgram(); it unwinds to the event dispatcher.  It is not a
// std::exception, so that no handler swallows it by accident.
struct ProgramEnd {};

class Runtime {
 public:
  explicit Runtime(Host& host);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Host& host() { return host_; }
  Renderer* renderer() { return host_.renderer(); }

  // ---- windows
  using Factory = std::function<std::unique_ptr<Form>(Runtime&)>;
  void registerForm(const std::string& name, Factory factory);
  template <class T>
  void registerForm(const std::string& name) {
    registerForm(name, [](Runtime& rt) { return std::make_unique<T>(rt); });
  }
  bool knowsForm(const std::string& name) const { return factories_.count(name) != 0; }
  // The one object of a window, made on first use; null for a window that is
  // not registered.
  Form* findForm(const std::string& name);
  Form& form(const std::string& name);
  template <class T>
  T& form(const std::string& name) {
    auto* t = dynamic_cast<T*>(&form(name));
    if (!t) throw std::logic_error("window " + name + " is of another class");
    return *t;
  }
  std::vector<Form*> loadedForms() const;
  Form* activeForm() const { return active_; }

  // The game's module variables: one object of each type for the whole run,
  // made on first use.
  template <class T>
  T& module() {
    auto& slot = modules_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // ---- running
  // Runs an action as the handler of an event: at the outermost level it
  // catches the end of the program, and afterwards delivers queued input.
  void invoke(const std::function<void()>& action);
  void post(InputEvent e);
  bool busy() const { return depth_ > 0; }
  bool ended() const { return ended_; }
  // Closes every window at once, runs no unload handler and nothing after
  // the call.
  [[noreturn]] void endProgram();
  // Game errors reach the test that caused them; on screen they are reported
  // on the console and the game goes on.
  void setRethrowErrors(bool r) { rethrowErrors_ = r; }

  // ---- time
  long long now() { return host_.steadyMs(); }
  // Holds the windows for ms: no input handled (it is queued) and no timer
  // ticks; ticks that fall due meanwhile are not made up.
  void pause(int ms);
  // The same, but timers keep ticking.
  void pauseTicking(int ms);
  // Fires the ticks that are due, when nothing holds them, catching up on
  // those of the last kCatchUpMs that a late wake-up left behind (further
  // back, only the latest tick comes).
  void fireDueTimers();
  static constexpr long long kCatchUpMs = 50;
  std::optional<long long> nextTimerDue() const;
  bool holding() const { return hold_ > 0; }

  // ---- services
  Answer msgBox(const MessageBoxRequest& box);
  Answer msgBox(std::string text, int style = 0, std::string title = kAppTitle);
  // The text typed, or "" on Cancel.
  std::string inputBox(std::string prompt, std::string title = kAppTitle, std::string defaultText = "");
  Random& random() { return random_; }
  double rnd() { return random_.next(); }
  bool clipboardClear() { return host_.clipboardClear(); }
  bool clipboardSetText(const std::string& t) { return host_.clipboardSetText(t); }
  std::optional<std::string> clipboardText() { return host_.clipboardText(); }
  bool startProgram(const std::string& program, const std::vector<std::string>& args) {
    return host_.startProgram(program, args);
  }
  // A web address, or a document's path as nativePath() gives it.
  bool openDocument(const std::string& what) { return host_.openDocument(what); }
  void beep() { host_.beep(); }
  Size screenSize() { return host_.screenSize(); }
  // The folder as the system names it; the runtime keeps each one it reported.
  std::string currentDirectory();
  // A file text the windows built, as the file system names it: the game's
  // backslashes become '/', but a folder this runtime reported keeps its
  // real name (paths.h).
  std::string nativePath(const std::string& gameText) const;
  std::string commandLine() { return host_.commandLine(); }
  Files& files() { return host_.files(); }
  double secondsSinceMidnight() { return host_.secondsSinceMidnight(); }

  // ---- internal: used by forms, controls and hosts
  void attachTimer(Timer* t);
  void detachTimer(Timer* t);
  void bury(std::unique_ptr<Control> c) { graveyard_.push_back(std::move(c)); }
  void bury(std::unique_ptr<MenuItem> m) { menuGraveyard_.push_back(std::move(m)); }
  void formShown(Form& f);
  void formUnloaded(Form& f);
  void activate(Form& f);
  // Selecting an option clears the others of its container.
  void optionSelected(OptionButton& o);
  // Runs a control's click as the mouse would (buttons, check boxes, options).
  void pressControl(Control& c);
  // The key the player pressed on a window, as the runtime routes it.
  void routeKey(Form& f, int key, int shift, int ascii);
  bool chooseMenu(MenuItem& item);

 private:
  void deliver(const InputEvent& e);
  void deliverMouse(const InputEvent& e);
  void afterOutermost();
  void finishEnd();
  void endHold();
  struct Depth;

  Host& host_;
  Random random_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<Form>> forms_;
  std::map<std::type_index, std::shared_ptr<void>> modules_;
  std::vector<std::string> reportedFolders_;
  std::vector<Form*> formOrder_;
  Form* active_ = nullptr;

  std::deque<InputEvent> queue_;
  int depth_ = 0;
  int hold_ = 0;
  int tickingWaits_ = 0;
  bool ended_ = false;
  bool rethrowErrors_ = true;
  bool pumping_ = false;

  std::vector<Timer*> timers_;
  std::vector<std::unique_ptr<Control>> graveyard_;
  std::vector<std::unique_ptr<MenuItem>> menuGraveyard_;

  // The control that took the last mouse button press.
  Form* captureForm_ = nullptr;
  int captureGeneration_ = 0;
  Control* captured_ = nullptr;
  Container* capturedContainer_ = nullptr;
  bool scrollBarPressed_ = false;
};

}  // namespace plat
