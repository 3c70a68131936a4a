#pragma once
// The 4D board's window `Form2`, "4D Dovrel Basic": the 32 edges, 24 faces
// and 8 cubes of a tesseract, drawn twice as eight coloured wire cubes, a
// large "Normal view" and a small "Inverse view".
//
// Its files, by job:
//   Form2_design.cpp  the controls and menus of the design, with their handlers
//   Form2.cpp         the load routine, the claim record and the screen model
//   new_game.cpp      New, and the Games Menu's "Smash" and the Options' "Cheat"
//   claim.cpp         the human move, the computer's claim and the claim marks
//   engine.cpp        the after-move engine's board steps: the flash, the finder
//   display.cpp       the display procedures and the Display options
//   turns.cpp         the view turns of the "External" and "Internal" frames,
//                     and every claim redrawn where its edge shows after one
//   levels.cpp        "Normal" and "1/2 Level"
//   port.*            the window as the shared rules see it, with the steps
//                     where this board's run differs
//   tables.*          the logical board and the constant screen tables
//   layout.*          where every line lies, computed from the corner table
//   edge_finder.*     position -> logical edge and back, by the colours shown
//   profile.*         the board's values for the shared rules
//
// The game (who owns what, who scores, what the computer picks) goes by
// logical edge; the drawing (lines, overlays, click zones) by screen
// position.  The two meet only through the colours that a position's
// normal-view lines show now (edge_finder.h).
#include <array>
#include <memory>
#include <string>

#include "boards/fourd/edge_finder.h"
#include "boards/fourd/profile.h"
#include "boards/fourd/tables.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "platform/form.h"

namespace game::fourd {

class Port;

// The window's own variables beside the claims and the scores' state (the
// opener `whostarts` is the game state's).
struct BoardState {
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
  explicit Form2(plat::Runtime& rt);
  ~Form2() override;

  // ---- play
  // The after-move engine: the shared rules with this board's steps.
  void checkwins();
  // The edge finder: where logical edge fdc (and adc, bdc, cdc; 0 for none)
  // is drawn now.  With `posonly` 0 and exactly one position found, the
  // computer's claim is drawn there (goclick); otherwise `foundpos` takes
  // the position found last, or 0.
  void findclik(int fdc, int adc = 0, int bdc = 0, int cdc = 0);
  // Draws the computer's claim at screen position fdc: green and wide for a
  // second, during which the window handles nothing, then red.
  void goclick(int fdc);
  // Paints box k's overlays (and under Cheat its hint lines) in the flash
  // colours, and gives them their colours back (`flashlines`, `flashcolors`).
  void flashon(int k);
  void flashoff(int k);
  // New: the next game, with the other side opening.
  void newGame();
  // The colours a position's three normal-view lines show now, and the
  // logical edge they make (0 for none).
  ShownColours shownAt(int position) const;
  int edgeAt(int position) const;
  // "1/2 Level" is checked.
  bool halfLevel() const;

  // ---- public procedures of the window
  // Records a human claim of logical edge gdb for `mover` in the slots of
  // both grids (after thinning the lines when "&Minimize fatness of lines"
  // is checked).
  void gridbang(int gdb);
  // With "&Minimize fatness of lines" checked: every cube line 1 wide.
  void backoff();
  // Shows the far side's cube lines again.
  void getfour();
  // Hides the far side's cube lines and overlays (accurate 4D view).
  void losefour();
  // Wipes every claim mark and draws each claimed logical edge where its
  // three colours show now.
  void afterturner();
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
  // The lines that show a screen cube's colour box, or a "Mysterious" box.
  void showCube(int k, bool shown);

  // ---- turns.cpp
  // A press of turn button `index` of a frame.
  void turnClick(TurnFrame frame, int index);
  // `exturn`n or `inturn`n of a ring.
  int& ringCounter(int ring);
  // The turn's getfour: the far side's lines shown again where their cube
  // is shown, hidden where it is not.
  void showFarSideOfShownCubes();
  void turnRing(int ring, int step);
  void lockOrRelease(const TurnButton& pressed);
  // Turns the turned ring on to home, press by press.
  void turnHome();

  // ---- levels.cpp
  void normalLevel();
  void halfLevelItem();
  void setTurnButtonsVisible(bool shown);

  // ---- claim.cpp
  friend class Port;
  // A click on zone z (`Label2` Click): the human move.
  void zoneClick(int zone);
  // A claim's look at a position: its six cube lines thick, its overlays in
  // the owner's colour, the hint line of its logical edge marked.
  void thickenLines(int position);
  void showOverlays(int position, plat::Colour colour, int normalWidth, int inverseWidth);
  // The claim mark of a position in a side's colour: overlays and lines.
  void markClaim(int position, plat::Colour colour);
  // Every claim mark wiped: the overlays hidden, every cube line 1 wide.
  void wipeClaimMarks();
  void markHint(int edge);
  // The computer's claim of logical edge e shown where it is drawn now, and a
  // captured cube shown once more.
  void showComputerLine(int edge, bool capture);

  // ---- engine.cpp
  // The flash of completed box k, at the positions where its edges are drawn now.
  void flashBox(int k);
  // The engine's first step: with Cheat off, every hint line solid and thin.
  void clearHints();
  // The position where logical edge e is drawn now, by the finder alone.
  int drawnAt(int edge);

  // ---- new_game.cpp
  void explainSmash();
  void cheat();

  rules::GameState game_{fourdProfile()};
  BoardState board_;
  std::array<plat::Colour, kScreenCubes + 1> homecolors_{};
  // The controls the shared rules touch: the status line, scores, turn
  // markers, the mode label, the rounds list with its totals, the clock, and
  // the Games Menu's, the players' and Cheat's items.
  rules::BoardControls shared_;
  std::unique_ptr<Port> port_;

  // The other controls and menus, filled as build() adds them, at every load.
  struct Controls {
    // L1..L8 and m1..m8 by screen cube and index, at hand for the edge
    // finder, which reads them at every claim (entries 0 unused).
    using CubeLines = std::array<std::array<plat::Line*, kCubeLines + 1>, kScreenCubes + 1>;
    CubeLines L{};
    CubeLines m{};
    plat::ControlArray<plat::Line> pow;
    plat::ControlArray<plat::Line> slam;
    std::array<plat::ControlArray<plat::Line>, kScreenCubes + 1> a;  // a1..a8
    std::array<plat::ControlArray<plat::Line>, kScreenCubes + 1> b;  // b1..b8
    plat::ControlArray<plat::Line> line1;
    plat::ControlArray<plat::Line> line2;
    plat::ControlArray<plat::Label> zones;  // Label2(0..50)
    plat::ControlArray<plat::CommandButton> external;  // Command1(0..7)
    plat::ControlArray<plat::CommandButton> internal;  // Command2(0..5)
    plat::ControlArray<plat::CheckBox> colourBoxes;    // Check1(1..10)
    plat::CheckBox* dashes = nullptr;                  // Check3
    plat::CheckBox* dots = nullptr;                    // Check2
    plat::PictureBox* totals = nullptr;                // Picture1
    plat::MenuItem* thinLines = nullptr;               // gdr
    plat::MenuItem* accurate = nullptr;                // showfour
    plat::MenuItem* normalLevel = nullptr;             // opmen(7)
    plat::MenuItem* halfLevel = nullptr;               // opmen(8)
  };
  Controls ui_;
};

}  // namespace game::fourd
