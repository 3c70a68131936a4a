#pragma once
// The Squared board's window `dovrel`: the 3 x 3 x 3 lattice in its main
// view with the reverse and inverse views beside it, the scores, the status
// line, the moves and cumulative-scores panels, and the move entry of
// two-player play.
//
// Its files, by job:
//   dovrel_design.cpp  the controls and menus of the design, with their handlers
//   dovrel.cpp         load, the high-score list, the move's names
//   new_game.cpp       New, and what the Options' players items add (the move
//                      entry) and "C&heat"
//   claim.cpp          a claim by click, typed code or the clipboard
//   views.cpp          the inverse and reverse views and the diagram
//   panels.cpp         the Display menu's panels and the window's sizes
//   port.*             the window as the shared rules see it (the steps it adds)
//   tables.*           the lattice: lines, squares, cubes, move codes
//   layout.*           the main view: dots, second strokes, click zones
//   views_layout.*     the reverse and inverse views and the inverse map
//   profile.*          the board's values for the shared rules
//   Form3.*            the diagram window of the lines that invert in place
#include <vector>

#include "boards/high_scores/score_file.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/squared/port.h"
#include "platform/form.h"

namespace game::squared {

class dovrel : public plat::Form {
 public:
  static constexpr const char* kName = "dovrel";
  explicit dovrel(plat::Runtime& rt);

  // Public procedures of the window.
  // Names a line's move in the name holders and, in two-player play, puts
  // its move code on the clipboard.
  void markmov(int mrk);
  // Marks a claim in the inverse view, in the colour of the side claiming.
  void anpaint(int ant);
  // The after-move engine with this board's values.
  void checkwins();
  // Reads the high-score list.
  void start();

  // The window's own variables.
  rules::GameState& game() { return game_; }
  const high_scores::HighScores& highScores() const { return hiscores_; }
  int whostarts() const { return game_.whostarts; }
  int gamemode() const { return game_.gamemode; }

  // The window's normal size.
  static constexpr plat::Twips kWidth = 8595;
  static constexpr plat::Twips kHeight = 7485;
  // The width the Display panels need.
  static constexpr plat::Twips kPanelWidth = 14500;

 protected:
  void build() override;
  void onLoad() override;

 private:
  friend class Port;

  // ---- dovrel_design.cpp
  void buildMainView();
  void buildLabels();
  void buildMoveEntry();
  void buildViews();
  void buildPanels();
  void buildMenus();

  // ---- dovrel.cpp: the line's dot names and move code into the name holders
  void nameMove(int line);

  // ---- claim.cpp: the claim and the move entry
  void zoneClick(int zone);
  void claim(int line, bool clicked);
  void enterMove();
  void pasteMove();
  void explainPlay();

  // ---- new_game.cpp: New, the players' move entry, Cheat
  void newGame();
  void choosePlayers(int index);
  void showMoveEntry(bool shown);
  void toggleCheat();

  // ---- views.cpp
  void toggleInverse();
  void toggleReverse();
  void showDiagram();
  void viewBoxClicked(const plat::CheckBox& box, const plat::ControlArray<plat::Line>& lines, const plat::CheckBox& otherBox);
  bool aViewIsShown() const;

  // ---- panels.cpp
  void closeSidePanels();
  void toggleGrid();
  void toggleMoves();
  void toggleCumulative();
  void normalSize();
  void widenForPanel();

  rules::GameState game_;
  high_scores::HighScores hiscores_;

  // ---- controls and menus, filled by build() at every load
  // The controls the shared rules touch; the main view's lines LN are
  // shared_.lines, the reverse view's bN its one further view.
  rules::BoardControls shared_;
  plat::ControlArray<plat::Line> inverse_;        // aN
  plat::ControlArray<plat::Line> reverse_;        // bN
  plat::ControlArray<plat::Label> zones_;         // Label22
  plat::Label* toName_ = nullptr;                 // Label10, beside the from-name Label8
  plat::TextBox* moveCode_ = nullptr;             // Text2, the clipboard's source
  plat::Label* movesLeftCaption_ = nullptr;       // Label35 "Moves left:"
  plat::Label* movesTitle_ = nullptr;             // Label37
  plat::PictureBox* totalsPanel_ = nullptr;       // Picture1
  plat::PictureBox* movesPanel_ = nullptr;        // Picture3
  plat::CheckBox* inverseBox_ = nullptr;          // Check1
  plat::CheckBox* reverseBox_ = nullptr;          // Check2
  plat::CommandButton* diagramButton_ = nullptr;  // Command3
  // The controls of two-player play: the move box, "Enter", "Example:",
  // "mc3mc2" and the paste button.
  std::vector<plat::Control*> moveEntryControls_;
  // The grid labels and their pointers.
  std::vector<plat::Control*> grid_;
  plat::MenuItem* gridItem_ = nullptr;          // grid
  plat::MenuItem* movesItem_ = nullptr;         // mvs
  plat::MenuItem* totalsItem_ = nullptr;        // cuscore

  Port port_{*this};
};

}  // namespace game::squared
