#pragma once
// The two sides, the owner codes of lines and box slots, the game modes and
// the colours the rules paint with.
#include <string>

#include "platform/colours.h"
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
// The side of a claim's owner code.
constexpr Side sideOfOwner(int owner) { return owner == kRedOwner ? Side::Red : Side::Blue; }
constexpr Side sideOfToMove(int tomove) { return tomove == 1 ? Side::Red : Side::Blue; }
constexpr int toMoveOf(Side s) { return s == Side::Red ? 1 : 0; }
inline const char* sideName(Side s) { return s == Side::Red ? "Red" : "Blue"; }

// The sides' palette, in the design's named colours: line colours of the
// claims, status-line colours of the sides, the flash.
inline constexpr plat::Colour kBlueLine = plat::colours::kBlue;
inline constexpr plat::Colour kRedLine = plat::colours::kRed;
inline constexpr plat::Colour kBlueStatus = plat::colours::kBlue;
inline constexpr plat::Colour kRedStatus = plat::colours::kRust;
inline constexpr plat::Colour kGreen = plat::colours::kGreen;

constexpr plat::Colour lineColourOf(Side s) { return s == Side::Red ? kRedLine : kBlueLine; }
constexpr plat::Colour statusColourOf(Side s) { return s == Side::Red ? kRedStatus : kBlueStatus; }

}  // namespace game::rules
