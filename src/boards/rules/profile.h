#pragma once
// The values a board gives the shared rules: everything the rules leave open
// from one board to the next.  A board keeps one constant profile.
#include <span>
#include <string>
#include <vector>

#include "boards/rules/sides.h"
#include "boards/rules/slot_table.h"
#include "platform/units.h"

namespace game::rules {

// How one completed box blinks: `blinks` times on for onMs, then off; offMs
// passes after every off but the last, and after the last one too when
// holdAfterLast is set.
struct FlashPlan {
  int blinks = 1;
  int onMs = 500;
  int offMs = 0;
  bool holdAfterLast = false;
  bool beep = true;  // one beep per box while the board's "&Sound" item is checked
  // The pauses keep the clock ticking (the window still handles no input);
  // otherwise they hold everything.
  bool keepTicking = false;
};

// How the computer shows its line before it turns red.
struct ComputerPlan {
  int previewMs = 1000;          // the line shows green this long
  int pauseBeforePlainMs = 1000;  // nothing changes this long before a line chosen at random shows
  int pauseBeforeCaptureMs = 0;   // and before a line that finishes a box
  bool noGoodMovesMessage = true;  // "No good moves left" under Cheat, when no line is safe
  bool visibleLinesOnly = false;   // the computer claims only lines the main view shows
  // The computer finishes no box that holds a line the main view hides: such
  // a box lacks that line for good.
  bool wholeBoxesOnly = false;
};

// When the sudden-death clock starts afresh for the human.
enum class ClockArming {
  OnNoScore,               // in the pass that hands the turn over without a score
  AfterComputerPlainMove,  // at the end of the computer's move that completes nothing
  // when the engine returns with the human to move, never while the
  // computer moves, and only where a pass of the run completed nothing (the
  // turn went over and the computer replied): after the human's own score
  // the clock stays stopped and the next move is untimed; a run whose game
  // ended and was followed by a new one leaves the clock to the new game
  WhenHumanToMove,
};

// What keeps Tworel a game for two: each board keeps it its own way.  The
// texts are the rules' (game_menu.h).
enum class TworelGuard {
  // Neither menu asks the other; Tworel may be played against the computer.
  None,
  // Tworel chosen checks "2 Players" and unchecks "1 Player", silently;
  // "1 Player" chosen while Tworel is checked is refused with kTworelTwoOnly.
  SwitchToTwo,
  // Tworel chosen while "2 Player" is unchecked is refused with
  // kTworelSetTwoFirst; "1 Player" chosen while Tworel is checked is refused
  // with kTworelTwoOnly.
  TwoFirst,
  // Tworel chosen while "1 Player" is checked, and "1 Player" chosen while
  // Tworel is checked, are both refused with kTworelTwoOnly.
  RefuseBoth,
};

// The Games Menu and the players items of the Options menu.
struct GamesMenuPlan {
  // The games' names, by mode: the Games Menu writes "Game = " and the name
  // of the game chosen into the mode label.
  std::span<const char* const> modeNames;
  TworelGuard tworelGuard = TworelGuard::None;
  // The Games Menu writes the opening text of the game chosen into the
  // status line, whose colour stays.
  bool writesOpeningText = false;
  // New writes the bare name of the first this many games into the mode
  // label; a later game's label keeps its text.
  int bareNamesAtNew = 0;
};

struct BoardProfile {
  int lines = 0;
  // The boxes that score: squares (faces, cells, triangles) in Nurel and
  // Tworel, cubes in Dovrel.  A board without Dovrel leaves `cubes` empty.
  SlotTable squares;
  SlotTable cubes;

  // Menus disabled from the first engine call of a game until New, by name.
  std::vector<std::string> lockedMenus;

  ClockArming clockArming = ClockArming::OnNoScore;
  // The engine stops the clock as it starts.  A board whose clock runs on
  // through the engine's runs (its pauses still hold it) says false; its
  // human claims give the clock full time instead.
  bool engineStopsClock = true;
  // Points of the pointtable, shown beside the scores.
  bool points = true;

  plat::Colour flashColour = kGreen;
  FlashPlan squareFlash{};
  FlashPlan cubeFlash{};

  // The colour a Tworel score gives the status line when Red moves next.
  plat::Colour tworelRedStatus = kRedStatus;

  // Width in pixels of a claimed line.
  int claimedWidth = 5;
  ComputerPlan computer{};

  // Tabs between the fields of the rounds list's lines.
  int roundTabs = 2;

  std::string invalidMoveText = "   Invalid move!";

  // The status line's text at the opening of a game, as the design shows it
  // and New (and, where the plan says so, the Games Menu) writes it: in the
  // line games, and in the square games where the board has them.
  std::string openingText;
  std::string squareOpeningText;
  GamesMenuPlan gamesMenu{};
  // New makes the clock's black bar as wide as its strip (the bar stays
  // where the clock left it).
  bool newFitsClockBar = false;

  bool hasCubes() const { return !cubes.empty(); }
  // The boxes that score in a mode.
  const SlotTable& boxesFor(int mode) const { return mode == kDovrel && hasCubes() ? cubes : squares; }
  const FlashPlan& flashFor(int mode) const { return mode == kDovrel && hasCubes() ? cubeFlash : squareFlash; }
};

}  // namespace game::rules
