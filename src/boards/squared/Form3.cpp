/*
 * Draws a still picture: for each place with exactly one stroke in inverseViewStrokes it adds the
 * line itself as Line1 and the coloured stroke beside it as Line2, both under the same running
 * number. The colours are those at load, so claims made in the game do not show here.
 */
#include "boards/squared/Form3.h"

#include "boards/squared/tables.h"
#include "boards/squared/views_layout.h"
#include "boards/squared/layout.h"
#include "platform/colours.h"

namespace game::squared {

void Form3::build() {
  setCaption("");
  setBorderStyle(plat::BorderStyle::Sizable);
  setBackColor(plat::colours::kGrey);
  setClientSize(kClientWidth, kClientHeight);
  int n = 0;
  for (const StrokesOf& s : inverseViewStrokes) {
    // The places of the lines that lie in two cubes carry one stroke each.
    if (s.colours.size() != 1) continue;
    const int place = s.line;
    plat::Colour atLoad = 0;
    // The map goes from line to place, so it is searched for the line that lands on this place; if
    // none does, the colour stays 0.
    for (int m = 1; m <= kLines; ++m)
      if (inverseLines[static_cast<std::size_t>(m)].place == place) atLoad = inverseLines[static_cast<std::size_t>(m)].atLoad;
    const BoardLine& l = linedots[static_cast<std::size_t>(place)];
    const plat::Point a = placeOf(mainViewDots, l.from), b = placeOf(mainViewDots, l.to);
    const plat::Segment seg{{a.x + kDiagramShift.x, a.y + kDiagramShift.y}, {b.x + kDiagramShift.x, b.y + kDiagramShift.y}};
    const plat::Segment stroke = strokeBeside(seg, kStrokeOffset);
    ++n;
    add<plat::Line>(plat::Name("Line1", n), plat::lineProps(seg, atLoad));
    add<plat::Line>(plat::Name("Line2", n), plat::lineProps(stroke, s.colours[0]));
  }
}

void Form3::onLoad() { centreOnScreen(); }

}  // namespace game::squared
