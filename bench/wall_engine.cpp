// The Wall's after-move engine: one pass for a claim whose wrap partner
// completes a square on each side of the glue, and a whole reply of the
// computer that captures such a pair and then chooses a safe line (the
// harness's pauses take no time).
#include <benchmark/benchmark.h>

#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "boards/wall/profile.h"
#include "boards/wall/thewall.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using namespace game;
using game::testing::GameHarness;

namespace {

// Squares 1 and 7 each lack one line of the pair 13 and 22, glued together
// top to bottom.
constexpr int kReady[] = {1, 4, 2, 16, 9, 12, 10, 19};

struct Rig {
  GameHarness h;
  wall::thewall& w = h.open<wall::thewall>(wall::thewall::kName);
  Rig(bool onePlayer) {
    h.menu(w, "dwp");
    if (!onePlayer) h.menu(w, "ip", 1);
  }
  // The position before the claim, and the claim recorded as the dots
  // record it: the line, its partner, Red to move.
  void ready(int claim, int owner) {
    rules::GameState& g = w.game();
    g.clearClaims();
    w.state().movesleft = wall::kLines;
    h.run([&] {
      w.get<plat::ListBox>("List1").clear();
      for (int l : kReady) rules::recordClaim(g, wall::wallProfile(), rules::kNurel, l, rules::kBlueOwner);
      w.state().movesleft -= static_cast<int>(std::size(kReady));
      rules::recordClaim(g, wall::wallProfile(), rules::kNurel, claim, owner);
      --w.state().movesleft;
      g.mover = owner;
      w.state().wrapowner = owner;
      w.bbland(claim);
      g.tomove = 1;
    });
  }
};

void EnginePassWithAWrappedDoubleCompletion(benchmark::State& state) {
  Rig r(false);
  for (auto _ : state) {
    state.PauseTiming();
    r.ready(13, rules::kBlueOwner);
    state.ResumeTiming();
    r.h.run([&] { r.w.checkwins(); });
  }
  if (r.w.get<plat::Label>("Label33").caption() != "  Double score!      Two cool!") state.SkipWithError("the claim did not score two");
}
BENCHMARK(EnginePassWithAWrappedDoubleCompletion)->Unit(benchmark::kMicrosecond);

void ComputerCapturesAWrappedDoubleThenPlaysSafe(benchmark::State& state) {
  Rig r(true);
  for (auto _ : state) {
    state.PauseTiming();
    r.ready(17, rules::kBlueOwner);  // Blue's line 17 completes nothing
    state.ResumeTiming();
    r.h.run([&] { r.w.checkwins(); });
  }
  if (r.w.get<plat::Label>("Label6").caption().empty() || r.w.game().lineowner[22] != rules::kRedOwner)
    state.SkipWithError("the computer did not capture the pair");
}
BENCHMARK(ComputerCapturesAWrappedDoubleThenPlaysSafe)->Unit(benchmark::kMicrosecond);

void ComputersChoiceOnAWrappedBoard(benchmark::State& state) {
  const rules::BoardProfile& p = wall::wallProfile();
  rules::GameState g(p);
  for (int l : kReady) rules::recordClaim(g, p, rules::kNurel, l, rules::kBlueOwner);
  plat::Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(rules::chooseLine(g, p, rules::kNurel, random, {}));
}
BENCHMARK(ComputersChoiceOnAWrappedBoard);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
