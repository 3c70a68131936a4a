#pragma once
// The 2D window "2D Dovrel- Dazuridu and Veziduzodo": a 5 x 5 board of
// squares on two levels, Dazuridu (plain) and Veziduzodo (a torus), with two
// line games (Nurel, Tworel) and three square games (Smash, Super Smash,
// Ribbon Smash).
//
// The window is one class whose behaviour is spread over files by job:
//   form1_design.cpp   the controls and menus of the design
//   form1.cpp          load, resize, the Display items and "Hide moves"
//   new_game.cpp       New, the Games Menu, the players and the levels
//   line_play.cpp      a claim by click and the twin of a seam (bbland)
//   line_engine.cpp    the after-move engine of the line games (the shared
//                      rules through Form1Port), the Sudden Death items, the clock
//   square_games.cpp   the moves and referees of the square games (the
//                      shared rules through SquareCells)
#include <array>
#include <optional>
#include <vector>

#include "boards/dazuridu/board.h"
#include "boards/dazuridu/form1_port.h"
#include "boards/dazuridu/profile.h"
#include "boards/dazuridu/square_sets.h"
#include "boards/dazuridu/window_state.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/rules/sides.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace game::dazuridu {

// Colours the window shows: the sides' as the shared rules paint them.
inline constexpr plat::Colour kBlue = rules::kBlueLine;
inline constexpr plat::Colour kRed = rules::kRedLine;
inline constexpr plat::Colour kRedStatus = rules::kRedStatus;
inline constexpr plat::Colour kGreen = rules::kGreen;
inline constexpr int kClaimedWidth = 8;

class Form1 : public plat::Form {
 public:
  explicit Form1(plat::Runtime& rt) : Form(rt, "Form1") {}

  // The window's public procedures.
  void chackmoves();
  void bbland(int bbl);
  void checkssmoves();
  void chockmoves();
  void compmove(int fry);
  void compmovess(int egg);
  void checkwins();
  void ssplayclick(int spam);
  void start();

  // The claims, scores and clock of the line games, the smashes of the
  // square games, the game chosen and who opens it.
  const rules::GameState& game() const { return game_; }
  const FaceEdges& faceedges() const { return faceedges_; }
  // The level in force: Veziduzodo exactly when "Dazuridu" is unchecked.
  Level level() const;

 protected:
  void build() override;
  void onLoad() override;
  void onResize() override;

 private:
  // form1_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanels();
  void buildMenus();
  void attachHandlers();

  // form1.cpp
  void displayItem(int index);
  void hideMoves();

  // new_game.cpp
  void newGame();
  void chooseGame(int index);
  void choosePlayers(int index);
  void toggleLevel();
  void resetBoardLines();

  // line_play.cpp
  void lineClick(int line);
  // The move's cells into the name holders.
  void nameMove(int line);

  // line_engine.cpp
  void suddenDeathItem(int index);
  void clockTick();
  void armClock();

  // square_games.cpp
  void squareClick(int square);

  friend class Form1Port;
  rules::GameState game_{dazuriduProfile()};
  FaceEdges faceedges_;
  // The controls the shared rules touch: the lines ln1, the squares'
  // markers Shape1, the status line, scores, turn markers, lists, totals and
  // the clock.
  rules::BoardControls shared_;
  Form1Port port_{*this};
  SquareCells cells_{shared_, *this};

  // The window's own controls, fetched again at every load.
  plat::ControlArray<plat::Label> lineZones_;    // Label1
  plat::ControlArray<plat::Label> squareZones_;  // Label2
  plat::ControlArray<plat::Label> gridCaptions_; // Label3
  plat::Label* modeLabel_ = nullptr;             // Label36
  plat::Label* fromCell_ = nullptr;              // Label8
  plat::Label* toCell_ = nullptr;                // Label10
  plat::Label* lastMove_ = nullptr;              // Label21
  plat::PictureBox* movesPanel_ = nullptr;       // Picture3
};

}  // namespace game::dazuridu
