// Creates the host and opens the start-up window.
#include "game_registry.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  plat::qt::QtHost host(argc, argv);
  game::registerWindows(host.runtime());
  return host.run([&] { host.runtime().form(game::kFirstWindow).show(); });
}
