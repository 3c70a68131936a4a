#pragma once
// The Games Menu and the players items of the Options menu, as every board
// has them: a game chosen, the players chosen, and Tworel kept a game for
// two as the board's profile says (GamesMenuPlan, TworelGuard).
#include <array>
#include <string>

#include "boards/rules/profile.h"
#include "boards/rules/smash_referee.h"

namespace game::rules {

class Board;

// The refusals of the Tworel guards.
inline constexpr const char* kTworelTwoOnly = "   Tworel is a two player game only.";
inline constexpr const char* kTworelSetTwoFirst =
    "   Tworel is a two player game only. Set number of players to two, then set to Tworel.";

// The games of the boards that play Nurel, Tworel and Dovrel, by mode, as
// their mode labels name them.
inline constexpr std::array<const char*, 3> kLineGameNames = {"Nurel", "Tworel", "Dovrel"};

// The Games Menu of the boards that play the square games: the menu writes
// the invitation of the game chosen; choosing Tworel switches to two
// players; New writes the bare name of Nurel, Tworel and Smash, and the two
// longer names keep their "Game = ".
inline constexpr GamesMenuPlan kSquareGamesMenu = {.modeNames = kGameNames,
                                                   .tworelGuard = TworelGuard::SwitchToTwo,
                                                   .writesOpeningText = true,
                                                   .bareNamesAtNew = kSmash + 1};

// The status line's opening text in a game: the square games' own where the
// board has one, else the line games'.
const std::string& openingText(const BoardProfile& p, int mode);

// A Games Menu item chosen, by its mode.  When the guard refuses it, its box
// is shown and nothing changes; otherwise only the item is checked, the mode
// label reads "Game = " and the game's name, the opening text is written
// where the plan says so, Tworel switches to two players where the guard
// says so, and `gamemode` takes the mode.  True when the mode is chosen.
bool chooseMode(Board& b, int mode);

// A players item chosen: 0 "1 Player", 1 "2 Players"; any other item does
// nothing.  "1 Player" may be refused by the guard, with its box, changing
// nothing; otherwise only the item is checked, and "2 Players" stops the
// clock, which never runs between two players.  True when chosen.
bool choosePlayers(Board& b, int item);

}  // namespace game::rules
