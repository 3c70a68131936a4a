#pragma once
// What the shared rules need of a board window.  A board implements this
// interface once (usually in a small adapter beside its window) and hands it
// to the rules; the rules never reach the window's controls any other way.
//
// The pure virtual members are what every board has: its profile and game
// state, the menus' choices, the lines, the status line, scores, turn
// markers, moves list, rounds list and the sudden-death clock.  The virtual
// members with a body are the steps that some boards add to the common run
// (a move box to hand the keyboard to, a panel to hide during a flash, a
// second view that follows the computer's claims); their default does
// nothing, or what most boards do.
#include <string>
#include <utility>

#include "boards/rules/game_state.h"
#include "boards/rules/profile.h"
#include "boards/rules/sides.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace game::rules {

class Board {
 public:
  virtual ~Board() = default;

  // ---- what the board is
  virtual const BoardProfile& profile() const = 0;
  virtual GameState& game() = 0;
  // The window: the runtime's services (pauses, boxes, beeps, random
  // numbers), the menus named by the profile.
  virtual plat::Form& window() = 0;

  // ---- the player's choices, read from the menus whenever the rules ask
  virtual int mode() = 0;  // the checked Games Menu item: kNurel, kTworel or kDovrel
  virtual bool onePlayer() = 0;
  virtual bool timeLimitChosen() = 0;  // a Sudden Death item other than "No time limit" is checked
  virtual bool cheat() { return false; }  // the moves-left count is shown
  virtual bool sound() { return false; }  // the hidden "&Sound" item is checked

  // ---- lines
  // The from-name and to-name of a line, for the moves list.
  virtual std::pair<std::string, std::string> lineNames(int line) = 0;
  // The colour of a line in the main view, and setting it there alone (the flash).
  virtual plat::Colour lineColour(int line) = 0;
  virtual void setLineColour(int line, plat::Colour c) = 0;
  // Draws a claim: colour and width in every view that follows the claims.
  virtual void drawClaim(int line, plat::Colour c, int width) = 0;
  // Redraws the board now (`reline`), and the whole window.
  virtual void reline() {}
  virtual void redrawWindow() {}

  // ---- labels and lists
  virtual plat::Label& statusLine() = 0;
  virtual plat::Label& scoreLabel(Side s) = 0;
  // Null on boards that show no points.
  virtual plat::Label* pointsLabel(Side) { return nullptr; }
  // Shows the side's "Your turn" marker and hides the other.
  virtual void showTurn(Side s) = 0;
  virtual plat::ListBox& movesList() = 0;
  virtual plat::ListBox& roundsList() = 0;
  virtual plat::Label& totalLabel(Side s) = 0;

  // ---- the sudden-death clock: its timer, the time strip and the black bar in it
  virtual plat::Timer& clockTimer() = 0;
  virtual plat::Control& timeStrip() = 0;
  virtual plat::Control& timeBar() = 0;

  // ---- the end of a game answered Yes starts the next one
  virtual void newGame() = 0;

  // ---- steps some boards add
  // Emptying the move box (each engine call, a refused claim), giving the
  // focus to the off-screen focus holder (each pass), handing the keyboard
  // to the move box (the end of a pass that waits for a human), and giving
  // the move box the focus after a refused claim.
  virtual void clearMoveBox() {}
  virtual void takeFocusHolder() {}
  virtual void handToMoveBox() {}
  virtual void focusMoveBox() {}
  // A half-named move is forgotten (a score, a refused claim).
  virtual void clearFromName() {}
  // A box was found complete, before the score is written.
  virtual void boxCompleted(int /*box*/, Side /*scorer*/) {}
  // Around the flash of one box.
  virtual void beforeFlash(int /*box*/) {}
  virtual void afterFlash(int /*box*/) {}
  // The flash of one box; boards that flash differently replace it.
  virtual void flashBox(int box);
  // The number of free lines after each pass, for a moves-left display.
  virtual void showMovesLeft(int /*count*/) {}
  // The lines still to be claimed; the game ends when none is left.
  virtual int movesLeft();
  // The computer's candidate filter: a line it may claim, a box it may finish.
  virtual bool canPlay(int /*line*/) { return true; }
  virtual bool canComplete(int /*box*/) { return true; }
  // The computer's line is drawn green and is about to show.
  virtual void computerLineShown(int /*line*/) {}
  // The computer names its move (the board's name holders), and its text.
  virtual void nameComputerMove(int /*line*/) {}
  virtual void showLastMove(const std::string& /*text*/) {}
  // The end of a game answered Yes brings up the running totals.
  virtual void showTotals() {}
};

}  // namespace game::rules
