#pragma once
// The cube-net demo "Understanding Cubical renderings ...": one cube's six
// faces drawn three times at once, in a large rendering seen from inside a
// plane, a triangle rendering and a small oblique cube.  The player shows and
// hides faces, thickens edges, doubles the cube, shows the dashed guides and
// turns the cube about three axes.  Nothing is ever drawn at run time: every
// change is a colour, width, visibility or place of a line that is there.
//
//   funone_design.cpp  the controls of the design
//   funone.cpp         load, the colour boxes, edges, "Double it", Reset, ...
//   funone_turns.cpp   the turns, by recolouring from the home colours
#include <array>

#include "demos/funone_tables.h"
#include "platform/form.h"
#include "turns/ring_turn.h"

namespace game::demos {

class funone : public plat::Form {
 public:
  static constexpr const char* kName = "funone";
  explicit funone(plat::Runtime& rt) : Form(rt, kName) {}

  // The design's client area.
  static constexpr plat::Twips kClientWidth = 15195;
  static constexpr plat::Twips kClientHeight = 10215;

  // Public procedures: thicken the light-blue face's edge with the black,
  // white, red and blue face, with its copies among the "Double it" lines.
  void clightblueblack();
  void clightbluewhite();
  void clightbluered();
  void clightblueblue();

  // The window's own variables.
  plat::Colour homecolor(int face) const { return homecolors_[static_cast<std::size_t>(face)]; }
  int exturn3() const { return exturn3_; }
  int inturn1() const { return inturn1_; }
  int inturn2() const { return inturn2_; }
  int nudgecount() const { return nudgecount_; }

  // Line `index` of a face's array in a rendering (L1..L6, M1..M6, N1..N6).
  plat::Line& faceLine(cube_net::Rendering r, int face, int index) const;

 protected:
  void build() override;
  void onLoad() override;

 private:
  // funone_design.cpp
  void buildLines();
  void buildZones();
  void buildFrames();
  void buildBoxes();
  void buildOverlappingView();
  void buildLabels();
  plat::Line& addLine(plat::Container& parent, const DrawnLine& d);

  // funone.cpp
  void showFace(int face);
  void showDashes();
  void doubleIt();
  void edgeClicked(int edge);
  void thickenFaces(int edge);
  // A light-blue edge: its faces' lines and its copies among "Double it"'s.
  void thickenWithCopies(int edge);
  void resetWidths();
  void hideOverlappingView();
  void nudge();

  // funone_turns.cpp
  void turn(const cube_net::Ring& ring, int& counter, turns::Turn t);
  void copySmallRenderings();
  void externalTurn(turns::Turn t);
  void internalTurn(const cube_net::Ring& ring, int& counter, turns::Turn t);

  std::array<plat::Colour, cube_net::kFaces + 1> homecolors_{};
  int exturn3_ = 0;
  int inturn1_ = 0;
  int inturn2_ = 0;
  int nudgecount_ = 0;

  // Controls, filled at every load.
  std::array<std::array<plat::ControlArray<plat::Line>, cube_net::kFaces + 1>, 3> faces_;
  plat::ControlArray<plat::Line> guides_;       // Line1
  plat::ControlArray<plat::Line> doubled_;      // f
  plat::ControlArray<plat::CheckBox> colourBoxes_;  // Check1(1..6)
  plat::CheckBox* doubleBox_ = nullptr;         // Check4 "Double it"
  plat::CheckBox* dashesBox_ = nullptr;         // Check3 "Show dashes"
  plat::ControlArray<plat::CommandButton> externalButtons_;  // Command1(4), (5)
  plat::ControlArray<plat::CommandButton> internalButtons_;  // Command2(0..3)
  plat::PictureBox* overlappingView_ = nullptr;  // picture2
};

}  // namespace game::demos
