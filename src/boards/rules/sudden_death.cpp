/*
 * Runs a countdown for each turn: armClock refills sdleft from sdtime and starts the timer, and
 * clockTick drains it, moves the bar and ends the program once it falls below zero. A limit picked
 * through chooseTimeLimit changes sdtime only, so a countdown under way keeps its sdleft until the
 * next refill.
 */
#include "boards/rules/sudden_death.h"

#include "boards/rules/board.h"
#include "platform/runtime.h"

namespace game::rules {

void stopClock(const ClockControls& c) {
  if (c.timer) c.timer->setEnabled(false);
}

void giveFullTime(ClockTime& t) { t.sdleft = t.sdtime; }

void armClock(const ClockControls& c, ClockTime& t) {
  giveFullTime(t);
  c.timer->setEnabled(false);
  c.timer->setEnabled(true);
}

void fitClockBar(const ClockControls& c) { c.bar->setWidth(c.strip->width()); }

void clockTick(const ClockControls& c, ClockTime& t) {
  t.sdleft -= kClockTickMs;
  // With sdtime 2000 and sdleft 500 the bar stands at a quarter of the strip's width. The product
  // is taken in long long because 120000 ms times a wide strip can overflow an int.
  if (t.sdtime > 0) c.bar->setLeft(static_cast<plat::Twips>(static_cast<long long>(c.strip->width()) * t.sdleft / t.sdtime));
  // Zero still plays on: from 1000 ms the tenth tick leaves 0 and the eleventh loses.
  if (t.sdleft < 0) {
    // Stopped first, so that the box appears once.
    stopClock(c);
    plat::Runtime& rt = c.timer->form().runtime();
    rt.msgBox("You lose.");
    rt.endProgram();
  }
}

void chooseTimeLimit(const ClockControls& c, ClockTime& t, const plat::ControlArray<plat::MenuItem>& items, int index) {
  for (const auto& [i, item] : items) item->setChecked(false);
  items[index].setChecked(true);
  const int ms = index >= 1 && index <= static_cast<int>(kTimeLimitItems.size()) ? kTimeLimitItems[static_cast<std::size_t>(index - 1)].ms : 0;
  if (ms > 0)
    t.sdtime = ms;
  else
    stopClock(c);
}

plat::MenuItem& addTimeLimitItems(plat::Form& w, plat::MenuItem& submenu, int count, int shown, const ClockControls& clock,
                                  ClockTime& time) {
  // The click handlers hold clock and time by reference, so both must outlive the menu items.
  for (int i = 1; i <= count; ++i)
    w.addMenu(&submenu, plat::Name("sd", i), kTimeLimitItems[static_cast<std::size_t>(i - 1)].caption, {.checked = i == 1, .visible = i <= shown})
        .onClick = [&w, &clock, &time, i] { chooseTimeLimit(clock, time, w.menuArray("sd"), i); };
  return w.menu("sd", 1);
}

bool timedPlay(const plat::MenuItem& onePlayer, const plat::MenuItem& noTimeLimit) { return onePlayer.checked() && !noTimeLimit.checked(); }

void armClockIfTimed(Board& b) {
  if (b.timedPlay()) armClock(b.controls().clock, b.game());
}

}  // namespace game::rules
