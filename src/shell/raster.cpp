/*
 * Draws antialiased shapes and stroke-font text into a pixel image. Lines, polylines and text
 * become lists of segments for stroke, while discs, polygons and glows work out their own
 * coverage; all of these end in blend, which lays one translucent pixel over what is there. The
 * fill and the gradient overwrite pixels instead. Coordinates are in pixels with y pointing down,
 * and pixel (x, y) is sampled at its centre, (x + 0.5, y + 0.5). Shapes may reach past the edges,
 * since the loops are clipped to the image.
 */
#include "shell/raster.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace game::art {

namespace {

using Glyph = std::vector<std::vector<Pt>>;

// The stroke font: centre lines in a box 4 units wide and 6 high.
const std::map<char, Glyph>& glyphs() {
  // Built on the first call and kept for the rest of the run. In glyph units y is 0 at the top and
  // 6 at the bottom, and each inner list is one continuous pen stroke.
  static const std::map<char, Glyph> font = [] {
    std::map<char, Glyph> g;
    std::vector<Pt> ring;
    for (int i = 0; i <= 32; ++i) {
      const double a = i * 2 * M_PI / 32;
      // Step 0 is the top, (2, 0), and step 8 is the right side, (4.3, 3). Step 32 returns to the
      // start, which closes the ring. The O is 4.6 units wide, so it reaches 0.3 beyond the box on
      // each side.
      ring.push_back({2 + 2.3 * std::sin(a), 3 - 3 * std::cos(a)});
    }
    g['O'] = {ring};
    g['D'] = {{{0, 0}, {0, 6}},
              {{0, 0}, {2, 0}, {3.2, 0.5}, {3.85, 1.5}, {4, 3}, {3.85, 4.5}, {3.2, 5.5}, {2, 6}, {0, 6}}};
    g['V'] = {{{0, 0}, {2, 6}, {4, 0}}};
    g['R'] = {{{0, 6}, {0, 0}, {2.7, 0}, {3.6, 0.4}, {4, 1.5}, {3.6, 2.6}, {2.7, 3}, {0, 3}}, {{2.2, 3}, {4, 6}}};
    g['E'] = {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3.2, 3}}};
    g['L'] = {{{0, 0}, {0, 6}, {4, 6}}};
    g['2'] = {{{0.1, 1.4}, {0.5, 0.45}, {1.3, 0}, {2.7, 0}, {3.5, 0.45}, {3.9, 1.4}, {3.6, 2.5}, {0, 6}, {4, 6}}};
    g['3'] = {{{0, 0.9},
               {0.9, 0.05},
               {2.6, 0},
               {3.6, 0.6},
               {3.8, 1.5},
               {3.3, 2.5},
               {1.6, 2.9},
               {3.3, 3.3},
               {4, 4.4},
               {3.7, 5.4},
               {2.8, 6},
               {1.1, 6},
               {0, 5.1}}};
    g['4'] = {{{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}};
    return g;
  }();
  return font;
}

// Advance widths in glyph units: a character, the gap after it, and a space. textWidth and text
// must both use them, or measured and drawn text drift apart.
constexpr double kGlyphUnits = 4.0;
constexpr double kGapUnits = 1.4;
constexpr double kBlankUnits = 2.6;

// Projects p onto the line through a and b and limits t to the segment, so beyond an end the
// distance is measured to that end point, which makes stroke ends round. From (0, 0) to (4, 0),
// the point (6, 0) gives t = 1.5, limited to 1, and a distance of 2. A segment of no length is
// treated as a point.
double distanceToSegment(Pt p, Pt a, Pt b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = p.x - (a.x + t * vx), dy = p.y - (a.y + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

int channel(plat::Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

// Pixel value 0 has zero alpha, so the image starts fully transparent.
Raster::Raster(int width, int height) : image_(width, height, 0) {}

// Source-over blending with colours that are not premultiplied by alpha, hence the division by
// outA. White at 0.5 over an empty pixel stays pure white with alpha 128; over opaque black it
// becomes grey 128 with alpha 255. Without the division the first case would darken at every soft
// edge.
void Raster::blend(int x, int y, plat::Colour c, double alpha) {
  if (!image_.inside(x, y) || alpha <= 0) return;
  alpha = std::min(alpha, 1.0);
  const std::uint32_t dst = image_.at(x, y);
  const double da = ((dst >> 24) & 0xFF) / 255.0;
  const double outA = alpha + da * (1 - alpha);
  if (outA <= 0) return;
  // Stored pixels are 0xAARRGGBB; the game's colours are 0x00BBGGRR.
  const int sr = channel(c, 0), sg = channel(c, 8), sb = channel(c, 16);
  const int dr = channel(dst, 16), dg = channel(dst, 8), db = channel(dst, 0);
  auto mix = [&](int s, int d) {
    return static_cast<std::uint32_t>(std::lround((s * alpha + d * da * (1 - alpha)) / outA)) & 0xFF;
  };
  const auto a = static_cast<std::uint32_t>(std::lround(outA * 255)) & 0xFF;
  image_.set(x, y, a << 24 | mix(sr, dr) << 16 | mix(sg, dg) << 8 | mix(sb, db));
}

// Takes all segments in one pass and blends each pixel once, by its distance to the nearest
// segment. Stroking them one at a time would blend the joints twice and show them as darker spots
// in translucent lines.
void Raster::stroke(const std::vector<Segment>& segs, double width, plat::Colour c, double alpha) {
  const plat::PixelImage& img = image_;
  if (segs.empty()) return;
  double minX = segs[0].first.x, maxX = minX, minY = segs[0].first.y, maxY = minY;
  for (const auto& [a, b] : segs) {
    minX = std::min({minX, a.x, b.x});
    maxX = std::max({maxX, a.x, b.x});
    minY = std::min({minY, a.y, b.y});
    maxY = std::max({maxY, a.y, b.y});
  }
  const double half = width / 2;
  // The extra pixel around the box leaves room for the soft edge. If the strokes lie wholly
  // outside the image, the limits cross and the loops do not run.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX - half - 1)));
  const int x1 = std::min(img.width() - 1, static_cast<int>(std::ceil(maxX + half + 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY - half - 1)));
  const int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(maxY + half + 1)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Pt p{x + 0.5, y + 0.5};
      double d = 1e9;
      for (const auto& [a, b] : segs) d = std::min(d, distanceToSegment(p, a, b));
      // Coverage falls from 1 to 0 over one pixel centred on the stroke's edge. With a width of 2,
      // a distance of 0.5 gives 1, 1 gives 0.5, and 1.5 gives 0.
      const double cover = std::clamp(half - d + 0.5, 0.0, 1.0);
      if (cover > 0) blend(x, y, c, alpha * cover);
    }
}

void Raster::fill(plat::Colour c) { image_.fill(plat::opaquePixel(c)); }

void Raster::verticalGradient(plat::Colour top, plat::Colour bottom) {
  const int h = image_.height();
  for (int y = 0; y < h; ++y) {
    // The first row is exactly the top colour and the last exactly the bottom one. An image one
    // row high takes the top colour, which avoids dividing by zero.
    const double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
    auto lerp = [&](int shift) {
      return static_cast<int>(std::lround(channel(top, shift) * (1 - t) + channel(bottom, shift) * t));
    };
    const plat::Colour row = plat::rgb(lerp(0), lerp(8), lerp(16));
    for (int x = 0; x < image_.width(); ++x) image_.set(x, y, plat::opaquePixel(row));
  }
}

void Raster::glow(Pt centre, double radius, plat::Colour c, double alpha) {
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x) {
      const double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
      // Skipping here also keeps a radius of 0 from reaching the division below.
      if (d >= radius) continue;
      const double f = 1 - d / radius;
      // Squaring makes the light fall off quickly from the centre: halfway out it has a quarter of
      // its strength.
      blend(x, y, c, alpha * f * f);
    }
}

void Raster::line(Pt a, Pt b, double width, plat::Colour c, double alpha) { polyline({a, b}, width, c, alpha); }

// Joins consecutive points and leaves the path open. Fewer than two points make no segment, and
// stroke then draws nothing.
void Raster::polyline(const std::vector<Pt>& points, double width, plat::Colour c, double alpha) {
  std::vector<Segment> segs;
  for (std::size_t i = 1; i < points.size(); ++i) segs.emplace_back(points[i - 1], points[i]);
  stroke(segs, width, c, alpha);
}

void Raster::disc(Pt centre, double radius, plat::Colour c, double alpha) {
  const int x0 = std::max(0, static_cast<int>(centre.x - radius - 1));
  const int x1 = std::min(image_.width() - 1, static_cast<int>(centre.x + radius + 1));
  const int y0 = std::max(0, static_cast<int>(centre.y - radius - 1));
  const int y1 = std::min(image_.height() - 1, static_cast<int>(centre.y + radius + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
      // The same one-pixel soft edge as in stroke: a radius of 1.7 is solid up to 1.2 from the
      // centre and gone at 2.2.
      const double cover = std::clamp(radius - d + 0.5, 0.0, 1.0);
      if (cover > 0) blend(x, y, c, alpha * cover);
    }
}

// The last corner is joined to the first, so callers need not repeat it. Fewer than three corners
// draw nothing.
void Raster::polygon(const std::vector<Pt>& corners, plat::Colour c, double alpha) {
  if (corners.size() < 3) return;
  double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Pt& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  auto inside = [&](double px, double py) {
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Pt& a = corners[i];
      const Pt& b = corners[j];
      // Even-odd test: each edge crossed to the right of the point flips the result. The first
      // condition rejects level edges, so b.y - a.y is never 0 in the division.
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  constexpr int kSub = 4;
  for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(image_.height() - 1, static_cast<int>(maxY)); ++y)
    for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(image_.width() - 1, static_cast<int>(maxX)); ++x) {
      int hits = 0;
      // Sixteen sample points per pixel soften the slanted edges; 8 hits out of 16 blend at half
      // of alpha.
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx)
          if (inside(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub)) ++hits;
      if (hits) blend(x, y, c, alpha * hits / (kSub * kSub));
    }
}

// The pen's thickness counts towards the height, so the 6 units share height - pen, and height
// should exceed pen. At height 26 and pen 2 a unit is 4 pixels, and "2D" measures 16 + 7.6 + 16 +
// 2 = 41.6. There is no gap after the last character.
double Raster::textWidth(const std::string& s, double height, double pen) {
  const double unit = (height - pen) / 6;
  double w = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    w += (s[i] == ' ' ? kBlankUnits : kGlyphUnits) * unit;
    if (i + 1 < s.size()) w += kGapUnits * unit + pen;
  }
  return w + pen;
}

// Starts half a pen in from the corner so that the stroke's outer edge touches topLeft. A
// character missing from the font draws nothing but still advances. The whole string goes to
// stroke at once, so crossing lines blend only once, and the result is the width from textWidth.
double Raster::text(const std::string& s, Pt topLeft, double height, double pen, plat::Colour c, double alpha) {
  const double unit = (height - pen) / 6;
  std::vector<Segment> segs;
  double x = topLeft.x + pen / 2;
  const double y = topLeft.y + pen / 2;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (auto it = glyphs().find(s[i]); it != glyphs().end())
      for (const auto& line : it->second)
        for (std::size_t k = 1; k < line.size(); ++k)
          segs.emplace_back(Pt{x + line[k - 1].x * unit, y + line[k - 1].y * unit},
                            Pt{x + line[k].x * unit, y + line[k].y * unit});
    x += (s[i] == ' ' ? kBlankUnits : kGlyphUnits) * unit + kGapUnits * unit + pen;
  }
  stroke(segs, pen, c, alpha);
  return textWidth(s, height, pen);
}

// The picture gets its own copy of the pixels, so drawing on this Raster afterwards does not
// change it.
plat::Picture Raster::picture() const { return std::make_shared<const plat::PixelImage>(image_); }

}  // namespace game::art
