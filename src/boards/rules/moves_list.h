#pragma once
// The moves list: one entry per claim, `moveline`, in the form every board
// that keeps a moves list uses.
#include <string>

#include "platform/controls.h"

namespace game::rules {

// The two names of a line in the moves list, from and to.
struct LineNames {
  std::string from;
  std::string to;
};

// from & " to " & to
std::string lastmove(const std::string& from, const std::string& to);

// "  --Red--" for owner code 1, "  --Blue--" otherwise.
const char* movetag(int owner);

// The entry number (entries already listed + 1), three blanks, the move's
// text and the tag of the side that claimed the line.
std::string moveline(int entriesBefore, const std::string& lastmoveText, int owner);

// Appends a moveline to the end of the list.
void appendMove(plat::ListBox& list, const std::string& lastmoveText, int owner);

}  // namespace game::rules
