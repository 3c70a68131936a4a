#pragma once
// Counting the claims of a game: the slots of every box, the boxes a claim
// completed, the free lines, and the recording of a claim in the slots.
#include <vector>

#include "boards/rules/game_state.h"
#include "boards/rules/profile.h"

namespace game::rules {

// Counts the slots of any owner (Nurel, Dovrel, the computer).
inline constexpr int kAnyOwner = -1;

// Sets `boxcount` of every box of the mode to the number of its slots that are
// taken: by anyone (kAnyOwner) or by one owner only (Tworel).  A free slot
// never counts, also when no human has claimed yet and the owner asked for is 0.
void recount(GameState& g, const BoardProfile& p, int mode, int countOwner);

// The boxes the last claim completed: full by the last recount and not yet
// scored, ascending.
std::vector<int> newlyCompleted(const GameState& g, const BoardProfile& p, int mode);

int freeLines(const GameState& g);

// Records a claim: the line's owner, and every slot that holds the line in
// the mode's grid (the cubes' in Dovrel, else the squares'); the other grid
// is not touched.
void recordClaim(GameState& g, const BoardProfile& p, int mode, int line, int owner);

}  // namespace game::rules
