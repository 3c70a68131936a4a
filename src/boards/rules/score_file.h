#pragma once
// The high-score file "scores.hi": up to five entries, best first, each a
// name line and a score line such as "62,000".
#include <array>
#include <string>

namespace game::rules {

inline constexpr int kScoreEntries = 5;
inline constexpr const char* kScoreFileName = "scores.hi";

struct HighScores {
  std::array<std::string, kScoreEntries + 1> hinames{};   // 1..5
  std::array<std::string, kScoreEntries + 1> hiscores{};  // 1..5
};

// Creates the file empty when it is missing (as opening it for appending
// would), then reads up to five entries into the list; CR LF and LF line
// ends both serve.  Returns the number of entries begun: a name without its
// score line ends the reading after the name.  A file that cannot be made
// or read leaves the list as it was and gives 0.
int readScoreFile(const std::string& nativePath, HighScores& list);

}  // namespace game::rules
