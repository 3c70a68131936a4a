#pragma once
// Turning by recolouring, as the demos turn their cubes: no line ever moves.
// A ring of four positions (numbered 1 to 4) shows its home colours shifted
// by a counter, and what each position shows or hides moves one place round
// with its colour.
#include <array>

namespace game::demos {

inline constexpr int kRingSize = 4;

enum class Turn { Forward, Backward };

// The counter after a press; 4 is home again, shown as home and then taken
// back to 0 by the window.
constexpr int turnedCounter(int counter, Turn t) {
  if (t == Turn::Forward) return counter + 1;
  if (counter > 1) return counter - 1;
  return counter == 1 ? 4 : 3;
}

// The ring position (1 to 4) whose home colour position p shows at a counter.
constexpr int homeShownAt(int p, int counter) { return (p - 1 + counter) % kRingSize + 1; }

// One line of each position (index 0 is position 1), shown or hidden, after a
// turn: going forward each position takes what the next one showed and
// position 4 takes `carried`; going backward each takes what the one before
// showed and position 1 takes `carried`.  The windows carry what line 1 of
// the position refilled last showed before the turn (position 1 going
// forward, position 4 going backward).
constexpr std::array<bool, kRingSize> turnedShown(std::array<bool, kRingSize> shown, bool carried, Turn t) {
  std::array<bool, kRingSize> out{};
  for (int p = 0; p < kRingSize; ++p) {
    if (t == Turn::Forward)
      out[p] = p == kRingSize - 1 ? carried : shown[p + 1];
    else
      out[p] = p == 0 ? carried : shown[p - 1];
  }
  return out;
}

}  // namespace game::demos
