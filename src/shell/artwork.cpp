/*
 * Paints each picture on a fresh Raster of the size asked for and returns it, so the functions
 * share only the colours and helpers at the top. Later strokes lie over earlier ones, which makes
 * the order of the drawing calls part of each picture. The background covers its whole area with a
 * gradient; the other pictures start transparent and stay so wherever nothing is painted.
 */
#include "shell/artwork.h"

#include <array>
#include <cstdint>

#include "platform/colours.h"
#include "shell/raster.h"

namespace game::art {

namespace {

constexpr plat::Colour kClaimBlue = plat::rgb(28, 64, 214);
constexpr plat::Colour kClaimRed = plat::rgb(206, 38, 38);
constexpr plat::Colour kDot = plat::rgb(38, 42, 58);
constexpr plat::Colour kFreeLine = plat::rgb(112, 120, 136);
using plat::colours::kWhite;

void dot(Raster& r, Pt p, double radius) {
  r.disc(p, radius, kDot);
  // The highlight stays inside the dot: its centre lies about 0.5 radius from the middle and it
  // reaches 0.35 further, about 0.85 in all.
  r.disc({p.x - radius * 0.35, p.y - radius * 0.35}, radius * 0.35, kWhite, 0.7);
}

// A fixed sequence, so the background is the same at every start.
struct Lcg {
  std::uint32_t state;
  std::uint32_t next() {
    state = state * 1664525u + 1013904223u;
    // The lowest bit of the state merely alternates, as both constants are odd. background() draws
    // two numbers per dot, so without the shift its even-or-odd test would come out the same at
    // every dot.
    return state >> 8;
  }
};

void banner(Raster& r, const char* text, double height, double pen, plat::Colour colour) {
  const double w = Raster::textWidth(text, height, pen);
  const Pt at{(r.width() - w) / 2, (r.height() - height) / 2};
  r.text(text, {at.x + 1, at.y + 1}, height, pen, kWhite, 0.9);
  r.text(text, at, height, pen, colour);
}

}  // namespace

plat::Picture background(int width, int height) {
  Raster r(width, height);
  r.verticalGradient(plat::rgb(188, 198, 214), plat::rgb(146, 158, 182));
  constexpr int kStep = 32;
  Lcg lcg{2006};
  // A few lines of a game in progress, faint, between the lattice's dots.
  for (int y = kStep / 2; y < height; y += kStep)
    for (int x = kStep / 2; x < width; x += kStep) {
      // Both numbers are drawn before either is used, so each dot takes two whatever it shows. Of
      // the 100 rolls, 5 give blue, 4 red, 26 white and the other 65 nothing.
      const std::uint32_t roll = lcg.next() % 100;
      const bool across = lcg.next() % 2 == 0;
      const Pt a{x + 0.5, y + 0.5};
      const Pt b = across ? Pt{a.x + kStep, a.y} : Pt{a.x, a.y + kStep};
      if (roll < 5)
        r.line(a, b, 2.0, kClaimBlue, 0.14);
      else if (roll < 9)
        r.line(a, b, 2.0, kClaimRed, 0.12);
      else if (roll < 35)
        r.line(a, b, 1.0, kWhite, 0.2);
    }
  for (int y = kStep / 2; y < height; y += kStep)
    for (int x = kStep / 2; x < width; x += kStep) r.disc({x + 0.5, y + 0.5}, 1.7, plat::rgb(70, 80, 110), 0.45);
  return r.picture();
}

plat::Picture splashLattice(int width, int height) {
  Raster r(width, height);
  r.glow({width / 2.0, height / 2.0}, width * 0.55, kWhite, 0.55);
  constexpr double kSide = 38, kDepthX = 20, kDepthY = 15;
  const double spanX = 2 * kSide + 2 * kDepthX, spanY = 2 * kSide + 2 * kDepthY;
  const double ox = (width - spanX) / 2, oy = (height + spanY) / 2;
  // Corner (0, 0, 0) is the lower left one nearest the viewer; j and k are subtracted because y
  // grows downwards. The lattice spans 116 by 106 pixels at any picture size: in 200 by 160 it
  // runs from (42, 133) to (158, 27).
  auto at = [&](int i, int j, int k) { return Pt{ox + i * kSide + k * kDepthX, oy - j * kSide - k * kDepthY}; };

  struct Edge {
    std::array<int, 3> from, to;
    plat::Colour colour;
  };
  const Edge claimed[] = {
      {{0, 0, 0}, {1, 0, 0}, kClaimBlue}, {{1, 0, 0}, {1, 1, 0}, kClaimBlue}, {{0, 1, 0}, {1, 1, 0}, kClaimBlue},
      {{0, 0, 0}, {0, 1, 0}, kClaimBlue}, {{2, 0, 0}, {2, 1, 0}, kClaimBlue}, {{2, 1, 1}, {2, 1, 2}, kClaimBlue},
      {{1, 2, 1}, {2, 2, 1}, kClaimRed},  {{2, 2, 1}, {2, 2, 2}, kClaimRed},  {{1, 2, 2}, {2, 2, 2}, kClaimRed},
      {{1, 2, 1}, {1, 2, 2}, kClaimRed},  {{0, 2, 0}, {0, 2, 1}, kClaimRed},  {{1, 1, 1}, {1, 2, 1}, kClaimRed},
  };
  // An edge matches in either direction: the drawing loop goes from {2, 1, 2} to {2, 1, 1}, which
  // the table lists the other way round.
  auto claimedColour = [&](std::array<int, 3> a, std::array<int, 3> b) -> const plat::Colour* {
    for (const Edge& e : claimed)
      if ((e.from == a && e.to == b) || (e.from == b && e.to == a)) return &e.colour;
    return nullptr;
  };

  // The two completed squares, tinted in their owner's colour.
  r.polygon({at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0)}, kClaimBlue, 0.22);
  r.polygon({at(1, 2, 1), at(2, 2, 1), at(2, 2, 2), at(1, 2, 2)}, kClaimRed, 0.22);

  // Back to front, so that nearer lines lie over farther ones.
  for (int k = 2; k >= 0; --k) {
    const double fade = 0.45 + 0.2 * (2 - k);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const std::array<int, 3> p{i, j, k};
        // Each point draws only towards its right, upper and nearer neighbours, so no edge is
        // painted twice; a doubled translucent stroke would come out denser.
        const std::array<std::array<int, 3>, 3> ahead{{{i + 1, j, k}, {i, j + 1, k}, {i, j, k - 1}}};
        for (const auto& q : ahead) {
          if (q[0] > 2 || q[1] > 2 || q[2] < 0) continue;
          const Pt a = at(p[0], p[1], p[2]), b = at(q[0], q[1], q[2]);
          if (const plat::Colour* c = claimedColour(p, q))
            r.line(a, b, 2.8, *c, 0.95);
          else
            r.line(a, b, 1.2, kFreeLine, fade);
        }
      }
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) dot(r, at(i, j, k), 2.6 + 0.4 * (2 - k));
  }
  return r.picture();
}

plat::Picture nameBanner(int width, int height) {
  Raster r(width, height);
  banner(r, "DOVREL", height * 0.75, 2.6, kClaimBlue);
  return r.picture();
}

plat::Picture dimensionsBanner(int width, int height) {
  Raster r(width, height);
  banner(r, "2D 3D 4D", height * 0.66, 2.2, plat::rgb(150, 28, 36));
  return r.picture();
}

plat::Picture emblemHalo(int width, int height) {
  Raster r(width, height);
  r.glow({width / 2.0, height / 2.0}, std::min(width, height) / 2.0 + 1, kWhite, 0.9);
  return r.picture();
}

plat::Picture boxBadge(int width, int height) {
  Raster r(width, height);
  const double m = 0.2 * std::min(width, height);
  const Pt a{m, m}, b{width - m, m}, c{width - m, height - m}, d{m, height - m};
  r.polygon({a, b, c, d}, kClaimBlue, 0.3);
  // The first corner is named again to close the outline; the dots come last and cover the joints.
  r.polyline({a, b, c, d, a}, 2.4, kClaimBlue);
  for (const Pt& p : {a, b, c, d}) dot(r, p, 2.4);
  return r.picture();
}

}  // namespace game::art
