#pragma once
// The Squared window opened in the harness, with helpers that play it as a
// player would: clicks on the lines' zones, menu choices, typed codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/rules/sides.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/layout.h"
#include "boards/squared/tables.h"
#include "platform/hittest.h"
#include "support/board_fixture.h"

namespace game::testing {

// A point of a zone that no higher zone covers, in the window's client twips.
inline plat::Point clickPointOf(plat::Form& w, int zone) {
  plat::Control& z = w.control("Label22", zone);
  const plat::Rect r = z.rect();
  const plat::Point centre = r.centre();
  if (plat::hitTest(w, centre).control == &z) return centre;
  for (int y = r.top; y < r.bottom(); y += 15)
    for (int x = r.left; x < r.right(); x += 15)
      if (plat::hitTest(w, {x, y}).control == &z) return {x, y};
  ADD_FAILURE() << "zone " << zone << " is covered everywhere";
  return centre;
}

// The first zone of a line.
inline int zoneOf(int line) {
  for (int z = 0; z < 90; ++z)
    if (squared::clickZones[static_cast<std::size_t>(z)].line == line) return z;
  return -1;
}

struct SquaredTest : BoardFixture<squared::dovrel> {
  // ---- playing
  void clickZone(int zone) {
    const plat::Point p = clickPointOf(*w, zone);
    h.clickAt(*w, p.x, p.y);
  }
  void clickLine(int line) { clickZone(zoneOf(line)); }
  void clickLines(const std::vector<int>& lines) {
    for (int l : lines) clickLine(l);
  }
  bool choose(const std::string& item, int index = -1) { return menu(item, index); }
  void twoPlayers() { ASSERT_TRUE(choose("ip", 1)); }
  void typeMove(const std::string& code) {
    auto& box = w->get<plat::TextBox>("Text1");
    h.run([&] { box.setText(code); });
    h.click(w->get<plat::CommandButton>("Command6"));
  }

  // ---- looking
  std::string caption(const std::string& name, int index = -1) { return label(name, index).caption(); }
  std::string status() { return caption("Label33"); }
  plat::Colour statusColour() { return label("Label33").foreColor(); }
  plat::Line& ln(int i) { return w->get<plat::Line>("LN", i); }
  plat::Line& bn(int i) { return w->get<plat::Line>("bN", i); }
  plat::Line& an(int i) { return w->get<plat::Line>("aN", i); }
  plat::ListBox& moves() { return w->get<plat::ListBox>("List1"); }
  plat::ListBox& rounds() { return w->get<plat::ListBox>("List4"); }
  bool blueMarker() { return label("Label4").visible() && !label("Label3").visible(); }
  bool redMarker() { return label("Label3").visible() && !label("Label4").visible(); }
};

}  // namespace game::testing
