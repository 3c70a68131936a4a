#pragma once
// The Duderi window opened in the harness, with short ways to reach its
// controls and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/duderi/Duderi.h"
#include "shell/module.h"
#include "support/board_fixture.h"

namespace game::duderi::testing {

struct DuderiTest : game::testing::BoardFixture<Duderi> {
  plat::Line& ln(int i) const { return w->get<plat::Line>("LN", i); }
  std::string caption(const std::string& name, int index = -1) const { return label(name, index).caption(); }
  plat::Label& status() const { return label("Label33"); }
  bool choose(const std::string& name, int index = -1) { return menu(name, index); }
  void twoPlayers() { ASSERT_TRUE(choose("ip", 1)); }
  void tworel() {
    twoPlayers();
    ASSERT_TRUE(choose("ga", 1));
  }
  bool blueTurnShown() const { return label("Label4").visible() && !label("Label3").visible(); }
  std::vector<std::string> captionsOf(const std::string& menuName) const {
    std::vector<std::string> out;
    for (const plat::MenuItem* i : item(menuName).items()) out.push_back(i->caption());
    return out;
  }
  Module& shellModule() { return module(h.rt()); }
};

}  // namespace game::duderi::testing
