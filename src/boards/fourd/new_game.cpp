// New and Exit, and the Games Menu's "Smash".
#include "boards/fourd/Form2.h"
#include "boards/fourd/port.h"
#include "boards/rules/new_game.h"
#include "platform/runtime.h"

namespace game::fourd {

void Form2::newGame() {
  // The status line keeps the dropped game's last message, the markers
  // their places; the view stays turned, the rounds list as it is.
  const bool redOpens = rules::beginNewGame(*port_, std::nullopt);
  for (View v : {View::Normal, View::Inverse})
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) cubeLine(v, {k, i}).setBorderWidth(1);
  quecheat();
  game_.mover = 0;
  for (int p = 1; p <= kPositions; ++p) {
    ui_.pow[p].setVisible(false);
    ui_.slam[p].setVisible(false);
  }
  // Red's opening runs the engine at once: the computer's first move in
  // one-player play, and the menus locked from New on.
  if (redOpens) rules::openForRed(*port_);
}

void Form2::exitGame() { runtime().endProgram(); }

void Form2::explainSmash() {
  runtime().msgBox(
      "   Smash, the square game of the 2D board, is played on Veziduzodo, whose opposite edges are joined, "
      "so that it is played in curved 2D space. It would be fun to play it in curved 3D space as well, but "
      "there was no time to add it. Whether Smash will come to 3D, or even to this 4D board, is still open.",
      0, "You wish");
}

}  // namespace game::fourd
