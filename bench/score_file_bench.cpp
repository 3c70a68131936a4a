// "scores.hi" read as a board's load reads it and written back as a whole,
// through the file service the game uses on screen (QSaveFile) and the
// harness's.  Target: the round trip under 1 ms.
#include <benchmark/benchmark.h>

#include "boards/high_scores/score_file.h"
#include "platform/qt/qt_files.h"
#include "platform/testing/harness_files.h"
#include "support/benchmark_main.h"
#include "support/file_fixtures.h"

using namespace game::high_scores;

namespace {

// Five name and score pairs, highest first, handed to every read here; the scores are text with a
// thousands comma, not numbers.
constexpr DefaultScores kDefaults{{{"MasterCube", "62,000"},
                                   {"Supersonic", "51,000"},
                                   {"Lister's curry", "47,000"},
                                   {"Tempest", "22,000"},
                                   {"Shinandoah", "19,000"}}};

// Service must be default-constructible and accepted by both readHighScores and writeHighScores;
// the body is otherwise the same for each.
template <class Service>
void ScoreFileReadAndAtomicWrite(benchmark::State& state) {
  Service files;
  game::testing::TempFolder folder;
  const std::string path = folder.at(kScoreFileName);
  HighScores list;
  readHighScores(files, path, kDefaults, list);
  // Written once before timing starts, so that the first timed read already has a file to open.
  writeHighScores(files, path, list);
  long long points = 1000;
  for (auto _ : state) {
    readHighScores(files, path, kDefaults, list);
    // Set after the read and before the write, so the text changes on each pass: points starts at
    // 1000 and is raised first, giving 2000, then 3000.
    list.hiscores[5] = formatPoints(points += 1000);
    if (!writeHighScores(files, path, list)) state.SkipWithError("the write failed");
  }
}
BENCHMARK_TEMPLATE(ScoreFileReadAndAtomicWrite, plat::qt::QtFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ScoreFileReadAndAtomicWrite, plat::testing::HarnessFiles)->Unit(benchmark::kMicrosecond);

// The read half alone, on a file that stays unchanged; set against the QtFiles round trip, it
// shows roughly what the write costs.
void ScoreFileRead(benchmark::State& state) {
  plat::qt::QtFiles files;
  game::testing::TempFolder folder;
  const std::string path = folder.at(kScoreFileName);
  HighScores list;
  readHighScores(files, path, kDefaults, list);
  writeHighScores(files, path, list);
  for (auto _ : state) benchmark::DoNotOptimize(readHighScores(files, path, kDefaults, list));
}
BENCHMARK(ScoreFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
