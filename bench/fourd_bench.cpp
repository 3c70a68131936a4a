// The 4D board's repaint: the whole window on a 1920 x 1080 pixel screen,
// with every cube line of both views drawn thick and every overlay shown, as
// a board full of claims leaves them.
#include <benchmark/benchmark.h>

#include "boards/fourd/Form2.h"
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

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
