#pragma once
// The 4D window opened in the harness, with short ways to reach its lines,
// labels, boxes and menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boards/fourd/Form2.h"
#include "boards/fourd/edge_finder.h"
#include "boards/fourd/tables.h"
#include "boards/rules/sides.h"
#include "support/board_fixture.h"
#include "support/game_harness.h"

namespace game::fourd::testing {

inline constexpr View kViews[] = {View::Normal, View::Inverse};

// The six rings of the turns, in ring order: `exturn1`..3, `inturn1`..3.
inline const std::array<std::array<int, 4>, kRingCount> kRings = [] {
  std::array<std::array<int, 4>, kRingCount> r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = turnRings[i].cubes;
  return r;
}();
inline constexpr int kExturn2 = 1;  // ring 1-2-3-4
inline constexpr int kInturn2 = 4;  // ring 2-8-4-6

// The colour every screen cube shows with ring r turned c steps from home
// (entry 0 unused).
inline std::array<plat::Colour, kScreenCubes + 1> turnedColours(int ring, int steps) {
  std::array<plat::Colour, kScreenCubes + 1> c = homeColours;
  const auto& r = kRings[static_cast<std::size_t>(ring)];
  for (std::size_t k = 0; k < 4; ++k)
    c[static_cast<std::size_t>(r[k])] = homeColours[static_cast<std::size_t>(r[(k + static_cast<std::size_t>(steps)) % 4])];
  return c;
}

// What the normal view's positions show with every screen cube in a colour.
inline ShownView viewOf(const std::array<plat::Colour, kScreenCubes + 1>& cubeColour) {
  ShownView v{};
  for (int p = 1; p <= kPositions; ++p)
    for (std::size_t i = 0; i < 3; ++i)
      v[static_cast<std::size_t>(p)][i] = cubeColour[static_cast<std::size_t>(edgelines[static_cast<std::size_t>(p)][i].cube)];
  return v;
}

// The first zone that claims a position.
inline int zoneOf(int position) {
  for (int z = 0; z < kZones; ++z)
    if (zones[static_cast<std::size_t>(z)].position == position) return z;
  return -1;
}

struct FourDTest : game::testing::BoardFixture<Form2> {
  // ---- looking
  plat::Line& line(const std::string& name, int index) const { return w->get<plat::Line>(name, index); }
  plat::Line& cube(View v, CubeLine l) const { return w->cubeLine(v, l); }
  plat::Line& pow(int p) const { return line("pow", p); }
  plat::Line& slam(int p) const { return line("slam", p); }
  plat::CheckBox& box(const std::string& name, int index = -1) const { return w->get<plat::CheckBox>(name, index); }
  // Every cube line of both views.
  std::vector<plat::Line*> cubeLines() const {
    std::vector<plat::Line*> out;
    for (View v : kViews)
      for (int k = 1; k <= kScreenCubes; ++k)
        for (int i = 1; i <= kCubeLines; ++i) out.push_back(&cube(v, {k, i}));
    return out;
  }
  // The 32 hint lines of the left diagram and its two figures.
  std::vector<plat::Line*> hintLines() const {
    std::vector<plat::Line*> out;
    for (int p = 1; p <= kPositions; ++p) out.push_back(&w->hintLine(p));
    return out;
  }
  std::vector<plat::Line*> rightDiagram() const {
    std::vector<plat::Line*> out;
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= 3; ++i) out.push_back(&line("b" + std::to_string(k), i));
    return out;
  }

  // Where logical edge e is drawn now, by the colours shown (0: nowhere).
  int whereIs(int edge) const {
    for (int p = 1; p <= kPositions; ++p)
      if (w->edgeAt(p) == edge) return p;
    return 0;
  }
  std::string status() const { return label("Label33").caption(); }
  plat::Colour statusColour() const { return label("Label33").foreColor(); }
  bool blueMarker() const { return label("Label4").visible() && !label("Label3").visible(); }
  bool redMarker() const { return label("Label3").visible() && !label("Label4").visible(); }

  // A turn button: Command1(index) of the External frame, Command2(index)
  // of the Internal one.
  plat::CommandButton& turnButton(TurnFrame f, int index) const {
    return w->get<plat::CommandButton>(f == TurnFrame::External ? "Command1" : "Command2", index);
  }
  // The counter of ring r (index into turnRings).
  int counter(int ring) const {
    const Ring& r = turnRings[static_cast<std::size_t>(ring)];
    return (r.frame == TurnFrame::External ? w->board().exturn : w->board().inturn)[static_cast<std::size_t>(r.counter)];
  }
  // Whether the box of the colour a screen cube shows now is checked.
  bool cubeBoxChecked(int screenCube) const { return box("Check1", homeCubeOf(w->L(screenCube, 1).borderColor())).checked(); }

  // ---- acting
  // A press of a turn button by the mouse; the two beyond the External
  // frame's edge, whose centres the frame hides, are pressed from code.
  void press(TurnFrame f, int index, int times = 1) {
    for (int n = 0; n < times; ++n) {
      plat::CommandButton& b = turnButton(f, index);
      const TurnButton* t = turnButtonOf(f, index);
      if (t && t->ring < 0)
        h.run([&] { b.fireClick(); });
      else
        h.click(b);
    }
  }
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h.menu(*w, name, index)) << name << " " << index; }
  void clickZone(int zone) { h.click(label("Label2", zone)); }
  // A click on the first zone of the position where logical edge e is drawn now.
  void claimEdge(int edge) {
    const int p = whereIs(edge);
    ASSERT_NE(p, 0) << "edge " << edge << " is drawn nowhere";
    clickZone(zoneOf(p));
  }
  // Recolours the screen cubes of both views as a turn of ring r, c steps
  // from home, leaves them; the claim marks stay where they are.
  void turn(int ring, int steps) {
    const auto colours = turnedColours(ring, steps);
    h.run([&] {
      for (View v : kViews)
        for (int k = 1; k <= kScreenCubes; ++k)
          for (int i = 1; i <= kCubeLines; ++i) cube(v, {k, i}).setBorderColor(colours[static_cast<std::size_t>(k)]);
    });
  }
  // An edge claimed before the test looks, without the engine: its owner in
  // both grids, as a human claim records it, and its claim drawn where it
  // shows now.
  void preset(int edge, int ownerCode) {
    h.run([&] {
      rules::GameState& g = w->game();
      g.lineowner[static_cast<std::size_t>(edge)] = ownerCode;
      for (auto [slot, face] : fourdProfile().squares.slotsOf(edge)) g.facegrid(slot, face) = ownerCode;
      for (auto [slot, cube] : fourdProfile().cubes.slotsOf(edge)) g.cubegrid(slot, cube) = ownerCode;
    });
    drawClaimed(whereIs(edge), ownerCode == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine);
  }
  void preset(std::initializer_list<int> edges, int ownerCode) {
    for (int e : edges) preset(e, ownerCode);
  }
  void setPlayers(int n) { choose("ip", n - 1); }
  void setMode(int mode) { choose("game", mode); }
  // Every claimed edge carries its owner's mark at the one position that
  // shows it now, and no other position carries a mark; the accurate view
  // keeps the far side's overlays hidden.
  void expectMarksFollowOwners(bool thinLines = false) const {
    const bool accurate = item("showfour").checked();
    std::vector<int> seen(kEdges + 1, 0);
    for (int p = 1; p <= kPositions; ++p) {
      const int e = w->edgeAt(p);
      ASSERT_NE(e, 0) << "position " << p << " shows no edge";
      ++seen[static_cast<std::size_t>(e)];
      const int o = owner(e);
      for (View v : kViews) {
        const auto& far = v == View::Normal ? farSideNormal : farSideInverse;
        const bool hiddenFar = accurate && std::find(far.begin(), far.end(), p) != far.end();
        const plat::Line& ov = w->overlay(v, p);
        EXPECT_EQ(ov.visible(), o != 0 && !hiddenFar) << "position " << p << ", edge " << e;
        const int thick = o == 0 || thinLines ? 1 : v == View::Inverse && p == 1 ? 3 : 4;
        for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)])
          EXPECT_EQ(cube(v, l).borderWidth(), thick) << "position " << p << ", edge " << e;
        if (o == 0) continue;
        EXPECT_EQ(ov.borderColor(), o == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine) << "position " << p;
        EXPECT_EQ(ov.borderWidth(), v == View::Normal ? 7 : 6) << "position " << p;
      }
    }
    for (int e = 1; e <= kEdges; ++e) EXPECT_EQ(seen[static_cast<std::size_t>(e)], 1) << "edge " << e << " shown so often";
  }
  // Every cube line shows while the box of its colour is checked, but for
  // the far side under the accurate view.
  void expectVisibilityFollowsBoxes() const {
    const bool accurate = item("showfour").checked();
    for (View v : kViews) {
      std::vector<CubeLine> far;
      for (int p : v == View::Normal ? farSideNormal : farSideInverse)
        for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) far.push_back(l);
      for (int k = 1; k <= kScreenCubes; ++k)
        for (int i = 1; i <= kCubeLines; ++i) {
          const bool isFar = std::find(far.begin(), far.end(), CubeLine{k, i}) != far.end();
          EXPECT_EQ(cube(v, {k, i}).visible(), cubeBoxChecked(k) && !(accurate && isFar))
              << (v == View::Normal ? "L" : "m") << k << "(" << i << ")";
        }
    }
  }

  // Claims a position's look as a claim leaves it: its six cube lines thick,
  // its overlays shown.
  void drawClaimed(int p, plat::Colour owner = 0x00FF0000) {
    h.run([&] {
      for (View v : kViews) {
        for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) cube(v, l).setBorderWidth(4);
        w->overlay(v, p).setVisible(true);
        w->overlay(v, p).setBorderWidth(v == View::Normal ? 7 : 6);
        w->overlay(v, p).setBorderColor(owner);
      }
    });
  }
};

}  // namespace game::fourd::testing
