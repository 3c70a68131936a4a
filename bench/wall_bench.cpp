// The Wall's heaviest drawing: a full repaint of its window with every one
// of the 64 lines claimed (5 pixels wide in the claimers' colours) and the
// wrap indicators shown beside them.
#include <benchmark/benchmark.h>

#include "boards/rules/counting.h"
#include "boards/wall/profile.h"
#include "boards/wall/thewall.h"
#include "platform/qt/painter.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using namespace game;
using game::testing::GameHarness;

namespace {

void RepaintWithEveryLineClaimedAndWrapIndicators(benchmark::State& state) {
  GameHarness h;
  auto& w = h.open<wall::thewall>(wall::thewall::kName);
  h.menu(w, "dwp");
  h.run([&] {
    for (int l = 1; l <= wall::kLines; ++l) {
      const int owner = l % 2 ? rules::kBlueOwner : rules::kRedOwner;
      rules::recordClaim(w.game(), wall::wallProfile(), rules::kNurel, l, owner);
      auto& line = w.get<plat::Line>("LN", l);
      line.setBorderWidth(5);
      line.setBorderColor(owner == rules::kBlueOwner ? rules::kBlueLine : rules::kRedLine);
    }
  });
  if (!w.get<plat::Line>("aN", 1).visible()) state.SkipWithError("the wrap indicators are not shown");
  for (auto _ : state) benchmark::DoNotOptimize(plat::qt::renderForm(w));
}
BENCHMARK(RepaintWithEveryLineClaimedAndWrapIndicators)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
