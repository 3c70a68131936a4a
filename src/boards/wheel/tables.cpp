#include "boards/wheel/tables.h"

#include <string_view>

#include "platform/colours.h"

namespace game::wheel {

using namespace plat::colours;

namespace {

// One letter a line, spokes 1..13, the groups of 13 in numbering order:
// G dark green, R dark red, Y ochre, P dark magenta, T teal, O rust.
constexpr std::string_view kPalette[kLineGroups] = {
    "GRYPOYPGYTGRT",  //  1..13 inner radials
    "TPTGTRYTRYPGY",  // 14..26 innermost circle
    "PTYRGYTGRTPYR",  // 27..39 inner/middle circle
    "YYGGPTRTPGYPG",  // 40..52 middle radials
    "GYTGRYPGYPGRP",  // 53..65 middle/outer circle
    "RTPRYPGYTRRTY",  // 66..78 outer radials
    "PRTYGTRPGTYGT",  // 79..91 outermost circle
};

constexpr plat::Colour colourOf(char letter) {
  switch (letter) {
    case 'G': return kDarkGreen;
    case 'R': return kDarkRed;
    case 'Y': return kOchre;
    case 'P': return kDarkMagenta;
    case 'T': return kTeal;
    default: return kRust;  // 'O'
  }
}

}  // namespace

plat::Colour designColour(int line) {
  return colourOf(kPalette[(line - 1) / kSpokes][static_cast<std::size_t>((line - 1) % kSpokes)]);
}

}  // namespace game::wheel
