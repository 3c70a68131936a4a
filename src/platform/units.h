#pragma once
// Units of the form runtime: places and sizes in twips, widths in pixels,
// colours as 0x00BBGGRR with the system colours kept as their own values.
#include <cstdint>

namespace plat {

using Twips = int;
using Colour = std::uint32_t;

inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(Twips t) { return t >= 0 ? t / kTwipsPerPixel : -((-t + kTwipsPerPixel - 1) / kTwipsPerPixel); }
constexpr Twips toTwips(int px) { return px * kTwipsPerPixel; }

// System colours are stored and compared as these values; the host resolves
// them only when it paints.
inline constexpr Colour kSysButtonFace = 0x8000000F;
inline constexpr Colour kSysButtonText = 0x80000012;
inline constexpr Colour kSysWindowText = 0x80000008;
inline constexpr Colour kSysWindow = 0x80000005;
inline constexpr Colour kSysHighlight = 0x8000000D;
inline constexpr Colour kSysHighlightText = 0x8000000E;
inline constexpr Colour kSysGrayText = 0x80000011;

constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

// The plain colour a system colour stands for on this desktop.
Colour resolveColour(Colour c);

// A pixel read outside the drawing area reads as this value, which is not black.
inline constexpr Colour kPointOutside = 0xFFFFFFFFu;

constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
  Twips x = 0;
  Twips y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A straight line's ends, as a design places a drawn line.
struct Segment {
  Point from;
  Point to;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Size {
  Twips width = 0;
  Twips height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  Twips left = 0;
  Twips top = 0;
  Twips width = 0;
  Twips height = 0;

  Twips right() const { return left + width; }
  Twips bottom() const { return top + height; }
  bool contains(Twips x, Twips y) const { return x >= left && x < left + width && y >= top && y < top + height; }
  bool contains(Point p) const { return contains(p.x, p.y); }
  Point centre() const { return {left + width / 2, top + height / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat
