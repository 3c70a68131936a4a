#pragma once
// The first secret level, "Secret Level 1- Our House": a house drawn in
// perspective whose 34 lines divide it into 17 cells.  Blue and Red claim
// lines in turn, in Nurel or Tworel, against the computer or each other; the
// rounds played since the window opened are listed beside the house.
//
//   Form1c_design.cpp  the controls and menus of the design
//   Form1c.cpp         the load routine, the Games Menu and the players items
#include <array>

#include "boards/ourhouse/profile.h"
#include "boards/rules/game_state.h"
#include "boards/rules/sides.h"
#include "platform/form.h"

namespace game::ourhouse {

// The games by mode, as the Games Menu and the mode label name them.
inline constexpr std::array<const char*, 2> kGameNames = {"Nurel", "Tworel"};

class Form1c : public plat::Form {
 public:
  static constexpr const char* kName = "Form1c";
  explicit Form1c(plat::Runtime& rt) : Form(rt, kName) {}

  // The design's client area: the house, the top row and the rounds column
  // fit only inside it, not inside an outer size this large.
  static constexpr plat::Twips kClientWidth = 11175;
  static constexpr plat::Twips kClientHeight = 8775;

  // The window's own variables, which outlive an unload.
  const rules::GameState& game() const { return game_; }
  int whostarts() const { return whostarts_; }
  int gamemode() const { return gamemode_; }

 protected:
  void build() override;
  void onLoad() override;

 private:
  // Form1c_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanels();
  void buildMenus();

  // Form1c.cpp
  void chooseGame(int index);
  void choosePlayers(int index);

  rules::GameState game_{ourHouseProfile()};
  int whostarts_ = 1;  // who opens the game: 1 Blue, 0 Red
  int gamemode_ = rules::kNurel;

  // Controls and menu items of the current load.
  plat::ControlArray<plat::Line> lines_{"Line1"};
  plat::ControlArray<plat::Label> zones_{"Label1"};
  plat::Label* status_ = nullptr;      // Label33
  plat::Label* blueScore_ = nullptr;   // Label5(0)
  plat::Label* redScore_ = nullptr;    // Label6
  plat::Label* blueMarker_ = nullptr;  // Label4(1)
  plat::Label* redMarker_ = nullptr;   // Label4(0)
  plat::Label* blueTotal_ = nullptr;   // Label7(5)
  plat::Label* redTotal_ = nullptr;    // Label7(6)
  plat::Label* modeLabel_ = nullptr;   // Label36
  plat::ListBox* rounds_ = nullptr;    // List2
  plat::PictureBox* timeFrame_ = nullptr;  // Picture5
  plat::PictureBox* timeBar_ = nullptr;    // Picture6
  plat::Timer* clock_ = nullptr;           // Timer1
  plat::ControlArray<plat::MenuItem> games_{"game"};
  plat::ControlArray<plat::MenuItem> players_{"ip"};
  plat::ControlArray<plat::MenuItem> timeLimits_{"sd"};
  plat::ControlArray<plat::MenuItem> levels_{"ver"};
};

}  // namespace game::ourhouse
