// The after-move engine of the line games, the Sudden Death items and the
// clock's tick: the shared rules, through the window's port.
#include "boards/dazuridu/form1.h"
#include "boards/rules/engine.h"

namespace game::dazuridu {

void Form1::checkwins() { rules::checkwins(port_); }

void Form1::suddenDeathItem(int index) { rules::chooseTimeLimit(shared_.clock, game_, menuArray("sd"), index); }

void Form1::armClock() { rules::armClockIfTimed(port_); }

void Form1::clockTick() { rules::clockTick(shared_.clock, game_); }

}  // namespace game::dazuridu
