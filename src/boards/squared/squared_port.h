/*
 * Adapts the Squared window to the shared rules: the rules call these overrides through
 * rules::Board, and the port reaches the form through the single reference it holds.
 */
#pragma once
// The Squared window as the shared rules see it.
#include "boards/rules/board.h"

namespace game::squared {

// A forward declaration is enough for a reference member, so this header does not pull in the
// form's.
class dovrel;

class SquaredPort : public rules::Board {
 public:
  // The window is borrowed, not owned, so it must outlive the port.
  explicit SquaredPort(dovrel& window) : w_(window) {}

  const rules::BoardProfile& profile() const override;
  rules::GameState& game() override;
  plat::Form& window() override;

  int mode() override;
  bool onePlayer() override;
  bool timeLimitChosen() override;
  bool cheat() override;
  bool sound() override;

  std::pair<std::string, std::string> lineNames(int line) override;
  plat::Colour lineColour(int line) override;
  void setLineColour(int line, plat::Colour c) override;
  void drawClaim(int line, plat::Colour c, int width) override;
  void reline() override;
  void redrawWindow() override;

  plat::Label& statusLine() override;
  plat::Label& scoreLabel(rules::Side s) override;
  // A pointer where the other labels are references, so the signature allows for a board that has
  // none.
  plat::Label* pointsLabel(rules::Side s) override;
  void showTurn(rules::Side s) override;
  plat::ListBox& movesList() override;
  plat::ListBox& roundsList() override;
  plat::Label& totalLabel(rules::Side s) override;
  plat::Timer& clockTimer() override;
  plat::Control& timeStrip() override;
  plat::Control& timeBar() override;
  void newGame() override;

  void clearMoveBox() override;
  void takeFocusHolder() override;
  void handToMoveBox() override;
  void focusMoveBox() override;
  void clearFromName() override;
  // Hides the totals panel whichever box is flashed; afterFlash brings it back only if the
  // cumulative-scores item is checked.
  void beforeFlash(int box) override;
  void afterFlash(int box) override;
  void showMovesLeft(int count) override;
  void computerLineShown(int line) override;
  void nameComputerMove(int line) override;
  void showLastMove(const std::string& text) override;
  void showTotals() override;

 private:
  dovrel& w_;
};

}  // namespace game::squared
