#pragma once
// The house: a drawing in perspective whose 34 lines divide it into 17 cells
// of four lines each, and the 44 click zones laid over the lines.
// Everything counts from 1, as the game's tables do.
#include <array>

namespace game::ourhouse {

inline constexpr int kLines = 34;
inline constexpr int kCells = 17;
inline constexpr int kSlots = 4;  // the lines of a cell
inline constexpr int kZones = 44;

// The lines of each cell by slot (`faceedges`).  Slot order matters: the
// computer finishes a cell through its first free slot, and a completed cell
// flashes in this order.
using CellLines = std::array<std::array<int, kSlots>, kCells>;
const CellLines& cellLines();
int cellLine(int slot, int cell);

// The line a click zone stands for.  Zones 1 to 34 stand for the line of the
// same number; the long lines have extra zones 35 to 44 along their length.
int lineOfZone(int zone);

}  // namespace game::ourhouse
