#pragma once
// The window "Secret Level 2- Beyond Veziduzodo": the wheel of 39 cells in
// three rings, on two levels, Dazuridu (the plain wheel) and Veziduzodo (a
// torus), with two line games (Nurel, Tworel) and three circle games (Smash,
// Super Smash, Ribbon Smash).  It opens in Super Smash.
//
// The window is one class whose behaviour is spread over files by job:
//   Form1b_design.cpp  the controls and menus of the design
//   Form1b.cpp         load, the Games Menu, the players, the Sudden Death
//                      items and the Levels toggle
#include "boards/rules/game_state.h"
#include "boards/wheel/profile.h"
#include "boards/wheel/tables.h"
#include "boards/wheel/window_state.h"
#include "platform/control_array.h"
#include "platform/form.h"

namespace game::wheel {

class Form1b : public plat::Form {
 public:
  static constexpr const char* kName = "Form1b";
  explicit Form1b(plat::Runtime& rt) : Form(rt, kName) {}

  // Builds the table of the cells' sides.
  void start();

  // The claims and the clock of the line games, as the shared rules keep them.
  const rules::GameState& game() const { return game_; }
  // The smashes, the game chosen and who opens it.
  const WindowState& state() const { return state_; }
  const CellSides& faceedges() const { return faceedges_; }
  // The level in force: Veziduzodo exactly when "Dazuridu" is unchecked.
  Level level() const;
  bool onePlayer() const;

 protected:
  void build() override;
  void onLoad() override;

 private:
  // Form1b_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanels();
  void buildMenus();

  // Form1b.cpp
  void chooseGame(int index);
  void choosePlayers(int index);
  void chooseTimeLimit(int index);
  void toggleLevel();

  rules::GameState game_{wheelProfile()};
  WindowState state_;
  CellSides faceedges_;

  // Controls and menus, filled again at every load.
  plat::ControlArray<plat::Line> lines_{"Line1"};
  plat::ControlArray<plat::Label> lineZones_{"Label1"};
  plat::ControlArray<plat::Shape> circles_{"Shape1"};
  plat::ControlArray<plat::Label> circleZones_{"Label2"};
  plat::Label* status_ = nullptr;     // Label33
  plat::Label* blueScore_ = nullptr;  // Label5(0)
  plat::Label* redScore_ = nullptr;   // Label6
  plat::Label* blueMarker_ = nullptr; // Label4(1)
  plat::Label* redMarker_ = nullptr;  // Label4(0)
  plat::Label* blueTotal_ = nullptr;  // Label7(5)
  plat::Label* redTotal_ = nullptr;   // Label7(6)
  plat::Label* modeLabel_ = nullptr;  // Label36
  plat::ListBox* rounds_ = nullptr;   // List2
  plat::PictureBox* timeFrame_ = nullptr;  // Picture5
  plat::PictureBox* timeBar_ = nullptr;    // Picture6
  plat::Timer* clock_ = nullptr;           // Timer1

  plat::ControlArray<plat::MenuItem> levels_{"ver"};
  plat::ControlArray<plat::MenuItem> games_{"game"};
  plat::ControlArray<plat::MenuItem> players_{"ip"};
  plat::ControlArray<plat::MenuItem> limits_{"sd"};
};

}  // namespace game::wheel
