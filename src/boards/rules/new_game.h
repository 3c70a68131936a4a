#pragma once
// New, as every board that runs the shared engine begins a game: the common
// steps first, then the board's own (its lines, views and labels), then the
// opening.
#include <optional>
#include <string>

namespace game::rules {

class Board;

// The steps of New that every board takes: the locked menus enabled, the
// clock stopped, the opener flipped (`whostarts`), the games counted, the
// claims and smashes cleared, scores and points "0", the moves list
// emptied, the moves-left count full, Blue to move, and the status line in
// Blue with the board's opening text; without a text the status line keeps
// the last message of the game dropped.  True when Red opens the new game.
bool beginNewGame(Board& b, const std::optional<std::string>& openingText);

// Red opens a line game: Red is to move and the engine runs, which in
// one-player play makes the computer's opening move.
void openForRed(Board& b);

}  // namespace game::rules
