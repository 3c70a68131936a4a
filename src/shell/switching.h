#pragma once
// What every board's shell items do: switch to another board, show the about
// box with the board's caption, start the help viewer, end the program.
#include <string>

#include "platform/form.h"

namespace game {

// The windows by name, so that no board needs to know another's class.  Each
// is the name constant `kName` of its window's class, by which
// game_registry.cpp registers the window and checks these names.
namespace windows {
inline constexpr const char* kTitle = "title";
inline constexpr const char* kAboutBox = "AboutBox";
inline constexpr const char* kSquared = "dovrel";
inline constexpr const char* kDazuridu = "Form1";
inline constexpr const char* kFourD = "Form2";
inline constexpr const char* kWall = "thewall";
inline constexpr const char* kDuderi = "Duderi";
inline constexpr const char* kOurHouse = "Form1c";
inline constexpr const char* kBeyondVeziduzodo = "Form1b";
inline constexpr const char* kDemos = "switcher";
}  // namespace windows

// The about box's caption for each board.
namespace about {
inline constexpr const char* kSquared = "Dovrel 2006 - 2D, 3D, 4D -- Squared";
inline constexpr const char* kWall = "Dovrel 2006 - 2D, 3D, 4D -- The Wall";
inline constexpr const char* kDuderi = "Dovrel 2006 - 2D, 3D, 4D -- Duderi";
inline constexpr const char* kFourD = "Dovrel 2006 - 2D, 3D, 4D -- 4D Dovrel Basic";
inline constexpr const char* kDazuridu = "Dovrel 2006 - 2D, 3D, 4D -- Dazuridu and Veziduzodo";
inline constexpr const char* kOurHouse = "Dovrel 2006 - 2D, 3D, 4D -- Our House";
inline constexpr const char* kBeyondVeziduzodo = "Dovrel 2006 - 2D, 3D, 4D -- Beyond Veziduzodo";
}  // namespace about

// Opens a window afresh (its load routine runs) and shows it.  A window that
// does not exist yet opens nothing, and nothing is reported.
void openWindow(plat::Runtime& rt, const std::string& target);

// Closes the calling window, then opens the target afresh; the target may be
// the caller itself, which restarts it.  A target that is not registered
// leaves the caller as it is.
void switchto(plat::Form& caller, const std::string& target);

// Opens the about box if it is not open, sets its caption and shows it
// without blocking.
void showabout(plat::Runtime& rt, const std::string& caption);

// The help command of every board.  When the viewer cannot be started, two
// boxes say so.
void showhelp(plat::Runtime& rt);

// Starts the help viewer; true when it started.  The about box's "View help"
// reports nothing.
bool startHelpViewer(plat::Runtime& rt);

// Exit: ends the whole program at once, asking and saving nothing.
[[noreturn]] void exitProgram(plat::Runtime& rt);

}  // namespace game
