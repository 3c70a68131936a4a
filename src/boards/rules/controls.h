#pragma once
// The controls and menu items the shared rules touch, in one plain struct
// that a board window fills once in its build(), at every load.  A board
// leaves null (or empty) what it does not have.
#include <vector>

#include "boards/rules/end_of_game.h"
#include "boards/rules/sides.h"
#include "boards/rules/sudden_death.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/menu.h"

namespace game::rules {

// The from-name holder's text when no dot is chosen: six blanks.
inline constexpr const char* kNoFromDot = "      ";

// The move entry: the move box that takes a typed move, its "Enter" button,
// the off-screen control that holds the focus while the engine runs (on the
// boards of two-click moves, the option button that takes the dots' group
// selection), the name holder of a half-named move's from-name, which a
// score and a refused claim blank, and the name holder of the dot clicked
// last (two-click moves).
struct MoveEntry {
  plat::TextBox* box = nullptr;
  plat::CommandButton* enter = nullptr;
  plat::Control* focusHolder = nullptr;
  plat::Label* fromName = nullptr;
  plat::Label* toName = nullptr;

  // The from-name holder blanked, where the board has one.
  void blankFromName() const {
    if (fromName) fromName->setCaption(kNoFromDot);
  }
};

struct BoardControls {
  // The main view's lines, which the flash recolours, and the further views
  // that draw every claim as the main view does.
  plat::ControlArray<plat::Line> lines;
  std::vector<plat::ControlArray<plat::Line>> moreViews;
  // The marker of each box, filled in the scorer's colour when the box is
  // completed; empty on a board without markers.
  plat::ControlArray<plat::Shape> boxMarkers;

  plat::Label* status = nullptr;
  BySide<plat::Label*> scores;
  BySide<plat::Label*> points;       // null: the board shows no points
  BySide<plat::Label*> turnMarkers;  // "Your turn"
  plat::ListBox* moves = nullptr;    // the moves list; null: none
  plat::Label* movesLeft = nullptr;  // the count that Cheat shows; null: none
  plat::Label* lastMove = nullptr;   // the text of the computer's last move; null: none
  RoundsControls rounds;
  ClockControls clock;
  MoveEntry moveEntry;

  // The mode label ("Game = Nurel"), which the Games Menu and New write.
  plat::Label* modeLabel = nullptr;

  // The menu items whose check marks the rules read and set: the Games
  // Menu's items by mode (those it chooses among), and the players items.
  plat::ControlArray<plat::MenuItem> modes;
  plat::MenuItem* onePlayer = nullptr;    // "1 Player": the computer plays Red
  plat::MenuItem* twoPlayers = nullptr;   // "2 Players"
  plat::MenuItem* noTimeLimit = nullptr;  // the Sudden Death item "No time limit"
  plat::MenuItem* cheat = nullptr;        // "Cheat": the moves-left count, or the board's own hints; null: none
  plat::MenuItem* sound = nullptr;        // a beep for each completed box; null: none

  // Shows the side's "Your turn" marker and hides the other.
  void showTurn(Side s) const {
    turnMarkers.blue->setVisible(s == Side::Blue);
    turnMarkers.red->setVisible(s == Side::Red);
  }
};

}  // namespace game::rules
