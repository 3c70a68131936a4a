#pragma once
// The Duderi window opened in the harness, with short ways to reach its
// controls and menus and to play on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/duderi/Duderi.h"
#include "boards/duderi/layout.h"
#include "boards/duderi/profile.h"
#include "boards/rules/counting.h"
#include "boards/rules/sides.h"
#include "support/board_fixture.h"
#include "support/preset_claim.h"

namespace game::duderi::testing {

using rules::kBlueOwner;
using rules::kRedOwner;

struct DuderiTest : game::testing::BoardFixture<Duderi> {
  plat::Line& ln(int i) const { return w->get<plat::Line>("LN", i); }
  plat::OptionButton& dot(int d) const { return w->get<plat::OptionButton>(dotPlace(d).control); }
  plat::OptionButton& focusHolder() const { return w->get<plat::OptionButton>("Option1"); }
  plat::CommandButton& clearButton() const { return w->get<plat::CommandButton>("Command1"); }
  std::string caption(const std::string& name, int index = -1) const { return label(name, index).caption(); }
  plat::Label& status() const { return label("Label33"); }
  bool choose(const std::string& name, int index = -1) { return menu(name, index); }
  void twoPlayers() { ASSERT_TRUE(choose("ip", 1)); }
  void tworel() {
    twoPlayers();
    ASSERT_TRUE(choose("ga", 1));
  }
  bool blueTurnShown() const { return label("Label4").visible() && !label("Label3").visible(); }
  bool redTurnShown() const { return label("Label3").visible() && !label("Label4").visible(); }
  bool blueToMove() const { return w->game().tomove == 0 && blueTurnShown(); }
  bool redToMove() const { return w->game().tomove == 1 && redTurnShown(); }

  // A move as the player makes it: a click on each of two dots, through the
  // hit test; play() clicks a line's dots, the smaller first.
  void move(int from, int to) {
    h.click(dot(from));
    h.click(dot(to));
  }
  void play(int l) { move(lineDots(l).low, lineDots(l).high); }
  void play(std::initializer_list<int> lines) {
    for (int l : lines) play(l);
  }
  void clear() { h.click(clearButton()); }

  // Lines taken before the test looks, as a claim leaves them, without the
  // engine.
  void claim(int l, int owner) {
    h.run([&] { game::testing::presetClaim(w->game(), duderiProfile(), l, owner, ln(l), 5); });
  }
  void claim(std::initializer_list<int> lines, int owner) {
    for (int l : lines) claim(l, owner);
  }
  // Every triangle complete so far has scored, as the passes of earlier
  // claims left it.
  void settle() {
    rules::GameState& g = w->game();
    rules::recount(g, duderiProfile(), rules::kNurel, rules::kAnyOwner);
    for (int t = 1; t <= kTriangles; ++t)
      if (g.boxcount[static_cast<std::size_t>(t)] == kBoxSize) g.boxdone[static_cast<std::size_t>(t)] = 1;
  }

  std::string from() const { return caption("Label8"); }
  std::string to() const { return caption("Label10"); }
  std::string lastMove() const { return caption("Label21"); }
  std::string score(rules::Side s) const { return caption(s == rules::Side::Blue ? "Label5" : "Label6"); }
  std::string points(rules::Side s) const { return caption(s == rules::Side::Blue ? "Label29" : "Label30"); }
  // The lines shown green 5 wide: a flash, or the computer's line before it
  // turns red.  (The free lines of dot 10's corner are green 1 wide.)
  std::vector<int> greenLines() const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (ln(l).borderColor() == rules::kGreen && ln(l).borderWidth() == 5) out.push_back(l);
    return out;
  }
  std::vector<int> linesOf(int triangle) const {
    std::vector<int> out;
    for (int s = 1; s <= kBoxSize; ++s) out.push_back(faceEdge(s, triangle));
    return out;
  }
};

// What the board showed during each pause: its length, the green lines, the
// status line and its colour, the beeps heard and the boxes shown so far.
struct Seen {
  int ms = 0;
  std::vector<int> green;
  std::string status;
  plat::Colour statusColour = 0;
  int beeps = 0;
  std::size_t boxes = 0;
};

struct WatchedGame : DuderiTest {
  std::vector<Seen> seen;
  void SetUp() override {
    DuderiTest::SetUp();
    h.onEveryPause([this](int ms, bool) {
      seen.push_back({ms, greenLines(), status().caption(), status().foreColor(), h.beeps, h.boxes().size()});
    });
  }
  std::vector<int> pauseLengths() const {
    std::vector<int> out;
    for (const Seen& s : seen) out.push_back(s.ms);
    return out;
  }
};

}  // namespace game::duderi::testing
