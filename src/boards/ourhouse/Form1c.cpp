// The Our House window's load routine.
#include "boards/ourhouse/Form1c.h"

#include "shell/module.h"

namespace game::ourhouse {

void Form1c::onLoad() {
  centreOnScreen();
  // The design gives the click zones their transparency and every line its
  // free look, and the cell table is constant data: nothing to redo here.
  //
  // A window closed in the middle of a game comes back with a fresh game to
  // match its fresh controls: the claims go, the game is Nurel again, Blue
  // opens and is to move, with 100 seconds a turn once a limit is chosen.
  game_.resetAtLoad(100000);
  game_.mover = 0;
  // The launcher's request for Veziduzodo checks the hidden level item,
  // which nothing reads: the house has no torus.
  if (module(runtime()).bubbleflag == 1) levels_[2].setChecked(true);
  // The round numbers count on this first entry.
  shared_.rounds.list->addItem(" ");
}

}  // namespace game::ourhouse
