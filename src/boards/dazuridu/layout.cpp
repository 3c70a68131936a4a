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

}  // namespace

plat::Rect lineZone(int line) {
  const plat::Segment s = lineEnds(line);
  if (isVertical(line)) {
    const bool lowered = std::find(kLoweredZones.begin(), kLoweredZones.end(), line) != kLoweredZones.end();
    return {s.from.x - kZoneInset, s.from.y + (lowered ? kZoneInset : 0), kZoneThickness, 1335};
  }
  return {s.from.x + kZoneInset, s.from.y - kZoneInset, 1095, kZoneThickness};
}

plat::Rect squareMarker(int square) {
  return {1320 + kSquareWidth * columnOfSquare(square), 1200 + kSquareHeight * rowOfSquare(square), 615, 495};
}

}  // namespace game::dazuridu
