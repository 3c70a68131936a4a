#pragma once
// The 4D level viewer "4D Level Editor": nine coloured wire cubes that
// interlock as stacked tesseracts would, a white dashed figure, and marker
// triangles inside the black cube for the eight coloured ones.  Colour boxes
// show and hide the cubes; one button turns the colours round two rings.
// It edits and saves nothing.
#include <array>

#include "demos/form5d_tables.h"
#include "platform/form.h"

namespace game::demos {

class form5d : public plat::Form {
 public:
  static constexpr const char* kName = "form5d";
  explicit form5d(plat::Runtime& rt) : Form(rt, kName) {}

  // The design's client area: the magenta cube reaches down to 9000.
  static constexpr plat::Twips kClientWidth = 12660;
  static constexpr plat::Twips kClientHeight = 9210;

  // The window's own variables.
  plat::Colour homecolor(int figure) const { return homecolors_[static_cast<std::size_t>(figure)]; }
  int exturn1() const { return exturn1_; }
  int keepcount() const { return keepcount_; }

  // Line 1..12 of a figure (0 white, 1..8 coloured, 9 black), and side 0..2
  // of the marker of cube 1..8.
  plat::Line& figureLine(int figure, int line) const;
  plat::Line& markerSide(int cube, int side) const;

 protected:
  void build() override;
  void onLoad() override;

 private:
  void showCube(int box);
  void turn();
  void keep3();

  std::array<plat::Colour, level_viewer::kBlackFigure + 1> homecolors_{};
  int exturn1_ = 0;
  int keepcount_ = 0;

  // Controls, filled at every load.
  std::array<plat::ControlArray<plat::Line>, level_viewer::kBlackFigure + 1> figures_;  // Line0..Line8, Line10
  plat::ControlArray<plat::Line> markers_;      // Line11
  plat::ControlArray<plat::CheckBox> boxes_;    // Check1(0..8)
  plat::CheckBox* keep3_ = nullptr;             // Check2 "Keep 3"
};

}  // namespace game::demos
