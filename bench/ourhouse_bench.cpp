// Our House's after-move engine, pauses excluded (the harness's pauses take
// no real time): a claim whose engine pass scores a double, a claim that
// scores nothing after which the computer captures a double with one line
// and then chooses a safe one, and the computer's choice alone.
#include <benchmark/benchmark.h>

#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/profile.h"
#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using namespace game;
using game::testing::GameHarness;

namespace {

// Cells 10 and 11 (the corner window's panes) lack only line 26.
constexpr int kReady[] = {12, 21, 25, 22};

struct House {
  GameHarness h;
  ourhouse::Form1c& f = h.open<ourhouse::Form1c>(ourhouse::Form1c::kName);

  void choose(const std::string& name, int index = -1) { h.menu(f, name, index); }
  void claim(int line) { h.click(f.get<plat::Label>("Label1", line)); }
  void players(int item) {
    h.run([&] { f.menu("ks").setEnabled(true); });
    choose("ip", item);
  }
  // A game that Blue opens between two players, with the window ready.
  void ready() {
    players(1);
    choose("gmc");
    if (f.game().whostarts == 0) choose("gmc");
    for (int line : kReady) claim(line);
  }
  std::string status() { return f.get<plat::Label>("Label33").caption(); }
};

void ClaimWithADoubleCompletion(benchmark::State& state) {
  House b;
  for (auto _ : state) {
    state.PauseTiming();
    b.ready();
    state.ResumeTiming();
    // Zone 26 to line 26, the claim drawn and recorded, and the engine's
    // pass: both cells scored, the text, the two flashes, the end test.
    b.claim(26);
  }
  if (b.status() != "  Double score!      Two cool!") state.SkipWithError("the claim did not score two");
}
BENCHMARK(ClaimWithADoubleCompletion)->Unit(benchmark::kMicrosecond);

void ComputerCapturesADoubleThenPlaysSafe(benchmark::State& state) {
  House b;
  for (auto _ : state) {
    state.PauseTiming();
    b.ready();
    b.players(0);
    state.ResumeTiming();
    // Blue's line 1 completes nothing; the computer takes line 26, the pass
    // scores and flashes both cells, and the computer plays a safe line.
    b.claim(1);
  }
  if (b.f.get<plat::Label>("Label6").caption() != "2" || b.status() != "No score    Blue's turn.")
    state.SkipWithError("the computer did not capture both cells");
}
BENCHMARK(ComputerCapturesADoubleThenPlaysSafe)->Unit(benchmark::kMicrosecond);

// The computer's choice from a position: the double to capture, or, once
// it is taken, a line that gives nothing away.
void ComputersChoice(benchmark::State& state, std::initializer_list<int> more, int expected) {
  const rules::BoardProfile& p = ourhouse::ourHouseProfile();
  rules::GameState g(p);
  for (int l : kReady) rules::recordClaim(g, p, rules::kNurel, l, rules::kBlueOwner);
  rules::recordClaim(g, p, rules::kNurel, 1, rules::kBlueOwner);
  for (int l : more) rules::recordClaim(g, p, rules::kNurel, l, rules::kRedOwner);
  plat::Random random(1);
  rules::Choice choice;
  for (auto _ : state) benchmark::DoNotOptimize(choice = rules::chooseLine(g, p, rules::kNurel, random, {}));
  if (expected != 0 && choice.line != expected) state.SkipWithError("not the expected line");
  if (expected == 0 && !choice.safe) state.SkipWithError("not a safe line");
}
BENCHMARK_CAPTURE(ComputersChoice, TheDouble, {}, 26);
BENCHMARK_CAPTURE(ComputersChoice, ASafeLine, {26}, 0);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
