#pragma once
// The Our House window opened in the harness, with short ways to reach its
// controls and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/ourhouse/Form1c.h"
#include "shell/module.h"
#include "support/game_harness.h"

namespace game::ourhouse::testing {

struct OurHouse : ::testing::Test {
  game::testing::GameHarness h;
  Form1c* f = nullptr;

  void SetUp() override { f = &h.open<Form1c>(Form1c::kName); }

  plat::Line& line(int i) const { return f->get<plat::Line>("Line1", i); }
  plat::Label& zone(int i) const { return f->get<plat::Label>("Label1", i); }
  plat::Label& label(const std::string& name, int index = -1) const { return f->get<plat::Label>(name, index); }
  plat::Label& status() const { return label("Label33"); }
  plat::ListBox& rounds() const { return f->get<plat::ListBox>("List2"); }
  plat::MenuItem& item(const std::string& name, int index = -1) const { return f->menu(name, index); }
  plat::Timer& clock() const { return f->get<plat::Timer>("Timer1"); }

  // Chooses a menu item as the player would; fails the test when it is refused.
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h.menu(*f, name, index)) << name << index; }
  Module& shellModule() { return module(h.rt()); }
};

}  // namespace game::ourhouse::testing
