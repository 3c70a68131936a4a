/*
 * Runs the game: it makes forms on demand, turns queued input into calls on their handlers and
 * fires timers. Input, ticks and the host's first action pass through invoke, whose outermost call
 * catches what they throw, clears the graveyards, delivers the input queued meanwhile and then
 * tells the host it is idle. depth_ tells outermost calls from nested ones, hold_ stops ticks
 * during plain pauses and dialogs, and tickingWaits_ lets them run inside a handler. Forms can be
 * unloaded and loaded again, so an event carries its form's generation and is dropped when that no
 * longer matches. The program ends by an exception that unwinds to the outermost invoke, or when
 * no form is loaded any more.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/hittest.h"
#include "platform/paths.h"
#include "platform/renderer.h"

namespace plat {

// Counts how deeply invoke is nested, also when an exception leaves the scope. invoke closes that
// scope before it looks at the outcome, so the cleanup and the pumping run at depth 0 and the
// events delivered there are outermost calls again.
struct Runtime::Depth {
  explicit Depth(Runtime& r) : rt(r) { ++rt.depth_; }
  ~Depth() { --rt.depth_; }
  Runtime& rt;
};

Runtime::Runtime(Host& host) : host_(host) {}

// Loaded forms are closed while the runtime's members still exist, and the graveyards are emptied
// after that, so anything closing puts there goes as well.
Runtime::~Runtime() {
  for (auto& [name, f] : forms_)
    if (f->loaded()) f->closeAtEnd();
  graveyard_.clear();
  menuGraveyard_.clear();
}

// ---------------------------------------------------------------- windows

void Runtime::registerForm(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

// A form is made at the first request and the same object is returned from then on. It is entered
// only after its factory returns, so a factory must not ask for its own name. An unregistered name
// gives null.
Form* Runtime::findForm(const std::string& name) {
  if (auto it = forms_.find(name); it != forms_.end()) return it->second.get();
  auto f = factories_.find(name);
  if (f == factories_.end()) return nullptr;
  auto made = f->second(*this);
  Form* raw = made.get();
  forms_[name] = std::move(made);
  // Keeps the order of creation, in which loadedForms and the end of the program go through the
  // forms.
  formOrder_.push_back(raw);
  return raw;
}

Form& Runtime::form(const std::string& name) {
  Form* f = findForm(name);
  if (!f) throw std::logic_error("no window " + name + " is registered");
  return *f;
}

std::vector<Form*> Runtime::loadedForms() const {
  std::vector<Form*> out;
  for (Form* f : formOrder_)
    if (f->loaded()) out.push_back(f);
  return out;
}

void Runtime::formShown(Form& f) {
  host_.formShown(f);
  // A window that appears or comes to the front is painted afresh.
  post(inputFor(f, InputEvent::Type::Paint));
}

void Runtime::formUnloaded(Form& f) {
  host_.formHidden(f);
  // The object is kept, but nothing may still point to it as the active or pressed form: a later
  // drag or release must not reach controls of an unloaded window.
  if (active_ == &f) active_ = nullptr;
  if (captureForm_ == &f) {
    captureForm_ = nullptr;
    captured_ = nullptr;
    capturedContainer_ = nullptr;
    scrollBarPressed_ = false;
  }
}

void Runtime::activate(Form& f) {
  if (active_ == &f) return;
  // Set before the handler runs, so a request from inside it for the same form returns at once.
  active_ = &f;
  f.onActivate();
}

// ---------------------------------------------------------------- running

void Runtime::invoke(const std::function<void()>& action) {
  if (ended_) return;
  // A nested call has no catch of its own. What it throws, the end of the program included, passes
  // through the handlers below it to the outermost call.
  if (depth_ > 0) {
    action();
    return;
  }
  std::exception_ptr error;
  {
    Depth d(*this);
    try {
      action();
    } catch (const ProgramEnd&) {
      error = nullptr;
      ended_ = true;
    } catch (...) {
      error = std::current_exception();
    }
  }
  // Checked outside the scope above, after the handler's stack is gone, so forms can be closed
  // with none of its code still running.
  if (ended_) {
    finishEnd();
    return;
  }
  if (error) {
    // The caller gets the error, and the rest of the cleanup is skipped: queued input stays
    // queued. Otherwise the error is printed and the program carries on as after a normal handler.
    if (rethrowErrors_) {
      graveyard_.clear();
      menuGraveyard_.clear();
      std::rethrow_exception(error);
    }
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "dovrel: error in a handler: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "dovrel: unknown error in a handler\n");
    }
  }
  afterOutermost();
}

// Objects in the graveyards can go now, since no handler that might still use them is on the
// stack.
void Runtime::afterOutermost() {
  graveyard_.clear();
  menuGraveyard_.clear();
  // Hidden forms count as long as they are loaded. No form needs closing here, unlike in
  // finishEnd.
  if (std::none_of(formOrder_.begin(), formOrder_.end(), [](Form* f) { return f->loaded(); })) {
    ended_ = true;
    queue_.clear();
    host_.programEnded();
    return;
  }
  // Events delivered by the loop below come back here through invoke. They stop at this line, so
  // one loop empties the queue, with no growing recursion, and idle is reported once at the end.
  if (pumping_) return;
  pumping_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{pumping_};
  while (!queue_.empty() && !ended_) {
    // Taken out before delivery, because the handler may add to the queue.
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    invoke([&] { deliver(e); });
  }
  if (!ended_) host_.idle();
}

void Runtime::finishEnd() {
  ended_ = true;
  queue_.clear();
  for (Form* f : formOrder_)
    if (f->loaded()) f->closeAtEnd();
  graveyard_.clear();
  menuGraveyard_.clear();
  host_.programEnded();
}

// Does not return. It must be called within invoke, which catches the exception, and a handler
// that catches everything would keep the program running.
void Runtime::endProgram() { throw ProgramEnd{}; }

void Runtime::post(InputEvent e) {
  if (ended_) return;
  // One waiting paint per form is enough, however often it is asked for.
  if (e.type == InputEvent::Type::Paint) {
    for (const auto& q : queue_)
      if (q.type == InputEvent::Type::Paint && q.form == e.form) return;
  }
  queue_.push_back(std::move(e));
  // With nothing running, the event is handled before post returns; otherwise it waits for the
  // outermost handler to finish. The front of the queue is taken, not the new event, so earlier
  // input keeps its turn.
  if (depth_ == 0 && !pumping_) {
    InputEvent next = std::move(queue_.front());
    queue_.pop_front();
    invoke([&] { deliver(next); });
  }
}

void Runtime::deliver(const InputEvent& e) {
  Form* f = e.form;
  // The form may have been unloaded, or unloaded and loaded again, while the event waited; its
  // pointers would then belong to the earlier load.
  if (!f || !f->loaded() || f->generation() != e.generation) return;
  using T = InputEvent::Type;
  switch (e.type) {
    case T::MouseDown:
    case T::MouseUp:
    case T::MouseMove: deliverMouse(e); break;
    case T::Wheel: {
      // A list box under the pointer scrolls three rows a notch.
      const Hit hit = hitTest(*f, e.at);
      if (auto* l = dynamic_cast<ListBox*>(hit.control); l && !hit.absorbed) l->scrollBy(3 * e.index);
      break;
    }
    case T::Key: routeKey(*f, e.key, e.shift, e.ascii); break;
    case T::Menu:
      if (e.menu) chooseMenu(*e.menu);
      break;
    case T::Close:
      // The form can refuse to close by returning false.
      if (f->onQueryClose()) f->unload();
      break;
    case T::Text:
      if (auto* t = dynamic_cast<TextBox*>(e.control)) t->setText(e.text);
      break;
    case T::ListPick:
      if (auto* l = dynamic_cast<ListBox*>(e.control))
        if (e.index >= -1 && e.index < l->listCount()) l->setListIndex(e.index);
      break;
    case T::Activate: activate(*f); break;
    case T::Paint: f->onPaint(); break;
    case T::Resize: f->setBounds(f->left(), f->top(), e.size.width, e.size.height); break;
  }
}

namespace {
// Mouse events go to the control, else to the container if it is itself a control, else to the
// form that owns it.
EventHandlers* handlersOf(Control* c, Container* k) {
  if (c) return c;
  if (!k) return nullptr;
  if (Control* ctl = k->asControl()) return ctl;
  return &k->ownerForm();
}
}  // namespace

void Runtime::deliverMouse(const InputEvent& e) {
  Form& f = *e.form;
  using T = InputEvent::Type;
  // A press is remembered until its release, but counts only for the same load of the same form.
  const bool captureValid = captureForm_ == &f && captureGeneration_ == f.generation();
  if (e.type == T::MouseMove && captureValid && e.button != 0) {
    // The pointer moves with a button held: the pressed control follows it.
    const Point origin = captured_ ? formPointOf(*captured_) : formPointOf(*capturedContainer_);
    // Relative to the pressed control, even outside it: with its origin at (300, 200), a pointer
    // at (250, 260) gives (-50, 60).
    MouseArgs a{e.button, e.shift, e.at.x - origin.x, e.at.y - origin.y};
    // A control that is also a container measures from its client area, so the offset of that area
    // is taken off as well.
    if (captured_ && dynamic_cast<Container*>(captured_)) {
      const Point o = dynamic_cast<Container*>(captured_)->clientOrigin();
      a.x -= o.x;
      a.y -= o.y;
    }
    if (auto* l = dynamic_cast<ListBox*>(captured_); l && l->draggingThumb()) {
      l->dragScrollBar(toPixels(a.y));
      return;
    }
    if (EventHandlers* h = handlersOf(captured_, capturedContainer_); h && h->onMouseMove) h->onMouseMove(a);
    // Returns even without a handler, so the control now under the pointer gets no move while a
    // button is held.
    return;
  }
  const Hit hit = hitTest(f, e.at);
  if (hit.absorbed || (!hit.control && !hit.container)) return;
  MouseArgs a{e.button, e.shift, hit.local.x, hit.local.y};
  EventHandlers* h = handlersOf(hit.control, hit.container);
  switch (e.type) {
    case T::MouseMove:
      if (h && h->onMouseMove) h->onMouseMove(a);
      break;
    case T::MouseDown:
      // Recorded before the focus moves or a handler runs, so that formUnloaded can clear it if
      // one of them unloads the form.
      captureForm_ = &f;
      captureGeneration_ = f.generation();
      captured_ = hit.control;
      capturedContainer_ = hit.container;
      scrollBarPressed_ = false;
      if (hit.control && hit.control->canTakeFocus()) f.focusControl(*hit.control, false);
      // The scroll bar of a list box scrolls it; the list's own handlers do not run.
      if (auto* l = dynamic_cast<ListBox*>(hit.control); l && e.button == kLeftButton) {
        scrollBarPressed_ = l->pressScrollBar(toPixels(a.x), toPixels(a.y));
        if (scrollBarPressed_) break;
      }
      // Moving the focus can run handlers that unload the form, so it is checked again before h is
      // used.
      if (f.loaded() && f.generation() == captureGeneration_ && h && h->onMouseDown) h->onMouseDown(a);
      break;
    case T::MouseUp: {
      // A release without a press on this load of the form is ignored.
      if (!captureValid) return;
      Control* pressed = captured_;
      Container* pressedContainer = capturedContainer_;
      // Forgotten before the handlers run; the local copies serve the rest of this case.
      captureForm_ = nullptr;
      captured_ = nullptr;
      capturedContainer_ = nullptr;
      if (scrollBarPressed_) {
        scrollBarPressed_ = false;
        if (auto* l = dynamic_cast<ListBox*>(pressed)) l->releaseScrollBar();
        return;
      }
      // Released anywhere else, the press leads to neither onMouseUp nor a click.
      if (h && h->onMouseUp && hit.control == pressed && hit.container == pressedContainer) h->onMouseUp(a);
      // onMouseUp may have unloaded the form, and the controls are used again below.
      if (!f.loaded() || f.generation() != e.generation) return;
      if (hit.control != pressed || hit.container != pressedContainer) return;
      if (e.button != kLeftButton) return;
      if (pressed) {
        if (auto* l = dynamic_cast<ListBox*>(pressed)) {
          const int y = toPixels(hit.local.y) - ListBox::kFramePx;
          // With row 4 at the top and rows 13 pixels high, a click 30 pixels below the frame picks
          // row 4 + 2 = 6. A click on the top frame gives -1, and one past the last row is
          // ignored.
          const int row = y >= 0 ? l->topIndex() + y / l->rowHeightPx() : -1;
          if (row >= 0 && row < l->listCount()) l->setListIndex(row);
          return;
        }
        pressControl(*pressed);
      } else if (h && h->onClick) {
        h->onClick();
      }
      break;
    }
    default: break;
  }
}

void Runtime::pressControl(Control& c) {
  if (!c.visible() || !c.enabled()) return;
  switch (c.kind()) {
    case ControlKind::CheckBox: {
      auto& cb = static_cast<CheckBox&>(c);
      // Any value other than Checked becomes Checked.
      cb.setValue(cb.value() == CheckBox::Checked ? CheckBox::Unchecked : CheckBox::Checked);
      return;
    }
    case ControlKind::OptionButton: {
      auto& o = static_cast<OptionButton&>(c);
      // An option that is already on stays on; only its click handler runs.
      if (!o.value())
        o.setValue(true);
      else if (o.onClick)
        o.onClick();
      return;
    }
    default:
      if (c.onClick) c.onClick();
  }
}

// Options form a group by sharing a parent, and turning one on clears the others.
void Runtime::optionSelected(OptionButton& o) {
  if (Container* p = o.parent())
    for (Control* k : p->children())
      if (k != &o)
        if (auto* other = dynamic_cast<OptionButton*>(k)) other->clearSilently();
}

// The first match wins: menu shortcut, Return on a button, Space on the focused control, then the
// key handlers. A Return that finds no usable button goes on to the handlers.
void Runtime::routeKey(Form& f, int key, int shift, int ascii) {
  const bool ctrl = (shift & kCtrlKey) != 0;
  const bool isF = key >= kKeyF1 && key <= kKeyF12;
  if (isF || (ctrl && key >= 'A' && key <= 'Z')) {
    // Ctrl is dropped for function keys, so Ctrl+F5 finds the same item as F5.
    if (MenuItem* m = f.findShortcut(Shortcut{key, ctrl && !isF})) {
      // A shortcut whose item or menu is disabled or hidden does nothing.
      chooseMenu(*m);
      return;
    }
  }
  Control* focus = f.focused();
  if (key == kKeyReturn) {
    // A focused button takes Return ahead of the form's default button.
    if (auto* b = dynamic_cast<CommandButton*>(focus); b && b->shownOnForm() && b->enabled()) {
      pressControl(*b);
      return;
    }
    if (CommandButton* d = f.defaultButton(); d && d->visible() && d->enabled()) {
      pressControl(*d);
      return;
    }
  }
  if (key == kKeySpace && focus &&
      (focus->kind() == ControlKind::CommandButton || focus->kind() == ControlKind::CheckBox ||
       focus->kind() == ControlKind::OptionButton)) {
    pressControl(*focus);
    return;
  }
  EventHandlers* target = focus ? static_cast<EventHandlers*>(focus) : static_cast<EventHandlers*>(&f);
  if (target->onKeyDown) target->onKeyDown(key, shift);
  // onKeyDown may have unloaded the form; the character is then dropped.
  if (ascii != 0 && target->onKeyPress && f.loaded()) {
    int a = ascii;
    target->onKeyPress(a);
  }
}

// True means the item could be chosen, even if it has no handler.
bool Runtime::chooseMenu(MenuItem& item) {
  if (!item.usable()) return false;
  if (item.onClick) item.onClick();
  return true;
}

// ---------------------------------------------------------------- time

void Runtime::attachTimer(Timer* t) {
  timers_.push_back(t);
}

// The list does not own its timers, so a timer has to be detached before it is destroyed.
void Runtime::detachTimer(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Runtime::endHold() {
  // Holds nest, as when a message box opens during a pause; only the last release goes on.
  if (--hold_ > 0) return;
  const long long t = now();
  for (Timer* tm : timers_) {
    if (!tm->running() || tm->nextDue > t) continue;
    // However many ticks fell into the hold, one late tick is left and the rhythm is kept: a timer
    // of 100 ms due at 1000 and released at 1350 ticks once now and is next due at 1400. A running
    // timer needs an interval above 0, or the loop would not end.
    tm->missed = true;
    while (tm->nextDue <= t) tm->nextDue += tm->interval();
  }
}

void Runtime::pause(int ms) {
  ++hold_;
  // Released by a destructor, so the count is right even if the wait is left by an exception.
  struct Release {
    Runtime& rt;
    ~Release() { rt.endHold(); }
  } release{*this};
  host_.wait(std::max(0, ms), false);
}

void Runtime::pauseTicking(int ms) {
  // Ticks are normally barred while a handler runs; this count lets fireDueTimers pass although
  // depth_ is above 0.
  ++tickingWaits_;
  struct Release {
    Runtime& rt;
    ~Release() { --rt.tickingWaits_; }
  } release{*this};
  host_.wait(std::max(0, ms), true);
}

std::optional<long long> Runtime::nextTimerDue() const {
  std::optional<long long> best;
  for (const Timer* tm : timers_) {
    if (!tm->running()) continue;
    // A tick left over from a hold is due now, whatever nextDue says. Without a running timer the
    // result is empty and the host sets no wake-up.
    const long long due = tm->missed ? std::min(tm->nextDue, const_cast<Runtime*>(this)->now()) : tm->nextDue;
    if (!best || due < *best) best = due;
  }
  return best;
}

void Runtime::fireDueTimers() {
  if (ended_ || hold_ > 0) return;
  if (depth_ > 0 && tickingWaits_ == 0) return;
  // Every tick due by now, in time order.  A timer that fell behind (the
  // host woke at the display's pace for a timer faster than a frame)
  // catches up on its ticks of the last kCatchUpMs; one further behind gets
  // only its latest tick, as after a hold.
  const long long t = now();
  for (;;) {
    // Checked each round, as the last tick may have ended the program. The timers are searched
    // afresh too, because a handler may start, stop or remove some.
    if (ended_ || hold_ > 0) return;
    Timer* best = nullptr;
    long long bestDue = 0;
    for (Timer* tm : timers_) {
      if (!tm->running()) continue;
      // Moves to the latest tick not after t: with an interval of 10 and t at 1005, a timer too
      // far behind ends at 1000 and ticks once.
      if (!tm->missed && tm->nextDue + kCatchUpMs < t)
        while (tm->nextDue + tm->interval() <= t) tm->nextDue += tm->interval();
      const long long due = tm->missed ? t : tm->nextDue;
      if (due > t) continue;
      // On a tie the timer attached first goes first.
      if (!best || due < bestDue) {
        best = tm;
        bestDue = due;
      }
    }
    if (!best) return;
    if (best->missed)
      best->missed = false;  // the one late tick of a hold; the timer keeps its phase
    else
      best->nextDue += best->interval();
    // The timer's state was advanced before its handler runs, so what the handler changes on the
    // timer is not overwritten afterwards. Outside a ticking pause each tick is an outermost call,
    // and queued input is delivered between ticks.
    Timer* tick = best;
    invoke([tick] {
      if (tick->onTimer) tick->onTimer();
    });
  }
}

// ---------------------------------------------------------------- services

std::string Runtime::currentDirectory() {
  std::string folder = host_.currentDirectory();
  // Each folder told to the game is remembered once; nativePath hands the list on when it turns
  // the game's text into a real path.
  if (!folder.empty() && std::find(reportedFolders_.begin(), reportedFolders_.end(), folder) == reportedFolders_.end())
    reportedFolders_.push_back(folder);
  return folder;
}

std::string Runtime::nativePath(const std::string& gameText) const {
  return plat::nativePath(gameText, reportedFolders_);
}

Answer Runtime::msgBox(const MessageBoxRequest& box) {
  // Ticks stop while the box is open, and the release afterwards leaves at most one late tick per
  // timer.
  ++hold_;
  struct Release {
    Runtime& rt;
    ~Release() { rt.endHold(); }
  } release{*this};
  return host_.messageBox(box);
}

Answer Runtime::msgBox(std::string text, int style, std::string title) {
  return msgBox(MessageBoxRequest::fromStyle(std::move(text), style, std::move(title)));
}

std::string Runtime::inputBox(std::string prompt, std::string title, std::string defaultText) {
  ++hold_;
  struct Release {
    Runtime& rt;
    ~Release() { rt.endHold(); }
  } release{*this};
  auto r = host_.inputBox(InputBoxRequest{std::move(prompt), std::move(title), std::move(defaultText)});
  // Cancel and an empty entry look the same to the game.
  return r ? *r : std::string();
}

}  // namespace plat
