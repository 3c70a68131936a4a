/*
 * Drives an opened Form1 through its menus and numbered labels and reads back what its controls
 * show. Claims and square clicks go through the harness, so the window's own handlers run, turn
 * changes and replies included. The paint helpers go round those handlers and change only how a
 * line looks.
 */
#pragma once
// The 2D window opened in the harness, with short ways to reach its controls
// and to play on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/dazuridu/Form1.h"
#include "boards/rules/sides.h"
#include "support/board_fixture.h"

namespace game::dazuridu::testing {

// The sides' colours as these tests name them, from the one palette.
using plat::colours::kBlue;
using plat::colours::kRed;
using rules::kGreen;
using rules::kRedStatus;

struct Board2D : game::testing::BoardFixture<Form1> {
  plat::Line& line(int i) const { return w->get<plat::Line>("ln1", i); }
  plat::Shape& marker(int s) const { return w->get<plat::Shape>("Shape1", s); }
  plat::Label& status() const { return label("Label33"); }
  std::vector<std::string> movesList() const { return list("List1").items(); }
  std::vector<std::string> roundsList() const { return list("List2").items(); }
  std::string blueScore() const { return label("Label5", 0).caption(); }
  std::string redScore() const { return label("Label6").caption(); }
  bool blueMarkerShown() const { return label("Label4", 1).visible(); }
  bool redMarkerShown() const { return label("Label4", 0).visible(); }
  plat::Timer& clock() const { return w->get<plat::Timer>("Timer1"); }

  // A failed assertion leaves only this function; the calling test runs on with the failure
  // recorded.
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(menu(name, index)) << name << index; }
  void twoPlayers() { choose("ip", 1); }
  void playGame(int mode) { choose("game", mode); }
  void toTorus() { choose("ver", 2); }
  void newGame() { choose("gmc"); }


  void claim(int l) { h.click(label("Label1", l)); }
  // Clicks in the order given. With two players the turn passes after each claim that scores
  // nothing, so in {42, 1, 47} the opening side gets 42 and 47.
  void claim(std::initializer_list<int> lines) {
    for (int l : lines) claim(l);
  }
  void clickSquare(int s) { h.click(label("Label2", s)); }

  // Paints a line as a square move leaves it.
  void paint(int l, plat::Colour c) {
    // Ownership in the game state stays as it was.
    h.run([&] {
      line(l).setBorderWidth(kClaimedWidth);
      line(l).setBorderColor(c);
    });
  }
  void paint(std::initializer_list<int> lines, plat::Colour c) {
    for (int l : lines) paint(l, c);
  }
  // Width and colour must both match; a line in colour c at another width does not count.
  bool paintedIn(int l, plat::Colour c) const {
    return line(l).borderWidth() == kClaimedWidth && line(l).borderColor() == c;
  }
  // Line numbers start at 1 and come out in ascending order, whatever order they were painted in.
  std::vector<int> paintedLines() const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (line(l).borderWidth() == kClaimedWidth) out.push_back(l);
    return out;
  }
};

}  // namespace game::dazuridu::testing
