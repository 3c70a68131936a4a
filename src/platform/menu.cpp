/*
 * Holds a menu item's changeable state and reports changes to its form. The setters return early
 * when the value is the same, so menusChanged() is called only for a real difference.
 */
#include "platform/menu.h"

#include "platform/form.h"

namespace plat {

std::string Shortcut::text() const {
  if (key == 0) return "";
  // The offset from kKeyF1 starts at zero, so kKeyF1 + 4 gives "F5".
  if (key >= kKeyF1 && key <= kKeyF12) return "F" + std::to_string(key - kKeyF1 + 1);
  return (ctrl ? "Ctrl+" : "") + std::string(1, static_cast<char>(key));
}

MenuItem::MenuItem(Form& form, MenuItem* parent, Name name, std::string caption, Props p)
    : form_(form), parent_(parent), name_(std::move(name)), caption_(std::move(caption)), p_(p) {}

void MenuItem::changed() { form_.menusChanged(); }

void MenuItem::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  changed();
}
void MenuItem::setChecked(bool c) {
  if (c == p_.checked) return;
  p_.checked = c;
  changed();
}
void MenuItem::setEnabled(bool e) {
  if (e == p_.enabled) return;
  p_.enabled = e;
  changed();
}
void MenuItem::setVisible(bool v) {
  if (v == p_.visible) return;
  p_.visible = v;
  changed();
}

bool MenuItem::usable() const {
  if (isSeparator()) return false;
  // Starts at the item itself and climbs until the parent is null, so one disabled or hidden menu
  // above is enough to refuse it.
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->enabled() || !m->visible()) return false;
  return true;
}

}  // namespace plat
