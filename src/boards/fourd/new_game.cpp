// New, and the Games Menu's "Smash" and the Options' "Cheat".
#include "boards/fourd/Form2.h"
#include "boards/fourd/port.h"
#include "boards/rules/new_game.h"
#include "platform/runtime.h"

namespace game::fourd {

void Form2::newGame() {
  // The status line keeps the dropped game's last message, the markers
  // their places; the view stays turned, the rounds list as it is.
  const bool redOpens = rules::beginNewGame(*port_, std::nullopt);
  wipeClaimMarks();
  quecheat();
  game_.mover = 0;
  // Red's opening runs the engine at once: the computer's first move in
  // one-player play, and the menus locked from New on.
  if (redOpens) rules::openForRed(*port_);
}

void Form2::explainSmash() {
  runtime().msgBox(
      "   Smash, the square game of the 2D board, is played on Veziduzodo, whose opposite edges are joined, "
      "so that it is played in curved 2D space. It would be fun to play it in curved 3D space as well, but "
      "there was no time to add it. Whether Smash will come to 3D, or even to this 4D board, is still open.",
      0, "You wish");
}

void Form2::cheat() {
  shared_.cheat->setChecked(!shared_.cheat->checked());
  quecheat();
}

}  // namespace game::fourd
