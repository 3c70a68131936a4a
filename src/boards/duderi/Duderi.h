#pragma once
// The Duderi window: the tetrahedron board of 10 dots, 24 lines and 20
// triangles, drawn in perspective, with the scores and points of both
// sides, the status line and the menus.
//
//   Duderi_design.cpp  the controls and menus of the design, and the
//                      Programs menu's boards
//   Duderi.cpp         load, activation (the label frames), close, New and
//                      the menu items
//   moves.cpp          the two-click dot moves, "Clear", the after-move
//                      engine and the end of a game
//   port.h             the board as the shared rules see it
//   tables.h           the board: dots, lines, triangles
//   layout.h           where the board lies on the window
//   profile.h          what the shared rules are told about the board
//
// The design's 8430 x 7155 twips are the client area: the controls reach
// down to 7080 twips, which the outer size would not leave room for.
#include <array>

#include "boards/duderi/port.h"
#include "boards/duderi/tables.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/rules/sides.h"
#include "boards/rules/slot_table.h"
#include "platform/form.h"

namespace game::duderi {

class Duderi : public plat::Form {
 public:
  static constexpr const char* kName = "Duderi";
  explicit Duderi(plat::Runtime& rt);

  // The window's own variables: the claims (`lineowner`, `facegrid`,
  // `boxdone`), the side to move, and the first dot of a half-made move
  // (`fromdot`).
  rules::GameState& game() { return game_; }
  const rules::GameState& game() const { return game_; }
  // The board as the shared rules see it.
  Port& port() { return port_; }
  // `faceedges`: the lines of every triangle by slot.
  const rules::SlotTable& faceedges() const;

  // The game chosen (`gamemode`, which follows the checked Games Menu item)
  // and the player count, as the checked item says.
  int mode() const;
  bool onePlayer() const;

  // Frames the player captions, the points boxes and the last-move labels.
  void bevels();
  // The after-move engine: scores, flashes, the end of the game, the
  // computer's reply.
  void checkwins();

 protected:
  void build() override;
  void onLoad() override;
  void onUnload() override;
  void onActivate() override;

 private:
  friend class Port;

  // Duderi_design.cpp
  void buildBoard();
  void buildLabels();
  void buildMenus();
  void shareControls();

  // Duderi.cpp
  void bevel(const plat::Label& label);
  void newGame();
  void toggleGrid();
  void askPyramids();

  // moves.cpp
  void clickDot(int dot);
  void clearMove();
  void gameOver();

  rules::GameState game_;
  // The controls the shared rules touch, filled by build(), and the board as
  // the rules see it.
  rules::BoardControls shared_;
  Port port_{*this};

  // Controls and menus, made again at every load.
  plat::ControlArray<plat::Line> LN_;
  std::array<plat::OptionButton*, kDots + 1> dots_{};  // by dot number
  plat::OptionButton* focusHolder_ = nullptr;         // Option1
  plat::ControlArray<plat::Label> dotNumbers_;        // lt
  plat::Label* blueCaption_ = nullptr;                // Label1
  plat::Label* redCaption_ = nullptr;                 // Label2
  plat::Label* blueScore_ = nullptr;                  // Label5
  plat::Label* redScore_ = nullptr;                   // Label6
  plat::Label* blueTurn_ = nullptr;                   // Label4
  plat::Label* redTurn_ = nullptr;                    // Label3
  plat::CommandButton* clear_ = nullptr;              // Command1
  plat::Label* fromName_ = nullptr;                   // Label8
  plat::Label* toName_ = nullptr;                     // Label10
  plat::Label* lastMoveCaption_ = nullptr;            // Label20
  plat::Label* lastMove_ = nullptr;                   // Label21
  plat::Label* modeLabel_ = nullptr;                  // Label36
  plat::Label* bluePointsBox_ = nullptr;              // Label32
  plat::Label* bluePoints_ = nullptr;                 // Label29
  plat::Label* status_ = nullptr;                     // Label33
  plat::Label* redPointsBox_ = nullptr;               // Label31
  plat::Label* redPoints_ = nullptr;                  // Label30
  std::array<plat::MenuItem*, 2> games_{};            // ga: Nurel, Tworel
  std::array<plat::MenuItem*, 2> players_{};          // ip: one, two
  plat::MenuItem* sound_ = nullptr;                   // snd
  plat::MenuItem* grid_ = nullptr;
};

}  // namespace game::duderi
