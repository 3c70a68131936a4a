#pragma once
// The sudden-death clock (`sdclock`): a 100 ms timer counts `sdleft` down
// from `sdtime` during the human's turn in one-player play, slides a black
// bar over the time strip, and when the time has run out shows "You lose."
// and ends the program.
#include <array>

#include "platform/control_array.h"
#include "platform/menu.h"

namespace game::rules {

class Board;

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

void stopClock(Board& b);
// Full time, and the first tick a whole interval from now.
void armClock(Board& b);
// The clock runs for the human only in one-player play with a time limit.
bool timedPlay(Board& b);
// Arms the clock when the play is timed.
void armClockIfTimed(Board& b);
// The timer's tick.
void clockTick(Board& b);
// A Sudden Death item chosen (index 1..): only it is checked, and `sdtime`
// follows it.  "No time limit" also stops a running clock.
void chooseTimeLimit(Board& b, const plat::ControlArray<plat::MenuItem>& items, int index);

}  // namespace game::rules
