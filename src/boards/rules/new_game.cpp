/*
 * Resets a board for the next game and decides who opens it. beginNewGame stops the clock, flips
 * the opener and calls clearGame; its result tells the caller whether Red opens. openForRed has to
 * come afterwards, because clearGame gives the move to Blue and enables the menus that the engine
 * then locks.
 */
#include "boards/rules/new_game.h"

#include "boards/rules/board.h"
#include "boards/rules/engine.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/sudden_death.h"

namespace game::rules {

void clearGame(Board& b) {
  GameState& g = b.game();
  const BoardControls& c = b.controls();
  menuunlock(b);
  g.clearClaims();
  for (Side s : {Side::Blue, Side::Red}) {
    c.scores[s]->setCaption("0");
    if (c.points[s]) c.points[s]->setCaption("0");
  }
  if (c.moves) c.moves->clear();
  if (c.movesLeft) c.movesLeft->setCaption(std::to_string(b.profile().lines));
  g.tomove = 0;
}

bool beginNewGame(Board& b, const std::optional<std::string>& openingText) {
  GameState& g = b.game();
  const BoardControls& c = b.controls();
  // A clock left running by the game before stops with it.
  stopClock(c.clock);
  if (b.profile().newFitsClockBar) fitClockBar(c.clock);
  // From the initial 1 the first flip gives 0, so Red opens the first game begun this way.
  g.whostarts = g.whostarts == 0 ? 1 : 0;
  ++g.games;
  clearGame(b);
  if (openingText) {
    c.status->setForeColor(kBlueStatus);
    c.status->setCaption(*openingText);
  }
  // The bare name: the Games Menu alone writes "Game = ".
  const GamesMenuPlan& plan = b.profile().gamesMenu;
  // With bareNamesAtNew at 0 no mode is below it and the label keeps its text.
  if (g.gamemode < plan.bareNamesAtNew) c.modeLabel->setCaption(plan.modeNames[static_cast<std::size_t>(g.gamemode)]);
  return g.whostarts == 0;
}

bool beginNewGame(Board& b) { return beginNewGame(b, openingText(b.profile(), b.mode())); }

void openForRed(Board& b) {
  b.game().tomove = 1;
  checkwins(b);
}

}  // namespace game::rules
