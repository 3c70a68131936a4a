#pragma once
// The 2D window as the shared rules of the line games see it.  Besides the
// common steps it fills a completed square with its claimer's colour, lets
// the computer take only visible lines, and claims the twin of the
// computer's seam line on Veziduzodo.
#include "boards/rules/board.h"

namespace game::dazuridu {

class Form1;

class Form1Port : public rules::Board {
 public:
  explicit Form1Port(Form1& window) : w_(window) {}

  const rules::BoardProfile& profile() const override;
  rules::GameState& game() override;
  plat::Form& window() override;

  int mode() override;
  bool onePlayer() override;
  bool timeLimitChosen() override;

  std::pair<std::string, std::string> lineNames(int line) override;
  plat::Colour lineColour(int line) override;
  void setLineColour(int line, plat::Colour c) override;
  void drawClaim(int line, plat::Colour c, int width) override;

  plat::Label& statusLine() override;
  plat::Label& scoreLabel(rules::Side s) override;
  void showTurn(rules::Side s) override;
  plat::ListBox& movesList() override;
  plat::ListBox& roundsList() override;
  plat::Label& totalLabel(rules::Side s) override;

  plat::Timer& clockTimer() override;
  plat::Control& timeStrip() override;
  plat::Control& timeBar() override;

  void newGame() override;

  void boxCompleted(int box, rules::Side scorer) override;
  bool canPlay(int line) override;
  void computerLineShown(int line) override;
  void nameComputerMove(int line) override;

 private:
  Form1& w_;
};

}  // namespace game::dazuridu
