// The inverse and reverse views beside the main view, and the diagram of
// the lines that invert in place.
#include "boards/rules/sides.h"
#include "boards/squared/Form3.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/views_layout.h"
#include "platform/runtime.h"
#include "shell/switching.h"

namespace game::squared {

void dovrel::anpaint(int ant) {
  plat::Colour c = shared_.status->foreColor();
  if (c == rules::kRedStatus) c = rules::kRedLine;
  for (int m : inverseMap[static_cast<std::size_t>(ant)]) {
    plat::Line& l = inverse_[m];
    l.setBorderWidth(kClaimedLineWidth);
    l.setBorderColor(c);
  }
}

bool dovrel::aViewIsShown() const { return inverseBox_->checked() || reverseBox_->checked(); }

// A view's box clicked: its lines follow the box; the window fills the
// screen while a view is shown and takes its normal size back when the last
// one goes.
void dovrel::viewBoxClicked(const plat::CheckBox& box, const plat::ControlArray<plat::Line>& lines, const plat::CheckBox& otherBox) {
  const bool shown = box.checked();
  for (int i = 1; i <= kViewLines; ++i) lines[i].setVisible(shown);
  if (shown) {
    const plat::Size screen = runtime().screenSize();
    setBounds(0, 0, screen.width, screen.height);
  } else if (!otherBox.checked()) {
    normalSize();
  }
}

void dovrel::toggleInverse() {
  diagramButton_->setVisible(inverseBox_->checked());
  viewBoxClicked(*inverseBox_, inverse_, *reverseBox_);
}

void dovrel::toggleReverse() { viewBoxClicked(*reverseBox_, reverse_, *inverseBox_); }

void dovrel::showDiagram() { openWindow(runtime(), Form3::kName); }

}  // namespace game::squared
