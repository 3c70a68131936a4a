#include "demos/switcher.h"

#include "demos/form5d.h"
#include "demos/funone.h"
#include "demos/invers.h"
#include "platform/runtime.h"
#include "shell/switching.h"

namespace game::demos {

void switcher::onLoad() { centreOnScreen(); }

bool switcher::onQueryClose() { exitProgram(runtime()); }

// A window already open only comes to the front, as it is.
void switcher::open(int index) {
  switch (index) {
    case 0: openWindow(runtime(), funone::kName); break;
    case 1: openFourD(); break;
    case 2: openWindow(runtime(), form5d::kName); break;
  }
}

void switcher::openInversion() { openWindow(runtime(), invers::kName); }

void switcher::openFourD() {
  // The box holds the menu; the board opens only once it is answered.
  runtime().msgBox(kBeforeFourD);
  openWindow(runtime(), windows::kFourD);
}

}  // namespace game::demos
