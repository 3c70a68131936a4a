// The wheel's heaviest runs, pauses excluded (the harness's pauses take no
// real time).  In the line games: Blue's claim, after which the computer
// captures two cells across the seam of Veziduzodo with one line and its
// twin, and then chooses a safe line.  In the circle games: one referee run
// on a half-painted Veziduzodo wheel, as after Blue's smash: the turn passes
// to Red, both scores are recounted, the computer smashes its target and
// that smash's own run follows.  Smash has the deepest target search and
// marks won cells; Super Smash paints the most lines a smash.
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
  // Every second line painted, Blue and Red by turns.
  void paintHalf() {
    h.run([&] {
      for (int line = 2; line <= game::wheel::kLines; line += 2) {
        auto& l = f.get<plat::Line>("Line1", line);
        l.setBorderWidth(game::wheel::kClaimedWidth);
        l.setBorderColor(line % 4 == 0 ? 0x00FF0000 : 0x000000FF);
      }
    });
  }
  int smashed() const {
    int n = 0;
    for (int k = 1; k <= game::wheel::kCells; ++k) n += f.game().smashed[static_cast<std::size_t>(k)];
    return n;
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

void CircleRefereeOnHalfPaintedTorus(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  Wheel b;
  b.choose("ver", 2);
  b.choose("game", mode);
  for (auto _ : state) {
    state.PauseTiming();
    b.freshGame();
    b.paintHalf();
    state.ResumeTiming();
    b.h.run([&] {
      if (mode == game::wheel::kSmash)
        b.f.chackmoves();
      else
        b.f.checkssmoves();
    });
  }
  if (b.smashed() == 0) state.SkipWithError("the computer made no smash");
}
BENCHMARK(CircleRefereeOnHalfPaintedTorus)
    ->Arg(game::wheel::kSmash)
    ->Arg(game::wheel::kSuperSmash)
    ->ArgName("game")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
