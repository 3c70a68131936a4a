#include "boards/fourd/profile.h"

#include "boards/fourd/tables.h"

namespace game::fourd {

const rules::BoardProfile& fourdProfile() {
  static const rules::BoardProfile profile = [] {
    rules::BoardProfile p;
    p.lines = kEdges;
    p.squares = rules::SlotTable(faceedges);
    p.cubes = rules::SlotTable(cubeedges);
    // The board keeps no points: a game's result is the two scores.
    p.points = false;
    return p;
  }();
  return profile;
}

}  // namespace game::fourd
