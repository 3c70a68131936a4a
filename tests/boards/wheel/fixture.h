#pragma once
// The wheel's window opened in the harness, with short ways to reach its
// controls and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/wheel/Form1b.h"
#include "shell/module.h"
#include "shell/switching.h"
#include "support/game_harness.h"

namespace game::wheel::testing {

struct Wheel : ::testing::Test {
  game::testing::GameHarness h;
  Form1b* f = nullptr;

  void SetUp() override { f = &h.open<Form1b>(Form1b::kName); }

  plat::Line& line(int i) const { return f->get<plat::Line>("Line1", i); }
  plat::Shape& circle(int k) const { return f->get<plat::Shape>("Shape1", k); }
  plat::Label& lineZone(int i) const { return label("Label1", i); }
  plat::Label& circleZone(int k) const { return label("Label2", k); }
  plat::Label& label(const std::string& name, int index = -1) const { return f->get<plat::Label>(name, index); }
  plat::Label& status() const { return label("Label33"); }
  std::vector<std::string> roundsList() const { return f->get<plat::ListBox>("List2").items(); }
  plat::MenuItem& item(const std::string& name, int index = -1) const { return f->menu(name, index); }
  plat::Timer& clock() const { return f->get<plat::Timer>("Timer1"); }

  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h.menu(*f, name, index)) << name << index; }
  // The menu items of an array, in index order, that carry a check mark.
  std::vector<int> checkedOf(const std::string& name) const {
    std::vector<int> out;
    for (const auto& [i, m] : f->menuArray(name))
      if (m->checked()) out.push_back(i);
    return out;
  }
  // Closes the window and opens it afresh, as a switch to it does.
  void reopen() {
    h.run([&] { switchto(*f, Form1b::kName); });
  }
  Module& shellModule() { return module(h.rt()); }
};

}  // namespace game::wheel::testing
