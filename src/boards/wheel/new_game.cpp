// New: the common steps of the shared rules, the wheel's lines and circles
// back to their design, and the opening when Red starts.
#include "boards/rules/new_game.h"
#include "boards/rules/smash_referee.h"
#include "boards/wheel/Form1b.h"
#include "platform/colours.h"

namespace game::wheel {

using namespace plat::colours;

void Form1b::resetBoard() {
  for (const auto& [cell, circle] : shared_.boxMarkers) {
    circle->setFillColor(backColor());
    circle->setBorderColor(kBlack);
  }
  for (const auto& [line, l] : shared_.lines) {
    l->setBorderWidth(1);
    l->setBorderColor(designColour(line));
  }
}

void Form1b::newGame() {
  const bool redOpens = rules::beginNewGame(port_);
  resetBoard();
  if (!redOpens) return;
  switch (game_.gamemode) {
    case kNurel:
    case kTworel: rules::openForRed(port_); return;
    // The referee runs as after a move of Blue's: the turn passes to Red,
    // and in one-player play the computer opens.
    case kSmash: chackmoves(); break;
    case kSuperSmash: checkssmoves(); break;
    case kRibbonSmash: chockmoves(); break;
  }
  game_.tomove = 0;
}

}  // namespace game::wheel
