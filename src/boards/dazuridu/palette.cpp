/*
 * Holds the colours of a fresh board in one table of 30, from which resetBoardLines redraws the
 * lines for each new game.
 */
#include "boards/dazuridu/palette.h"

#include <array>

#include "platform/colours.h"

namespace game::dazuridu {

using namespace plat::colours;

namespace {

// Lines 1..30 in order; 31..60 repeat them.
constexpr std::array<plat::Colour, 30> kPalette = {
    kOchre,     kRust,      kOchre,     kTeal,      kOchre,  // 1..5
    kPurple,    kTeal,      kDarkGreen, kDarkGreen, kDarkGreen,  // 6..10
    kTeal,      kDarkGreen, kOchre,     kRust,      kPurple,  // 11..15
    kTeal,      kDarkGreen, kOchre,     kRust,      kTeal,  // 16..20
    kRust,      kRust,      kRust,      kTeal,      kPurple,  // 21..25
    kOchre,     kPurple,    kOchre,     kDarkGreen, kOchre,  // 26..30
};

}  // namespace

plat::Colour designColour(int line) { return kPalette[(line - 1) % 30]; }

}  // namespace game::dazuridu
