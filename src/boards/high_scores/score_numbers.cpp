/*
 * Converts scores between comma-grouped text and numbers, keeping no state between calls.
 */
#include "boards/high_scores/score_numbers.h"

#include <limits>

namespace game::high_scores {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

long long scoreNumber(std::string_view score) {
  const std::string_view s = trimmed(score);
  // A digit at the end keeps s[i + 1] below in range. Group sizes are not checked: "6,2" counts
  // 62.
  if (s.empty() || !isDigit(s.front()) || !isDigit(s.back())) return 0;
  constexpr long long kMost = std::numeric_limits<long long>::max();
  long long n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ',') {
      if (!isDigit(s[i + 1])) return 0;  // a comma stands between digits only
      continue;
    }
    if (!isDigit(c)) return 0;
    const int d = c - '0';
    // Tested before multiplying, so n cannot overflow; once at kMost it stays there.
    n = n > (kMost - d) / 10 ? kMost : n * 10 + d;
  }
  return n;
}

std::string formatPoints(long long points) {
  // Negated as unsigned, because the smallest long long has no positive counterpart.
  unsigned long long magnitude =
      points < 0 ? 0ULL - static_cast<unsigned long long>(points) : static_cast<unsigned long long>(points);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For "62000" three digits remain at i = 2, so the comma goes there.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return points < 0 ? "-" + out : out;
}

}  // namespace game::high_scores
