/*
 * Gives a dot's number as decimal text, so 10 becomes "10".
 */
#include "boards/duderi/tables.h"

namespace game::duderi {

std::string dotname(int dot) { return std::to_string(dot); }

}  // namespace game::duderi
