// The Squared board's costs: one full engine pass on a claim that completes
// four squares (the harness's pauses take no time), a full repaint of the
// window with both extra views shown, and the computer's choice.
#include <benchmark/benchmark.h>

#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/profile.h"
#include "platform/qt/painter.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using namespace game;
using game::testing::GameHarness;

namespace {

void EnginePassWithFourCompletions(benchmark::State& state) {
  GameHarness h;
  auto& w = h.open<squared::dovrel>("dovrel");
  h.run([&] { w.menu("ip", 1).onClick(); });
  const rules::BoardProfile& p = squared::squaredProfile();
  // The four squares round the central line 41 lack only that line.
  const std::vector<int> around{11, 23, 38, 3, 15, 40, 8, 20, 44, 4, 16, 42};
  for (auto _ : state) {
    state.PauseTiming();
    rules::GameState& g = w.game();
    g.clearClaims();
    for (int l : around) rules::recordClaim(g, p, rules::kNurel, l, rules::kRedOwner);
    rules::recordClaim(g, p, rules::kNurel, 41, rules::kBlueOwner);
    g.tomove = 1;  // Blue has just claimed line 41
    g.mover = rules::kBlueOwner;
    state.ResumeTiming();
    h.run([&] { w.checkwins(); });
  }
}
BENCHMARK(EnginePassWithFourCompletions);

void RepaintWithBothViewsShown(benchmark::State& state) {
  GameHarness h;
  auto& w = h.open<squared::dovrel>("dovrel");
  h.run([&] {
    w.get<plat::CheckBox>("Check1").setValue(plat::CheckBox::Checked);
    w.get<plat::CheckBox>("Check2").setValue(plat::CheckBox::Checked);
  });
  for (auto _ : state) benchmark::DoNotOptimize(plat::qt::renderForm(w));
}
BENCHMARK(RepaintWithBothViewsShown)->Unit(benchmark::kMicrosecond);

void ComputersChoice(benchmark::State& state) {
  const rules::BoardProfile& p = squared::squaredProfile();
  rules::GameState g(p);
  // Forty lines taken: every third line first, then the rest in order.
  int taken = 0;
  for (int step : {3, 1})
    for (int l = 1; l <= p.lines && taken < state.range(0); l += step)
      if (g.lineowner[static_cast<std::size_t>(l)] == rules::kFree) {
        rules::recordClaim(g, p, rules::kNurel, l, l % 2 ? rules::kRedOwner : rules::kBlueOwner);
        ++taken;
      }
  plat::Random r(1);
  for (auto _ : state) benchmark::DoNotOptimize(rules::chooseLine(g, p, rules::kNurel, r, {}));
}
BENCHMARK(ComputersChoice)->Arg(0)->Arg(40);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
