#pragma once
// The 4D window opened in the harness, with short ways to reach its lines,
// labels, boxes and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/fourd/Form2.h"
#include "boards/fourd/tables.h"
#include "support/game_harness.h"

namespace game::fourd::testing {

inline constexpr View kViews[] = {View::Normal, View::Inverse};

struct FourDTest : ::testing::Test {
  game::testing::GameHarness h;
  Form2* w = nullptr;

  void SetUp() override { w = &h.open<Form2>(Form2::kName); }

  // ---- looking
  plat::Line& line(const std::string& name, int index) const { return w->get<plat::Line>(name, index); }
  plat::Line& cube(View v, CubeLine l) const { return w->cubeLine(v, l); }
  plat::Line& pow(int p) const { return line("pow", p); }
  plat::Line& slam(int p) const { return line("slam", p); }
  plat::Label& label(const std::string& name, int index = -1) const { return w->get<plat::Label>(name, index); }
  plat::CheckBox& box(const std::string& name, int index = -1) const { return w->get<plat::CheckBox>(name, index); }
  plat::MenuItem& item(const std::string& name, int index = -1) const { return w->menu(name, index); }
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

  // ---- acting
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h.menu(*w, name, index)) << name << " " << index; }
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
