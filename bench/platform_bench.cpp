// The costs the boards lean on: hit testing among overlapping zones, pixel
// reads for the star field, and a full repaint of a busy window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/hittest.h"
#include "platform/qt/painter.h"
#include "support/benchmark_main.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

// The ninety zones are laid 800 by 600 twips apart but measure 1200 by 900, so a point can lie in
// as many as four of them and the hit test has to settle which one wins.
void HitTestAmong90OverlappingZones(benchmark::State& state) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "zones", [](ScriptedForm& f) {
    f.setBounds(0, 0, 8595, 7485);
    // Each line has its midpoint at (3500, 3000), so the 54 of them cross there and lie beneath
    // many zones.
    for (int i = 0; i < 54; ++i)
      f.add<Line>(Name("LN", i), {.x1 = 100 * i, .y1 = 0, .x2 = 7000 - 100 * i, .y2 = 6000});
    // Ninety zones in a 9 x 10 grid of cells, each reaching over its neighbours.
    for (int i = 0; i < 90; ++i)
      f.add<Label>(Name("Label22", i),
                   {.rect = {(i % 9) * 800, (i / 9) * 600, 1200, 900}, .transparent = true});
  });
  Form& f = h.open("zones");
  int k = 0;
  for (auto _ : state) {
    // The zones reach to x 7600 and y 6300, so each probe falls in at least one. The third step
    // gives (1191, 633), which lies in columns 0 and 1 and rows 0 and 1: four zones.
    const Point p{(k * 397) % 7500, (k * 211) % 6300};
    ++k;
    benchmark::DoNotOptimize(hitTest(f, p));
  }
}
BENCHMARK(HitTestAmong90OverlappingZones);

void PixelReadOnTheAboutBoxSize(benchmark::State& state) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "about", [](ScriptedForm& f) {
    f.setBorderStyle(BorderStyle::FixedDialog);
    f.setBounds(0, 0, 5925, 2700);
    f.setBackColor(0);
    f.add<Label>("Title", {.rect = {1425, 330, 3270, 495}, .caption = "Dovrel 2006 - 2D 3D 4D", .foreColor = 0x00FF0000,
                           .transparent = true, .font = sansBold(13.5)});
    f.add<CommandButton>("OK", {.rect = {4920, 2160, 855, 315}, .caption = "OK"});
  });
  Form& f = h.open("about");
  benchmark::DoNotOptimize(f.point(0, 0));  // compose the layers once
  int k = 0;
  for (auto _ : state) {
    // The reads stay inside the window and fall on both plain background and the title: step 1
    // reads (397, 211), left of the title, and step 24 reads (3628, 464), within it.
    const Twips x = (k * 397) % 5900, y = (k * 211) % 2300;
    ++k;
    benchmark::DoNotOptimize(f.point(x, y));
  }
}
BENCHMARK(PixelReadOnTheAboutBoxSize);

void RepaintOf400LinesAnd100Labels(benchmark::State& state) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "busy", [](ScriptedForm& f) {
    f.setBounds(0, 0, 14500, 9000);
    f.setBackColor(0x00808080);
    for (int i = 0; i < 400; ++i)
      f.add<Line>(Name("LN", i), {.x1 = (i * 37) % 13000, .y1 = (i * 53) % 7000, .x2 = (i * 91) % 13000,
                                  .y2 = (i * 17) % 7000, .width = 1 + i % 5, .color = static_cast<Colour>(i * 0x010305)});
    // Transparency alternates and a border comes at each third label, so any six labels in a row
    // cover the four combinations of the two. The grid ends at x 13900 and y 7500, inside the
    // window.
    for (int i = 0; i < 100; ++i)
      f.add<Label>(Name("Label", i), {.rect = {(i % 10) * 1400, (i / 10) * 800, 1300, 300},
                                      .caption = "Label " + std::to_string(i), .foreColor = 0x00FFFFFF,
                                      .transparent = i % 2 == 0, .border = i % 3 == 0});
  });
  Form& f = h.open("busy");
  for (auto _ : state) benchmark::DoNotOptimize(qt::renderForm(f));
}
BENCHMARK(RepaintOf400LinesAnd100Labels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return game::testing::runBenchmarks(argc, argv); }
