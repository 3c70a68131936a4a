#pragma once
// The two sides, the owner codes of lines and box slots, the game modes and
// the colours the rules paint with.
#include <string>

#include "platform/units.h"

namespace game::rules {

// The side to move, as `tomove` holds it: 0 Blue, 1 Red.
enum class Side { Blue = 0, Red = 1 };

// Owner of a line or of a box slot.
inline constexpr int kFree = 0;
inline constexpr int kRedOwner = 1;
inline constexpr int kBlueOwner = 2;

// The game modes, numbered as the Games Menu items are.
inline constexpr int kNurel = 0;
inline constexpr int kTworel = 1;
inline constexpr int kDovrel = 2;

// One of a pair for each side.
template <class T>
struct BySide {
  T blue{};
  T red{};
  T& operator[](Side s) { return s == Side::Blue ? blue : red; }
  const T& operator[](Side s) const { return s == Side::Blue ? blue : red; }
};

constexpr Side other(Side s) { return s == Side::Blue ? Side::Red : Side::Blue; }
constexpr int ownerOf(Side s) { return s == Side::Red ? kRedOwner : kBlueOwner; }
constexpr Side sideOfToMove(int tomove) { return tomove == 1 ? Side::Red : Side::Blue; }
constexpr int toMoveOf(Side s) { return s == Side::Red ? 1 : 0; }
inline const char* sideName(Side s) { return s == Side::Red ? "Red" : "Blue"; }

// Line colours of the claims, status-line colours of the sides, the flash.
inline constexpr plat::Colour kBlueLine = 0x00FF0000;
inline constexpr plat::Colour kRedLine = 0x000000FF;
inline constexpr plat::Colour kBlueStatus = 0x00FF0000;
inline constexpr plat::Colour kRedStatus = 0x000040C0;
inline constexpr plat::Colour kGreen = 0x0000FF00;

constexpr plat::Colour lineColourOf(Side s) { return s == Side::Red ? kRedLine : kBlueLine; }
constexpr plat::Colour statusColourOf(Side s) { return s == Side::Red ? kRedStatus : kBlueStatus; }

}  // namespace game::rules
