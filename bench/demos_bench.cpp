// One pointer move in the inversion demo's second stage, with the redraw of
// the window it changes: over the window the six rays of the window and the
// middle picture follow the pointer; over the square view its four do.
#include <benchmark/benchmark.h>

#include "demos/invers.h"
#include "platform/qt/painter.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

namespace {

using game::demos::invers;

invers& secondStage(game::testing::GameHarness& h) {
  auto& w = h.open<invers>(invers::kName);
  h.click(w.get<plat::CommandButton>("Command1", 0));
  return w;
}

void InversionPointerMoveOverTheWindow(benchmark::State& state) {
  game::testing::GameHarness h;
  invers& w = secondStage(h);
  int k = 0;
  for (auto _ : state) {
    // Round the middle picture, never over it.
    const plat::Twips x = 300 + (k * 397) % 2500, y = 600 + (k * 211) % 9000;
    ++k;
    h.moveTo(w, x, y);
    benchmark::DoNotOptimize(plat::qt::renderForm(w));
  }
}
BENCHMARK(InversionPointerMoveOverTheWindow)->Unit(benchmark::kMicrosecond);

void InversionPointerMoveOverTheSquareView(benchmark::State& state) {
  game::testing::GameHarness h;
  invers& w = secondStage(h);
  int k = 0;
  for (auto _ : state) {
    const plat::Twips x = 5280 + 60 + (k * 397) % 2600, y = 4200 + 60 + (k * 211) % 2500;
    ++k;
    h.moveTo(w, x, y);
    benchmark::DoNotOptimize(plat::qt::renderForm(w));
  }
}
BENCHMARK(InversionPointerMoveOverTheSquareView)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
