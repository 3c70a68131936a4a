#include "shell/programs_menu.h"

#include <string>

#include "shell/switching.h"

namespace game {

void addProgramItems(plat::Form& w, plat::MenuItem& programs, std::span<const ProgramItem> items,
                     const char* itemName) {
  int index = 0;
  for (const ProgramItem& item : items) {
    const std::string target = item.target;
    w.addMenu(&programs, plat::Name(itemName, ++index), item.caption, {.checked = target == w.name()}).onClick = [&w, target] {
      switchto(w, target);
    };
  }
}

}  // namespace game
