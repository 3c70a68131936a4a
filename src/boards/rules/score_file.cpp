/*
 * Fills the list from alternating name and score lines, entry n going to index n, so index 0 stays
 * untouched.
 */
#include "boards/rules/score_file.h"

#include <fstream>

namespace game::rules {

namespace {

bool readLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // getline drops only the LF, and binary mode keeps the CR, so it goes here.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

int readScoreFile(const std::string& nativePath, HighScores& list) {
  { std::ofstream touch(nativePath, std::ios::app); }
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return 0;
  int n = 0;
  std::string line;
  while (n < kScoreEntries && readLine(in, line)) {
    ++n;
    list.hinames[static_cast<std::size_t>(n)] = line;
    if (!readLine(in, line)) break;
    list.hiscores[static_cast<std::size_t>(n)] = line;
  }
  return n;
}

}  // namespace game::rules
