// The inverse and reverse views beside the main view, and the diagram of
// the lines that invert in place.
#include "boards/rules/sides.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/views_design.h"
#include "platform/runtime.h"
#include "shell/switching.h"

namespace game::squared {

void dovrel::anpaint(int ant) {
  plat::Colour c = get<plat::Label>("Label33").foreColor();
  if (c == rules::kRedStatus) c = rules::kRedLine;
  for (int m : inverseMap[static_cast<std::size_t>(ant)]) {
    auto& l = get<plat::Line>("aN", m);
    l.setBorderWidth(5);
    l.setBorderColor(c);
  }
}

bool dovrel::aViewIsShown() { return get<plat::CheckBox>("Check1").checked() || get<plat::CheckBox>("Check2").checked(); }

// A view's box clicked: its lines follow the box; the window fills the
// screen while a view is shown and takes its normal size back when the last
// one goes.
void dovrel::viewBoxClicked(const char* box, const char* lines, const char* otherBox) {
  const bool shown = get<plat::CheckBox>(box).checked();
  for (int i = 1; i <= 90; ++i) get<plat::Line>(lines, i).setVisible(shown);
  if (shown) {
    const plat::Size screen = runtime().screenSize();
    setBounds(0, 0, screen.width, screen.height);
  } else if (!get<plat::CheckBox>(otherBox).checked()) {
    normalSize();
  }
}

void dovrel::toggleInverse() {
  control("Command3").setVisible(get<plat::CheckBox>("Check1").checked());
  viewBoxClicked("Check1", "aN", "Check2");
}

void dovrel::toggleReverse() { viewBoxClicked("Check2", "bN", "Check1"); }

void dovrel::showDiagram() { openWindow(runtime(), "Form3"); }

}  // namespace game::squared
