#pragma once
// The Wall's window opened in the harness, with short ways to reach its
// controls and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/wall/layout.h"
#include "boards/wall/profile.h"
#include "boards/wall/thewall.h"
#include "platform/input.h"
#include "support/board_fixture.h"
#include "support/preset_claim.h"

namespace game::wall::testing {

// A game with the Wall's window, opened by open(): the rig of the tests
// that ready the load or open a fresh window for each case, and through
// WallWindow the fixture of the others.
struct WallRig : game::testing::BoardRig<thewall> {
  plat::Line& line(int l) const { return w->get<plat::Line>("LN", l); }
  plat::Line& stroke(int l) const { return w->get<plat::Line>("aN", l); }
  plat::Line& stub(int i) const { return w->get<plat::Line>("rN", i); }
  plat::OptionButton& dot(int d) const {
    const DotButton& b = kDotButtons[static_cast<std::size_t>(d)];
    return w->get<plat::OptionButton>(b.control, b.index);
  }
  plat::OptionButton& focusHolder() const { return w->get<plat::OptionButton>("Option1"); }
  plat::Label& status() const { return label("Label33"); }
  plat::PictureBox& panel() const { return w->get<plat::PictureBox>("Picture3"); }

  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(menu(name, index)) << name << " " << index; }
  void newGame() { choose("new"); }
  void chooseLevel(int n) { choose("bd", n); }
  // The player comes back to the window from another one of the game.
  void returnToWindow() { h.rt().post(plat::inputFor(*w, plat::InputEvent::Type::Activate)); }

  // A claim as a dot click records it: the owner, the slots of the mode and
  // the line drawn 5 wide in the claimer's colour.
  void claim(int l, int owner) {
    h.run([&] {
      game::testing::presetClaim(w->game(), wallProfile(), l, owner, line(l), 5);
      --w->state().movesleft;
    });
  }

  // A move as the player makes it: a click on each of two dots, through the
  // hit test; play() clicks a line's dots in the order of the line table.
  void move(int from, int to) {
    h.click(dot(from));
    h.click(dot(to));
  }
  void play(int l) { move(lineEnds(l).from, lineEnds(l).to); }
  void twoPlayers() { choose("ip", 1); }

  std::string from() const { return label("Label8").caption(); }
  std::string to() const { return label("Label10").caption(); }
  bool blueToMove() const { return w->game().tomove == 0 && label("Label4").visible() && !label("Label3").visible(); }
  bool redToMove() const { return w->game().tomove == 1 && label("Label3").visible() && !label("Label4").visible(); }

  std::vector<int> visibleLines() const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (line(l).visible()) out.push_back(l);
    return out;
  }
};

struct WallWindow : game::testing::BoardFixture<thewall, WallRig> {};

}  // namespace game::wall::testing
