#pragma once
// The seeds of a random-play test: how many (DOVREL_RANDOM_GAMES when it is
// set to a number, else the test's own default), and the loop that plays
// them one after another, each with its seed and setup in the trace of any
// failure, stopping at the first seed that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace game::testing {

inline int randomGames(int byDefault) {
  if (const char* n = std::getenv("DOVREL_RANDOM_GAMES")) return std::max(1, std::atoi(n));
  return byDefault;
}

// Seeds 1, 2, ...: a fresh Game(seed) each, which says what it chose
// (describe()) and plays `gamesEach` games (play()).
template <class Game>
void playSeededGames(int byDefault, int gamesEach) {
  const int n = randomGames(byDefault);
  for (int seed = 1; seed <= n && !::testing::Test::HasFailure(); ++seed) {
    Game game(static_cast<unsigned>(seed));
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + game.describe());
    game.play(gamesEach);
  }
}

}  // namespace game::testing
