#pragma once
// The computer's move (`compline`): finish the lowest box one line short
// through its first free slot; else a random free line that leaves no box
// one line short; else any random free line.
#include <functional>
#include <vector>

#include "boards/rules/game_state.h"
#include "boards/rules/profile.h"
#include "platform/random.h"

namespace game::rules {

class Board;

// What the board lets the computer take.
struct CandidateFilter {
  std::function<bool(int line)> canPlay;   // empty: every line
  std::function<bool(int box)> canFinish;  // empty: every box
};

struct Choice {
  int line = 0;
  bool capture = false;  // the line finishes a box
  bool safe = false;     // a random line that leaves no box one line short
};

// The line that finishes the lowest-numbered box one line short, by its
// first free slot; 0 when no box is one line short.  Recounts `boxcount`
// with any owner and lists the boxes in `picks`.
int finishingLine(GameState& g, const BoardProfile& p, int mode, const CandidateFilter& filter);

// The free lines, ascending, that are in no box two lines short (`picks`).
void listSafeLines(GameState& g, const BoardProfile& p, int mode, const CandidateFilter& filter);
// Every free line, ascending (`picks`).
void listFreeLines(GameState& g, const CandidateFilter& filter);

// The whole choice.  noSafeLine runs when no safe line is left, before the
// random choice among all free lines.
Choice chooseLine(GameState& g, const BoardProfile& p, int mode, plat::Random& random, const CandidateFilter& filter,
                  const std::function<void()>& noSafeLine = {});

enum class Reply { Capture, Plain };

// The computer's move inside the engine, shown and recorded; freeBefore is
// the number of free lines before it.  After a capture the engine runs
// another pass.
Reply compline(Board& b, int freeBefore);

}  // namespace game::rules
