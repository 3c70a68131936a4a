#pragma once
// A line of a demo's design: the control it is (array name and index), its
// ends in twips of its container, and how it is drawn.
#include <string>

#include "platform/controls.h"
#include "platform/units.h"

namespace game::demos {

struct Ends {
  plat::Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Ends&, const Ends&) = default;
};

struct DrawnLine {
  std::string array;  // "L3", "Line1", "f", ...
  int index = -1;
  Ends at;
  plat::Colour colour = plat::kSysWindowText;
  int width = 1;
  plat::LineStyle style = plat::LineStyle::Solid;
  bool visible = true;
};

inline plat::Line::Props lineProps(const Ends& e, plat::Colour colour, int width = 1,
                                   plat::LineStyle style = plat::LineStyle::Solid, bool visible = true) {
  return {.x1 = e.x1, .y1 = e.y1, .x2 = e.x2, .y2 = e.y2, .width = width, .color = colour, .style = style, .visible = visible};
}

inline plat::Line::Props lineProps(const DrawnLine& d) { return lineProps(d.at, d.colour, d.width, d.style, d.visible); }

}  // namespace game::demos
