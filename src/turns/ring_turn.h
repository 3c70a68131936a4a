#pragma once
// Turning by recolouring, as the 4D board and the demos turn their cubes: no
// line ever moves.  A ring of four positions (numbered 1 to 4) shows its home
// colours shifted by a counter, and what each position shows or hides moves
// one place round with its colour.
#include <array>

namespace game::turns {

inline constexpr int kRingSize = 4;

enum class Turn { Forward, Backward };

// The counter after a press, as the value 1..4 that picks the colours: a
// press forward adds one, a press backward takes one off, 1 going to 4 and 0
// to 3.  4 is home again, shown as home and then kept as 0 by the window.
constexpr int turnedCounter(int counter, Turn t) {
  if (t == Turn::Forward) return counter + 1;
  if (counter > 1) return counter - 1;
  return counter == 1 ? 4 : 3;
}

// The ring position (1 to 4) whose home colour position p shows at a counter.
constexpr int homeShownAt(int p, int counter) { return (p - 1 + counter) % kRingSize + 1; }

// The position whose line 1 tells what the position refilled by a turn
// shows next: position 1 going forward, position 4 going backward.
constexpr int carriedFrom(Turn t) { return t == Turn::Forward ? 1 : kRingSize; }

// One line of each position (index 0 is position 1), shown or hidden, after a
// turn: going forward each position takes what the next one showed and
// position 4 takes `carried`; going backward each takes what the one before
// showed and position 1 takes `carried`.  The windows carry what line 1 of
// position carriedFrom(t) showed before the turn.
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

}  // namespace game::turns
