#pragma once
// The sudden-death clock (`sdclock`): a 100 ms timer counts `sdleft` down
// from `sdtime` during the human's turn in one-player play, slides a black
// bar over the time strip, and when the time has run out shows "You lose."
// and ends the program.
//
// The clock takes only its own controls and times, so that a board that
// restates its own engine can use it alone.
#include <array>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

namespace game::rules {

class Board;

// The clock's controls: its timer, the time strip and the black bar inside
// the strip.
struct ClockControls {
  plat::Timer* timer = nullptr;
  plat::Control* strip = nullptr;
  plat::Control* bar = nullptr;
};

// The time per turn and the time left, in ms.
struct ClockTime {
  int sdtime = 1000;
  int sdleft = 0;
};

// The Sudden Death items, in menu order from item 1.  The first sets no
// limit and leaves `sdtime` as it is; a board shows as many as it has.
struct TimeLimitItem {
  const char* caption;
  int ms;  // 0: no limit
};
inline constexpr std::array<TimeLimitItem, 12> kTimeLimitItems = {{
    {"No time limit", 0},
    {"2 minutes", 120000},
    {"1 1/2 minutes", 90000},
    {"1 minute", 60000},
    {"30 seconds", 30000},
    {"20 seconds", 20000},
    {"15 seconds", 15000},
    {"10 seconds", 10000},
    {"6 seconds", 6000},
    {"4 seconds", 4000},
    {"3 seconds", 3000},
    {"2 seconds", 2000},
}};
inline constexpr int kClockTickMs = 100;

void stopClock(const ClockControls& c);
// Full time again, the timer left as it is: a human claim on a board whose
// clock runs on through the engine.
void giveFullTime(ClockTime& t);
// Full time, and the first tick a whole interval from now.
void armClock(const ClockControls& c, ClockTime& t);
// The black bar as wide as its strip again, where the clock left it.
void fitClockBar(const ClockControls& c);
// The timer's tick.
void clockTick(const ClockControls& c, ClockTime& t);
// A Sudden Death item chosen (index 1..): only it is checked, and `sdtime`
// follows it.  "No time limit" also stops a running clock.
void chooseTimeLimit(const ClockControls& c, ClockTime& t, const plat::ControlArray<plat::MenuItem>& items, int index);

// Adds the Sudden Death items `sd`(1..count) under the submenu, "No time
// limit" checked and only the first `shown` visible, each choosing its
// limit for the clock.  Returns "No time limit".
plat::MenuItem& addTimeLimitItems(plat::Form& w, plat::MenuItem& submenu, int count, int shown, const ClockControls& clock,
                                  ClockTime& time);

// The clock guard: the clock runs for the human only in one-player play
// ("1 Player" checked) with a time limit ("No time limit" unchecked).
bool timedPlay(const plat::MenuItem& onePlayer, const plat::MenuItem& noTimeLimit);

// A board with a port: the clock armed when the play is timed.
void armClockIfTimed(Board& b);

}  // namespace game::rules
