#pragma once
// The demo windows opened in the harness, with helpers that use them as a
// player would: clicks through the real hit test, pointer moves, the boxes.
#include <gtest/gtest.h>

#include <string>

#include "platform/hittest.h"
#include "shell/switching.h"
#include "support/game_harness.h"

namespace game::testing {

// A point where the control itself takes the mouse, in its window's client
// twips: its centre when nothing lies over it there.
inline plat::Point uncoveredPoint(plat::Control& c) {
  plat::Form& f = c.form();
  const plat::Point origin = plat::formPointOf(c);
  const plat::Rect r{origin.x, origin.y, c.width(), c.height()};
  const plat::Point centre = r.centre();
  if (plat::hitTest(f, centre).control == &c) return centre;
  for (int y = r.top; y < r.bottom(); y += 15)
    for (int x = r.left; x < r.right(); x += 15)
      if (plat::hitTest(f, {x, y}).control == &c) return {x, y};
  ADD_FAILURE() << c.fullName() << " is covered everywhere";
  return centre;
}

template <class Window>
struct DemoTest : ::testing::Test {
  GameHarness h;
  Window* w = nullptr;

  // The demos menu stays open beside the demo, as in the game, so that the
  // demo can be closed and opened again.
  void SetUp() override {
    h.open(windows::kDemos);
    w = &h.open<Window>(Window::kName);
  }

  // Clicks a control where nothing covers it, as the player would have to.
  void press(plat::Control& c) {
    const plat::Point p = uncoveredPoint(c);
    h.clickAt(*w, p.x, p.y);
  }
  void press(const std::string& name, int index = -1) { press(w->control(name, index)); }
  plat::CheckBox& box(const std::string& name, int index = -1) { return w->template get<plat::CheckBox>(name, index); }
  plat::CommandButton& button(const std::string& name, int index = -1) { return w->template get<plat::CommandButton>(name, index); }
  plat::Line& line(const std::string& name, int index = -1) { return w->template get<plat::Line>(name, index); }
  // Closes the window by its close box and opens it again afresh.
  Window& reopen() {
    h.closeBox(*w);
    EXPECT_FALSE(w->loaded());
    w = &h.open<Window>(Window::kName);
    return *w;
  }
};

}  // namespace game::testing
