#pragma once
// The boards' Programs menus: the tables of captions and target windows that
// the boards share, and the builder that adds one under a board's menu.
#include <span>

#include "platform/form.h"
#include "shell/switching.h"

namespace game {

// One item of a Programs menu: its caption and the window it switches to
// (a name of `windows::`).
struct ProgramItem {
  const char* caption;
  const char* target;
};

namespace programs {

inline constexpr ProgramItem kDazuridu = {"2D Dovrel- Dazuridu and Veziduzodo", windows::kDazuridu};
inline constexpr ProgramItem kOurHouse = {"2D Dovrel- Our House", windows::kOurHouse};
inline constexpr ProgramItem kBeyondVeziduzodo = {"2D Dovrel- Beyond Veziduzodo - Torus Ferris Donut Wheel",
                                                  windows::kBeyondVeziduzodo};
inline constexpr ProgramItem kSquared = {"3D Dovrel- Squared", windows::kSquared};
inline constexpr ProgramItem kWall = {"3D Dovrel- The Wall", windows::kWall};
inline constexpr ProgramItem kDuderi = {"3D Dovrel- Duderi", windows::kDuderi};
inline constexpr ProgramItem kFourD = {"4D Dovrel- Basic", windows::kFourD};

// The 2D board offers all seven boards: the two secret levels are reached
// from it and from the launcher only.
inline constexpr ProgramItem kAllBoards[] = {kDazuridu, kOurHouse, kBeyondVeziduzodo, kSquared, kWall, kDuderi, kFourD};

// Every other board offers the five boards but the secret levels.
inline constexpr ProgramItem kMainBoards[] = {kDazuridu, kSquared, kWall, kDuderi, kFourD};

// The same five as the 4D board words them: access keys on the 3D boards,
// and Duderi under the name Tetrix.
inline constexpr ProgramItem kMainBoardsKeyed[] = {
    kDazuridu,
    {"3D Dovrel- &Squared", windows::kSquared},
    {"3D Dovrel- The Wal&l", windows::kWall},
    {"3D Dovrel- Tetri&x", windows::kDuderi},
    kFourD,
};

}  // namespace programs

// What a board's Programs menu has of its own.
struct ProgramsMenu {
  // The items' name: itemName(1..n).
  const char* itemName = "cbm";
  // The target whose item shows the check mark; the board's own unless
  // named (a secret level, which its menu does not offer, checks another).
  // Nothing changes the mark afterwards.
  const char* checked = nullptr;
  // The board's own captions for some of the table's targets.
  std::span<const ProgramItem> ownCaptions = {};
};

// Adds the table's items under the Programs menu, in the table's order, each
// switching to its target.
void addProgramItems(plat::Form& w, plat::MenuItem& programs, std::span<const ProgramItem> items,
                     const ProgramsMenu& own = {});

}  // namespace game
