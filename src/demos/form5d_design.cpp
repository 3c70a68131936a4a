// The design of the 4D level viewer: the ten figures, the marker triangles,
// the turn button and the colour boxes.
#include "demos/form5d.h"
#include "platform/colours.h"

namespace game::demos {

using namespace level_viewer;
using plat::Name;

namespace {
constexpr plat::Colour kBackground = plat::colours::kGrey;
}

// Creates the controls and fills the arrays through which showCube, turn and keep3 later reach
// them. onLoad reads the home colours back from the lines made here, so the figures must exist
// before it runs.
void form5d::build() {
  setCaption("4D Level Editor");
  setBackColor(kBackground);
  setClientSize(kClientWidth, kClientHeight);

  for (int f = 0; f <= kBlackFigure; ++f) {
    auto& lines = figures_[static_cast<std::size_t>(f)];
    // Starts from a fresh array, so a rebuilt window keeps no pointers to the lines of an earlier
    // load.
    lines = plat::ControlArray<plat::Line>(figure(f).array);
    for (int line = 1; line <= kFigureLines; ++line)
      lines.add(itemOf(f, line), add<plat::Line>(Name(figure(f).array, itemOf(f, line)),
                                                 plat::lineProps(level_viewer::figureLine(f, line), designColour(f, line),
                                                                 {.style = designStyle(f, line)})));
  }
  markers_ = plat::ControlArray<plat::Line>("Line11");
  for (int cube = 1; cube <= kColouredCubes; ++cube)
    for (int side = 0; side < 3; ++side) {
      // Three items per cube, counted from 1: cube 1 has items 1 to 3 and cube 8 has 22 to 24.
      // form5d::markerSide uses the same formula to find them.
      const int item = 3 * cube - 2 + side;
      markers_.add(item, add<plat::Line>(Name("Line11", item), plat::lineProps(level_viewer::markerSide(cube, side), marker(cube).design)));
    }

  add<plat::CommandButton>("Command1", {.rect = {240, 480, 3495, 615},
                                        .caption = "< Rotate externally horizontally from left to right    (all I had "
                                                   "time for, rotating internally is better)"})
      .onClick = [this] { turn(); };
  boxes_ = plat::ControlArray<plat::CheckBox>("Check1");
  for (int k = 0; k <= 8; ++k) {
    // Boxes 0 to 7 stand for cubes 1 to 8 and box 8 for the black one; the white figure has no
    // box. showCube repeats this mapping, so the two must agree.
    const int f = k < kColouredCubes ? k + 1 : kBlackFigure;
    auto& box = add<plat::CheckBox>(Name("Check1", k), {.rect = {360, 5520 + 360 * k, k == 0 ? 1575 : 1455, 375},
                                                        .caption = figure(f).box,
                                                        .value = plat::CheckBox::Checked,
                                                        .backColor = kBackground});
    // `k` is captured by value, because the loop variable is gone when the box is clicked.
    box.onClick = [this, k] { showCube(k); };
    boxes_.add(k, box);
  }
  // Hidden, and nothing shows it.
  keep3_ = &add<plat::CheckBox>("Check2", {.rect = {1560, 120, 3135, 255}, .caption = "Keep 3", .backColor = kBackground, .visible = false});
  keep3_->onClick = [this] { keep3(); };
}

}  // namespace game::demos
