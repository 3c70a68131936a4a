/*
 * Decides whether a points total enters the five-entry list, inserts it by carrying displaced
 * entries downwards, and lays the list out as rows. Entries are counted from 1, and scores stay
 * formatted text that is turned into numbers only for comparing.
 */
#include "boards/wall/high_score_list.h"

#include <utility>

#include "boards/high_scores/score_numbers.h"

namespace game::wall {

bool reaches(long long points, const std::string& score) { return points >= high_scores::scoreNumber(score); }

bool makesTheList(const high_scores::HighScores& list, long long points) {
  for (int i = 1; i <= high_scores::kScoreEntries; ++i)
    if (reaches(points, list.hiscores[static_cast<std::size_t>(i)])) return true;
  return false;
}

void enterScore(high_scores::HighScores& list, const std::string& name, long long points) {
  std::string carriedName = name;
  std::string carriedScore = high_scores::formatPoints(points);
  for (int i = 1; i <= high_scores::kScoreEntries; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Tests the new points, not the carried score. With the default list, 48,000 passes entries 1
    // and 2, takes entry 3, moves 47,000 and 22,000 down one, and drops 19,000.
    if (!reaches(points, list.hiscores[k])) continue;
    std::swap(carriedName, list.hinames[k]);
    std::swap(carriedScore, list.hiscores[k]);
  }
}

std::vector<std::string> listRows(const high_scores::HighScores& list) {
  std::vector<std::string> rows;
  for (int i = 1; i <= high_scores::kScoreEntries; ++i) {
    const auto k = static_cast<std::size_t>(i);
    rows.push_back(list.hinames[k]);
    rows.push_back("\t\t\t\t" + list.hiscores[k]);
  }
  return rows;
}

}  // namespace game::wall
