#include "support/game_harness.h"

namespace dovrel::testing {

plat::qt::QtRenderer& sharedRenderer() {
  static plat::qt::QtRenderer renderer;
  return renderer;
}

}  // namespace dovrel::testing
