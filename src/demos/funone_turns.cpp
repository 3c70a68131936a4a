// The cube-net demo's turns.  A turn moves no line: the face colours move
// round a ring of four faces of the large rendering, taken every time from
// the home colours and the ring's counter, and whether a face shows moves
// with its colour; the two small renderings then copy the large one.
#include "demos/funone.h"

namespace game::demos {

using namespace cube_net;
using namespace turns;

void funone::turn(const Ring& ring, int& counter, Turn t) {
  auto slot = [&](int p, int line) -> plat::Line& { return faceLine(Rendering::Large, ring.places[static_cast<std::size_t>(p - 1)], line); };
  const bool carried = slot(carriedFrom(t), 1).visible();

  counter = turnedCounter(counter, t);
  for (int p = 1; p <= kRingSize; ++p) {
    const int face = ring.places[static_cast<std::size_t>(homeShownAt(p, counter) - 1)];
    for (int line = 1; line <= kOutlineLines; ++line) slot(p, line).setBorderColor(homecolor(face));
  }
  if (counter == kRingSize) counter = 0;

  for (int line = 1; line <= kOutlineLines; ++line) {
    std::array<bool, kRingSize> shown{};
    for (int p = 1; p <= kRingSize; ++p) shown[static_cast<std::size_t>(p - 1)] = slot(p, line).visible();
    shown = turnedShown(shown, carried, t);
    for (int p = 1; p <= kRingSize; ++p) slot(p, line).setVisible(shown[static_cast<std::size_t>(p - 1)]);
  }
  copySmallRenderings();
}

void funone::copySmallRenderings() {
  for (int face = 1; face <= kFaces; ++face)
    for (int line = 1; line <= kOutlineLines; ++line) {
      const plat::Line& large = faceLine(Rendering::Large, face, line);
      for (Rendering r : {Rendering::Triangle, Rendering::Oblique}) {
        plat::Line& copy = faceLine(r, face, line);
        copy.setBorderColor(large.borderColor());
        copy.setVisible(large.visible());
      }
    }
}

// The colour boxes act on the faces by place, so they work only while the
// cube is at home; each frame's buttons lock the other frame's while its
// own axes are turned.
void funone::externalTurn(Turn t) {
  turn(kExternalRing, exturn3_, t);
  const bool home = exturn3_ == 0;
  for (auto [face, box] : colourBoxes_) box->setEnabled(home);
  for (auto [index, button] : internalButtons_) button->setEnabled(home);
}

void funone::internalTurn(const Ring& ring, int& counter, Turn t) {
  turn(ring, counter, t);
  const bool home = inturn1_ == 0 && inturn2_ == 0;
  for (auto [face, box] : colourBoxes_) box->setEnabled(home);
  for (auto [index, button] : externalButtons_) button->setEnabled(home);
}

}  // namespace game::demos
