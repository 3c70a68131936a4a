#pragma once
// A board as the shared rules see it: its window, profile and game state,
// the controls the rules touch (controls.h), and the few steps where boards
// differ.
//
// A board derives a small port from Board and overrides only the steps it
// adds; its window fills the controls in build() and keeps the game state
// among its own variables.  The rules never reach the window's controls any
// other way.
#include <string>

#include "boards/rules/controls.h"
#include "boards/rules/counting.h"
#include "boards/rules/game_state.h"
#include "boards/rules/moves_list.h"
#include "boards/rules/profile.h"
#include "boards/rules/sides.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace game::rules {

class Board {
 public:
  Board(plat::Form& window, const BoardProfile& profile, GameState& game, BoardControls& controls)
      : window_(window), profile_(profile), game_(game), controls_(controls) {}
  virtual ~Board() = default;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // The window: the runtime's services (pauses, boxes, beeps, random
  // numbers), the menus named by the profile.
  plat::Form& window() const { return window_; }
  plat::Runtime& runtime() const { return window_.runtime(); }
  const BoardProfile& profile() const { return profile_; }
  GameState& game() const { return game_; }
  BoardControls& controls() const { return controls_; }

  // ---- the player's choices, read whenever the rules ask
  int mode() const { return game_.gamemode; }
  bool onePlayer() const { return controls_.onePlayer->checked(); }
  // A board without a sudden-death clock never plays against time.
  bool timedPlay() const { return controls_.noTimeLimit && rules::timedPlay(*controls_.onePlayer, *controls_.noTimeLimit); }
  bool cheat() const { return controls_.cheat && controls_.cheat->checked(); }
  bool sound() const { return controls_.sound && controls_.sound->checked(); }

  // ---- where boards differ
  // The names of a line in the moves list.
  virtual LineNames lineNames(int line) const = 0;
  // New: the end of a game answered Yes starts the next one.
  virtual void newGame() = 0;
  // The computer names its move in the board's name holders.
  virtual void nameMove(int /*line*/) {}
  // The computer's line is drawn green and is about to show: a view that
  // marks it, a seam's twin.
  virtual void computerLineShown(int /*line*/) {}
  // Around the flash of one box: a panel that makes way.
  virtual void beforeFlash(int /*box*/) {}
  virtual void afterFlash(int /*box*/) {}
  // The end of a game answered Yes brings up the running totals.
  virtual void showTotals() {}
  // The lines still to claim: every free line, unless the board hides some
  // for good (a level), whose count it keeps itself.  The game ends at 0.
  virtual int linesLeft() const { return freeLines(game_); }
  // The computer's line is drawn, listed and recorded: what a board's claim
  // brings with it (a wrap claim's partners).
  virtual void computerClaimed(int /*line*/) {}
  // The last line is claimed: the question with the rounds list, and New
  // (endOfGame), unless the board ends its games its own way.
  virtual void endGame();

  // ---- steps a board may take over
  // The engine's first step, once per call, after the menus are locked and
  // the clock stopped (where the profile stops it): a display that the board resets before every run.
  virtual void engineStarts() {}
  // The flash of one completed box, already marked in `boxdone`: by default
  // the main view's lines blink as the profile says (flashBox, engine.h).
  virtual void flashCompleted(int box);
  // Whether the computer may take a line by a random choice.  A line that
  // finishes a box is always taken.
  virtual bool computerMayChoose(int /*line*/) const { return true; }
  // The computer's line shown before it is recorded; capture tells that it
  // finishes a box.  By default green in every view for the profile's
  // preview, with computerLineShown, then red.
  virtual void showComputerLine(int line, bool capture);

 private:
  plat::Form& window_;
  const BoardProfile& profile_;
  GameState& game_;
  BoardControls& controls_;
};

}  // namespace game::rules
