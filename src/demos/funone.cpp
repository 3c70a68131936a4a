// The cube-net demo's load and its controls other than the turns.
#include "demos/funone.h"

#include "demos/funone_drawings.h"
#include "platform/runtime.h"

namespace game::demos {

using namespace cube_net;

namespace {
std::size_t at(Rendering r) { return static_cast<std::size_t>(r); }
}  // namespace

plat::Line& funone::faceLine(Rendering r, int face, int index) const {
  return faces_[at(r)][static_cast<std::size_t>(face)][index];
}

void funone::onLoad() {
  const plat::Size screen = runtime().screenSize();
  move((screen.width - width()) / 2, (screen.height - height()) / 2 - 300);
  for (int face = 1; face <= kFaces; ++face)
    homecolors_[static_cast<std::size_t>(face)] = faceLine(Rendering::Large, face, 1).borderColor();
  // Unchecking a box that is unchecked runs nothing: run it here, so that
  // the second cube starts hidden and the light-blue face's guides white.
  doubleBox_->setValue(plat::CheckBox::Unchecked);
  doubleIt();
  nudgecount_ = 0;
  // The rebuilt window shows the cube at home: the turns start there too.
  exturn3_ = inturn1_ = inturn2_ = 0;
}

void funone::showFace(int face) {
  const bool shown = colourBoxes_[face].checked();
  for (Rendering r : kRenderings)
    for (int line = 1; line <= kOutlineLines; ++line) faceLine(r, face, line).setVisible(shown);
}

void funone::showDashes() {
  const bool shown = dashesBox_->checked();
  for (int item = 1; item <= kGuides; ++item) guides_[item].setVisible(shown);
}

void funone::doubleIt() {
  const bool doubled = doubleBox_->checked();
  // The guides round the light-blue face, which the two cubes share.
  for (int item = 1; item <= 4; ++item) guides_[item].setBorderColor(doubled ? kGuideWhenDoubled : kGuideWhenSingle);
  for (int item = 1; item <= kDoubledLines; ++item)
    if (item != kNeverShownDoubledLine) doubled_[item].setVisible(doubled);
  for (const LightBlueEdge& e : lightBlueEdges())
    for (const EdgeCopy& c : e.copies) faceLine(c.rendering, c.face, c.index).setVisible(doubled);
}

void funone::edgeClicked(int edge) {
  switch (edge) {
    case 5: clightblueblack(); return;
    case 7: clightbluewhite(); return;
    case 9: clightbluered(); return;
    case 11: clightblueblue(); return;
    default: thickenFaces(edge);
  }
}

void funone::thickenFaces(int edge) {
  // Widths are set, never toggled, and belong to the place on the screen:
  // colour and visibility stay as they are.
  const CubeEdge& e = cubeEdges()[static_cast<std::size_t>(edge)];
  for (const FaceLine& f : {e.a, e.b})
    for (Rendering r : kRenderings) faceLine(r, f.face, f.line).setBorderWidth(thickWidth(r));
}

void funone::thickenWithCopies(int edge) {
  thickenFaces(edge);
  for (const EdgeCopy& c : lightBlueEdge(edge)->copies) faceLine(c.rendering, c.face, c.index).setBorderWidth(4);
}

void funone::clightblueblack() { thickenWithCopies(5); }
void funone::clightbluewhite() { thickenWithCopies(7); }
void funone::clightbluered() { thickenWithCopies(9); }
void funone::clightblueblue() { thickenWithCopies(11); }

void funone::resetWidths() {
  for (Rendering r : kRenderings)
    for (int face = 1; face <= kFaces; ++face)
      for (int line = 1; line <= kOutlineLines; ++line) faceLine(r, face, line).setBorderWidth(resetWidth(r));
  for (const LightBlueEdge& e : lightBlueEdges())
    for (const EdgeCopy& c : e.copies) faceLine(c.rendering, c.face, c.index).setBorderWidth(1);
}

void funone::hideOverlappingView() { overlappingView_->setVisible(false); }

void funone::nudge() {
  // The blue face's outer edge swings a tenth of its way further at every
  // press, with no end: from the 13th press on it starts left of the window.
  const int n = ++nudgecount_;
  faceLine(Rendering::Large, kBlue, 1).setEnds(720 + (10 - n) * 348, 4200, 4080 + (10 - n) * 12, 840);
}

}  // namespace game::demos
