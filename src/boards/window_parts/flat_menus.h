#pragma once
// The Game and help menus of the flat boards (the 2D board, Our House and
// Beyond Veziduzodo), alike but for the line their About items show.
#include <functional>
#include <string>

#include "platform/form.h"

namespace game::window_parts {

// "&Game": "New" (F5) runs newGame, "E&xit" (F9) ends the program, "&About..."
// shows the about box with the board's line; separators "amcsep"(1, 2)
// between them.
void addGameMenu(plat::Form& w, std::function<void()> newGame, const std::string& aboutLine);

// "Rules and &help": "Rules and Help" (F1) starts the help viewer, "About..."
// shows the about box with the board's line.
void addHelpMenu(plat::Form& w, const std::string& aboutLine);

}  // namespace game::window_parts
