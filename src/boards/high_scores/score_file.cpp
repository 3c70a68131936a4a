/*
 * Loads a high-score list from a text file and writes it back. Reading leaves its outcome in
 * list.status, and writing consults that status before it touches the file, so the list carries
 * the result of its last reading with it. The overloads that take a Runtime only work out the path
 * and pass on to those that take Files.
 */
#include "boards/high_scores/score_file.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/runtime.h"

namespace game::high_scores {

namespace {

// The next line from pos, without its LF or CR LF; false at the end.
bool nextLine(std::string_view text, std::size_t& pos, std::string& line) {
  // A line break at the end of the text gives no extra empty line, but a blank line between others
  // counts: "a\r\n" gives "a", then false.
  if (pos >= text.size()) return false;
  std::size_t end = text.find('\n', pos);
  const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
  if (end == std::string_view::npos) end = text.size();
  if (end > pos && text[end - 1] == '\r') --end;
  line.assign(text.substr(pos, end - pos));
  pos = next;
  return true;
}

void takeDefaults(const DefaultScores& defaults, HighScores& list) {
  for (int i = 1; i <= kScoreEntries; ++i) {
    const auto k = static_cast<std::size_t>(i);
    list.hinames[k] = defaults[k - 1].name;
    list.hiscores[k] = defaults[k - 1].score;
  }
}

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int parseScoreFile(std::string_view text, HighScores& list) {
  std::size_t pos = 0;
  int n = 0;
  std::string line;
  while (n < kScoreEntries && nextLine(text, pos, line)) {
    // Counted before the score is looked for, so a name alone makes an entry and any text that is
    // not empty returns at least 1.
    const auto k = static_cast<std::size_t>(++n);
    list.hinames[k] = line;
    if (!nextLine(text, pos, line)) break;
    list.hiscores[k] = line;
  }
  return n;
}

ScoreFileStatus readHighScores(plat::Files& files, const std::string& nativePath, const DefaultScores& defaults,
                               HighScores& list) {
  const plat::FileText file = files.read(nativePath);
  int entries = 0;
  switch (file.state) {
    case plat::FileState::Read:
      list.status = ScoreFileStatus::Read;
      entries = parseScoreFile(file.text, list);
      break;
    case plat::FileState::Missing:
      list.status = files.createIfMissing(nativePath) ? ScoreFileStatus::Created : ScoreFileStatus::Missing;
      break;
    case plat::FileState::NotAFile:
    case plat::FileState::Unreadable:
      list.status = ScoreFileStatus::Unreadable;
      break;
  }
  // Zero entries covers an empty file as well as each state but Read. After one to four entries no
  // defaults are filled in.
  if (entries == 0) takeDefaults(defaults, list);
  return list.status;
}

ScoreFileStatus readHighScores(plat::Runtime& rt, const DefaultScores& defaults, HighScores& list) {
  return readHighScores(rt.files(), scoreFilePath(rt), defaults, list);
}

std::string cleanName(std::string_view name) {
  std::string out;
  out.reserve(std::min(name.size(), kScoreLineLimit));
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) continue;
    out += c;
  }
  if (out.size() > kScoreLineLimit) {
    // out[cut] is the first byte dropped; if it continues a character, the cut would split it.
    // With a two-byte character at 1023 and 1024, cut moves to 1023 and the character goes whole.
    // UTF-8 has at most three continuation bytes, hence three steps.
    std::size_t cut = kScoreLineLimit;
    // Never in the middle of a character: back to its first byte.
    for (int back = 0; back < 3 && cut > 0 && isUtf8Continuation(out[cut]); ++back) --cut;
    out.resize(cut);
  }
  return out;
}

std::string scoreFileText(const HighScores& list) {
  std::string text;
  for (int i = 1; i <= kScoreEntries; ++i) {
    const auto k = static_cast<std::size_t>(i);
    text += cleanName(list.hinames[k]);
    text += "\r\n";
    // Scores are cleaned too: a line break inside one would shift the pairing of the names and
    // scores after it.
    text += cleanName(list.hiscores[k]);
    text += "\r\n";
  }
  return text;
}

ScoreFileWrite writeHighScores(plat::Files& files, const std::string& nativePath, const HighScores& list) {
  ScoreFileWrite result;
  // A list still at NotRead is not refused; only a failed reading blocks the write.
  if (list.status == ScoreFileStatus::Unreadable) {
    result.refused = true;
    result.reason = std::string("\"") + kScoreFileName + "\" could not be read, so it is left as it is";
    return result;
  }
  const plat::FileWrite w = files.replace(nativePath, scoreFileText(list));
  result.written = w.ok;
  result.reason = w.reason;
  return result;
}

ScoreFileWrite writeHighScores(plat::Runtime& rt, const HighScores& list) {
  return writeHighScores(rt.files(), scoreFilePath(rt), list);
}

std::string scoreFilePath(plat::Runtime& rt) {
  return rt.nativePath(rt.currentDirectory() + "\\" + kScoreFileName);
}

}  // namespace game::high_scores
