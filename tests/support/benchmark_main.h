#pragma once
// The main of every benchmark program: Qt runs offscreen, readied before any
// Qt object exists, so that the renderer behind pixel reads works.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/qt/qt_app.h"

namespace game::testing {

inline int runBenchmarks(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plat::qt::ensureApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace game::testing
