#pragma once
// The Duderi window: the tetrahedron board of 10 dots, 24 lines and 20
// triangles, drawn in perspective, with the scores and points of both
// sides, the status line and the menus.
//
//   Duderi_design.cpp  the controls and menus of the design, and the
//                      Programs menu's boards
//   Duderi.cpp         load, activation (the label frames), close, the
//                      after-move engine, and the Display and Pyramids items
//   new_game.cpp       New: the window closes and opens again
//   port.h             the board as the shared rules see it: the two-click
//                      moves, the after-move engine and the end of a game
//   tables.h           the board: dots, lines, triangles
//   layout.h           where the board lies on the window
//   profile.h          what the shared rules are told about the board
//
// The design's 8430 x 7155 twips are the client area: the controls reach
// down to 7080 twips, which the outer size would not leave room for.
#include "boards/duderi/port.h"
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

  // Duderi.cpp
  void bevel(const plat::Label& label);
  void toggleGrid();
  void askPyramids();

  // new_game.cpp
  void newGame();

  rules::GameState game_;

  // ---- controls and menus, filled by build() at every load
  // The controls the shared rules touch: the lines LN, the status line, the
  // scores, points and turn markers, the last move, the dots' name holders
  // and focus holder, the mode label, the Games Menu's items, the players
  // items and Sound.
  rules::BoardControls shared_;
  plat::ControlArray<plat::Label> dotNumbers_;        // lt
  plat::Label* blueCaption_ = nullptr;                // Label1
  plat::Label* redCaption_ = nullptr;                 // Label2
  plat::Label* lastMoveCaption_ = nullptr;            // Label20
  plat::Label* bluePointsBox_ = nullptr;              // Label32
  plat::Label* redPointsBox_ = nullptr;               // Label31
  plat::MenuItem* grid_ = nullptr;                    // grid

  Port port_{*this};
};

}  // namespace game::duderi
