// The wheel's heaviest line-game run, pauses excluded (the harness's pauses
// take no real time): Blue's claim, after which the computer captures two
// cells across the seam of Veziduzodo with one line and its twin, and then
// chooses a safe line.
#include <benchmark/benchmark.h>

#include "boards/wheel/Form1b.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using game::testing::GameHarness;
using game::wheel::Form1b;

namespace {

struct Wheel {
  GameHarness h;
  Form1b& f = h.open<Form1b>(Form1b::kName);

  void choose(const std::string& name, int index = -1) { h.menu(f, name, index); }
  void claim(int line) { h.click(f.get<plat::Label>("Label1", line)); }
  // A game that Blue opens: New runs twice when the next would be Red's.
  void freshGame() {
    choose("gmc");
    if (f.game().whostarts == 0) choose("gmc");
  }
  void players(int item) {
    h.run([&] { f.menu("ks").setEnabled(true); });
    choose("ip", item);
  }
};

void LineEngineTwinCaptureThenSafeChoice(benchmark::State& state) {
  Wheel b;
  b.choose("game", game::wheel::kNurel);
  b.choose("ver", 2);
  for (auto _ : state) {
    state.PauseTiming();
    b.players(1);
    b.freshGame();
    // Cell 7 lacks only line 20, cell 33 only its twin 85.
    for (int line : {7, 8, 33, 72, 73, 59}) b.claim(line);
    b.players(0);
    state.ResumeTiming();
    // Blue's claim completes nothing; the computer takes line 20 with its
    // twin, the pass scores and flashes both cells, and the computer plays
    // safe.
    b.claim(45);
  }
  if (b.f.get<plat::Label>("Label6").caption() != "2") state.SkipWithError("the computer did not capture both cells");
}
BENCHMARK(LineEngineTwinCaptureThenSafeChoice)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
