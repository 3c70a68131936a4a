#include "boards/rules/sudden_death.h"

#include "boards/rules/board.h"
#include "platform/runtime.h"

namespace game::rules {

void stopClock(Board& b) { b.clockTimer().setEnabled(false); }

void armClock(Board& b) {
  GameState& g = b.game();
  g.sdleft = g.sdtime;
  plat::Timer& t = b.clockTimer();
  t.setEnabled(false);
  t.setEnabled(true);
}

bool timedPlay(Board& b) { return b.timeLimitChosen() && b.onePlayer(); }

void armClockIfTimed(Board& b) {
  if (timedPlay(b)) armClock(b);
}

void clockTick(Board& b) {
  GameState& g = b.game();
  g.sdleft -= kClockTickMs;
  if (g.sdtime > 0)
    b.timeBar().setLeft(static_cast<plat::Twips>(static_cast<long long>(b.timeStrip().width()) * g.sdleft / g.sdtime));
  if (g.sdleft < 0) {
    // Stopped first, so that the box appears once.
    stopClock(b);
    plat::Runtime& rt = b.window().runtime();
    rt.msgBox("You lose.");
    rt.endProgram();
  }
}

void chooseTimeLimit(Board& b, const plat::ControlArray<plat::MenuItem>& items, int index) {
  for (const auto& [i, item] : items) item->setChecked(false);
  items[index].setChecked(true);
  const int ms = index >= 1 && index <= static_cast<int>(kTimeLimitItems.size()) ? kTimeLimitItems[static_cast<std::size_t>(index - 1)].ms : 0;
  if (ms > 0)
    b.game().sdtime = ms;
  else
    stopClock(b);
}

}  // namespace game::rules
