#pragma once
// The Wall's list of the five best points totals won in Nurel, kept in
// "scores.hi": its defaults, who may enter it, where a new entry goes, and
// the rows the panel shows.
#include <string>
#include <vector>

#include "boards/high_scores/score_file.h"

namespace game::wall {

// The list when the file gives none, entry 1 first.
inline constexpr high_scores::DefaultScores kDefaultScores{{{"MasterCube", "62,000"},
                                                      {"Supersonic", "51,000"},
                                                      {"Lister's curry", "47,000"},
                                                      {"Tempest", "22,000"},
                                                      {"Shinandoah", "19,000"}}};

// Points reach an entry when they are at least the number it shows (a
// score that is not a number, such as an empty entry, counts nought).
bool reaches(long long points, const std::string& score);

// Points that reach at least one entry of the list make the list.
bool makesTheList(const high_scores::HighScores& list, long long points);

// Puts the name with its points at the first entry they reach and moves
// every later entry they reach down to the next such one; the last one
// moved off entry 5 is dropped.  On a list ordered best first the new entry
// goes above the first score that is not higher.  Nothing changes when the
// points reach no entry.
void enterScore(high_scores::HighScores& list, const std::string& name, long long points);

// The panel's ten rows: each name, then its score after four tabs.
std::vector<std::string> listRows(const high_scores::HighScores& list);

}  // namespace game::wall
