#pragma once
// The 2D window "2D Dovrel- Dazuridu and Veziduzodo": a 5 x 5 board of
// squares on two levels, Dazuridu (plain) and Veziduzodo (a torus), with two
// line games (Nurel, Tworel) and three square games (Smash, Super Smash,
// Ribbon Smash).
//
// The window is one class whose behaviour is spread over files by job:
//   Form1_design.cpp   the controls and menus of the design, the Games Menu,
//                      the players and the Levels items attached to the
//                      shared rules (two_levels.h, game_menu.h)
//   Form1.cpp          load, resize, the Display items and "Hide moves"
//   new_game.cpp       New
//   claim.cpp          a claim by click, the twin of a seam (bbland) and the
//                      move's names, and the engine of the line games
//   square_games.cpp   the moves and referees of the square games
//   square_sets.h      the lines each square game's move paints
// The shared rules reach the window through its Port (port.h) and, in the
// square games, its cells (rules::LevelCells).
#include "boards/dazuridu/port.h"
#include "boards/dazuridu/profile.h"
#include "boards/dazuridu/square_sets.h"
#include "boards/dazuridu/tables.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/rules/two_levels.h"
#include "platform/form.h"

namespace game::dazuridu {

using namespace rules::two_level_games;

class Form1 : public plat::Form {
 public:
  static constexpr const char* kName = "Form1";
  explicit Form1(plat::Runtime& rt) : Form(rt, kName) {}

  // The window's public procedures.
  void chackmoves();
  void bbland(int bbl);
  void checkssmoves();
  void chockmoves();
  void compmove(int fry);
  void compmovess(int egg);
  void checkwins();
  void ssplayclick(int spam);

  // The claims, scores and clock of the line games, the smashes of the
  // square games, the game chosen and who opens it.
  const rules::GameState& game() const { return game_; }
  const FaceEdges& faceedges() const { return kFaceEdges; }
  // The level in force: Veziduzodo exactly when "Dazuridu" is unchecked.
  Level level() const { return rules::levelOf(levels_); }

 protected:
  void build() override;
  void onLoad() override;
  void onResize() override;

 private:
  friend class Port;

  // Form1_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanels();
  void buildMenus();

  // Form1.cpp
  // The Display items dm(1..4), the third a separator.
  enum DisplayItem { kGridItem = 1, kAllNumbersItem = 2, kMovesItem = 4 };
  void displayItem(int index);

  // new_game.cpp
  void newGame();

  // claim.cpp
  void lineClick(int line);
  // The move's cells into the name holders.
  void nameMove(int line);

  // square_games.cpp
  void squareClick(int square);

  rules::GameState game_{dazuriduProfile()};

  // ---- controls and menus, filled by build() at every load
  // The controls the shared rules touch: the lines ln1, the squares'
  // markers Shape1, the status line, scores, turn markers, the mode label,
  // lists, totals, the clock, and the Games Menu's and the players' items.
  rules::BoardControls shared_;
  plat::ControlArray<plat::Label> lineZones_;     // Label1
  plat::ControlArray<plat::Label> squareZones_;   // Label2
  plat::ControlArray<plat::Label> gridCaptions_;  // Label3
  plat::Label* fromCell_ = nullptr;               // Label8
  plat::Label* toCell_ = nullptr;                 // Label10
  plat::Label* lastMove_ = nullptr;               // Label21
  plat::PictureBox* movesPanel_ = nullptr;        // Picture3
  plat::ControlArray<plat::MenuItem> levels_;     // ver(1..2)
  plat::ControlArray<plat::MenuItem> display_;    // dm(1..4)

  Port port_{*this};
  rules::LevelCells cells_{shared_, kClaimedWidth, game_, levels_, {smashSet, superSmashSet, ribbonSet}};
};

}  // namespace game::dazuridu
