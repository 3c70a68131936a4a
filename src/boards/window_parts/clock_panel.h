#pragma once
// The sudden-death clock's panel as every board with a clock has it: the
// time strip "Picture5", the black bar "Picture6" inside it that slides in
// from the right as the time runs out, and the clock's timer "Timer1".  A
// board states where the strip and the bar lie and the strip's colours.
#include "boards/rules/sudden_death.h"
#include "platform/form.h"

namespace game::window_parts {

// The colours of the time strip (time_strip.h).
enum class StripColours {
  GreenToRed,  // timeStripPicture
  Spectrum,    // spectrumStripPicture
};

struct ClockPlaces {
  plat::Rect strip;  // in the window's client area
  plat::Rect bar;    // in the strip
  StripColours colours = StripColours::GreenToRed;
};

// The bar's place where it waits far beyond the strip's right end, out of
// sight, until the clock first ticks.
inline constexpr plat::Rect kBarOutOfSight = {34800, 0, 5295, 255};

// Adds the strip and the bar in it, borderless, and the timer, stopped,
// whose 100 ms tick is the clock's over `time`; fills `clock`, which the
// tick reads.
void addClockPanel(plat::Form& w, const ClockPlaces& places, rules::ClockControls& clock, rules::ClockTime& time);

}  // namespace game::window_parts
