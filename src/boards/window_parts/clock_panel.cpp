/*
 * Puts the sudden-death clock's three controls on a form and makes each tick of the timer advance
 * the clock.
 */
#include "boards/window_parts/clock_panel.h"

#include "boards/window_parts/time_strip.h"
#include "platform/colours.h"

namespace game::window_parts {

void addClockPanel(plat::Form& w, const ClockPlaces& places, rules::ClockControls& clock, rules::ClockTime& time) {
  const plat::Picture colours = places.colours == StripColours::Spectrum ? spectrumStripPicture() : timeStripPicture();
  auto& strip = w.add<plat::PictureBox>("Picture5", {.rect = places.strip, .picture = colours, .border = false});
  auto& bar = w.add<plat::PictureBox>(strip, "Picture6", {.rect = places.bar, .backColor = plat::colours::kBlack, .border = false});
  auto& timer = w.addTimer("Timer1", {.interval = rules::kClockTickMs, .enabled = false});
  // The handler keeps references, so `clock` and `time` must outlive the timer. `clock` may be
  // filled afterwards because the timer starts disabled.
  timer.onTimer = [&clock, &time] { rules::clockTick(clock, time); };
  clock = {&timer, &strip, &bar};
}

}  // namespace game::window_parts
