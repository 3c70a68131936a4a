// The 4D level viewer's load, colour boxes and turn.
#include "demos/form5d.h"

#include "turns/ring_turn.h"

namespace game::demos {

using namespace level_viewer;
using namespace turns;

plat::Line& form5d::figureLine(int figure, int line) const {
  return figures_[static_cast<std::size_t>(figure)][itemOf(figure, line)];
}

plat::Line& form5d::markerSide(int cube, int side) const { return markers_[3 * cube - 2 + side]; }

void form5d::onLoad() {
  for (int f = 0; f <= kBlackFigure; ++f) homecolors_[static_cast<std::size_t>(f)] = figures_[static_cast<std::size_t>(f)][1].borderColor();
  centreOnScreen();
  // The rebuilt window shows every cube at home, its boxes unchecked only by
  // the player: the turn and "Keep 3" start from there too.
  exturn1_ = 0;
  keepcount_ = 0;
}

void form5d::showCube(int box) {
  const bool shown = boxes_[box].checked();
  const int f = box < kColouredCubes ? box + 1 : kBlackFigure;
  for (int line = keepcount_ + 1; line <= kFigureLines; ++line) figureLine(f, line).setVisible(shown);
  // The black cube has no marker.
  if (f != kBlackFigure)
    for (int side = 0; side < 3; ++side) markerSide(f, side).setVisible(shown);
}

void form5d::turn() {
  const int c = ++exturn1_;
  for (const auto& ring : kRings) {
    auto cube = [&](int p) { return ring[static_cast<std::size_t>(p - 1)]; };
    const bool carried = figureLine(cube(carriedFrom(Turn::Forward)), 1).visible();
    for (int p = 1; p <= kRingSize; ++p) {
      const plat::Colour shown = homecolor(cube(homeShownAt(p, c)));
      for (int line = 1; line <= kFigureLines; ++line) figureLine(cube(p), line).setBorderColor(shown);
    }
    for (int line = 1; line <= kFigureLines; ++line) {
      std::array<bool, kRingSize> shown{};
      for (int p = 1; p <= kRingSize; ++p) shown[static_cast<std::size_t>(p - 1)] = figureLine(cube(p), line).visible();
      shown = turnedShown(shown, carried, Turn::Forward);
      for (int p = 1; p <= kRingSize; ++p) figureLine(cube(p), line).setVisible(shown[static_cast<std::size_t>(p - 1)]);
    }
  }
  if (exturn1_ == kRingSize) exturn1_ = 0;
  for (int cube = 1; cube <= kColouredCubes; ++cube)
    for (int side = 0; side < 3; ++side) {
      markerSide(cube, side).setBorderColor(figureLine(cube, 1).borderColor());
      markerSide(cube, side).setVisible(figureLine(cube, 1).visible());
    }
  // The boxes act on the cubes by place: only while every colour is home.
  for (auto [k, box] : boxes_) box->setEnabled(exturn1_ == 0);
}

void form5d::keep3() { keepcount_ = keep3_->checked() ? 3 : 0; }

}  // namespace game::demos
