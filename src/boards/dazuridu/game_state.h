#pragma once
// What the 2D window remembers of the game under way, indexed from 1 as the
// board numbers its lines, squares and slots.
#include <array>

#include "boards/dazuridu/board.h"

namespace dovrel::dazuridu {

// Owner codes of lines and square sides.
enum Owner { kFree = 0, kRedOwner = 1, kBlueOwner = 2 };

// Game modes, the index of the checked Games Menu item.
enum GameMode { kNurel = 0, kTworel = 1, kSmash = 2, kSuperSmash = 3, kRibbonSmash = 4 };
constexpr bool isSquareGame(int mode) { return mode >= kSmash; }

struct GameState {
  std::array<int, kLines + 1> lineowner{};
  // facegrid[square][slot]: the owner of each square's side, line games only.
  std::array<std::array<int, kSlots + 1>, kSquares + 1> facegrid{};
  std::array<int, kSquares + 1> boxdone{};
  std::array<int, kSquares + 1> smashed{};
  std::array<int, kSquares + 1> boxcount{};

  int tomove = 0;     // side to move in the line games: 0 Blue, 1 Red
  int mover = 0;      // owner code of the claim being made
  int gamemode = kNurel;
  int whostarts = 1;  // the side that opens the current game: 1 Blue, 0 Red
  int sdtime = 100000;
  int sdleft = 0;
  // Counts the games begun by New.  A run nested inside a move that sees it
  // change knows that its game ended and a new one began meanwhile.
  int games = 0;

  int facegridAt(int slot, int square) const { return facegrid[square][slot]; }

  // Forgets every claim and smash of the game.
  void clearBoard() {
    lineowner.fill(kFree);
    for (auto& sides : facegrid) sides.fill(kFree);
    boxdone.fill(0);
    smashed.fill(0);
  }
};

}  // namespace dovrel::dazuridu
