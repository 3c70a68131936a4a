#pragma once
// The values a board gives the shared rules: everything the rules leave open
// from one board to the next.  A board keeps one constant profile.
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

  bool hasCubes() const { return !cubes.empty(); }
  // The boxes that score in a mode.
  const SlotTable& boxesFor(int mode) const { return mode == kDovrel && hasCubes() ? cubes : squares; }
  const FlashPlan& flashFor(int mode) const { return mode == kDovrel && hasCubes() ? cubeFlash : squareFlash; }
};

}  // namespace game::rules
