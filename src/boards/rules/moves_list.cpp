/*
 * Builds the numbered text of a claim and appends it to the list; with four entries present, the
 * next reads "5   A to B  --Red--" for Red's claim from A to B.
 */
#include "boards/rules/moves_list.h"

#include "boards/rules/sides.h"

namespace game::rules {

std::string lastmove(const std::string& from, const std::string& to) { return from + " to " + to; }

const char* movetag(int owner) { return owner == kRedOwner ? "  --Red--" : "  --Blue--"; }

std::string moveline(int entriesBefore, const std::string& lastmoveText, int owner) {
  return std::to_string(entriesBefore + 1) + "   " + lastmoveText + movetag(owner);
}

void appendMove(plat::ListBox& list, const std::string& lastmoveText, int owner) {
  list.addItem(moveline(list.listCount(), lastmoveText, owner));
}

}  // namespace game::rules
