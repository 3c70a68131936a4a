/*
 * Drives a Runtime without a screen, on a virtual clock that moves only when a test lets time pass
 * or the runtime waits. Input methods build an event for a form, and post() hands it to the
 * runtime and then settles, which fires ticks that have fallen due. In the other direction the
 * runtime calls back for boxes, clipboard, programs and waits, and these answer from queues filled
 * beforehand or from public settings, recording what they were asked. Answers must therefore be
 * queued before the action that needs them.
 */
#include "platform/testing/harness.h"

#include <cstdlib>
#include <filesystem>

#include "platform/hittest.h"

namespace plat::testing {

// mkdtemp() writes the folder's real name over the X's, so it needs a writable buffer. If it
// fails, ownDir_ and currentDir stay empty and the destructor deletes nothing.
Harness::Harness() : runtime_(std::make_unique<Runtime>(*this)) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "dovrel-test-XXXXXX").string();
  if (char* made = mkdtemp(tmpl.data())) {
    ownDir_ = made;
    currentDir = ownDir_;
  }
}

// The runtime goes first, while the clock, disk and queues it can call on through its host
// reference still exist. With the error_code, a folder that cannot be removed does not throw out
// of the destructor.
Harness::~Harness() {
  runtime_.reset();
  if (!ownDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(ownDir_, ec);
  }
}

Form& Harness::open(const std::string& name) {
  Form& f = runtime_->form(name);
  runtime_->invoke([&] { f.show(); });
  settle();
  return f;
}

void Harness::advance(long long ms) { runClockTo(clock_ + ms, true); }

// Jumps from due tick to due tick, asking again each time because a handler may change the timers.
// With the clock at 1000000, a target of 1000250 and ticks due at 1000100 and 1000300, it fires
// the first at 1000100, leaves the second and ends at 1000250.
void Harness::runClockTo(long long target, bool ticking) {
  while (ticking && !ended_) {
    auto due = runtime_->nextTimerDue();
    if (!due || *due > target) break;
    if (*due > clock_) clock_ = *due;
    runtime_->fireDueTimers();
  }
  // A tick's handler may pause and so carry the clock beyond target already; it must not be set
  // back.
  if (clock_ < target) clock_ = target;
}

// Unlike advance(), moves the clock in one jump, so several ticks can be overdue at a single
// fireDueTimers() call.
void Harness::wakeLate(long long ms) {
  clock_ += ms;
  settle();
}

void Harness::wait(int ms, bool ticking) {
  pauses_.push_back({clock_, ms, ticking});
  if (pauseObserver_) pauseObserver_(ms, ticking);
  if (!pauseActions_.empty()) {
    // Taken off the queue before it runs, so that a pause inside the action does not start the
    // same action again.
    auto action = std::move(pauseActions_.front());
    pauseActions_.pop_front();
    action();
  }
  // The end is reckoned after the action: if a 500 ms pause begins at 1000000 and its action uses
  // 200 ms, it ends at 1000700.
  runClockTo(clock_ + ms, ticking);
}

void Harness::expectBox(Answer answer) { scripted_.push_back({std::nullopt, answer}); }

void Harness::expectBox(const std::string& text, Answer answer) { scripted_.push_back({text, answer}); }

void Harness::expectInput(std::optional<std::string> text) { scriptedInputs_.push_back(std::move(text)); }

std::vector<std::string> Harness::boxTexts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes_) out.push_back(b.request.text);
  return out;
}

Answer Harness::messageBox(const MessageBoxRequest& box) {
  if (scripted_.empty()) throw HarnessError("unexpected message box: \"" + box.text + "\" (title \"" + box.title + "\")");
  Scripted s = scripted_.front();
  scripted_.pop_front();
  // The entry is already off the queue here, so a mismatch uses up the answer and leaves no record
  // in boxes_.
  if (s.text && *s.text != box.text)
    throw HarnessError("message box shows \"" + box.text + "\" where \"" + *s.text + "\" was expected");
  boxes_.push_back({box, s.answer});
  return s.answer;
}

std::optional<std::string> Harness::inputBox(const InputBoxRequest& box) {
  if (scriptedInputs_.empty()) throw HarnessError("unexpected input box: \"" + box.prompt + "\"");
  auto answer = scriptedInputs_.front();
  scriptedInputs_.pop_front();
  inputs_.push_back({box, answer});
  return answer;
}

bool Harness::clipboardClear() {
  if (!clipboardWorks) return false;
  clipboard.reset();
  return true;
}

bool Harness::clipboardSetText(const std::string& text) {
  if (!clipboardWorks) return false;
  clipboard = text;
  ++clipboardWrites;
  return true;
}

std::optional<std::string> Harness::clipboardText() {
  if (!clipboardWorks) return std::nullopt;
  return clipboard;
}

bool Harness::startProgram(const std::string& program, const std::vector<std::string>& args) {
  programs.push_back({program, args});
  return programsStart;
}

bool Harness::openDocument(const std::string& pathOrUrl) {
  documents.push_back(pathOrUrl);
  return true;
}

// ---------------------------------------------------------------- input

void Harness::post(InputEvent e) {
  if (ended_) throw HarnessError("input after the program ended");
  runtime_->post(std::move(e));
  settle();
}

// Does nothing while a handler runs, so input posted from inside one fires no ticks here.
void Harness::settle() {
  // Held ticks are handled as soon as the windows are idle again.
  if (!runtime_->busy() && !ended_) runtime_->fireDueTimers();
}

void Harness::requireLoaded(Form& f, const char* what) {
  if (!f.loaded()) throw HarnessError(std::string(what) + " on window " + f.name() + ", which is not open");
}

Point Harness::centreOf(const Control& c) {
  const Point p = formPointOf(c);
  return {p.x + c.width() / 2, p.y + c.height() / 2};
}

void Harness::click(Control& c, int button) {
  if (!c.shownOnForm()) throw HarnessError("cannot click " + c.fullName() + ": it is hidden");
  const Point p = centreOf(c);
  clickAt(c.form(), p.x, p.y, button);
}

void Harness::clickAt(Form& f, Twips x, Twips y, int button) {
  mouseDown(f, x, y, button);
  mouseUp(f, x, y, button);
}

void Harness::mouse(InputEvent::Type type, Form& f, Twips x, Twips y, int button) {
  InputEvent e = inputFor(f, type);
  e.at = {x, y};
  e.button = button;
  post(e);
}

void Harness::mouseDown(Form& f, Twips x, Twips y, int button) {
  requireLoaded(f, "mouse down");
  mouse(InputEvent::Type::MouseDown, f, x, y, button);
}

void Harness::mouseUp(Form& f, Twips x, Twips y, int button) {
  // The press may have closed the window, so a release on an unloaded form is dropped, not an
  // error.
  if (f.loaded()) mouse(InputEvent::Type::MouseUp, f, x, y, button);
}

void Harness::moveTo(Form& f, Twips x, Twips y, int button) {
  requireLoaded(f, "mouse move");
  mouse(InputEvent::Type::MouseMove, f, x, y, button);
}

void Harness::hover(Control& c) {
  const Point p = centreOf(c);
  moveTo(c.form(), p.x, p.y);
}

bool Harness::menu(Form& f, const std::string& name, int index) {
  requireLoaded(f, "menu choice");
  MenuItem& m = f.menu(name, index);
  if (!m.usable()) return false;
  InputEvent e = inputFor(f, InputEvent::Type::Menu);
  e.menu = &m;
  post(e);
  return true;
}

void Harness::key(Form& f, int k, int shift) {
  requireLoaded(f, "key");
  InputEvent e = inputFor(f, InputEvent::Type::Key);
  e.key = k;
  e.shift = shift;
  if (k == kKeyReturn || k == kKeySpace || k == kKeyBack || k == kKeyEscape) e.ascii = k;
  post(e);
}

void Harness::type(TextBox& box, const std::string& text) {
  Form& f = box.form();
  requireLoaded(f, "typing");
  if (!box.shownOnForm() || !box.enabled()) throw HarnessError("cannot type into " + box.fullName() + ": it is hidden");
  if (f.focused() != &box) runtime_->invoke([&] { f.setFocus(box); });
  for (char ch : text) {
    // Handlers run between characters and may close the window or hide the box; the rest of the
    // text is then dropped.
    if (!f.loaded() || !box.shownOnForm()) return;
    // The key that types the character, as the keyboard sends it: "x" is
    // the X key, not F9.
    const KeyStroke stroke = keyOfCharacter(ch);
    InputEvent k = inputFor(f, InputEvent::Type::Key);
    k.key = stroke.key;
    k.shift = stroke.shift;
    // The cast matters where char is signed: byte 0xE9 would be -23 and pass the test, but as 233
    // it gives 0.
    k.ascii = static_cast<unsigned char>(ch) < 128 ? static_cast<unsigned char>(ch) : 0;
    if (ch == '\n' || ch == '\r') {
      k.ascii = kKeyReturn;
      post(k);
      continue;
    }
    if (k.key != 0) post(k);
    // A changed generation also stops the typing, so the text does not follow a key into a form
    // that is loaded again.
    if (!f.loaded() || f.generation() != k.generation) return;
    InputEvent t = inputFor(f, InputEvent::Type::Text);
    t.control = &box;
    // The event carries the whole new content: "ab" plus 'c' sends "abc". It is read after the key
    // was posted, so it includes what that key's handler changed.
    t.text = box.text() + ch;
    post(t);
  }
}

void Harness::paste(TextBox& box) {
  Form& f = box.form();
  requireLoaded(f, "paste");
  if (!box.shownOnForm() || !box.enabled()) throw HarnessError("cannot paste into " + box.fullName() + ": it is hidden");
  if (f.focused() != &box) runtime_->invoke([&] { f.setFocus(box); });
  InputEvent t = inputFor(f, InputEvent::Type::Text);
  t.control = &box;
  t.text = box.text() + (clipboard ? *clipboard : std::string());
  post(t);
}

void Harness::pickItem(ListBox& box, int index) {
  Form& f = box.form();
  requireLoaded(f, "list pick");
  InputEvent e = inputFor(f, InputEvent::Type::ListPick);
  e.control = &box;
  e.index = index;
  post(e);
}

void Harness::wheel(Control& c, int notches) {
  Form& f = c.form();
  requireLoaded(f, "mouse wheel");
  InputEvent e = inputFor(f, InputEvent::Type::Wheel);
  e.at = centreOf(c);
  e.index = notches;
  post(e);
}

void Harness::closeBox(Form& f) {
  requireLoaded(f, "close box");
  InputEvent e = inputFor(f, InputEvent::Type::Close);
  post(e);
}

}  // namespace plat::testing
