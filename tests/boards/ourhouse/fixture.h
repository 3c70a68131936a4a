#pragma once
// The Our House window opened in the harness, with short ways to reach its
// controls and menus and to play on it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "boards/ourhouse/Form1c.h"
#include "boards/rules/sides.h"
#include "support/board_fixture.h"

namespace game::ourhouse::testing {

// The sides' colours as these tests name them, from the one palette.
using plat::colours::kBlue;
using plat::colours::kRed;
using rules::kGreen;
using rules::kRedStatus;

struct OurHouse : game::testing::BoardFixture<Form1c> {
  plat::Line& line(int i) const { return w->get<plat::Line>("Line1", i); }
  plat::Label& zone(int i) const { return label("Label1", i); }
  plat::Label& status() const { return label("Label33"); }
  plat::ListBox& rounds() const { return list("List2"); }
  std::vector<std::string> roundsList() const { return rounds().items(); }
  plat::Timer& clock() const { return w->get<plat::Timer>("Timer1"); }
  std::string blueScore() const { return label("Label5", 0).caption(); }
  std::string redScore() const { return label("Label6").caption(); }
  bool blueMarkerShown() const { return label("Label4", 1).visible(); }
  bool redMarkerShown() const { return label("Label4", 0).visible(); }

  // Chooses a menu item as the player would; fails the test when it is refused.
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(menu(name, index)) << name << index; }
  void twoPlayers() { choose("ip", 1); }
  void newGame() { choose("gmc"); }


  // A claim through the line's own zone, clicked in its middle.
  void claim(int l) { h.click(zone(l)); }
  void claim(std::initializer_list<int> lines) {
    for (int l : lines) claim(l);
  }

  bool claimedIn(int l, plat::Colour c) const { return line(l).borderWidth() == 6 && line(l).borderColor() == c; }
  bool isFree(int l) const { return line(l).borderWidth() == 1 && line(l).borderColor() == 0x00C0C000u; }
};

}  // namespace game::ourhouse::testing
