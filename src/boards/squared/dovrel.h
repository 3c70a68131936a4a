#pragma once
// The Squared board's window `dovrel`: the 3 x 3 x 3 lattice in its main
// view with the reverse and inverse views beside it, the scores, the status
// line, the moves and cumulative-scores panels, and the move entry of
// two-player play.
//
// The design (controls and menus) is built in dovrel_design.cpp; the claim,
// New and the menus, the views and the panels each have a file of their
// own; the shared rules of play reach the window through SquaredPort.
#include <memory>

#include "boards/rules/controls.h"
#include "boards/rules/game_state.h"
#include "boards/rules/score_file.h"
#include "platform/form.h"

namespace game::squared {

class SquaredPort;

class dovrel : public plat::Form {
 public:
  explicit dovrel(plat::Runtime& rt);
  ~dovrel() override;

  // Public procedures of the window.
  // Names a line's move in the name holders and, in two-player play, puts
  // its move code on the clipboard.
  void markmov(int mrk);
  // Marks a claim in the inverse view, in the colour of the side claiming.
  void anpaint(int ant);
  // The after-move engine with this board's values.
  void checkwins();
  // Builds the board tables and reads the high-score list.
  void start();

  // The window's own variables.
  rules::GameState& game() { return game_; }
  const rules::HighScores& highScores() const { return hiscores_; }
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
  friend class SquaredPort;

  // ---- design
  void buildMainView();
  void buildLabels();
  void buildMoveEntry();
  void buildViews();
  void buildPanels();
  void buildMenus();

  // ---- the claim and the move entry
  // The line's dot names and move code into the name holders.
  void nameMove(int line);
  void zoneClick(int zone);
  void claim(int line, bool clicked);
  void enterMove();
  void pasteMove();
  void explainPlay();

  // ---- New, modes, players, options
  void newGame();
  void chooseGame(int index);
  void choosePlayers(int index);
  void showMoveEntry(bool shown);
  void toggleCheat();

  // ---- the views
  void toggleInverse();
  void toggleReverse();
  void showDiagram();
  void viewBoxClicked(const char* box, const char* lines, const char* otherBox);
  bool aViewIsShown();

  // ---- the panels
  void closeSidePanels();
  void toggleGrid();
  void toggleMoves();
  void toggleCumulative();
  void normalSize();
  void widenForPanel();

  rules::GameState game_;
  // The controls the shared rules touch, filled in build().
  rules::BoardControls shared_;
  std::unique_ptr<SquaredPort> port_;
  rules::HighScores hiscores_;
};

}  // namespace game::squared
