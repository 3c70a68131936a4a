// A claim through a click zone, and the engine that follows it.
#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/tables.h"
#include "boards/rules/claim.h"
#include "boards/rules/engine.h"
#include "boards/rules/sudden_death.h"

namespace game::ourhouse {

void Form1c::zoneClick(int zone) {
  // Every claim gives a running clock its full time again; the clock keeps
  // running through the engine.
  rules::claimLine(port_, lineOfZone(zone), [&](rules::Side) { rules::giveFullTime(game_); });
}

void Form1c::checkwins() { rules::checkwins(port_); }

}  // namespace game::ourhouse
