// The inversion demo's pointer, band and stages.
#include "demos/invers.h"

#include "platform/colours.h"
#include "platform/runtime.h"

namespace game::demos {

namespace {

// The rays of the picture under the pointer run from it and show; those of
// the other picture hide.
void aimRays(const std::array<plat::Line*, 4>& shown, const std::array<plat::Line*, 4>& hidden, plat::Twips x, plat::Twips y) {
  for (plat::Line* ray : shown) {
    ray->setEnds(x, y, ray->x2(), ray->y2());
    ray->setVisible(true);
  }
  for (plat::Line* ray : hidden) ray->setVisible(false);
}

}  // namespace

void invers::onLoad() {
  // The design places the picture at top 1680, and this sets the 2160 that single() later adds in
  // when it aims the window's rays.
  middle_->move(3000, 2160);
  centreOnScreen();
  // The rebuilt window starts in stage one with its colours unswapped.
  crossed_ = 0;
}

// Before the middle picture shows, only the two lines follow the pointer and the band is tested.
// Once it shows, the band is skipped and all eight outer rays follow instead. The picture's own
// rays need the pointer in its twips, hence the subtraction: with the picture at (3000, 2160), a
// pointer at (2000, 4160) becomes (-1000, 2000), so each ray enters from beyond the edge.
void invers::pointerOnWindow(plat::Twips x, plat::Twips y) {
  upper_->setEnds(x, y, upper_->x2(), upper_->y2());
  lower_->setEnds(x, y, lower_->x2(), lower_->y2());
  if (middle_->visible()) {
    for (plat::Line* ray : middleRays_) ray->setEnds(x - middle_->left(), y - middle_->top(), ray->x2(), ray->y2());
    for (plat::Line* ray : {topRight_, bottomRight_}) ray->setEnds(x, y, ray->x2(), ray->y2());
    return;
  }
  crossBand(x, y);
}

// Swaps once per visit. Only leaving sideways clears crossed_: a pointer at (7050, 5000) swaps,
// going up to y 1000 and back does nothing, and x 7100 arms the next swap.
void invers::crossBand(plat::Twips x, plat::Twips y) {
  if (x <= kBandLeft || x >= kBandRight) {
    crossed_ = 0;
    return;
  }
  if (crossed_ != 0 || y <= kBandTop || y >= kBandBottom) return;
  crossed_ = 1;
  const plat::Colour upper = upper_->borderColor();
  upper_->setBorderColor(lower_->borderColor());
  lower_->setBorderColor(upper);
}

void invers::pointerOnMiddle(plat::Twips x, plat::Twips y) { aimRays(middleRays_, squareRays_, x, y); }

void invers::pointerOnSquare(plat::Twips x, plat::Twips y) { aimRays(squareRays_, middleRays_, x, y); }

void invers::single() {
  middle_->setVisible(true);
  lower_->setBorderColor(plat::colours::kYellow);
  // The rays on the window to the square's corners, in window twips.
  const plat::Twips left = middle_->left() + square_->left(), top = middle_->top() + square_->top();
  const plat::Twips right = left + square_->width(), bottom = top + square_->height();
  upper_->setEnds(upper_->x1(), upper_->y1(), left, top);
  lower_->setEnds(lower_->x1(), lower_->y1(), left, bottom);
  bottomRight_->setEnds(bottomRight_->x1(), bottomRight_->y1(), right, bottom);
  topRight_->setEnds(topRight_->x1(), topRight_->y1(), right, top);
  chainedButton_->setVisible(true);
}

void invers::chained() {
  runtime().msgBox(kUnfinished);
  for (plat::Line* l : chainedFrame_) l->setVisible(true);
  inner_->setVisible(true);
  plat::Line& bottomRightRay = *middleRays_[2];
  bottomRightRay.setEnds(bottomRightRay.x1(), bottomRightRay.y1(), 0, 0);
  upper_->setEnds(upper_->x1(), upper_->y1(), middle_->left(), middle_->top());
}

}  // namespace game::demos
