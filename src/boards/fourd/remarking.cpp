// Re-marking after a turn: a turn recolours cubes and moves no line, so every
// claim mark is wiped and drawn afresh at the position whose normal-view lines
// now show its logical edge's three colours.  The mark's colour comes from the
// edge's owner, never from what the overlay showed before.
#include "boards/fourd/Form2.h"
#include "boards/rules/sides.h"

namespace game::fourd {

void Form2::afterturner() {
  for (int p = 1; p <= kPositions; ++p) {
    ui_.pow[p].setVisible(false);
    ui_.slam[p].setVisible(false);
  }
  for (View v : {View::Normal, View::Inverse})
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) cubeLine(v, {k, i}).setBorderWidth(1);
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
