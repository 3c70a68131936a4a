#pragma once
// The fixture every board's tests derive from: the harness with every
// window registered, the board's window opened by its name, and the lookups
// that every board test makes.  A board's own fixture adds its words for
// playing and looking (a claim, a square, the status line as it reads it).
//
// The harness and the lookups stand in `BoardRig` of their own, for the test
// that opens a fresh window for each of its cases, or readies what the load
// reads before it opens one; a board whose words such a test needs gives
// them to a rig and hands that rig to its fixture.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "shell/module.h"
#include "support/game_harness.h"
#include "support/pauses.h"

namespace game::testing {

template <class Window>
struct BoardRig {
  GameHarness h;
  Window* w = nullptr;

  Window& open() {
    w = &h.open<Window>(Window::kName);
    return *w;
  }

  // A menu choice as the player makes it, through the menu bar's rules;
  // false when the item or its menu is disabled or hidden.
  bool menu(const std::string& item, int index = -1) { return h.menu(*w, item, index); }

  plat::Label& label(const std::string& name, int index = -1) const { return w->template get<plat::Label>(name, index); }
  plat::ListBox& list(const std::string& name) const { return w->template get<plat::ListBox>(name); }
  plat::MenuItem& item(const std::string& name, int index = -1) const { return w->menu(name, index); }

  // The captions of a menu's items, in order.
  static std::vector<std::string> captionsOf(const plat::MenuItem& m) {
    std::vector<std::string> out;
    for (const plat::MenuItem* i : m.items()) out.push_back(i->caption());
    return out;
  }
  std::vector<std::string> captionsOf(const std::string& menuName) const { return captionsOf(item(menuName)); }

  // The owner code of a line (kFree, kRedOwner, kBlueOwner).
  int owner(int line) const { return w->game().lineowner[static_cast<std::size_t>(line)]; }

  // The computer plays Red from here on, in a position that two players set
  // up: the Options menu `ks`, locked once a game is under way, is opened
  // for the choice of one player (`ip` 0) and locked again.
  void computerTakesOver() {
    h.run([&] { item("ks").setEnabled(true); });
    ASSERT_TRUE(menu("ip", 0)) << "ip 0";
    h.run([&] { item("ks").setEnabled(false); });
  }

  // The module variables the shell and the boards pass requests through.
  Module& shellModule() { return module(h.rt()); }

  // The lengths of the pauses held since the given count of pauses.
  std::vector<int> pausesSince(std::size_t from) const { return game::testing::pausesSince(h, from); }
};

template <class Window, class Rig = BoardRig<Window>>
struct BoardFixture : ::testing::Test, Rig {
  void SetUp() override { this->open(); }
};

}  // namespace game::testing
