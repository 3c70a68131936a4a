#pragma once
// Menus of a window: top menus, items, submenus, item arrays and separators.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace plat {

class Form;

// A shortcut: an F key, or Ctrl with a letter.
struct Shortcut {
  int key = 0;  // 0: none; kKeyF1..kKeyF12, or an upper case letter with ctrl
  bool ctrl = false;
  bool none() const { return key == 0; }
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
  std::string text() const;  // "F5", "Ctrl+C"
};
inline Shortcut fkey(int n) { return Shortcut{kKeyF1 + n - 1, false}; }

class MenuItem {
 public:
  struct Props {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    Shortcut shortcut{};
  };
  MenuItem(Form& form, MenuItem* parent, Name name, std::string caption, Props p);

  const std::string& name() const { return name_.name; }
  int index() const { return name_.index; }
  std::string fullName() const { return name_.text(); }
  Form& form() const { return form_; }
  MenuItem* parent() const { return parent_; }
  const std::vector<MenuItem*>& items() const { return items_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool isSeparator() const { return caption_ == "-"; }
  bool checked() const { return p_.checked; }
  void setChecked(bool c);
  bool enabled() const { return p_.enabled; }
  void setEnabled(bool e);
  bool visible() const { return p_.visible; }
  void setVisible(bool v);
  const Shortcut& shortcut() const { return p_.shortcut; }

  // The player can choose it: it and every menu above it are enabled and
  // visible, and it is no separator.
  bool usable() const;

  std::function<void()> onClick;

  // Internal.
  void addItem(MenuItem* child) { items_.push_back(child); }

 private:
  void changed();
  Form& form_;
  MenuItem* parent_;
  Name name_;
  std::string caption_;
  Props p_;
  std::vector<MenuItem*> items_;
};

}  // namespace plat
