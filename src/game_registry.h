#pragma once
// Every window of the game, registered by name so that windows open one
// another without knowing each other's classes.
#include "platform/runtime.h"

namespace game {

void registerWindows(plat::Runtime& rt);

// The window the program opens first.
inline constexpr const char* kFirstWindow = "title";

}  // namespace game
