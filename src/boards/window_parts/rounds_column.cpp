/*
 * Adds the rounds list's headings, the two running totals and the mode label. Headings and totals
 * share the control array "Label7" under different indexes, while the mode label goes through
 * addSideLabels so that it gets the common 2D look.
 */
#include "boards/window_parts/rounds_column.h"

#include "boards/window_parts/side_labels.h"

namespace game::window_parts {

using namespace plat::colours;

plat::Label& addRoundsColumn(plat::Form& w, rules::RoundsControls& rounds, rules::BySide<plat::Twips> headingWidths) {
  auto heading = [&w](int index, plat::Rect r, const char* caption, plat::Colour colour) {
    w.add<plat::Label>(plat::Name("Label7", index), {.rect = r, .caption = caption, .foreColor = colour, .transparent = true});
  };
  heading(1, {8760, 720, headingWidths.blue, 255}, "Blue points", kBlue);
  heading(2, {9720, 720, headingWidths.red, 255}, "Red points", kRed);
  auto total = [&w](int index, plat::Twips left, plat::Colour colour) -> plat::Label& {
    return w.add<plat::Label>(plat::Name("Label7", index), {.rect = {left, 7800, 1215, 495},
                                                            .caption = "0",
                                                            .foreColor = colour,
                                                            .transparent = true,
                                                            .font = plat::Font{"MS Sans Serif", 18, false, false, false},
                                                            .align = plat::Align::Right});
  };
  // The rules write to the totals through these pointers, so they point at the form's own labels.
  rounds.totals.blue = &total(5, 8160, kBlue);
  rounds.totals.red = &total(6, 9240, kRed);

  // addSideLabels sets `mode` through the `keep` pointer of the single entry below, which is why
  // it can be dereferenced at the return.
  plat::Label* mode = nullptr;
  const SideLabelPlace foot[] = {{SideLabel::Mode, "Label36", {7920, 8280, 3015, 300}, &mode}};
  addSideLabels(w, foot, twoDLook(""));
  return *mode;
}

}  // namespace game::window_parts
