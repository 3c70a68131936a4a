#pragma once
// The pauses the game held, read back from a count of pauses taken earlier:
// their lengths in order, or the time they held together.
#include <cstddef>
#include <vector>

#include "platform/testing/harness.h"

namespace game::testing {

// The lengths of the pauses held since the given count of pauses, in ms.
inline std::vector<int> pausesSince(const plat::testing::Harness& h, std::size_t from) {
  std::vector<int> out;
  for (std::size_t i = from; i < h.pauses().size(); ++i) out.push_back(h.pauses()[i].ms);
  return out;
}

// The time the pauses since the given count of pauses held, in ms.
inline long long pausedSince(const plat::testing::Harness& h, std::size_t from) {
  long long ms = 0;
  for (int p : pausesSince(h, from)) ms += p;
  return ms;
}

}  // namespace game::testing
