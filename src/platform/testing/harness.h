#pragma once
// The headless host that the tests drive: a virtual clock, scripted message
// and input boxes, recorded effects, and input that goes through the same
// hit test, stacking and menu rules as the mouse and keyboard on screen.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/runtime.h"
#include "platform/testing/harness_files.h"

namespace plat::testing {

// A test's expectation was not met: an unexpected box, a refused click.
struct HarnessError : std::logic_error {
  using std::logic_error::logic_error;
};

struct ShownBox {
  MessageBoxRequest request;
  Answer answer = Answer::Ok;
};

struct ShownInput {
  InputBoxRequest request;
  std::optional<std::string> answer;
};

struct StartedProgram {
  std::string program;
  std::vector<std::string> args;
};

struct PauseRecord {
  long long at = 0;  // virtual time when it began
  int ms = 0;
  bool ticking = false;
};

class Harness : public Host {
 public:
  Harness();
  ~Harness() override;

  Runtime& rt() { return *runtime_; }

  // ---- windows
  // Opens a registered window as the program would (load, then show).
  Form& open(const std::string& name);
  template <class T>
  T& open(const std::string& name) {
    return dynamic_cast<T&>(open(name));
  }
  // Runs code as an event handler (end of program and queued input apply).
  void run(const std::function<void()>& action) { runtime_->invoke(action); }

  // ---- time
  long long now() const { return clock_; }
  // Lets ms of virtual time pass at the top level, firing due ticks in order.
  void advance(long long ms);
  // Lets ms pass with nothing handled, then wakes once, as a host that wakes
  // late (or once a frame for a fast timer) does.
  void wakeLate(long long ms);
  const std::vector<PauseRecord>& pauses() const { return pauses_; }
  // Runs once, inside the next pause, as if the player acted meanwhile.
  void duringNextPause(std::function<void()> action) { pauseActions_.push_back(std::move(action)); }
  // Runs inside every pause; the argument is the pause's length.
  void onEveryPause(std::function<void(int ms, bool ticking)> observer) { pauseObserver_ = std::move(observer); }

  // ---- boxes
  // The answer the next message box gets; with a text, the box must show it.
  void expectBox(Answer answer = Answer::Ok);
  void expectBox(const std::string& text, Answer answer = Answer::Ok);
  // The text typed into the next input box; nothing answers Cancel.
  void expectInput(std::optional<std::string> text);
  const std::vector<ShownBox>& boxes() const { return boxes_; }
  const std::vector<ShownInput>& inputs() const { return inputs_; }
  std::size_t boxesLeft() const { return scripted_.size(); }
  std::vector<std::string> boxTexts() const;

  // ---- recorded effects and settings
  std::optional<std::string> clipboard;  // the system clipboard's text
  bool clipboardWorks = true;
  int clipboardWrites = 0;
  bool programsStart = true;
  std::vector<StartedProgram> programs;
  std::vector<std::string> documents;
  int beeps = 0;
  Size screen{15360, 11520};
  std::string commandLineText;
  std::string currentDir;  // a fresh folder of its own by default
  HarnessFiles disk;       // real files; reads and writes can be made to fail
  bool ended() const { return ended_; }

  void setRenderer(Renderer* r) { renderer_ = r; }
  void seed(std::uint32_t s) { runtime_->random().seed(s); }
  void scriptRandom(const std::vector<double>& values) { runtime_->random().script(values); }

  // ---- input
  void click(Control& c, int button = kLeftButton);
  void clickAt(Form& f, Twips x, Twips y, int button = kLeftButton);
  void mouseDown(Form& f, Twips x, Twips y, int button = kLeftButton);
  void mouseUp(Form& f, Twips x, Twips y, int button = kLeftButton);
  void moveTo(Form& f, Twips x, Twips y, int button = 0);
  void hover(Control& c);
  // Chooses a menu item as the player would; false when it is disabled or
  // hidden, or a menu above it is.
  bool menu(Form& f, const std::string& name, int index = -1);
  void key(Form& f, int key, int shift = 0);
  // Types into a text box key by key, as the keyboard would: each character
  // is its key (see keyOfCharacter), then the text it adds.
  void type(TextBox& box, const std::string& text);
  void paste(TextBox& box);
  void pickItem(ListBox& box, int index);
  // Turns the mouse wheel over a control: notches towards the player scroll down.
  void wheel(Control& c, int notches);
  void closeBox(Form& f);
  // Where a control's centre lies in its form's client twips.
  static Point centreOf(const Control& c);

  // ---- Host
  Answer messageBox(const MessageBoxRequest& box) override;
  std::optional<std::string> inputBox(const InputBoxRequest& box) override;
  bool clipboardClear() override;
  bool clipboardSetText(const std::string& text) override;
  std::optional<std::string> clipboardText() override;
  long long steadyMs() override { return clock_; }
  double secondsSinceMidnight() override { return 36000.0 + clock_ / 1000.0; }
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool openDocument(const std::string& pathOrUrl) override;
  void beep() override { ++beeps; }
  Size screenSize() override { return screen; }
  std::string currentDirectory() override { return currentDir; }
  std::string commandLine() override { return commandLineText; }
  Files& files() override { return disk; }
  void wait(int ms, bool ticking) override;
  void programEnded() override { ended_ = true; }
  Renderer* renderer() override { return renderer_; }

 private:
  void post(InputEvent e);
  void mouse(InputEvent::Type type, Form& f, Twips x, Twips y, int button);
  void settle();
  // Lets the clock run to target, firing the ticks due on the way when
  // ticking; a pause that does not tick lets the time pass with none.
  void runClockTo(long long target, bool ticking);
  void requireLoaded(Form& f, const char* what);

  std::unique_ptr<Runtime> runtime_;
  long long clock_ = 1000000;
  bool ended_ = false;
  Renderer* renderer_ = nullptr;
  std::string ownDir_;

  struct Scripted {
    std::optional<std::string> text;
    Answer answer;
  };
  std::deque<Scripted> scripted_;
  std::deque<std::optional<std::string>> scriptedInputs_;
  std::vector<ShownBox> boxes_;
  std::vector<ShownInput> inputs_;
  std::vector<PauseRecord> pauses_;
  std::deque<std::function<void()>> pauseActions_;
  std::function<void(int, bool)> pauseObserver_;
};

}  // namespace plat::testing
