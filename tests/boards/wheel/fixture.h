#pragma once
// The wheel's window opened in the harness, with short ways to reach its
// controls and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/rules/sides.h"
#include "boards/wheel/Form1b.h"
#include "shell/switching.h"
#include "support/board_fixture.h"

namespace game::wheel::testing {

// The sides' colours as these tests name them, from the one palette.
using plat::colours::kBlue;
using plat::colours::kRed;
using rules::kGreen;
using rules::kRedStatus;

struct Wheel : game::testing::BoardFixture<Form1b> {
  plat::Line& line(int i) const { return w->get<plat::Line>("Line1", i); }
  plat::Shape& circle(int k) const { return w->get<plat::Shape>("Shape1", k); }
  plat::Label& lineZone(int i) const { return label("Label1", i); }
  plat::Label& circleZone(int k) const { return label("Label2", k); }
  plat::Label& status() const { return label("Label33"); }
  std::vector<std::string> roundsList() const { return list("List2").items(); }
  plat::Timer& clock() const { return w->get<plat::Timer>("Timer1"); }

  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(menu(name, index)) << name << index; }
  // The menu items of an array, in index order, that carry a check mark.
  std::vector<int> checkedOf(const std::string& name) const {
    std::vector<int> out;
    for (const auto& [i, m] : w->menuArray(name))
      if (m->checked()) out.push_back(i);
    return out;
  }
  // Closes the window and opens it afresh, as a switch to it does.
  void reopen() {
    h.run([&] { switchto(*w, Form1b::kName); });
  }

  // ---- playing the line games
  std::string blueScore() const { return label("Label5", 0).caption(); }
  std::string redScore() const { return label("Label6").caption(); }
  bool blueMarkerShown() const { return label("Label4", 1).visible(); }
  bool redMarkerShown() const { return label("Label4", 0).visible(); }
  int slotOwner(int slot, int cell) const { return w->game().facegrid(slot, cell); }

  void twoPlayers() { choose("ip", 1); }
  void toTorus() { choose("ver", 2); }
  void newGame() { choose("gmc"); }
  // A line game on the wheel, as the Games Menu starts one.
  void playLines(int mode = kNurel) { choose("game", mode); }

  void claim(int l) { h.click(lineZone(l)); }
  void claim(std::initializer_list<int> lines) {
    for (int l : lines) claim(l);
  }
  bool claimedIn(int l, plat::Colour c) const { return line(l).borderWidth() == kClaimedWidth && line(l).borderColor() == c; }
};

}  // namespace game::wheel::testing
