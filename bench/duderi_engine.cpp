// Duderi's after-move engine: one pass for a claim on an edge of the central
// octahedron that completes its three triangles, a whole reply of the
// computer that captures such a triple (and the double it opens) and then
// chooses a safe line, and the computer's choice alone (the harness's pauses
// take no time).
#include <benchmark/benchmark.h>

#include "boards/duderi/Duderi.h"
#include "boards/duderi/profile.h"
#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using namespace game;
using game::testing::GameHarness;

namespace {

// Triangles 1, 4 and 17 each lack line 4 (dots 2 and 3).
constexpr int kReady[] = {1, 2, 5, 6, 8, 13};

struct Rig {
  GameHarness h;
  duderi::Duderi& w = h.open<duderi::Duderi>(duderi::Duderi::kName);
  explicit Rig(bool onePlayer) {
    if (!onePlayer) h.menu(w, "ip", 1);
  }
  // The position before the engine runs, and the claim recorded as the dots
  // record it: Blue's line, Red to move.
  void ready(int claim) {
    rules::GameState& g = w.game();
    h.run([&] {
      g.clearClaims();
      for (int l : kReady) rules::recordClaim(g, duderi::duderiProfile(), rules::kNurel, l, rules::kBlueOwner);
      rules::recordClaim(g, duderi::duderiProfile(), rules::kNurel, claim, rules::kBlueOwner);
      g.mover = rules::kBlueOwner;
      g.tomove = 1;
    });
  }
  std::string status() { return w.get<plat::Label>("Label33").caption(); }
};

void EnginePassWithATripleCompletion(benchmark::State& state) {
  Rig r(false);
  for (auto _ : state) {
    state.PauseTiming();
    r.ready(4);
    state.ResumeTiming();
    r.h.run([&] { r.w.checkwins(); });
  }
  if (r.status() != "  Triple score!      Awesome!") state.SkipWithError("the claim did not score three");
}
BENCHMARK(EnginePassWithATripleCompletion)->Unit(benchmark::kMicrosecond);

void ComputerCapturesATripleThenPlaysSafe(benchmark::State& state) {
  Rig r(true);
  for (auto _ : state) {
    state.PauseTiming();
    r.ready(24);  // Blue's line 24 completes nothing
    state.ResumeTiming();
    r.h.run([&] { r.w.checkwins(); });
  }
  if (r.w.game().lineowner[4] != rules::kRedOwner || r.status() != "No score    Blue's turn.")
    state.SkipWithError("the computer did not capture the triple");
}
BENCHMARK(ComputerCapturesATripleThenPlaysSafe)->Unit(benchmark::kMicrosecond);

// The computer's choice from a position: the triple to capture, or, once
// every triangle two sides in is taken, a line that gives nothing away.
void ComputersChoice(benchmark::State& state, std::initializer_list<int> redLines, int expected) {
  const rules::BoardProfile& p = duderi::duderiProfile();
  rules::GameState g(p);
  for (int l : kReady) rules::recordClaim(g, p, rules::kNurel, l, rules::kBlueOwner);
  rules::recordClaim(g, p, rules::kNurel, 24, rules::kBlueOwner);
  for (int l : redLines) rules::recordClaim(g, p, rules::kNurel, l, rules::kRedOwner);
  plat::Random random(1);
  rules::Choice choice;
  for (auto _ : state) benchmark::DoNotOptimize(choice = rules::chooseLine(g, p, rules::kNurel, random, {}));
  if (expected != 0 && choice.line != expected) state.SkipWithError("not the expected line");
  if (expected == 0 && !choice.safe) state.SkipWithError("not a safe line");
}
BENCHMARK_CAPTURE(ComputersChoice, TheTriple, {}, 4);
BENCHMARK_CAPTURE(ComputersChoice, ASafeLine, {4, 3}, 0);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
