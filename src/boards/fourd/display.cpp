// The display procedures, which re-apply the display options after other
// routines have redrawn lines (among them Cheat's hint lines), and the
// display options themselves: the colour boxes, "Show as dashes", the
// accurate 4D view, thin lines and the running totals.  None of them changes
// the game.
#include "boards/fourd/Form2.h"

#include "platform/runtime.h"

namespace game::fourd {

namespace {

constexpr View kViews[] = {View::Normal, View::Inverse};

// The explanation of the accurate 4D view, shown when it is switched on.
struct Explanation {
  const char* text;
  const char* title;
};
constexpr Explanation kAccurateViewExplained[] = {
    {"   This menu option when checked like it will be now, is to show the tesseract (that is what a 4D version of a "
     "cube is called) from an accurate 4D perspective, in which you can see all 6 sides of the 4 cubes closest to you "
     "(in this case (before turning) the yellow, light blue, white, and red cubes), but none of the sides of the 4 "
     "cubes farthest away from you (blue, black, green, purple), except when their sides are also part of one of the "
     "6 sides of the 4 closest to you which you could see all at once.",
     "Explanation of a seeing a truely 4 dimensional point of view (1 of 3)"},
    {"   This the 4D equivalent of seeing a maximum of 3 full squares of a dice at the same time and each of those 3 "
     "visible square's all 4 edges all at once, but none of the edges of the opposite not-visible 3 squares, except "
     "when they also define the edges of the three sides nearest to you.",
     "Explanation of a seeing a truely 4 dimensional point of view (2 of 3)"},
    {"   This means that to be able to see all 8 of the 3 dimensional cube \"sides\" of a tesseract, you would need to "
     "keep turning it like you would have to a dice, to see all the different cube's sides, but only a maximum 4 "
     "cubes at a time (compared to a maximum 3 sides at a time on a dice), or cheat and refer to the inverse view "
     "(like looking at a dice in a mirror in 3D) more than you would have to otherwise, to try to envision the whole "
     "object at once. Being able to see through objects more than one could from a 4 dimensional point of view (bad "
     "= showing all 8 cubes at once, like a wireframe version of a cube shows an impossible to see all 6 sides of a "
     "cube at once) can skew your interpretation of a 4 dimensional viewpoint, which is \"see-through\" enough as is "
     "compared to how we normally see things (or think we see things). It may be harder to play it with this option "
     "on, but it should make a 4D viewpoint easier to understand, conceptually speaking.",
     "4D Viewpoint explained (3 of 3)"},
};

// The far side of a view: its four positions.
const std::array<int, 4>& farSide(View v) { return v == View::Normal ? farSideNormal : farSideInverse; }

}  // namespace

// ---------------------------------------------------------------- procedures

void Form2::backoff() {
  if (!ui_.thinLines->checked()) return;
  for (View v : kViews)
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) cubeLine(v, {k, i}).setBorderWidth(1);
}

void Form2::getfour() {
  for (View v : kViews)
    for (int p : farSide(v))
      for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) cubeLine(v, l).setVisible(true);
}

void Form2::losefour() {
  for (View v : kViews)
    for (int p : farSide(v)) {
      overlay(v, p).setVisible(false);
      for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) cubeLine(v, l).setVisible(false);
    }
}

void Form2::quecheat() {
  const plat::LineStyle style = shared_.cheat->checked() ? plat::LineStyle::Dot : plat::LineStyle::Solid;
  for (int p = 1; p <= kPositions; ++p) {
    plat::Line& h = hintLine(p);
    h.setBorderWidth(1);
    h.setBorderStyle(style);
  }
}

// ---------------------------------------------------------------- options

void Form2::showCube(int k, bool shown) {
  for (View v : kViews)
    for (int i = 1; i <= kCubeLines; ++i) cubeLine(v, {k, i}).setVisible(shown);
  for (int i = 1; i <= kTriangleLines; ++i) {
    ui_.a[static_cast<std::size_t>(k)][i].setVisible(shown);
    ui_.b[static_cast<std::size_t>(k)][i].setVisible(shown);
  }
}

void Form2::colourBox(int k) {
  // A box belongs to a screen cube, not to a colour; it does not look at the
  // accurate view, which hides the far side again at its next call.
  const bool shown = ui_.colourBoxes[k].value() != plat::CheckBox::Unchecked;
  if (k <= kScreenCubes) {
    showCube(k, shown);
    return;
  }
  const auto& figure = k == kMysterious2 ? ui_.line1 : ui_.line2;
  for (auto [i, line] : figure) line->setVisible(shown);
}

void Form2::showAsDashes() {
  // Only the thin lines take the style, once, at the click.
  const plat::LineStyle style = ui_.dashes->checked() ? plat::LineStyle::Dot : plat::LineStyle::Solid;
  for (View v : kViews)
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) {
        plat::Line& l = cubeLine(v, {k, i});
        if (l.borderWidth() == 1) l.setBorderStyle(style);
      }
}

void Form2::accurateView() {
  if (ui_.accurate->checked()) {
    getfour();
    ui_.accurate->setChecked(false);
    return;
  }
  ui_.accurate->setChecked(true);
  losefour();
  for (const Explanation& e : kAccurateViewExplained) runtime().msgBox(e.text, 0, e.title);
}

void Form2::minimizeFatness() {
  ui_.thinLines->setChecked(!ui_.thinLines->checked());
  backoff();
}

void Form2::cumulativeScores() { ui_.totals->setVisible(true); }

}  // namespace game::fourd
