#include "game_registry.h"

#include "shell/title.h"

namespace dovrel {

void registerWindows(plat::Runtime& rt) {
  rt.registerForm<title>("title");
}

}  // namespace dovrel
