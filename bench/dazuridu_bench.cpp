// The 2D board's heaviest runs, pauses excluded (the harness's pauses take
// no real time): an engine call in which the computer captures two squares
// with one line and then chooses a safe line, and one square-game referee
// run with the computer's choice on a half-painted Veziduzodo board.
#include <benchmark/benchmark.h>

#include "boards/dazuridu/Form1.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using game::dazuridu::Form1;
using game::testing::GameHarness;

namespace {

struct Board {
  GameHarness h;
  Form1& f = h.open<Form1>("Form1");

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

void LineEngineDoubleCaptureThenSafeChoice(benchmark::State& state) {
  Board b;
  for (auto _ : state) {
    state.PauseTiming();
    b.players(1);
    b.freshGame();
    // Squares 12 and 13 lack only line 13, which the computer will take.
    for (int line : {42, 47, 8, 43, 18, 48}) b.claim(line);
    b.players(0);
    state.ResumeTiming();
    // Blue's claim completes nothing; the computer captures both squares,
    // the pass scores and flashes them, and the computer plays safe.
    b.claim(60);
  }
  if (b.f.get<plat::Label>("Label6").caption() != "2") state.SkipWithError("the computer did not capture both squares");
}
BENCHMARK(LineEngineDoubleCaptureThenSafeChoice)->Unit(benchmark::kMicrosecond);

void SmashRefereeOnHalfPaintedVeziduzodo(benchmark::State& state) {
  Board b;
  b.choose("ver", 2);
  b.choose("game", 2);  // Smash: the deepest target search
  for (auto _ : state) {
    state.PauseTiming();
    b.freshGame();
    b.h.run([&] {
      for (int line = 2; line <= 60; line += 2) {
        auto& l = b.f.get<plat::Line>("ln1", line);
        l.setBorderWidth(8);
        l.setBorderColor(line % 4 == 0 ? 0x00FF0000 : 0x000000FF);
      }
    });
    state.ResumeTiming();
    // As after Blue's move: the turn passes to Red, both scores are
    // recounted, and the computer smashes its target, whose own run follows.
    b.h.run([&] { b.f.chackmoves(); });
  }
  int smashed = 0;
  for (int s = 1; s <= 25; ++s) smashed += b.f.game().smashed[s];
  if (smashed == 0) state.SkipWithError("the computer made no move");
}
BENCHMARK(SmashRefereeOnHalfPaintedVeziduzodo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
