#pragma once
// The window "Secret Level 2- Beyond Veziduzodo": the wheel of 39 cells in
// three rings, on two levels, Dazuridu (the plain wheel) and Veziduzodo (a
// torus), with two line games (Nurel, Tworel) and three circle games (Smash,
// Super Smash, Ribbon Smash).  It opens in Super Smash.
//
// The window is one class whose behaviour is spread over files by job:
//   Form1b_design.cpp  the controls and menus of the design, the Games Menu,
//                      the players and the Levels items attached to the
//                      shared rules (two_levels.h, game_menu.h)
//   Form1b.cpp         load
//   new_game.cpp       New, and the opening of the side that starts
//   claim.cpp          a claim by click, the twin of an edge circle's line on
//                      Veziduzodo (bbland), and the engine of the line games
//   circle_games.cpp   the moves and referees of the circle games
//   circle_sets.h      the lines each circle game's move paints
// The shared rules reach the window through its Port (port.h) and, in the
// circle games, its cells (rules::LevelCells).
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/rules/two_levels.h"
#include "boards/wheel/circle_sets.h"
#include "boards/wheel/port.h"
#include "boards/wheel/profile.h"
#include "boards/wheel/tables.h"
#include "platform/control_array.h"
#include "platform/form.h"

namespace game::wheel {

using namespace rules::two_level_games;

class Form1b : public plat::Form {
 public:
  static constexpr const char* kName = "Form1b";
  explicit Form1b(plat::Runtime& rt) : Form(rt, kName) {}

  // The window's public procedures.
  // Builds the table of the cells' sides.
  void start();
  // On Veziduzodo, claims the twin of a line of an edge circle for the side
  // that has just claimed the line.
  void bbland(int bbl);
  void checkwins();
  // The referees of Smash, Super Smash and Ribbon Smash.
  void chackmoves();
  void checkssmoves();
  void chockmoves();
  // The smash of a circle by the computer or by the automatic last smash:
  // Smash or Ribbon Smash (compmove), Super Smash (compmovess).  A smashed
  // circle is passed over in silence.
  void compmove(int fry);
  void compmovess(int egg);
  // The player's Super Smash; a smashed circle is refused.
  void ssplayclick(int spam);

  // The claims, scores and clock of the line games, the smashes of the
  // circle games, the game chosen and who opens it.
  const rules::GameState& game() const { return game_; }
  const CellSides& faceedges() const { return faceedges_; }
  // The level in force: Veziduzodo exactly when "Dazuridu" is unchecked.
  Level level() const { return rules::levelOf(levels_); }
  bool onePlayer() const;

 protected:
  void build() override;
  void onLoad() override;

 private:
  friend class Port;

  // Form1b_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanels();
  void buildMenus();

  // new_game.cpp
  void newGame();

  // claim.cpp
  void lineClick(int line);

  // circle_games.cpp
  void circleClick(int cell);

  rules::GameState game_{wheelProfile()};
  CellSides faceedges_;

  // ---- controls and menus, filled by build() at every load
  // The controls the shared rules touch: the lines Line1, the cells'
  // circles Shape1, the status line, scores, turn markers, the mode label,
  // rounds list, totals, the clock, and the Games Menu's and the players'
  // items.
  rules::BoardControls shared_;
  plat::ControlArray<plat::Label> lineZones_;    // Label1
  plat::ControlArray<plat::Label> circleZones_;  // Label2
  plat::ControlArray<plat::MenuItem> levels_;    // ver(1..2)

  Port port_{*this};
  rules::LevelCells cells_{shared_, kClaimedWidth, game_, levels_, {smashSet, superSmashSet, ribbonSet}};
};

}  // namespace game::wheel
