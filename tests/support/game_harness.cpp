/*
 * Builds one renderer on the first call and hands every later caller the same one.
 */
#include "support/game_harness.h"

namespace game::testing {

plat::qt::QtRenderer& sharedRenderer() {
  static plat::qt::QtRenderer renderer;
  return renderer;
}

}  // namespace game::testing
