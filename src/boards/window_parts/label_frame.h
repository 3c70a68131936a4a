#pragma once
// The two-tone frame that the Wall and Duderi draw round some of their labels
// on the window's drawing surface (`bevel`): a dark left and top side, then a
// light right and bottom side, each stroke starting where the last ended.
#include "platform/container.h"
#include "platform/controls.h"

namespace game::window_parts {

// The dark sides are 2 pixels wide; the light ones 1 pixel when thin, else 3.
void drawLabelFrame(plat::Container& surface, const plat::Label& label, bool thinLightSides);

}  // namespace game::window_parts
