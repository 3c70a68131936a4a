#pragma once
// What the random-play tests of the boards with a rounds list share: every
// message box answered Yes, the time held in pauses (from pauses.h), the
// rounds list read back, the moves list's entries read back as lines, and
// the clock's time while it runs.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "boards/rules/end_of_game.h"
#include "boards/rules/game_state.h"
#include "boards/rules/moves_list.h"
#include "boards/rules/sudden_death.h"
#include "platform/testing/harness.h"
#include "support/pauses.h"

namespace game::testing {

// Every box the program shows is answered Yes: the question at the end of a
// game starts the next one, and a box with OK alone takes any answer.  A
// test reads what was shown since it readied the answers.
class AnswerEveryBox {
 public:
  explicit AnswerEveryBox(plat::testing::Harness& h) : h_(h) {}
  // Answers enough for one click; returns the mark to read from.
  std::size_t ready() {
    while (h_.boxesLeft() < 4) h_.expectBox(plat::Answer::Yes);
    return h_.boxes().size();
  }
  std::vector<std::string> since(std::size_t mark) const {
    std::vector<std::string> out;
    for (std::size_t i = mark; i < h_.boxes().size(); ++i) out.push_back(h_.boxes()[i].request.text);
    return out;
  }

 private:
  plat::testing::Harness& h_;
};

// A running clock between clicks: the chosen limit item's time, less at most
// the one tick that may have fallen due since it was armed.
inline void expectFullTimeLeft(const rules::GameState& g, int limitItem) {
  EXPECT_EQ(g.sdtime, rules::kTimeLimitItems[static_cast<std::size_t>(limitItem - 1)].ms);
  EXPECT_GE(g.sdleft, g.sdtime - rules::kClockTickMs);
  EXPECT_LE(g.sdleft, g.sdtime);
}

// The rounds list as the games add to it, with the running totals.
class RoundsKept {
 public:
  explicit RoundsKept(int tabs) : tabs_(tabs, '\t') {}

  // The three entries the game just ended added after `before` entries:
  // its round line, the subtotal line and " ".  Gives the round's scores.
  void check(const std::vector<std::string>& list, std::size_t before, long& blue, long& red) {
    ASSERT_EQ(list.size(), before + 3) << "a finished game adds three entries";
    const std::string& line = list[before];
    const std::string prefix = "Round " + std::to_string((before + 2) / 3) + " -";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::size_t tab = line.find(tabs_, prefix.size());
    const std::size_t tab2 = line.find(tabs_, tab + tabs_.size());
    ASSERT_NE(tab2, std::string::npos) << line;
    blue = std::stol(line.substr(tab + tabs_.size(), tab2 - tab - tabs_.size()));
    red = std::stol(line.substr(tab2 + tabs_.size()));
    EXPECT_EQ(line, prefix + rules::winnerOf(blue, red) + tabs_ + std::to_string(blue) + tabs_ + std::to_string(red));
    blueTotal += blue;
    redTotal += red;
    EXPECT_EQ(list[before + 1], "  Subtotal -" + rules::winnerOf(blueTotal, redTotal) + tabs_ + std::to_string(blueTotal) + tabs_ +
                                    std::to_string(redTotal));
    EXPECT_EQ(list[before + 2], " ");
  }

  long blueTotal = 0, redTotal = 0;

 private:
  std::string tabs_;
};

// The moves list's entries read back as the lines they name.
class ListedLines {
 public:
  void name(int line, const rules::LineNames& n) { lines_[rules::lastmove(n.from, n.to)] = line; }
  std::size_t named() const { return lines_.size(); }
  // The lines the list names, in order, for the game numbered `game`.  An
  // entry is read once, when it is new: `fresh(index, line)` checks it (line
  // 0 for an entry that names none).  A new game reads its list afresh.
  template <class Check>
  const std::vector<int>& follow(const std::vector<std::string>& list, int game, Check fresh) {
    if (game != game_ || list.size() < read_.size()) read_.clear();
    game_ = game;
    for (std::size_t i = read_.size(); i < list.size(); ++i) {
      read_.push_back(lineOf(list[i]));
      fresh(i, read_.back());
    }
    return read_;
  }

  // The line of an entry (number, three blanks, names, tag); 0 for none.
  int lineOf(const std::string& entry) const {
    const std::size_t blanks = entry.find("   ");
    const std::size_t tag = entry.find("  --");
    if (blanks == std::string::npos || tag == std::string::npos || tag < blanks) return 0;
    const auto l = lines_.find(entry.substr(blanks + 3, tag - blanks - 3));
    return l == lines_.end() ? 0 : l->second;
  }

 private:
  std::map<std::string, int> lines_;
  std::vector<int> read_;
  int game_ = -1;
};

}  // namespace game::testing
