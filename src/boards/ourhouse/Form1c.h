#pragma once
// The first secret level, "Secret Level 1- Our House": a house drawn in
// perspective whose 34 lines divide it into 17 cells.  Blue and Red claim
// lines in turn, in Nurel or Tworel, against the computer or each other; the
// rounds played since the window opened are listed beside the house.
//
//   Form1c_design.cpp  the controls and menus of the design
//   Form1c.cpp         the load routine
//   new_game.cpp       New
//   claim.cpp          a claim through a click zone, and the engine after it
//   port.h             the house as the shared rules see it
//   tables.h           the cells and the zones' lines
//   layout.h           where the lines and zones lie on the window
//   profile.h          what the shared rules are told about the house
#include "boards/ourhouse/port.h"
#include "boards/ourhouse/profile.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/rules/sides.h"
#include "platform/form.h"

namespace game::ourhouse {

class Form1c : public plat::Form {
 public:
  static constexpr const char* kName = "Form1c";
  explicit Form1c(plat::Runtime& rt) : Form(rt, kName) {}

  // The design's client area: the house, the top row and the rounds column
  // fit only inside it, not inside an outer size this large.
  static constexpr plat::Twips kClientWidth = 11175;
  static constexpr plat::Twips kClientHeight = 8775;

  // The window's own variables, which outlive an unload: the claims, the
  // side to move, the game chosen (`gamemode`), who opens it (`whostarts`)
  // and the clock's times.
  const rules::GameState& game() const { return game_; }

  // The after-move engine: scores, flashes, the end of the game, the
  // computer's reply.
  void checkwins();

 protected:
  void build() override;
  void onLoad() override;

 private:
  friend class Port;

  // Form1c_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanels();
  void buildMenus();

  // new_game.cpp
  void newGame();

  // claim.cpp
  void zoneClick(int zone);

  rules::GameState game_{ourHouseProfile()};

  // ---- controls and menus, filled by build() at every load
  // The controls the shared rules touch: the lines Line1, the status line,
  // scores, turn markers, the mode label, the rounds list with its totals,
  // the clock, and the Games Menu's and the players' items.
  rules::BoardControls shared_;
  plat::ControlArray<plat::MenuItem> levels_;   // ver(1..2), hidden

  Port port_{*this};
};

}  // namespace game::ourhouse
