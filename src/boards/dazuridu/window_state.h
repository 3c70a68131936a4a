#pragma once
// The 2D window's games, numbered as its Games Menu items are.
#include "boards/rules/sides.h"
#include "boards/rules/smash_referee.h"

namespace game::dazuridu {

// Game modes, the index of the checked Games Menu item.
enum GameMode {
  kNurel = rules::kNurel,
  kTworel = rules::kTworel,
  kSmash = rules::kSmash,
  kSuperSmash = rules::kSuperSmash,
  kRibbonSmash = rules::kRibbonSmash
};
using rules::isSquareGame;
using rules::kGameNames;

}  // namespace game::dazuridu
