#pragma once
// The 2D window's games, numbered as its Games Menu items are.
#include <array>

#include "boards/dazuridu/board.h"

namespace game::dazuridu {

// Game modes, the index of the checked Games Menu item.
enum GameMode { kNurel = 0, kTworel = 1, kSmash = 2, kSuperSmash = 3, kRibbonSmash = 4 };
constexpr bool isSquareGame(int mode) { return mode >= kSmash; }
// The games by mode, as the Games Menu and the mode label name them.
inline constexpr std::array<const char*, 5> kGameNames = {"Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"};

}  // namespace game::dazuridu
