#include "boards/window_parts/label_frame.h"

#include "platform/colours.h"

namespace game::window_parts {

void drawLabelFrame(plat::Container& surface, const plat::Label& label, bool thinLightSides) {
  using namespace plat::colours;
  const plat::Twips l = label.left();
  const plat::Twips t = label.top();
  const plat::Twips w = label.width();
  const plat::Twips h = label.height();
  // From just below the bottom left corner, up the left side to the top and
  // along it; then down the right side and back along the bottom.
  surface.setDrawWidth(2);
  surface.drawLine(l - 1, t + h + 1, l + 1, t, kBlack);
  surface.drawLine(l + 1, t, l + w + 2, t, kBlack);
  surface.setDrawWidth(thinLightSides ? 1 : 3);
  surface.drawLine(l + w + 2, t, l + w + 2, t + h + 1, kWhite);
  surface.drawLine(l + w + 2, t + h + 1, l + 1, t + h + 1, kWhite);
}

}  // namespace game::window_parts
