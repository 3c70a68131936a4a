#include "boards/dazuridu/cells.h"

#include "boards/dazuridu/board.h"

namespace game::dazuridu {

namespace {

// Row line k separates row k - 1 from row k; "-A" lies above A, "F" below E.
std::string rowName(int row) {
  if (row < 0) return "-A";
  return std::string(1, static_cast<char>('A' + row));
}

std::string cell(int row, int column) { return rowName(row) + "-" + std::to_string(column); }

}  // namespace

LineCells linecells(int line) {
  const LinePlace p = placeOf(line);
  if (p.vertical) {
    // Column line c lies between columns c and c + 1 as the names count them.
    const int beyond = p.gridLine == kSides ? 1 : p.gridLine + 1;
    return {cell(p.along, p.gridLine), cell(p.along, beyond)};
  }
  return {cell(p.gridLine - 1, p.along + 1), cell(p.gridLine, p.along + 1)};
}

}  // namespace game::dazuridu
