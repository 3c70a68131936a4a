#include "boards/dazuridu/layout.h"

#include <algorithm>
#include <array>

namespace game::dazuridu {

namespace {

// The vertical zones that start 120 twips below their line's top end; the
// others start level with it.
constexpr std::array kLoweredZones = {2, 4, 7, 8, 9, 10, 14, 15, 17, 18, 19, 20, 22, 25, 27, 30};

constexpr plat::Twips kZoneThickness = 255;
constexpr plat::Twips kZoneInset = 120;
constexpr plat::Twips kVerticalZoneLength = 1335;
constexpr plat::Twips kHorizontalZoneLength = 1095;

// The marker of the top-left square; the others lie a square's size apart.
constexpr plat::Rect kFirstMarker = {1320, 1200, 615, 495};

}  // namespace

plat::Rect lineZone(int line) {
  const plat::Segment s = lineEnds(line);
  if (isVertical(line)) {
    const bool lowered = std::find(kLoweredZones.begin(), kLoweredZones.end(), line) != kLoweredZones.end();
    return {s.from.x - kZoneInset, s.from.y + (lowered ? kZoneInset : 0), kZoneThickness, kVerticalZoneLength};
  }
  return {s.from.x + kZoneInset, s.from.y - kZoneInset, kHorizontalZoneLength, kZoneThickness};
}

plat::Rect squareMarker(int square) {
  return {kFirstMarker.left + kSquareWidth * columnOfSquare(square), kFirstMarker.top + kSquareHeight * rowOfSquare(square),
          kFirstMarker.width, kFirstMarker.height};
}

}  // namespace game::dazuridu
