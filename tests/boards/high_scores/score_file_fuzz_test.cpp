// The reader of "scores.hi" against random and mutated files: it agrees with
// a plain line-by-line reading, and whatever it read is written back as ten
// clean lines that read back the same.  DOVREL_FUZZ_CASES sets how many
// seeded cases run (a few thousand by default).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "boards/high_scores/score_file.h"
#include "platform/testing/harness.h"
#include "support/file_fixtures.h"

using namespace game::high_scores;
using namespace game::testing;

namespace {

// Feeds the score reader and writer with texts that are either noise or a well-formed file spoilt
// by a few edits, and compares each result with an independent plain reading. The first test works
// on strings alone, through parseScoreFile and scoreFileText; the second puts fewer cases on disk
// and goes through readHighScores and writeHighScores. Each case builds its generator from its own
// seed, so the seed in a failure message is enough to rebuild the text. The list and its model
// both start from earlier(), which shows whether entries that the text does not reach are left
// alone.
constexpr DefaultScores kDefaults{{{"MasterCube", "62,000"},
                                   {"Supersonic", "51,000"},
                                   {"Lister's curry", "46,000"},
                                   {"Tempest", "22,000"},
                                   {"Shinandoah", "19,000"}}};

int fuzzCases() {
  const char* env = std::getenv("DOVREL_FUZZ_CASES");
  // atoi gives 0 for text that does not start with a number, so an unset, wordy, zero or negative
  // setting falls back to 3000.
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 3000;
}

// The bytes a score file is made of, most of all those that end lines.
char someByte(std::mt19937& rng) {
  // Two of these 20 bytes are LF and three draws in four come from here, so a text of 199 bytes
  // holds about 15 line feeds, enough to run past the tenth line.
  static const std::string common = "\r\n\r\n,,0123456789 Ann";
  if (rng() % 4 != 0) return common[rng() % common.size()];
  return static_cast<char>(rng() % 256);
}

std::string randomFile(std::mt19937& rng) {
  // The length runs from 0 to 199, so the empty file comes up too.
  std::string text(rng() % 200, '\0');
  for (char& c : text) c = someByte(rng);
  return text;
}

std::string randomText(std::mt19937& rng, std::size_t most) {
  std::string text(rng() % (most + 1), '\0');
  for (char& c : text) c = someByte(rng);
  return text;
}

// A file as the game writes it, then spoilt: bytes changed, put in, taken
// out, the end cut off or a part repeated.
std::string mutatedFile(std::mt19937& rng) {
  HighScores list;
  for (std::size_t i = 1; i <= 5; ++i) {
    // The name may hold line ends at this point; scoreFileText cleans it, so the text is well
    // formed until the edits.
    list.hinames[i] = randomText(rng, 12);
    list.hiscores[i] = formatPoints(static_cast<long long>(rng() % 100000));
  }
  std::string text = scoreFileText(list);
  const int edits = 1 + static_cast<int>(rng() % 4);
  // Stops once the text is empty, since rng() % text.size() would then divide by zero.
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = rng() % text.size();
    // at is below the size, and erase and substr clip a count that runs past the end. The repeated
    // part is a copy made by substr, so it can be appended to the text it came from.
    switch (rng() % 5) {
      case 0: text[at] = someByte(rng); break;
      case 1: text.insert(at, 1, someByte(rng)); break;
      case 2: text.erase(at, 1 + rng() % 8); break;
      case 3: text.resize(at); break;
      case 4: text += text.substr(at, rng() % 40); break;
    }
  }
  return text;
}

// The same reading done plainly: getline, a CR before the LF dropped.
int plainReading(const std::string& text, HighScores& list) {
  std::istringstream in(text);
  std::string line;
  // Text after the last LF still counts as a line, but a closing LF starts no further one.
  auto next = [&] {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  int n = 0;
  while (n < 5 && next()) {
    // An entry counts from its name on: "Ann", "5", "Bo" gives 2, and the second score keeps its
    // earlier value.
    list.hinames[static_cast<std::size_t>(++n)] = line;
    if (!next()) break;
    list.hiscores[static_cast<std::size_t>(n)] = line;
  }
  return n;
}

HighScores earlier() {
  HighScores list;
  for (std::size_t i = 1; i <= 5; ++i) {
    list.hinames[i] = "name " + std::to_string(i);
    list.hiscores[i] = std::to_string(i) + ",000";
  }
  return list;
}

// start is the first byte of the current line, and a line's length leaves out its CR: in "Ann\r\n"
// the LF is at 4, so the length is 4 - 1 - 0 = 3.
void checkWritten(const HighScores& list, const std::string& why) {
  const std::string text = scoreFileText(list);
  int lines = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      // Also stops an LF at index 0 before text[i - 1] would reach below the string.
      ASSERT_GT(i, start) << why;
      ASSERT_EQ(text[i - 1], '\r') << why;
      ASSERT_LE(i - 1 - start, kScoreLineLimit) << why;
      ++lines;
      start = i + 1;
    } else if (text[i] == '\r') {
      ASSERT_EQ(i + 1 < text.size() && text[i + 1] == '\n', true) << why;
    }
  }
  ASSERT_EQ(lines, 10) << why;
  // Nothing may follow the last line end.
  ASSERT_EQ(start, text.size()) << why;
  HighScores back;
  ASSERT_EQ(parseScoreFile(text, back), 5) << why;
  for (std::size_t i = 1; i <= 5; ++i) {
    ASSERT_EQ(back.hinames[i], cleanName(list.hinames[i])) << why;
    ASSERT_EQ(back.hiscores[i], cleanName(list.hiscores[i])) << why;
    // Cleaning a name that is already clean must change nothing, or names would shrink with each
    // save.
    ASSERT_EQ(cleanName(back.hinames[i]), back.hinames[i]) << why;
  }
}

TEST(ScoreFileFuzz, RandomAndSpoiltFilesAreReadAsPlainLinesAndWrittenBackClean) {
  const int cases = fuzzCases();
  for (int seed = 0; seed < cases; ++seed) {
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    // Odd seeds give noise and even ones a spoilt file, half of each.
    const std::string text = seed % 2 ? randomFile(rng) : mutatedFile(rng);
    const std::string why = "seed " + std::to_string(seed);

    HighScores list = earlier();
    HighScores plain = earlier();
    const int n = parseScoreFile(text, list);
    ASSERT_EQ(n, plainReading(text, plain)) << why;
    ASSERT_GE(n, 0) << why;
    ASSERT_LE(n, 5) << why;
    for (std::size_t i = 1; i <= 5; ++i) {
      ASSERT_EQ(list.hinames[i], plain.hinames[i]) << why;
      ASSERT_EQ(list.hiscores[i], plain.hiscores[i]) << why;
      ASSERT_EQ(list.hinames[i].find('\n'), std::string::npos) << why;
      const long long number = scoreNumber(list.hiscores[i]);
      ASSERT_GE(number, 0) << why;
      // A score that is no number reads as 0, and that 0 has to survive the round trip as well.
      ASSERT_EQ(scoreNumber(formatPoints(number)), number) << why;
    }
    // An ASSERT inside checkWritten leaves only that function; the wrapper ends this test too.
    ASSERT_NO_FATAL_FAILURE(checkWritten(list, why));
  }
}

TEST(ScoreFileFuzz, SpoiltFilesOnDiskLoseNothingTheyHeld) {
  // Disk cases are slower, so a twentieth run here, 150 by default and never fewer than 50.
  const int cases = std::max(50, fuzzCases() / 20);
  plat::testing::Harness h;
  const std::filesystem::path file = std::filesystem::path(h.currentDir) / kScoreFileName;
  for (int seed = 0; seed < cases; ++seed) {
    std::mt19937 rng(static_cast<std::uint32_t>(1000000 + seed));
    const std::string text = seed % 2 ? randomFile(rng) : mutatedFile(rng);
    const std::string why = "seed " + std::to_string(1000000 + seed);
    writeBytes(file, text);

    HighScores list = earlier();
    HighScores expected = earlier();
    // A text without a single entry gives the defaults instead of the earlier values, yet the
    // status is still Read. kDefaults counts from 0 and the list from 1.
    if (parseScoreFile(text, expected) == 0) {
      for (std::size_t i = 1; i <= 5; ++i) {
        expected.hinames[i] = kDefaults[i - 1].name;
        expected.hiscores[i] = kDefaults[i - 1].score;
      }
    }
    ASSERT_EQ(readHighScores(h.rt(), kDefaults, list), ScoreFileStatus::Read) << why;
    ASSERT_EQ(list.hinames, expected.hinames) << why;
    ASSERT_EQ(list.hiscores, expected.hiscores) << why;
    // Reading must not tidy a spoilt file on disk.
    ASSERT_EQ(slurp(file), text) << why;

    ASSERT_TRUE(writeHighScores(h.rt(), list)) << why;
    HighScores back;
    ASSERT_EQ(readHighScores(h.rt(), kDefaults, back), ScoreFileStatus::Read) << why;
    for (std::size_t i = 1; i <= 5; ++i) {
      ASSERT_EQ(back.hinames[i], cleanName(list.hinames[i])) << why;
      ASSERT_EQ(back.hiscores[i], cleanName(list.hiscores[i])) << why;
    }
    // A single entry in the folder shows that the write left no temporary file behind.
    ASSERT_EQ(entriesIn(h.currentDir), 1) << why;
  }
}

}  // namespace
