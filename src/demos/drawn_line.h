#pragma once
// A line of a demo's design: the control it is (array name and index), its
// ends in twips of its container, and how it is drawn.
#include <string>

#include "platform/controls.h"
#include "platform/units.h"

namespace game::demos {

struct DrawnLine {
  std::string array;  // "L3", "Line1", "f", ...
  int index = -1;
  plat::Segment at;
  plat::Colour colour = plat::kSysWindowText;
  int width = 1;
  plat::LineStyle style = plat::LineStyle::Solid;
  bool visible = true;
};

}  // namespace game::demos
