#pragma once
// The state of one game as a board window keeps it (its own variables, which
// outlive an unload of the window).  Indexes count from 1.
#include <array>
#include <vector>

#include "boards/rules/profile.h"
#include "boards/rules/slot_table.h"
#include "boards/rules/sudden_death.h"
#include "platform/units.h"

namespace game::rules {

// The clock's times (`sdtime`, `sdleft`) come from ClockTime.
struct GameState : ClockTime {
  explicit GameState(const BoardProfile& profile);

  std::vector<int> lineowner;  // 1..lines: owner code
  SlotGrid facegrid;           // owners in the squares' slots, written in Nurel and Tworel
  SlotGrid cubegrid;           // owners in the cubes' slots, written in Dovrel
  std::vector<int> boxdone;    // 1 once the box has scored; in Dovrel the cubes
  std::vector<int> boxcount;   // counted slots per box, recounted in every pass
  std::vector<int> picks;      // the computer's candidates
  std::array<int, 13> flashlines{};
  std::array<plat::Colour, 13> flashcolors{};
  std::vector<int> smashed;    // 1 once the square game's move or recount has smashed the square
  int tomove = 0;  // 0 Blue, 1 Red
  int mover = 0;   // owner code of the last human claim
  int fromdot = 0;  // the first dot of a half-made two-click move, 0 when none
  int gamemode = kNurel;  // the game chosen: the index of the checked Games Menu item
  int whostarts = 1;      // the side that opens the current game: 1 Blue, 0 Red
  // Counts the games begun by New.  A run nested inside a move that sees it
  // change knows that its game ended and a new one began meanwhile.
  int games = 0;

  int lines() const { return static_cast<int>(lineowner.size()) - 1; }
  SlotGrid& gridFor(int mode) { return mode == kDovrel && cubegrid.boxes() > 0 ? cubegrid : facegrid; }
  const SlotGrid& gridFor(int mode) const { return mode == kDovrel && cubegrid.boxes() > 0 ? cubegrid : facegrid; }

  // What New clears: every claim, every scored box and every smash.
  void clearClaims();
  // What the window's load routine sets: a fresh game of Nurel that Blue
  // opens, with the load's time per turn.  A board reopened after its close
  // box was used mid-game so starts a fresh game, as its fresh controls show
  // one.
  void resetAtLoad(int loadSdtime);
};

}  // namespace game::rules
