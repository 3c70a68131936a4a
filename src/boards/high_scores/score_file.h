#pragma once
// The high-score file "scores.hi" in the current directory: up to five
// entries, best first, each a name line and a score line such as "62,000",
// every line ended by CR LF.  The Squared board reads it; the Wall reads and
// writes it.  Each board brings its own default entries.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "boards/high_scores/score_numbers.h"

namespace plat {
class Files;
class Runtime;
}  // namespace plat

namespace game::high_scores {

inline constexpr int kScoreEntries = 5;
inline constexpr const char* kScoreFileName = "scores.hi";
// The longest name or score the file is given: ten such lines stay well
// within what a read takes, so whatever is written reads back whole.
inline constexpr std::size_t kScoreLineLimit = 1024;

// What the last reading found.
enum class ScoreFileStatus {
  NotRead,     // no reading yet
  Read,        // the file was read (an empty one included)
  Created,     // it was missing and has been made empty
  Missing,     // it was missing and could not be made
  Unreadable,  // something is there that could not be read (a folder, a pipe,
               // a device, a file without permission): it is never overwritten
};

struct HighScores {
  std::array<std::string, kScoreEntries + 1> hinames{};   // 1..5
  std::array<std::string, kScoreEntries + 1> hiscores{};  // 1..5
  ScoreFileStatus status = ScoreFileStatus::NotRead;
};

struct ScoreEntry {
  const char* name;
  const char* score;
};
// A board's list when the file gives none, entry 1 first.
using DefaultScores = std::array<ScoreEntry, kScoreEntries>;

// ---- reading
// Reads the list as a board's load does: a missing file is made empty (as
// opening it for appending would) and a file is read only if it is a regular
// one, at most a bounded size of it.  CR LF and LF both end a line.  Entries
// are read in order until five are read or the file ends; entries beyond
// those keep their values, a name on the file's last line leaves its score
// as it was, and lines after the tenth are ignored.  When no entry is read,
// for whatever reason, the list takes the board's defaults.  Sets
// list.status and returns it.
ScoreFileStatus readHighScores(plat::Runtime& rt, const DefaultScores& defaults, HighScores& list);
ScoreFileStatus readHighScores(plat::Files& files, const std::string& nativePath, const DefaultScores& defaults,
                               HighScores& list);

// The entries a file's text gives, as above; returns how many were begun.
int parseScoreFile(std::string_view text, HighScores& list);

// ---- writing
struct ScoreFileWrite {
  bool written = false;
  bool refused = false;  // the file could not be read, so it was left alone
  std::string reason;    // why it was not written, for a message
  explicit operator bool() const { return written; }
};

// Writes the ten lines of the list in place of the file, as a whole or not
// at all: on failure the old file is left whole and the reason returned.  A
// file that could not be read when the list was read is never overwritten.
ScoreFileWrite writeHighScores(plat::Runtime& rt, const HighScores& list);
ScoreFileWrite writeHighScores(plat::Files& files, const std::string& nativePath, const HighScores& list);

// Exactly ten lines, name 1, score 1, ... score 5, each ended by CR LF and
// each as cleanName() leaves it.
std::string scoreFileText(const HighScores& list);

// A name as the file can hold it: line breaks and the other control
// characters taken out, and cut to kScoreLineLimit bytes at a character's
// start.  What the player types goes through it before it joins the list.
std::string cleanName(std::string_view name);

// "scores.hi" in the current directory, as the file system names it.
std::string scoreFilePath(plat::Runtime& rt);

}  // namespace game::high_scores
