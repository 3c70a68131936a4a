// The view turns: a press of a turn button recolours one ring of four screen
// cubes in both views with other cubes' home colours, and the lines' visible
// flags move with the colours.  No line moves.  While a ring is away from
// home only the button that turned it can be used, and the colour boxes of
// the cubes wait; every claim is then redrawn where its edge shows now.
#include "boards/fourd/Form2.h"
#include "boards/rules/sides.h"

namespace game::fourd {

namespace {

constexpr View kViews[] = {View::Normal, View::Inverse};

}  // namespace

void Form2::turnClick(TurnFrame frame, int index) {
  const TurnButton* button = turnButtonOf(frame, index);
  if (button == nullptr) return;
  showFarSideOfShownCubes();
  // The two buttons beyond the External frame's edge turn nothing, and so
  // lock and release nothing either: a click on the sliver the frame shows
  // of them must not leave a turned ring without its button, nor free the
  // colour boxes on the half level.
  if (button->ring >= 0) {
    turnRing(button->ring, button->step);
    lockOrRelease(*button);
  }
  afterturner();
  backoff();
  if (ui_.accurate->checked()) losefour();
}

int& Form2::ringCounter(int ring) {
  const Ring& r = turnRings[static_cast<std::size_t>(ring)];
  auto& counters = r.frame == TurnFrame::External ? board_.exturn : board_.inturn;
  return counters[static_cast<std::size_t>(r.counter)];
}

void Form2::showFarSideOfShownCubes() {
  // A screen cube is shown when the colour box of the colour it shows now is
  // checked: the flags have followed that colour since the box was set.  (On
  // "1/2 Level" the hidden cubes' boxes are unchecked.)  Showing a hidden
  // cube's far side here would leave stray lines behind it once the flags
  // move on.
  for (View v : kViews)
    for (int p : v == View::Normal ? farSideNormal : farSideInverse)
      for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) {
        const int box = homeCubeOf(L(l.cube, 1).borderColor());
        cubeLine(v, l).setVisible(box == 0 || ui_.colourBoxes[box].value() != plat::CheckBox::Unchecked);
      }
}

void Form2::turnRing(int ring, int step) {
  const Ring& r = turnRings[static_cast<std::size_t>(ring)];
  int& counter = ringCounter(ring);
  const bool saved = L(savedVisibilityCube(r, step), 1).visible();
  const int value = steppedCounter(counter, step);
  counter = value % 4;
  std::array<plat::Colour, 4> colour{};
  for (int k = 0; k < 4; ++k) colour[static_cast<std::size_t>(k)] = homecolors(cubeShownAt(r, k, value));
  const auto slot = [&](View v, int k, int i) -> plat::Line& { return cubeLine(v, {r.cubes[static_cast<std::size_t>(k)], i}); };
  for (View v : kViews)
    for (int i = 1; i <= kCubeLines; ++i) {
      std::array<bool, turns::kRingSize> shown{};
      for (int k = 0; k < 4; ++k) shown[static_cast<std::size_t>(k)] = slot(v, k, i).visible();
      shown = turns::turnedShown(shown, saved, turnOf(step));
      for (int k = 0; k < 4; ++k) {
        slot(v, k, i).setVisible(shown[static_cast<std::size_t>(k)]);
        slot(v, k, i).setBorderColor(colour[static_cast<std::size_t>(k)]);
      }
    }
}

void Form2::lockOrRelease(const TurnButton& pressed) {
  // By the counters of the pressed button's frame.  The Internal frame's
  // release and lock take all eight External buttons, the External frame's
  // only the six that turn.
  // The pressed button stays enabled throughout, so it keeps the focus that
  // its click gave it.
  const auto& counters = pressed.frame == TurnFrame::External ? board_.exturn : board_.inturn;
  const bool home = counters[1] == 0 && counters[2] == 0 && counters[3] == 0;
  for (int k = 1; k <= kScreenCubes; ++k) ui_.colourBoxes[k].setEnabled(home);
  const auto usable = [&](TurnFrame f, int i) { return home || (f == pressed.frame && i == pressed.index); };
  const int externalButtons = pressed.frame == TurnFrame::External ? kTurningExternalButtons : kExternalButtons;
  for (int i = 0; i < externalButtons; ++i) ui_.external[i].setEnabled(usable(TurnFrame::External, i));
  for (int i = 0; i < kInternalButtons; ++i) ui_.internal[i].setEnabled(usable(TurnFrame::Internal, i));
}

void Form2::turnHome() {
  // The shorter way round: back down from 1 or 2, on up from 3; at most
  // three presses.
  for (int ring = 0; ring < kRingCount; ++ring)
    for (int presses = 0; presses < 3 && ringCounter(ring) != 0; ++presses) {
      const int step = ringCounter(ring) <= 2 ? -1 : +1;
      for (const TurnButton& b : turnButtons)
        if (b.ring == ring && b.step == step) {
          turnClick(b.frame, b.index);
          break;
        }
    }
}

// ---------------------------------------------------------------- re-marking

// A turn recolours cubes and moves no line, so every claim mark is wiped and
// drawn afresh at the position whose normal-view lines now show its logical
// edge's three colours.  The mark's colour comes from the edge's owner, never
// from what the overlay showed before.
void Form2::afterturner() {
  wipeClaimMarks();
  ShownView view;
  for (int p = 1; p <= kPositions; ++p) view[static_cast<std::size_t>(p)] = shownAt(p);
  for (int e = 1; e <= kEdges; ++e) {
    const int owner = game_.lineowner[static_cast<std::size_t>(e)];
    if (owner == rules::kFree) continue;
    // Every position that shows the edge is marked; the turns leave one.
    for (int p = 1; p <= kPositions; ++p)
      if (showsEdge(view[static_cast<std::size_t>(p)], e)) {
        markClaim(p, rules::lineColourOf(owner == rules::kRedOwner ? rules::Side::Red : rules::Side::Blue));
      }
  }
}

}  // namespace game::fourd
