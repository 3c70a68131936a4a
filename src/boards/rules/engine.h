#pragma once
// The rules of play every board follows: the after-move engine `checkwins`
// with its completion flash, the refusal of a taken line, the computer's
// reply, the end of a game with its rounds list, and the sudden-death clock.
//
// How a board plugs in is written down in boards/README.md; each piece of
// the shared rules has a header of its own.
//
// Everything runs on the window's thread; the pauses hold the window.
#include <functional>

#include "boards/rules/board.h"
#include "boards/rules/profile.h"
#include "boards/rules/sides.h"
#include "platform/runtime.h"

namespace game::rules {

// The after-move engine: locks the menus, stops the clock (unless the
// profile leaves it running), and runs passes
// (count, score, status, flash, moves left, end test, the computer's reply)
// until a human is to move, the game has ended, or the program has.
void checkwins(Board& b);

// The turn flip of a human claim: the side to move claims, `mover` takes its
// owner code, `tomove` and the turn markers go to the other side.  Returns
// the claimer.
Side flipTurn(Board& b);

// Refuses a claim of a taken line: the board's invalid-move text.
void badmove(Board& b);

// Draws a claim in the colour, at the board's claimed width, in the main
// view and in every view that follows it.
void drawClaim(Board& b, int line, plat::Colour colour);

// The completion flash of one box: its lines in the main view go green and
// back to the colours they had (`flashlines`, `flashcolors`).  The engine
// marks the box in `boxdone` before it flashes.
void flashBox(Board& b, int box);
void flashon(Board& b);
void flashoff(Board& b);

// The blinks of a flash plan: `on`, the on-pause, `off`, and the off-pause
// after every blink but the last (after the last one too when the plan holds
// it).  The pauses hold the window, or keep the clock ticking when the plan
// says so.
void blink(plat::Runtime& rt, const FlashPlan& plan, const std::function<void()>& on, const std::function<void()>& off);

// Disables (the engine's first call in a game) or enables (New) the menus
// the profile names.
void menulock(Board& b);
void menuunlock(Board& b);

}  // namespace game::rules
