#pragma once
// A board of two squares side by side, seven lines, on a window of its own:
// the smallest board the shared rules can play on.  Its profile starts as
// the Squared board's values; a test changes what it is about.
//
//    1     2
//  3   4   5       square 1: 1, 4, 6, 3   square 2: 2, 5, 7, 4
//    6     7       one "cube" holds all seven lines
#include <array>
#include <map>
#include <string>

#include "boards/rules/claim.h"
#include "boards/rules/engine.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

namespace game::testing {

inline rules::BoardProfile stripProfile() {
  rules::BoardProfile p;
  p.lines = 7;
  p.squares = rules::SlotTable(std::array<std::array<int, 4>, 2>{{{1, 4, 6, 3}, {2, 5, 7, 4}}});
  p.cubes = rules::SlotTable(std::array<std::array<int, 7>, 1>{{{1, 2, 3, 4, 5, 6, 7}}});
  p.lockedMenus = {"opt", "xq", "sdz"};
  p.squareFlash = {.blinks = 1, .onMs = 500};
  p.cubeFlash = {.blinks = 1, .onMs = 1000};
  return p;
}

class StripBoard : public rules::Board {
 public:
  explicit StripBoard(GameHarness& h, rules::BoardProfile p = stripProfile()) : h_(h), profile_(std::move(p)), game_(profile_) {
    ScriptedForm::registerAs(h.rt(), "strip", [this](ScriptedForm& f) { design(f); });
    form_ = &h.open("strip");
  }

  // The claim of a human for the side to move, as a board's click makes it.
  void claim(int line) {
    h_.run([&] { rules::claimLine(*this, line); });
  }
  // Lines taken before the test looks, without running the engine.
  void preset(int line, int owner) { rules::recordClaim(game_, profile_, mode(), line, owner); }

  plat::Form& form() { return *form_; }
  plat::Line& ln(int i) { return form_->get<plat::Line>("LN", i); }
  plat::Label& label(const std::string& name) { return form_->get<plat::Label>(name); }
  plat::MenuItem& item(const std::string& name, int index = -1) { return form_->menu(name, index); }
  void setMode(int m) {
    for (int i = 0; i <= 2; ++i) item("game", i).setChecked(i == m);
  }
  void setPlayers(int n) {
    item("ip", 0).setChecked(n == 1);
    item("ip", 1).setChecked(n == 2);
  }
  int newGames = 0;
  bool cheatOn = false;
  std::vector<std::string> log;  // hooks, in the order they ran

  // ---- rules::Board
  const rules::BoardProfile& profile() const override { return profile_; }
  rules::GameState& game() override { return game_; }
  plat::Form& window() override { return *form_; }
  int mode() override {
    int m = 0;
    for (int i = 0; i <= 2; ++i)
      if (item("game", i).checked()) m = i;
    return m;
  }
  bool onePlayer() override { return item("ip", 0).checked(); }
  bool timeLimitChosen() override { return !item("sd", 1).checked(); }
  bool cheat() override { return cheatOn; }
  bool sound() override { return true; }
  std::pair<std::string, std::string> lineNames(int line) override { return {std::to_string(line), "x"}; }
  plat::Colour lineColour(int line) override { return ln(line).borderColor(); }
  void setLineColour(int line, plat::Colour c) override { ln(line).setBorderColor(c); }
  void drawClaim(int line, plat::Colour c, int width) override {
    ln(line).setBorderWidth(width);
    ln(line).setBorderColor(c);
  }
  plat::Label& statusLine() override { return label("Label33"); }
  plat::Label& scoreLabel(rules::Side s) override { return label(s == rules::Side::Blue ? "Label5" : "Label6"); }
  plat::Label* pointsLabel(rules::Side s) override { return &label(s == rules::Side::Blue ? "Label29" : "Label30"); }
  void showTurn(rules::Side s) override {
    label("Label4").setVisible(s == rules::Side::Blue);
    label("Label3").setVisible(s == rules::Side::Red);
  }
  plat::ListBox& movesList() override { return form_->get<plat::ListBox>("List1"); }
  plat::ListBox& roundsList() override { return form_->get<plat::ListBox>("List4"); }
  plat::Label& totalLabel(rules::Side s) override { return form_->get<plat::Label>("Label7", s == rules::Side::Blue ? 5 : 6); }
  plat::Timer& clockTimer() override { return form_->get<plat::Timer>("Timer1"); }
  plat::Control& timeStrip() override { return form_->control("Picture5"); }
  plat::Control& timeBar() override { return form_->control("Picture6"); }
  void newGame() override {
    ++newGames;
    game_.clearClaims();
    game_.tomove = 0;
    rules::menuunlock(*this);
  }
  void beforeFlash(int box) override { log.push_back("flash " + std::to_string(box)); }
  void computerLineShown(int line) override { log.push_back("shown " + std::to_string(line)); }

 private:
  void design(ScriptedForm& f) {
    f.setBounds(0, 0, 9000, 7000);
    const std::array<std::array<int, 4>, 8> ends{{{0, 0, 0, 0},
                                                  {1000, 1000, 2000, 1000},
                                                  {2000, 1000, 3000, 1000},
                                                  {1000, 1000, 1000, 2000},
                                                  {2000, 1000, 2000, 2000},
                                                  {3000, 1000, 3000, 2000},
                                                  {1000, 2000, 2000, 2000},
                                                  {2000, 2000, 3000, 2000}}};
    for (int i = 1; i <= 7; ++i)
      f.add<plat::Line>(plat::Name("LN", i), {.x1 = ends[i][0], .y1 = ends[i][1], .x2 = ends[i][2], .y2 = ends[i][3], .color = 0x00000000});
    f.add<plat::Label>("Label33", {.rect = {0, 3000, 4000, 255}, .foreColor = rules::kBlueStatus});
    for (const char* n : {"Label5", "Label6", "Label29", "Label30"}) f.add<plat::Label>(n, {.caption = "0"});
    f.add<plat::Label>("Label4", {.caption = "Your turn"});
    f.add<plat::Label>("Label3", {.caption = "Your turn", .visible = false});
    f.add<plat::ListBox>("List1", {.rect = {5000, 0, 3000, 3000}});
    f.add<plat::ListBox>("List4", {.rect = {5000, 3000, 3000, 3000}}).addItem("");
    f.add<plat::Label>(plat::Name("Label7", 5), {.caption = "0"});
    f.add<plat::Label>(plat::Name("Label7", 6), {.caption = "0"});
    f.addTimer("Timer1", {.interval = 100, .enabled = false}).onTimer = [this] { rules::clockTick(*this); };
    auto& strip = f.add<plat::PictureBox>("Picture5", {.rect = {0, 4000, 3690, 30}, .border = false});
    f.add<plat::PictureBox>(strip, "Picture6", {.rect = {34800, 0, 5295, 255}, .backColor = 0, .border = false});
    f.addMenu(nullptr, "opt", "Programs");
    auto& games = f.addMenu(nullptr, "xq", "Games Menu");
    f.addMenu(&games, plat::Name("game", 0), "&Nurel", {.checked = true});
    f.addMenu(&games, plat::Name("game", 1), "&Tworel");
    f.addMenu(&games, plat::Name("game", 2), "&Dovrel");
    auto& options = f.addMenu(nullptr, "sdz", "Options");
    f.addMenu(&options, plat::Name("ip", 0), "&1 Player");
    f.addMenu(&options, plat::Name("ip", 1), "&2 Player", {.checked = true});
    for (int i = 1; i <= 10; ++i)
      f.addMenu(&options, plat::Name("sd", i), rules::kTimeLimitItems[static_cast<std::size_t>(i - 1)].caption, {.checked = i == 1})
          .onClick = [this, i] { rules::chooseTimeLimit(*this, form_->menuArray("sd"), i); };
  }

  GameHarness& h_;
  rules::BoardProfile profile_;
  rules::GameState game_;
  plat::Form* form_ = nullptr;
};

}  // namespace game::testing
