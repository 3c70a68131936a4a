#pragma once
// The harness as the game's tests use it: every window registered, and the
// host's renderer behind pixel reads and text measuring.
#include "game_registry.h"
#include "platform/qt/qt_renderer.h"
#include "platform/testing/harness.h"

namespace game::testing {

plat::qt::QtRenderer& sharedRenderer();

class GameHarness : public plat::testing::Harness {
 public:
  GameHarness() {
    setRenderer(&sharedRenderer());
    registerWindows(rt());
  }
};

}  // namespace game::testing
