#include "shell/AboutBox.h"

#include "platform/colours.h"
#include "platform/runtime.h"

namespace game {

using namespace plat::colours;

void AboutBox::onLoad() {
  centreOnScreen();
  for (plat::Label* title : title_) title->setVisible(true);
  stars_.placeAll(runtime().random());
  // Nothing has been drawn yet, so the first tick has nothing to erase: an
  // erase at a place never drawn would blot out a pixel of the text.
  stars_.starhidden.fill(1);
}

void AboutBox::onPaint() { setFocus(*helpButton_); }

void AboutBox::hoverLine(bool onWebSite) {
  designerPage_->setForeColor(kLink);
  webSite_->setForeColor(onWebSite ? kWebLineHover : kWebLine);
}

void AboutBox::starTick() {
  StarField& s = stars_;
  plat::Random& random = runtime().random();
  setDrawWidth(1);
  for (int i = 1; i <= StarField::kStars; ++i)
    if (s.starhidden[i] == 0) drawLine(s.stroke(i), kBlack);
  s.stepRows(random);
  s.stepColumns(random);
  for (int i = 1; i <= StarField::kStars; ++i) {
    if (point(s.starx[i], s.stary[i]) == kBlack) {
      drawLine(s.stroke(i), kWhite);
      s.starhidden[i] = 0;
    } else {
      s.starhidden[i] = 1;
    }
  }
}

}  // namespace game
