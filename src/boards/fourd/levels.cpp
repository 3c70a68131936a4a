// The Levels menu: "Normal" and "1/2 Level".  The half level hides the
// yellow, red, light-blue and black screen cubes in both views and both hint
// diagrams, hides the turn buttons, and puts the four edges of those cubes
// alone out of play (the human move and the port read the item's mark).  A
// level changes no owner, score or text and starts nothing.
//
// A level is laid out for the view at home: the cubes it hides, the
// positions it refuses and the edges it puts out of play agree only there.
// So a level chosen while a ring is turned first turns that ring home, press
// by press, and only then takes effect.
#include "boards/fourd/Form2.h"

namespace game::fourd {

namespace {

constexpr int kBlackTriangle = 8;  // a8 stays hidden on the half level

// The boxes the half level clears, in this order: its four cubes', then
// "Mysterious 2".
constexpr std::array<int, 5> kHalfLevelHiddenBoxes = {kHalfLevelCubes[0], kHalfLevelCubes[1], kHalfLevelCubes[2], kHalfLevelCubes[3],
                                                      kMysterious2};

}  // namespace

void Form2::setTurnButtonsVisible(bool shown) {
  // The two buttons beyond the External frame's edge are never touched.
  for (int i = 0; i < kTurningExternalButtons; ++i) ui_.external[i].setVisible(shown);
  for (int i = 0; i < kInternalButtons; ++i) ui_.internal[i].setVisible(shown);
}

void Form2::normalLevel() {
  turnHome();
  ui_.accurate->setEnabled(true);
  setTurnButtonsVisible(true);
  for (int k = 1; k <= kColourBoxes; ++k) {
    ui_.colourBoxes[k].setEnabled(true);
    ui_.colourBoxes[k].setValue(plat::CheckBox::Checked);
  }
  for (int k = 1; k <= kScreenCubes; ++k)
    for (int i = 1; i <= kTriangleLines; ++i) {
      ui_.a[static_cast<std::size_t>(k)][i].setVisible(true);
      ui_.b[static_cast<std::size_t>(k)][i].setVisible(true);
    }
  for (int i = 1; i <= kCubeLines; ++i) m(8, i).setVisible(true);
  ui_.normalLevel->setChecked(true);
  ui_.halfLevel->setChecked(false);
}

void Form2::halfLevelItem() {
  turnHome();
  setTurnButtonsVisible(false);
  if (ui_.accurate->checked()) accurateView();
  ui_.accurate->setEnabled(false);
  // Every cube drawn first, whatever boxes the player had cleared, then the
  // four hidden.
  for (int k = 1; k <= kColourBoxes; ++k) {
    ui_.colourBoxes[k].setEnabled(false);
    ui_.colourBoxes[k].setValue(plat::CheckBox::Checked);
  }
  for (int k : kHalfLevelHiddenBoxes) {
    ui_.colourBoxes[k].setValue(plat::CheckBox::Unchecked);
    ui_.colourBoxes[k].setEnabled(false);
  }
  ui_.normalLevel->setChecked(false);
  ui_.halfLevel->setChecked(true);
  for (int k = 1; k < kBlackTriangle; ++k)
    for (int i = 1; i <= kTriangleLines; ++i) ui_.a[static_cast<std::size_t>(k)][i].setVisible(true);
}

}  // namespace game::fourd
