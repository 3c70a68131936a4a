// The 4D board: the whole window's repaint on a 1920 x 1080 pixel screen,
// with every cube line of both views drawn thick and every overlay shown, as
// a board full of claims leaves them; an engine run with a double completion
// and the computer's choice; the edge finder over all 32 edges in a turned
// view; one quarter turn with every edge claimed.  The harness's clock is
// virtual: pauses take no time.
#include <benchmark/benchmark.h>

#include "boards/fourd/Form2.h"
#include "boards/fourd/edge_finder.h"
#include "platform/qt/painter.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"

using namespace game;
using game::testing::GameHarness;

namespace {

void FullRepaintWithEveryLineClaimed(benchmark::State& state) {
  GameHarness h;
  h.screen = {1920 * plat::kTwipsPerPixel, 1080 * plat::kTwipsPerPixel};
  auto& w = h.open<fourd::Form2>(fourd::Form2::kName);
  h.run([&] {
    for (int p = 1; p <= fourd::kPositions; ++p) {
      for (fourd::View v : {fourd::View::Normal, fourd::View::Inverse}) {
        for (const fourd::CubeLine& l : fourd::edgelines[static_cast<std::size_t>(p)])
          w.cubeLine(v, l).setBorderWidth(v == fourd::View::Inverse && p == 1 ? 3 : 4);
        plat::Line& o = w.overlay(v, p);
        o.setVisible(true);
        o.setBorderWidth(v == fourd::View::Normal ? 7 : 6);
        o.setBorderColor(p % 2 ? 0x000000FF : 0x00FF0000);
      }
      w.hintLine(p).setBorderWidth(2);
    }
    // Both hint figures shown too.
    w.get<plat::CheckBox>("Check1", 9).setValue(plat::CheckBox::Checked);
    w.get<plat::CheckBox>("Check1", 10).setValue(plat::CheckBox::Checked);
  });
  for (auto _ : state) benchmark::DoNotOptimize(plat::qt::renderForm(w));
}
BENCHMARK(FullRepaintWithEveryLineClaimed)->Unit(benchmark::kMillisecond);

// Faces 1 (1, 26, 29, 28) and 5 (1, 2, 3, 4) wait for edge 1; Blue has just
// claimed edge 9, which completes nothing.  The engine's run: the pass of
// Blue's claim, the computer's capture of edge 1 shown where it is drawn, the
// pass that scores both faces and flashes them, and the computer's plain
// choice of a safe edge, shown and recorded.
void EngineRunWithADoubleCompletionAndTheComputersChoice(benchmark::State& state) {
  GameHarness h;
  auto& w = h.open<fourd::Form2>(fourd::Form2::kName);
  const rules::BoardProfile& p = fourd::fourdProfile();
  for (auto _ : state) {
    h.run([&] {
      rules::GameState& g = w.game();
      g.clearClaims();
      for (int e : {26, 29, 28, 2, 3, 4, 9}) {
        g.lineowner[static_cast<std::size_t>(e)] = rules::kBlueOwner;
        for (auto [slot, face] : p.squares.slotsOf(e)) g.facegrid(slot, face) = rules::kBlueOwner;
        for (auto [slot, cube] : p.cubes.slotsOf(e)) g.cubegrid(slot, cube) = rules::kBlueOwner;
      }
      g.mover = rules::kBlueOwner;
      g.tomove = 1;
      w.checkwins();
    });
    benchmark::DoNotOptimize(w.game().lineowner.data());
  }
  // Both faces Red's, and one more edge: the computer's plain choice.
  const rules::GameState& g = w.game();
  const auto red = std::count(g.lineowner.begin() + 1, g.lineowner.end(), rules::kRedOwner);
  if (g.boxdone[1] != 1 || g.boxdone[5] != 1 || g.lineowner[1] != rules::kRedOwner || red != 2)
    state.SkipWithError("the run was not the one measured");
}
BENCHMARK(EngineRunWithADoubleCompletionAndTheComputersChoice)->Unit(benchmark::kMicrosecond);

// One step of the Internal ring 2-8-4-6, then where every edge lies now.
void EdgeFinderOverAllEdgesAfterATurn(benchmark::State& state) {
  GameHarness h;
  auto& w = h.open<fourd::Form2>(fourd::Form2::kName);
  h.run([&] {
    const std::array<int, 4> ring{2, 8, 4, 6};
    for (std::size_t k = 0; k < 4; ++k)
      for (fourd::View v : {fourd::View::Normal, fourd::View::Inverse})
        for (int i = 1; i <= fourd::kCubeLines; ++i)
          w.cubeLine(v, {ring[k], i}).setBorderColor(fourd::homeColours[static_cast<std::size_t>(ring[(k + 1) % 4])]);
  });
  w.board().posonly = 1;
  for (auto _ : state) {
    int sum = 0;
    for (int e = 1; e <= fourd::kEdges; ++e) {
      w.findclik(e);
      sum += w.board().foundpos;
    }
    benchmark::DoNotOptimize(sum);
  }
  if (w.board().foundpos == 0) state.SkipWithError("an edge was found nowhere");
}
BENCHMARK(EdgeFinderOverAllEdgesAfterATurn)->Unit(benchmark::kMicrosecond);

// One quarter turn of the External ring 1-7-3-5 with all 32 edges claimed:
// the far side shown, the ring recoloured in both views with the flags
// following, the lock, and `afterturner` wiping and redrawing every claim
// where its edge shows now.  The repaint is left out: the press runs straight
// through the button, as a click's handler does, with no window drawn.
void QuarterTurnWithEveryEdgeClaimed(benchmark::State& state) {
  GameHarness h;
  auto& w = h.open<fourd::Form2>(fourd::Form2::kName);
  h.run([&] {
    for (int e = 1; e <= fourd::kEdges; ++e)
      w.game().lineowner[static_cast<std::size_t>(e)] = e % 2 ? rules::kRedOwner : rules::kBlueOwner;
  });
  auto& button = w.get<plat::CommandButton>("Command1", 0);
  for (auto _ : state) {
    button.fireClick();
    benchmark::DoNotOptimize(w.board().exturn.data());
  }
  int marks = 0;
  for (int p = 1; p <= fourd::kPositions; ++p) marks += w.overlay(fourd::View::Normal, p).visible();
  if (marks != fourd::kPositions) state.SkipWithError("not every claim was redrawn");
}
BENCHMARK(QuarterTurnWithEveryEdgeClaimed)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
