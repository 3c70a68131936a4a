#pragma once
// What the 2D window remembers besides the claims the shared rules keep:
// the square games' smashes, the game chosen and who opens it.
#include <array>

#include "boards/dazuridu/board.h"

namespace game::dazuridu {

// Game modes, the index of the checked Games Menu item.
enum GameMode { kNurel = 0, kTworel = 1, kSmash = 2, kSuperSmash = 3, kRibbonSmash = 4 };
constexpr bool isSquareGame(int mode) { return mode >= kSmash; }
// The games by mode, as the Games Menu and the mode label name them.
inline constexpr std::array<const char*, 5> kGameNames = {"Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"};

struct WindowState {
  std::array<int, kSquares + 1> smashed{};  // 1 once a square is smashed in a square game
  int gamemode = kNurel;
  int whostarts = 1;  // the side that opens the current game: 1 Blue, 0 Red
  // Counts the games begun by New.  A run nested inside a move that sees it
  // change knows that its game ended and a new one began meanwhile.
  int games = 0;
};

}  // namespace game::dazuridu
