/*
 * Runs a window's life from load through show and hide to unload, and keeps its controls, menus,
 * focus and frame sizes. Loading resets the window's properties and calls build(), which fills the
 * lists through adopt() and addMenu(); unloading empties them again. The unique_ptr lists own the
 * objects, while the name maps, timer list and focus pointers only refer to them and must be
 * cleared along with them. Changes reach the host only while loaded_ is set.
 */
#include "platform/form.h"

#include "platform/runtime.h"

namespace plat {

// Builds nothing yet: build() is pure virtual and cannot be dispatched to the derived window from
// here, so controls wait for load().
Form::Form(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Form::~Form() = default;

void Form::load() {
  if (loaded_) return;
  // Set before build() and onLoad(), so a load() or show() made from inside them does not build
  // the design twice.
  loaded_ = true;
  visible_ = false;
  shownSinceLoad_ = false;
  ++generation_;
  // The window's own properties start from their defaults; the design sets them.
  caption_.clear();
  borderStyle_ = BorderStyle::Sizable;
  setBackColor(kSysButtonFace);
  setForeColor(kSysWindowText);
  setPicture(nullptr);
  setAutoRedraw(false);
  setDrawWidth(1);
  resizeSurface();
  cls();
  build();
  // Again after build(), as the design may have changed the border or size, and onLoad() should
  // find a surface that fits.
  resizeSurface();
  onLoad();
}

void Form::show() {
  load();
  // onLoad() may have unloaded the window.
  if (!loaded_) return;
  const bool appearing = !visible_;
  visible_ = true;
  runtime_.formShown(*this);
  // The first show after a load counts as a resize; showing again after hide() does not.
  if (appearing && !shownSinceLoad_) {
    shownSinceLoad_ = true;
    onResize();
  }
  // Checked again because onResize() can unload the window too.
  if (loaded_) runtime_.activate(*this);
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  runtime_.host().formHidden(*this);
}

void Form::unload() {
  if (!loaded_) return;
  // Runs while the controls still exist, so the handler can read them.
  onUnload();
  // Then as at the end, unless the unload handler unloaded it already.
  closeAtEnd();
}

void Form::closeAtEnd() {
  if (!loaded_) return;
  // Cleared first, so the teardown below sends the host no change notices and a nested call
  // returns at once.
  loaded_ = false;
  visible_ = false;
  runtime_.formUnloaded(*this);
  destroyControls();
}

void Form::destroyControls() {
  focused_ = nullptr;
  defaultButton_ = nullptr;
  for (Timer* t : timers_) t->detach();
  timers_.clear();
  byName_.clear();
  clearChildren();
  // Ownership passes to the runtime instead of ending here, since an unload may come from a
  // handler of one of these controls.
  for (auto& c : controls_) runtime_.bury(std::move(c));
  controls_.clear();
  menusByName_.clear();
  topMenus_.clear();
  for (auto& m : menuItems_) runtime_.bury(std::move(m));
  menuItems_.clear();
}

void Form::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  if (loaded_) runtime_.host().formMoved(*this);
}

void Form::setBorderStyle(BorderStyle b) {
  borderStyle_ = b;
  resizeSurface();
  windowChanged();
}

bool Form::hasMenuBar() const {
  for (const MenuItem* m : topMenus_)
    if (m->visible()) return true;
  return false;
}

Twips Form::frameLeft() const { return borderStyle_ == BorderStyle::None ? 0 : FrameMetrics::kBorder; }
Twips Form::frameRight() const { return frameLeft(); }
Twips Form::frameBottom() const { return frameLeft(); }
// With a border, caption and menu bar this is 4 + 19 + 19 = 42 pixels, in twips; without the menu
// bar, 23.
Twips Form::frameTop() const {
  Twips t = frameLeft();
  if (hasCaptionBar()) t += FrameMetrics::kCaption;
  if (hasMenuBar()) t += FrameMetrics::kMenuBar;
  return t;
}

Size Form::clientSize() const {
  return {std::max(0, width_ - frameLeft() - frameRight()), std::max(0, height_ - frameTop() - frameBottom())};
}

void Form::setBounds(Twips left, Twips top, Twips width, Twips height) {
  const bool resized = width != width_ || height != height_;
  const bool moved = left != left_ || top != top_;
  if (!resized && !moved) return;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (resized) {
    resizeSurface();
    windowChanged();
  }
  if (loaded_) runtime_.host().formMoved(*this);
  // Last, so the handler sees the new client size; sizing a window not yet shown does not call it.
  if (resized && visible()) onResize();
}

void Form::setClientSize(Twips width, Twips height) {
  // Uses the frame as it is now: a border or menu bar added later takes its room from the client
  // area.
  setBounds(left_, top_, width + frameLeft() + frameRight(), height + frameTop() + frameBottom());
}

void Form::centreOnScreen() {
  const Size s = runtime_.screenSize();
  move((s.width - width_) / 2, (s.height - height_) / 2);
}

Timer& Form::addTimer(Name name, Timer::Props props) {
  auto owned = std::make_unique<Timer>(*this, name, props);
  Timer& t = *owned;
  timers_.push_back(&t);
  adopt(std::move(owned), nullptr);
  return t;
}

void Form::adopt(std::unique_ptr<Control> c, Container* parent) {
  const auto key = std::make_pair(c->name(), c->index());
  // Name and index together must be unique; index -1 stands for a control outside an array.
  if (byName_.count(key)) throw std::logic_error("control " + c->fullName() + " of " + name_ + " made twice");
  byName_[key] = c.get();
  if (parent) parent->addChild(c.get());
  Control* raw = c.get();
  controls_.push_back(std::move(c));
  if (raw->kind() != ControlKind::Timer) controlChanged(*raw);
}

Control& Form::control(const std::string& name, int index) const {
  auto it = byName_.find({name, index});
  if (it == byName_.end()) {
    const std::string what = index < 0 ? name : name + "(" + std::to_string(index) + ")";
    throw std::logic_error("no control " + what + " on " + name_ + (loaded_ ? "" : " (not loaded)"));
  }
  return *it->second;
}

MenuItem& Form::addMenu(MenuItem* parent, Name name, std::string caption, MenuItem::Props props) {
  const auto key = std::make_pair(name.name, name.index);
  if (menusByName_.count(key)) throw std::logic_error("menu " + name.text() + " of " + name_ + " made twice");
  auto owned = std::make_unique<MenuItem>(*this, parent, name, std::move(caption), props);
  MenuItem& m = *owned;
  menusByName_[key] = &m;
  if (parent)
    parent->addItem(&m);
  else
    topMenus_.push_back(&m);
  menuItems_.push_back(std::move(owned));
  // The first visible top menu adds a row to the frame, which shrinks the client area.
  menusChanged();
  return m;
}

MenuItem& Form::menu(const std::string& name, int index) const {
  auto it = menusByName_.find({name, index});
  if (it == menusByName_.end()) {
    const std::string what = index < 0 ? name : name + "(" + std::to_string(index) + ")";
    throw std::logic_error("no menu " + what + " on " + name_);
  }
  return *it->second;
}

ControlArray<MenuItem> Form::menuArray(const std::string& name) const {
  ControlArray<MenuItem> a(name);
  for (const auto& [key, m] : menusByName_)
    if (key.first == name && key.second >= 0) a.add(key.second, *m);
  if (a.count() == 0) throw std::logic_error("no menu array " + name + " on " + name_);
  return a;
}

// The earliest created match wins, whether or not it is enabled or visible.
MenuItem* Form::findShortcut(const Shortcut& s) const {
  for (const auto& m : menuItems_)
    if (!m->shortcut().none() && m->shortcut() == s) return m.get();
  return nullptr;
}

void Form::focusControl(Control& c, bool selectOption) {
  if (!loaded_ || !c.shownOnForm() || !c.enabled() || !c.canTakeFocus()) return;
  Control* old = focused_;
  // Moved before the handlers run, so onLostFocus already sees the new control as focused.
  focused_ = &c;
  if (old != &c) {
    if (old && old->onLostFocus) old->onLostFocus();
    runtime_.host().focusChanged(*this);
    if (c.onGotFocus) c.onGotFocus();
  }
  // Applies even when the control already had the focus.
  if (selectOption)
    if (auto* o = dynamic_cast<OptionButton*>(&c)) o->setValue(true);
}

void Form::forgetFocus(Control* c) {
  // No onLostFocus here, unlike a move of the focus.
  if (focused_ == c) focused_ = nullptr;
}

void Form::setDefaultButton(CommandButton* b) {
  CommandButton* old = defaultButton_;
  defaultButton_ = b;
  // Only the button that lost the role is announced here.
  if (old && old != b) controlChanged(*old);
}

void Form::controlChanged(Control& c) {
  if (Container* p = c.parent()) p->contentChanged();
}

void Form::menusChanged() {
  resizeSurface();
  if (loaded_) runtime_.host().menusChanged(*this);
}

void Form::windowChanged() {
  if (loaded_) runtime_.host().formChanged(*this);
}

void Form::windowDrawn() {
  if (loaded_) runtime_.host().formDrawn(*this);
}

}  // namespace plat
