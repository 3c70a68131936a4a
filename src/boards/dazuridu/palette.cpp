#include "boards/dazuridu/palette.h"

#include <array>

namespace dovrel::dazuridu {

namespace {

constexpr plat::Colour kOchre = 0x0000C0C0;
constexpr plat::Colour kRust = 0x000040C0;
constexpr plat::Colour kTeal = 0x00C0C000;
constexpr plat::Colour kPurple = 0x00C000C0;
constexpr plat::Colour kGreen = 0x0000C000;

// Lines 1..30 in order; 31..60 repeat them.
constexpr std::array<plat::Colour, 30> kPalette = {
    kOchre,  kRust,   kOchre, kTeal,  kOchre,   // 1..5
    kPurple, kTeal,   kGreen, kGreen, kGreen,   // 6..10
    kTeal,   kGreen,  kOchre, kRust,  kPurple,  // 11..15
    kTeal,   kGreen,  kOchre, kRust,  kTeal,    // 16..20
    kRust,   kRust,   kRust,  kTeal,  kPurple,  // 21..25
    kOchre,  kPurple, kOchre, kGreen, kOchre,   // 26..30
};

}  // namespace

plat::Colour designColour(int line) { return kPalette[(line - 1) % 30]; }

}  // namespace dovrel::dazuridu
