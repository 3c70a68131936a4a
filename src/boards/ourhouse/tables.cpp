#include "boards/ourhouse/tables.h"

namespace game::ourhouse {

namespace {

// The cells overlap in the drawing: cell 6 is the whole long wall, which
// also holds the door and the two windows (cells 10 to 17).  The rules see
// only this table.
constexpr CellLines kCellLines = {{
    {1, 2, 3, 4},      //  1 the long roof face
    {4, 5, 6, 7},      //  2 the gable under the roof's end
    {7, 8, 9, 10},     //  3 the chimney
    {5, 11, 12, 23},   //  4 the gable wall, upper part
    {11, 12, 13, 24},  //  5 the gable wall, lower part
    {3, 12, 14, 15},   //  6 the long wall, whole
    {11, 19, 23, 24},  //  7 the gable wall's middle band, left
    {19, 20, 23, 24},  //  8 the middle band, centre
    {20, 12, 23, 24},  //  9 the middle band, right
    {12, 21, 25, 26},  // 10 the window at the corner, left pane
    {21, 22, 25, 26},  // 11 the window at the corner, right pane
    {14, 17, 34, 16},  // 12 the door, left leaf
    {14, 17, 34, 18},  // 13 the door, right leaf
    {28, 27, 30, 33},  // 14 the window at the far end, upper left pane
    {28, 30, 31, 15},  // 15 upper right pane
    {33, 27, 29, 32},  // 16 lower left pane
    {31, 32, 29, 15},  // 17 lower right pane
}};

// The lines of the extra zones 35 to 44: the roof's eaves, the gable wall's
// two bands, the corner window's sill and lintel, the far window's top and
// bottom, and three more along the wall's foot.
constexpr std::array<int, kZones - kLines> kExtraZoneLines = {3, 23, 24, 25, 26, 28, 29, 14, 14, 14};

}  // namespace

const CellLines& cellLines() { return kCellLines; }

int cellLine(int slot, int cell) {
  return kCellLines[static_cast<std::size_t>(cell - 1)][static_cast<std::size_t>(slot - 1)];
}

int lineOfZone(int zone) {
  if (zone <= kLines) return zone;
  return kExtraZoneLines[static_cast<std::size_t>(zone - kLines - 1)];
}

}  // namespace game::ourhouse
