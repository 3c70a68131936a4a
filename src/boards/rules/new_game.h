#pragma once
// New, as every board that runs the shared engine begins a game: the common
// steps first, then the board's own (its lines, views and labels), then the
// opening.
#include <optional>
#include <string>

namespace game::rules {

class Board;

// The clearing half of New, which a board whose every game Blue opens takes
// alone: the locked menus enabled, the claims and smashes cleared, scores
// and points "0", the moves list emptied, the moves-left count full, Blue to
// move.
void clearGame(Board& b);

// The steps of New that every board takes: the clock stopped (and its bar
// as wide as its strip where the profile says so), the opener flipped
// (`whostarts`), the games counted, the game cleared (clearGame), the status
// line in Blue with the opening text, and the bare name of the game in the
// mode label where the profile says so; without a text the status line
// keeps the last message of the game dropped.  True when Red opens the new
// game.
bool beginNewGame(Board& b, const std::optional<std::string>& openingText);
// With the profile's opening text of the game chosen.
bool beginNewGame(Board& b);

// Red opens a line game: Red is to move and the engine runs, which in
// one-player play makes the computer's opening move.
void openForRed(Board& b);

}  // namespace game::rules
