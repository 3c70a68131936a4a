#include "boards/dazuridu/tables.h"

#include <array>

#include "platform/colours.h"

namespace game::dazuridu {

namespace {

// Row line k separates row k - 1 from row k; "-A" lies above A, "F" below E.
std::string rowName(int row) {
  if (row < 0) return "-A";
  return std::string(1, static_cast<char>('A' + row));
}

std::string cell(int row, int column) { return rowName(row) + "-" + std::to_string(column); }

}  // namespace

std::string gridName(int caption) {
  return caption < kSides ? rowName(caption) : std::to_string(caption - kSides + 1);
}

rules::LineNames linecells(int line) {
  const LinePlace p = placeOf(line);
  if (p.vertical) {
    // Column line c lies between columns c and c + 1 as the names count them.
    const int beyond = p.gridLine == kSides ? 1 : p.gridLine + 1;
    return {cell(p.along, p.gridLine), cell(p.along, beyond)};
  }
  return {cell(p.gridLine - 1, p.along + 1), cell(p.gridLine, p.along + 1)};
}

namespace {

using namespace plat::colours;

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
