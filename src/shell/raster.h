#pragma once
// A small anti-aliased painter for the pictures the shell draws itself:
// gradients, round-capped strokes, discs, filled polygons and a stroke font
// for a few capital letters and digits.  Coordinates are pixels, with pixel
// (x, y) covering the square from (x, y) to (x + 1, y + 1).
#include <string>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/units.h"

namespace game::art {

struct Pt {
  double x = 0;
  double y = 0;
};

class Raster {
 public:
  // A picture of the given size that holds nothing yet (fully transparent).
  Raster(int width, int height);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  void fill(plat::Colour c);
  // From one colour at the top row to another at the bottom row.
  void verticalGradient(plat::Colour top, plat::Colour bottom);
  // A soft disc whose colour fades from the centre outwards.
  void glow(Pt centre, double radius, plat::Colour c, double alpha);

  // A straight stroke with round ends.
  void line(Pt a, Pt b, double width, plat::Colour c, double alpha = 1.0);
  void polyline(const std::vector<Pt>& points, double width, plat::Colour c, double alpha = 1.0);
  void disc(Pt centre, double radius, plat::Colour c, double alpha = 1.0);
  // Any simple polygon, filled.
  void polygon(const std::vector<Pt>& corners, plat::Colour c, double alpha = 1.0);

  // Capital letters, digits and blanks of the stroke font, with the top of
  // the letters at top.  Returns the width the text took.
  double text(const std::string& s, Pt topLeft, double height, double pen, plat::Colour c, double alpha = 1.0);
  static double textWidth(const std::string& s, double height, double pen);

  plat::Picture picture() const;
  const plat::PixelImage& image() const { return image_; }

 private:
  using Segment = std::pair<Pt, Pt>;
  void blend(int x, int y, plat::Colour c, double alpha);
  // Every pixel near the segments takes the stroke once, by its nearest
  // one, so that joints are not painted twice.
  void stroke(const std::vector<Segment>& segs, double width, plat::Colour c, double alpha);
  plat::PixelImage image_;
};

}  // namespace game::art
