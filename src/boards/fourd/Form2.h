#pragma once
// The 4D board's window `Form2`, "4D Dovrel Basic": the 32 edges, 24 faces
// and 8 cubes of a tesseract, drawn twice as eight coloured wire cubes, a
// large "Normal view" and a small "Inverse view".
//
// Its files, by job:
//   tables.*          the logical board and the constant screen tables
//   layout.*          where every line lies, computed from the corner table
//   profile.*         the board's values for the shared rules
//   Form2_design.cpp  the controls and menus of the design, with their handlers
//   Form2.cpp         the load routine and the claim record
//   display.cpp       the display procedures and the display options
#include <array>
#include <string>

#include "boards/fourd/profile.h"
#include "boards/fourd/tables.h"
#include "boards/rules/game_state.h"
#include "platform/form.h"

namespace game::fourd {

// The window's own variables beside the claims and the scores' state.
struct BoardState {
  int whostarts = 1;  // 1: Blue opens the next game
  int posonly = 0;    // the edge finder only looks where an edge is drawn
  int foundpos = 0;   // the position it found last
  // The rotation counters 0..3 of the three External rings (`exturn1`..3)
  // and the three Internal ones (`inturn1`..3); entry 0 is unused.
  std::array<int, 4> exturn{};
  std::array<int, 4> inturn{};
};

class Form2 : public plat::Form {
 public:
  static constexpr const char* kName = "Form2";
  explicit Form2(plat::Runtime& rt) : Form(rt, kName) {}

  // ---- public procedures of the window
  // Records a human claim of logical edge gdb for `mover` in the slots of
  // both grids (after thinning the lines when "&Minimize fatness of lines"
  // is checked).
  void gridbang(int gdb);
  // Shows the latest changes of the lines at once.
  void reline();
  // With "&Minimize fatness of lines" checked: every cube line 1 wide.
  void backoff();
  // Shows the far side's cube lines again.
  void getfour();
  // Hides the far side's cube lines and overlays (accurate 4D view).
  void losefour();
  // Every hint line 1 wide, dotted under "Cheat", solid otherwise.
  void quecheat();

  // ---- the window's own variables
  rules::GameState& game() { return game_; }
  const rules::GameState& game() const { return game_; }
  BoardState& board() { return board_; }
  const BoardState& board() const { return board_; }
  // `homecolors`, read from the normal view's lines at load.
  plat::Colour homecolors(int screenCube) const { return homecolors_[static_cast<std::size_t>(screenCube)]; }

  // ---- the screen model
  plat::Line& cubeLine(View v, CubeLine l) const;
  plat::Line& L(int cube, int index) const { return cubeLine(View::Normal, {cube, index}); }
  plat::Line& m(int cube, int index) const { return cubeLine(View::Inverse, {cube, index}); }
  // `pow`(p) in the normal view, `slam`(p) in the inverse view.
  plat::Line& overlay(View v, int position) const;
  // The hint line of a position in the left diagram (`a`k, `Line1`,
  // `Line2`).  The hint lines are numbered as the positions at home, so the
  // hint line of logical edge e is hintLine(e).
  plat::Line& hintLine(int position) const;

 protected:
  void build() override;
  void onLoad() override;

 private:
  // ---- Form2_design.cpp
  void buildViews();
  void buildHintDiagrams();
  void buildZones();
  void buildLabels();
  void buildTurnFrames();
  void buildDisplayBoxes();
  void buildPanels();
  void buildMenus();

  // ---- display.cpp: the display options
  void colourBox(int k);
  void showAsDashes();
  void accurateView();
  void minimizeFatness();
  void cumulativeScores();
  void cheat();
  // The lines that show a screen cube's colour box, or a "Mysterious" box.
  void showCube(int k, bool shown);

  rules::GameState game_{fourdProfile()};
  BoardState board_;
  std::array<plat::Colour, kScreenCubes + 1> homecolors_{};

  // The controls, filled in again by every build().
  struct Controls {
    std::array<plat::ControlArray<plat::Line>, kScreenCubes + 1> L;  // L1..L8
    std::array<plat::ControlArray<plat::Line>, kScreenCubes + 1> m;  // m1..m8
    plat::ControlArray<plat::Line> pow;
    plat::ControlArray<plat::Line> slam;
    std::array<plat::ControlArray<plat::Line>, kScreenCubes + 1> a;  // a1..a8
    std::array<plat::ControlArray<plat::Line>, kScreenCubes + 1> b;  // b1..b8
    plat::ControlArray<plat::Line> line1;
    plat::ControlArray<plat::Line> line2;
    plat::ControlArray<plat::Line> line10;
    plat::ControlArray<plat::Label> zones;  // Label2(0..50)
    plat::ControlArray<plat::Label> titles;  // Label8(0..1)
    plat::Label* status = nullptr;           // Label33
    plat::Label* blueScore = nullptr;        // Label5
    plat::Label* redScore = nullptr;         // Label6
    plat::Label* blueMarker = nullptr;       // Label4
    plat::Label* redMarker = nullptr;        // Label3
    plat::Label* modeLabel = nullptr;        // Label36
    plat::ControlArray<plat::Frame> frames;  // Frame1(0) External, Frame1(1) Internal
    plat::ControlArray<plat::CommandButton> external;  // Command1(0..7)
    plat::ControlArray<plat::CommandButton> internal;  // Command2(0..5)
    plat::ControlArray<plat::CheckBox> colourBoxes;    // Check1(1..10)
    plat::CheckBox* dashes = nullptr;                  // Check3
    plat::CheckBox* dots = nullptr;                    // Check2
    plat::PictureBox* timeStrip = nullptr;             // Picture5
    plat::PictureBox* timeBar = nullptr;               // Picture6
    plat::Timer* clock = nullptr;                      // Timer1
    plat::PictureBox* totals = nullptr;                // Picture1
    plat::ListBox* rounds = nullptr;                   // List4
    plat::Label* blueTotal = nullptr;                  // Label7(5)
    plat::Label* redTotal = nullptr;                   // Label7(6)
    plat::MenuItem* thinLines = nullptr;               // gdr
    plat::MenuItem* accurate = nullptr;                // showfour
    plat::MenuItem* cheatItem = nullptr;               // cht
  };
  Controls ui_;
};

}  // namespace game::fourd
