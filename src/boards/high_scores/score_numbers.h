#pragma once
// A high score as the list shows it ("62,000") and as a number.
#include <string>
#include <string_view>

namespace game::high_scores {

// The number a score's text shows, read by its digits: "62,000" is 62000,
// and so are "62000" and " 62,000 ".  Anything else (an empty entry, a word,
// a sign, decimals) counts 0.  Too large a number counts as the largest.
long long scoreNumber(std::string_view score);

// Points as a score's text, with the pattern "###,###": digits with a comma
// between groups of three, no leading zeros ("62,000", "1,000", "999"); none
// at all reads "0".
std::string formatPoints(long long points);

}  // namespace game::high_scores
