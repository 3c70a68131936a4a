#pragma once
// A line's name in the moves list: the two cells it separates.  A cell is
// row, dash, column ("C-3"); the cells beyond the board are column "0",
// row "-A" and row "F".  The right border names the first cell of its row as
// the cell beyond it ("A-5" to "A-1"), on both levels.
#include <string>

namespace game::dazuridu {

struct LineCells {
  std::string from;
  std::string to;
};

LineCells linecells(int line);

}  // namespace game::dazuridu
