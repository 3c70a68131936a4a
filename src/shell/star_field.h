#pragma once
// The about box's stars: 30 points that fly out from the middle of the box,
// faster the farther out they are, and start again at a random place once
// they have left the field.  Only the positions live here; the about box
// draws them.
#include <array>
#include <optional>

#include "platform/random.h"
#include "platform/units.h"

namespace game {

struct StarField {
  static constexpr int kStars = 30;
  // Stars start anywhere in 1..kWidth x 1..kHeight (twips).
  static constexpr int kWidth = 5900;
  static constexpr int kHeight = 2600;
  // The point they fly away from.
  static constexpr int kCentreX = 2951;
  static constexpr int kCentreY = 1251;
  // A star is a stroke this many twips long, downwards from its point.
  static constexpr int kStrokeLength = 15;

  // Indexed 1..kStars like the window's other arrays.
  using Coordinates = std::array<int, kStars + 1>;
  Coordinates starx{};
  Coordinates stary{};
  // 1 when the star was not drawn at the last tick, so there is nothing to erase.
  std::array<int, kStars + 1> starhidden{};

  // Where star i is drawn: its stroke down from its point.
  plat::Segment stroke(int i) const {
    const auto at = static_cast<std::size_t>(i);
    return {{starx[at], stary[at]}, {starx[at], stary[at] + kStrokeLength}};
  }

  // A new random place: first the row, then the column.
  void respawn(int i, plat::Random& random);
  void placeAll(plat::Random& random);
  // One step along each axis for every star, rows first; a star that had
  // left the field starts again instead.
  void stepRows(plat::Random& random);
  void stepColumns(plat::Random& random);

 private:
  void step(Coordinates& axis, int centre, int limit, plat::Random& random);
};

// One step of a coordinate v away from the centre line: by a fortieth of its
// distance from the line plus one, rounded down.  Nothing when v has left
// 0..limit, which means the star starts again.
std::optional<int> flyOut(int v, int centre, int limit);

}  // namespace game
