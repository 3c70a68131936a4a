/*
 * Names opaque colours as compile-time constants packed as 0x00BBGGRR, with red in the lowest byte
 * and blue in the third, so a value copied from RRGGBB notation needs its outer two bytes swapped.
 */
#pragma once
// The plain colours the windows' designs use, by one name each.
#include "platform/units.h"

namespace plat::colours {

inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kGrey = 0x00808080;
inline constexpr Colour kSilver = 0x00C0C0C0;
inline constexpr Colour kPaleGrey = 0x00E0E0E0;
// Blue fills the third byte here; 0x000000FF would be red, as kRed shows.
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kMediumBlue = 0x00C00000;
inline constexpr Colour kNavy = 0x00800000;
inline constexpr Colour kPeriwinkle = 0x00FF8080;
inline constexpr Colour kPaleBlue = 0x00FFC0C0;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kSalmon = 0x008080FF;
inline constexpr Colour kDarkRed = 0x000000C0;
inline constexpr Colour kMaroon = 0x00000080;
inline constexpr Colour kGreen = 0x0000FF00;
inline constexpr Colour kDarkGreen = 0x0000C000;
inline constexpr Colour kDeepGreen = 0x00008000;
inline constexpr Colour kYellow = 0x0000FFFF;
inline constexpr Colour kOlive = 0x00008080;
inline constexpr Colour kCyan = 0x00FFFF00;
inline constexpr Colour kDarkCyan = 0x00808000;
inline constexpr Colour kMagenta = 0x00FF00FF;
inline constexpr Colour kOrchid = 0x00FF80FF;
inline constexpr Colour kDarkMagenta = 0x00800080;
inline constexpr Colour kPurple = 0x00C000C0;
inline constexpr Colour kOchre = 0x0000C0C0;
// Read from the low end: red 0xFF, green 0xC0, blue 0x80. With red and blue swapped, 0x00FFC080
// would be a light blue instead.
inline constexpr Colour kApricot = 0x0080C0FF;
inline constexpr Colour kRust = 0x000040C0;
inline constexpr Colour kTeal = 0x00C0C000;

}  // namespace plat::colours
