/*
 * Moves points outward one axis at a time through flyOut, and places a point afresh on both axes
 * once either coordinate has left its field.
 */
#include "shell/star_field.h"

namespace game {

std::optional<int> flyOut(int v, int centre, int limit) {
  if (v < 0) return std::nullopt;
  // With centre 2951, v = 2911 gives 41 / 40 = 1 and moves to 2910; a distance below 39 gives 0
  // and no movement.
  if (v < centre) return v - (centre + 1 - v) / 40;
  if (v > limit) return std::nullopt;
  return v + (v - (centre - 1)) / 40;
}

void StarField::respawn(int i, plat::Random& random) {
  // A whole number 1..kHeight, then 1..kWidth.
  stary[i] = random.pick(kHeight);
  starx[i] = random.pick(kWidth);
}

void StarField::placeAll(plat::Random& random) {
  for (int i = 1; i <= kStars; ++i) respawn(i, random);
}

void StarField::step(Coordinates& axis, int centre, int limit, plat::Random& random) {
  for (int i = 1; i <= kStars; ++i) {
    if (auto v = flyOut(axis[i], centre, limit))
      axis[i] = *v;
    else
      respawn(i, random);
  }
}

void StarField::stepRows(plat::Random& random) { step(stary, kCentreY, kHeight, random); }

void StarField::stepColumns(plat::Random& random) { step(starx, kCentreX, kWidth, random); }

}  // namespace game
