#pragma once
// What the wheel's window remembers besides the claims the shared rules keep:
// the circle games' smashes, the game chosen and who opens it.
#include <array>

#include "boards/wheel/tables.h"

namespace game::wheel {

// Game modes, the index of the checked Games Menu item.
enum GameMode { kNurel = 0, kTworel = 1, kSmash = 2, kSuperSmash = 3, kRibbonSmash = 4 };
constexpr bool isCircleGame(int mode) { return mode >= kSmash; }
// The games by mode, as the Games Menu and the mode label name them.
inline constexpr std::array<const char*, 5> kGameNames = {"Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"};

struct WindowState {
  std::array<int, kCells + 1> smashed{};  // 1 once a circle is used up in a circle game
  int gamemode = kSuperSmash;
  int whostarts = 1;  // 1: Blue opens the next game; 0: Red does
};

}  // namespace game::wheel
