#pragma once
// The fixture every board's tests derive from: the harness with every
// window registered, the board's window opened by its name, and the lookups
// that every board test makes.  A board's own fixture adds its words for
// playing and looking (a claim, a square, the status line as it reads it).
#include <gtest/gtest.h>

#include <string>

#include "support/game_harness.h"

namespace game::testing {

template <class Window>
struct BoardFixture : ::testing::Test {
  GameHarness h;
  Window* w = nullptr;

  void SetUp() override { w = &h.open<Window>(Window::kName); }

  // A menu choice as the player makes it, through the menu bar's rules;
  // false when the item or its menu is disabled or hidden.
  bool menu(const std::string& item, int index = -1) { return h.menu(*w, item, index); }

  plat::Label& label(const std::string& name, int index = -1) const { return w->template get<plat::Label>(name, index); }
  plat::ListBox& list(const std::string& name) const { return w->template get<plat::ListBox>(name); }
  plat::MenuItem& item(const std::string& name, int index = -1) const { return w->menu(name, index); }
};

}  // namespace game::testing
