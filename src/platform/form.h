#pragma once
// A top-level window.  Its object, with the window's own variables, lives for
// the whole run; its controls and menus are built from its design at every
// load and destroyed at unload.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/container.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/menu.h"

namespace plat {

class Runtime;

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };

// The window frame, fixed so that a window's client area comes out the same
// on screen and in tests.
struct FrameMetrics {
  static constexpr Twips kBorder = 4 * kTwipsPerPixel;    // each side
  static constexpr Twips kCaption = 19 * kTwipsPerPixel;  // caption bar
  static constexpr Twips kMenuBar = 19 * kTwipsPerPixel;  // one row of menus
};

class Form : public Container, public EventHandlers {
 public:
  Form(Runtime& runtime, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return runtime_; }

  // Lifecycle.  Loading a loaded form does nothing; showing loads it first
  // and brings it to the front; unloading runs its unload handler, takes it
  // from the screen at once and destroys its controls.
  bool loaded() const { return loaded_; }
  bool visible() const { return loaded_ && visible_; }
  void load();
  void show();
  void hide();
  void unload();
  // Counts the loads, so that queued input meant for an earlier load is dropped.
  int generation() const { return generation_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle b);
  bool hasCaptionBar() const { return borderStyle_ != BorderStyle::None; }
  bool hasMenuBar() const;

  // Outer size and place (frame, caption and menu bar included), in twips.
  Twips left() const { return left_; }
  Twips top() const { return top_; }
  Twips width() const { return width_; }
  Twips height() const { return height_; }
  void setLeft(Twips v) { setBounds(v, top_, width_, height_); }
  void setTop(Twips v) { setBounds(left_, v, width_, height_); }
  void setWidth(Twips v) { setBounds(left_, top_, v, height_); }
  void setHeight(Twips v) { setBounds(left_, top_, width_, v); }
  void setBounds(Twips left, Twips top, Twips width, Twips height);
  void move(Twips left, Twips top) { setBounds(left, top, width_, height_); }
  // Sets the outer size from a client size.
  void setClientSize(Twips width, Twips height);
  // Centres the window on the screen at its current size.
  void centreOnScreen();
  Twips frameLeft() const;    // from the outer left edge to the client area
  Twips frameTop() const;     // from the outer top edge to the client area
  Twips frameRight() const;
  Twips frameBottom() const;

  // Container.
  Form& ownerForm() override { return *this; }
  Container* outer() override { return nullptr; }
  Size clientSize() const override;
  bool shownOnScreen() const override { return visible(); }

  // Controls.  Each is added on top of its container's stacking order.
  template <class T>
  T& add(Container& parent, Name name, typename T::Props props) {
    auto owned = std::make_unique<T>(*this, &parent, name, std::move(props));
    T& c = *owned;
    adopt(std::move(owned), &parent);
    return c;
  }
  template <class T>
  T& add(Name name, typename T::Props props) {
    return add<T>(*this, std::move(name), std::move(props));
  }
  Timer& addTimer(Name name, Timer::Props props);

  // Finds a control by name and index; a missing one is a programming error.
  Control& control(const std::string& name, int index = -1) const;
  template <class T>
  T& get(const std::string& name, int index = -1) const {
    auto* t = dynamic_cast<T*>(&control(name, index));
    if (!t) throw std::logic_error("control " + name + " of " + name_ + " is of another kind");
    return *t;
  }
  template <class T>
  ControlArray<T> array(const std::string& name) const {
    ControlArray<T> a(name);
    for (const auto& [key, c] : byName_)
      if (key.first == name && key.second >= 0) {
        auto* t = dynamic_cast<T*>(c);
        if (!t) throw std::logic_error("control " + name + " of " + name_ + " is of another kind");
        a.add(key.second, *t);
      }
    if (a.count() == 0) throw std::logic_error("no control array " + name + " on " + name_);
    return a;
  }
  bool hasControl(const std::string& name, int index = -1) const { return byName_.count({name, index}) != 0; }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<Timer*>& timers() const { return timers_; }

  // Menus.  A null parent adds a top menu.
  MenuItem& addMenu(MenuItem* parent, Name name, std::string caption, MenuItem::Props props = {});
  MenuItem& menu(const std::string& name, int index = -1) const;
  ControlArray<MenuItem> menuArray(const std::string& name) const;
  const std::vector<MenuItem*>& topMenus() const { return topMenus_; }
  MenuItem* findShortcut(const Shortcut& s) const;

  // Focus and the default button.
  Control* focused() const { return focused_; }
  // Gives the focus to a visible, enabled control; an option button that
  // takes the focus is selected.  Anything else does nothing.
  void setFocus(Control& c) { focusControl(c, true); }
  // The mouse gives the focus without selecting an option: its click does that.
  void focusControl(Control& c, bool selectOption);
  CommandButton* defaultButton() const { return defaultButton_; }

  // Window events the game answers.
  virtual void onActivate() {}
  virtual void onResize() {}
  virtual void onPaint() {}
  // The close box; return false to keep the window open.
  virtual bool onQueryClose() { return true; }

  // Internal: used by controls and the runtime.
  void setDefaultButton(CommandButton* b);
  void controlChanged(Control& c);
  void menusChanged();
  void windowChanged();
  // Only the window's own drawing changed (see Surface::takeDamage).
  void windowDrawn();
  void forgetFocus(Control* c);
  // The player moved the window on screen: its place changes, nothing else.
  void placedByPlayer(Twips left, Twips top) {
    left_ = left;
    top_ = top;
  }
  void closeAtEnd();

 protected:
  // Creates the controls and menus of the design and attaches their handlers.
  virtual void build() = 0;
  virtual void onLoad() {}
  virtual void onUnload() {}

 private:
  void adopt(std::unique_ptr<Control> c, Container* parent);
  void destroyControls();

  Runtime& runtime_;
  std::string name_;
  bool loaded_ = false;
  bool visible_ = false;
  bool shownSinceLoad_ = false;
  int generation_ = 0;

  std::string caption_;
  BorderStyle borderStyle_ = BorderStyle::Sizable;
  Twips left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;

  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::pair<std::string, int>, Control*> byName_;
  std::vector<Timer*> timers_;
  std::vector<std::unique_ptr<MenuItem>> menuItems_;
  std::vector<MenuItem*> topMenus_;
  std::map<std::pair<std::string, int>, MenuItem*> menusByName_;

  Control* focused_ = nullptr;
  CommandButton* defaultButton_ = nullptr;
};

}  // namespace plat
