/*
 * Keeps the state that controls share and reports visible changes to the owning form. The setters
 * for place, size, visibility and enabling return early when nothing differs; otherwise they store
 * the new value, run any hook or focus clean-up, and then call changed(), so the form hears of a
 * control already up to date.
 */
#include "platform/control.h"

#include "platform/container.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace plat {

std::string Name::text() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }

Control::Control(Form& form, Container* parent, ControlKind kind, Name name, Rect rect, bool visible, bool enabled)
    : form_(form), parent_(parent), kind_(kind), name_(std::move(name)), rect_(rect), visible_(visible), enabled_(enabled) {}

bool Control::isGraphical() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Image: return true;
    default: return false;
  }
}

bool Control::isWindowed() const { return !isGraphical() && kind_ != ControlKind::Timer; }

bool Control::takesMouse() const {
  return kind_ != ControlKind::Line && kind_ != ControlKind::Shape && kind_ != ControlKind::Timer && !isFocusHolder();
}

bool Control::canTakeFocus() const {
  if (!focusable()) return false;
  switch (kind_) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ListBox:
    case ControlKind::TextBox:
    case ControlKind::PictureBox: return true;
    default: return false;
  }
}

void Control::move(Twips left, Twips top) {
  if (left == rect_.left && top == rect_.top) return;
  rect_.left = left;
  rect_.top = top;
  changed();
}

void Control::resize(Twips width, Twips height) {
  // Clamping comes before the comparison, so resizing an empty control to -30 by 0 counts as no
  // change.
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (width == rect_.width && height == rect_.height) return;
  rect_.width = width;
  rect_.height = height;
  // Frames and picture boxes resize their drawing surface in this hook, so it must run before the
  // form is told.
  sizeChanged();
  changed();
}

void Control::setRect(Rect r) {
  // When both place and size differ, the form is notified twice, the first time with the old size
  // still set.
  move(r.left, r.top);
  resize(r.width, r.height);
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (!v) form_.forgetFocus(this);
  changed();
}

void Control::setEnabled(bool e) {
  if (e == enabled_) {
    return;
  }
  enabled_ = e;
  if (!e) form_.forgetFocus(this);
  enabledChanged();
  if (kind_ != ControlKind::Timer) changed();
}

bool Control::shownOnForm() const {
  if (!visible_) return false;
  // A form's asControl() is null, so the form's own visibility is not tested; without a parent,
  // only the control's own flag counts.
  for (Container* c = parent_; c; c = c->outer()) {
    if (Control* ctl = c->asControl()) {
      if (!ctl->visible()) return false;
    }
  }
  return true;
}

void Control::bringToFront() {
  if (parent_) parent_->raiseChild(this);
  changed();
}

void Control::sendToBack() {
  if (parent_) parent_->lowerChild(this);
  changed();
}

void Control::fireClick() { form_.runtime().pressControl(*this); }

void Control::changed() {
  if (kind_ == ControlKind::Timer) return;
  form_.controlChanged(*this);
}

}  // namespace plat
