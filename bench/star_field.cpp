// One tick of the about box's star field: 30 strokes erased, 30 stars moved
// and 30 pixels read back through the Qt renderer, then drawn.  The timer
// asks for a tick every millisecond.
#include <benchmark/benchmark.h>

#include "shell/AboutBox.h"
#include "shell/switching.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

namespace {

void StarFieldTick(benchmark::State& state) {
  game::testing::GameHarness h;
  h.run([&] { game::showabout(h.rt(), game::about::kSquared); });
  auto& box = h.rt().form<game::AboutBox>(game::windows::kAboutBox);
  // The first read composes the window's layers; after that a tick only reads.
  box.starTick();
  for (auto _ : state) box.starTick();
}
BENCHMARK(StarFieldTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
