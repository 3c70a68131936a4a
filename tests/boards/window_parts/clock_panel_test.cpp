// The clock's panel as a board builds it from its table of places: the
// strip and the bar in their places with the board's colours, the timer
// stopped, and the tick of the clock sliding the bar the board keeps.
#include <gtest/gtest.h>

#include "boards/window_parts/clock_panel.h"
#include "boards/window_parts/time_strip.h"
#include "platform/colours.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace game::rules;
using namespace game::window_parts;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

bool samePixels(const plat::Picture& a, const plat::Picture& b) {
  if (!a || !b || a->width() != b->width() || a->height() != b->height()) return false;
  for (int y = 0; y < a->height(); ++y)
    for (int x = 0; x < a->width(); ++x)
      if (a->at(x, y) != b->at(x, y)) return false;
  return true;
}

struct Panel {
  GameHarness h;
  ClockControls clock;
  ClockTime time;
  plat::Form* f = nullptr;

  explicit Panel(const ClockPlaces& places) {
    ScriptedForm::registerAs(h.rt(), "form", [this, places](ScriptedForm& w) {
      w.setBounds(0, 0, 9000, 9000);
      clock = {};
      addClockPanel(w, places, clock, time);
    });
    f = &h.open("form");
  }
  plat::PictureBox& strip() const { return f->get<plat::PictureBox>("Picture5"); }
  plat::PictureBox& bar() const { return f->get<plat::PictureBox>("Picture6"); }
  plat::Timer& timer() const { return f->get<plat::Timer>("Timer1"); }
};

TEST(ClockPanel, TheStripAndTheBarLieInTheirPlacesWithTheBoardsColours) {
  const struct {
    ClockPlaces places;
    plat::Picture colours;
  } cases[] = {
      {{.strip = {2965, 600, 3690, 30}, .bar = {3690, 0, 5295, 255}}, timeStripPicture()},
      {{.strip = {2280, 8400, 3690, 30}, .bar = kBarOutOfSight, .colours = StripColours::Spectrum}, spectrumStripPicture()},
  };
  for (const auto& c : cases) {
    Panel p(c.places);
    EXPECT_EQ(p.strip().rect(), c.places.strip);
    EXPECT_FALSE(p.strip().border());
    EXPECT_TRUE(samePixels(p.strip().picture(), c.colours));
    EXPECT_EQ(p.bar().parent(), &p.strip());
    EXPECT_EQ(p.bar().rect(), c.places.bar);
    EXPECT_EQ(p.bar().backColor(), plat::colours::kBlack);
    EXPECT_FALSE(p.bar().border());
    EXPECT_EQ(p.timer().interval(), kClockTickMs);
    EXPECT_FALSE(p.timer().running());
    // The board keeps the three, and the rules reach them there.
    EXPECT_EQ(p.clock.strip, &p.strip());
    EXPECT_EQ(p.clock.bar, &p.bar());
    EXPECT_EQ(p.clock.timer, &p.timer());
  }
}

TEST(ClockPanel, TheTimersTickIsTheClocksOverTheBoardsTime) {
  Panel p({.strip = {0, 4000, 3690, 30}, .bar = kBarOutOfSight});
  p.time.sdtime = 4000;
  p.h.run([&] { armClock(p.clock, p.time); });
  p.h.advance(2000);
  EXPECT_EQ(p.time.sdleft, 2000);
  EXPECT_EQ(p.bar().left(), 3690 / 2);
  // Built again at the next load, the panel is the clock's again.
  p.f->unload();
  p.f = &p.h.open("form");
  ASSERT_EQ(p.clock.timer, &p.timer());
  p.h.run([&] { armClock(p.clock, p.time); });
  p.h.advance(1000);
  EXPECT_EQ(p.time.sdleft, 3000);
  EXPECT_EQ(p.bar().left(), 3690 * 3 / 4);
}

}  // namespace
