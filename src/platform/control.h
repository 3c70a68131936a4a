#pragma once
// The base of every control a window is built from.
#include <string>

#include "platform/events.h"
#include "platform/units.h"

namespace plat {

class Container;
class Form;

enum class ControlKind {
  Label,
  Line,
  Shape,
  Image,
  CommandButton,
  CheckBox,
  OptionButton,
  ListBox,
  TextBox,
  Frame,
  PictureBox,
  Timer,
};

// A control's name and, inside a control array, its index (-1 outside arrays).
struct Name {
  Name(const char* n, int i = -1) : name(n), index(i) {}
  Name(std::string n, int i = -1) : name(std::move(n)), index(i) {}
  std::string name;
  int index = -1;
  std::string text() const;  // "Label22(5)" or "Label33"
};

class Control : public EventHandlers {
 public:
  Control(Form& form, Container* parent, ControlKind kind, Name name, Rect rect, bool visible, bool enabled);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_.name; }
  int index() const { return name_.index; }
  std::string fullName() const { return name_.text(); }
  Form& form() const { return form_; }
  // The form, frame or picture box the control lies in (null for timers).
  Container* parent() const { return parent_; }

  // Graphical controls are painted on their container; windowed ones always
  // lie above them.
  bool isGraphical() const;
  bool isWindowed() const;
  // Lines and shapes let the mouse fall through to what lies beneath, and so
  // does a focus holder.
  bool takesMouse() const;
  bool canTakeFocus() const;
  // A control made unfocusable never takes the keyboard focus, neither by a
  // click nor from code, so no key ever reaches it; a click still presses it.
  virtual bool focusable() const { return true; }
  // A focus holder takes the focus (an option button is selected by it) but
  // is never drawn, on any screen size, and covers nothing.
  virtual bool isFocusHolder() const { return false; }
  // Drawn where it lies: visible and not a focus holder.  (Its containers
  // and their clipping decide whether any of it shows.)
  bool drawn() const { return visible_ && !isFocusHolder(); }

  Twips left() const { return rect_.left; }
  Twips top() const { return rect_.top; }
  virtual Twips width() const { return rect_.width; }
  virtual Twips height() const { return rect_.height; }
  Rect rect() const { return {rect_.left, rect_.top, width(), height()}; }
  void setLeft(Twips v) { move(v, rect_.top); }
  void setTop(Twips v) { move(rect_.left, v); }
  void setWidth(Twips v) { resize(v, rect_.height); }
  void setHeight(Twips v) { resize(rect_.width, v); }
  void move(Twips left, Twips top);
  void resize(Twips width, Twips height);
  void setRect(Rect r);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Visible, with every container up to the form visible too.
  bool shownOnForm() const;

  // Stacking among the controls of the same container.
  void bringToFront();
  void sendToBack();

  // Runs the click as a user's click would, for code that "presses" a control.
  void fireClick();

 protected:
  // Every change of what the player sees goes through here.
  void changed();
  virtual void sizeChanged() {}
  virtual void enabledChanged() {}

 private:
  Form& form_;
  Container* parent_;
  ControlKind kind_;
  Name name_;
  Rect rect_;
  bool visible_;
  bool enabled_;
};

}  // namespace plat
