/*
 * Builds a scripted window with seven lines and six clickable dots, and presents it to the shared
 * rules as a DotBoard. The parts base holds the profile, state and controls and registers the
 * window's design; the strip then opens that window while its DotBoard base is being built. A
 * click on a dot goes through a virtual call to the rules, which ask the strip back for names,
 * lines and what is closed, and report steps that it writes to a log. The window's handlers keep a
 * pointer to the parts, so the object must stay where it was built.
 */
#pragma once
// The two-square board of strip_board.h played with two-click dot moves, as
// the Wall and Duderi take them: six dots, seven lines, and the end of a game
// with the verdicts box.  A line hidden in the window may not be claimed,
// and the game ends when no free line is shown.
//
//  A --1-- B --2-- C        square 1: 1, 4, 6, 3
//  |3      |4      |5       square 2: 2, 5, 7, 4
//  D --6-- E --7-- F
#include <array>
#include <string>
#include <vector>

#include "boards/rules/counting.h"
#include "boards/rules/game_over.h"
#include "boards/rules/moves_list.h"
#include "boards/rules/strip_board.h"
#include "boards/rules/two_click_move.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

namespace game::testing {

inline constexpr int kStripDots = 6;
// The line between two dots, by their numbers; 0 where none joins them.
inline int stripLineBetween(int a, int b) {
  // Each row is line, lower dot, higher dot. Row 0 is a filler, so that a row's index is its line
  // number.
  static const std::array<std::array<int, 3>, 8> ends{{{0, 0, 0}, {1, 1, 2}, {2, 2, 3}, {3, 1, 4}, {4, 2, 5}, {5, 3, 6}, {6, 4, 5}, {7, 5, 6}}};
  for (int l = 1; l <= 7; ++l)
    if ((ends[l][1] == a && ends[l][2] == b) || (ends[l][1] == b && ends[l][2] == a)) return l;
  return 0;
}

// Kept apart from DotStrip so that the profile, state and controls exist before the DotBoard base
// is handed references to them.
struct DotStripParts {
  DotStripParts(GameHarness& h, rules::BoardProfile p, bool withMovesList)
      : h_(h), stripProfile_(std::move(p)), state_(stripProfile_), withMovesList_(withMovesList) {
    // Only registers the design; the window is not opened until openForm.
    ScriptedForm::registerAs(h.rt(), "dotstrip", [this](ScriptedForm& f) { design(f); });
  }

  void design(ScriptedForm& f) {
    f.setBounds(0, 0, 9000, 7000);
    // Starts from empty handles, so a control that is not added below keeps its default, as the
    // moves list does when it is not wanted.
    ui_ = {};
    // Dot centres by dot number, with index 0 unused: A, B, C lie at height 1000 and D, E, F at
    // 2000.
    const std::array<std::array<int, 2>, 7> at{{{0, 0}, {1000, 1000}, {2000, 1000}, {3000, 1000}, {1000, 2000}, {2000, 2000}, {3000, 2000}}};
    for (int l = 1; l <= 7; ++l) {
      int a = 0, b = 0;
      for (int x = 1; x <= kStripDots; ++x)
        for (int y = x + 1; y <= kStripDots; ++y)
          if (stripLineBetween(x, y) == l) a = x, b = y;
      f.add<plat::Line>(plat::Name("LN", l), {.x1 = at[a][0], .y1 = at[a][1], .x2 = at[b][0], .y2 = at[b][1], .color = 0x00000000});
    }
    ui_.lines = f.array<plat::Line>("LN");
    // The handler copies d, so each button reports its own dot. The button is centred on the dot:
    // dot 1 covers 900 to 1100 both ways.
    for (int d = 1; d <= kStripDots; ++d)
      f.add<plat::OptionButton>(plat::Name("Dot", d), {.rect = {at[d][0] - 100, at[d][1] - 100, 200, 200}}).onClick = [this, d] {
        dotClicked(d);
      };
    // Lies far outside the 9000 wide window, so it can take the focus without covering a dot.
    ui_.moveEntry.focusHolder = &f.add<plat::OptionButton>("Option1", {.rect = {30000, 100, 255, 255}});
    ui_.moveEntry.fromName = &f.add<plat::Label>("Label8", {.rect = {0, 100, 600, 255}});
    ui_.moveEntry.toName = &f.add<plat::Label>("Label10", {.rect = {700, 100, 600, 255}});
    ui_.lastMove = &f.add<plat::Label>("Label21", {.rect = {1400, 100, 1600, 255}});
    ui_.status = &f.add<plat::Label>("Label33", {.rect = {0, 3000, 4000, 255}, .foreColor = rules::kBlueStatus});
    ui_.scores = {&f.add<plat::Label>("Label5", {.caption = "0"}), &f.add<plat::Label>("Label6", {.caption = "0"})};
    ui_.points = {&f.add<plat::Label>("Label29", {.caption = "0"}), &f.add<plat::Label>("Label30", {.caption = "0"})};
    ui_.turnMarkers = {&f.add<plat::Label>("Label4", {.caption = "Your turn"}),
                       &f.add<plat::Label>("Label3", {.caption = "Your turn", .visible = false})};
    if (withMovesList_) ui_.moves = &f.add<plat::ListBox>("List1", {.rect = {5000, 0, 3000, 3000}});
    f.addMenu(nullptr, "opt", "Programs");
    auto& games = f.addMenu(nullptr, "xq", "Games Menu");
    // The game and player items have no handlers here; setMode and setPlayers move the ticks
    // instead.
    f.addMenu(&games, plat::Name("game", 0), "&Nurel", {.checked = true});
    f.addMenu(&games, plat::Name("game", 1), "&Tworel");
    f.addMenu(&games, plat::Name("game", 2), "&Dovrel");
    auto& options = f.addMenu(nullptr, "sdz", "Options");
    ui_.onePlayer = &f.addMenu(&options, plat::Name("ip", 0), "&1 Player");
    f.addMenu(&options, plat::Name("ip", 1), "&2 Player", {.checked = true});
    ui_.sound = &f.addMenu(&options, "snd", "&Sound", {.checked = true});
  }
  virtual ~DotStripParts() = default;
  // Still pure while the window is being designed, so no click may arrive until DotStrip is
  // complete.
  virtual void dotClicked(int dot) = 0;

  // Opens the window; a base of the strip is whole by then, unlike the strip itself.
  plat::Form& openForm() {
    form_ = &h_.open("dotstrip");
    return *form_;
  }

  GameHarness& h_;
  // Must be declared before state_, which is constructed from it.
  rules::BoardProfile stripProfile_;
  rules::GameState state_;
  bool withMovesList_;
  rules::BoardControls ui_;
  // Null until openForm runs during DotStrip's construction; every control lookup goes through it.
  plat::Form* form_ = nullptr;
};

// The order of the bases matters: the parts must be whole before DotBoard's arguments call
// openForm and name their members.
class DotStrip : private DotStripParts, public rules::DotBoard {
 public:
  explicit DotStrip(GameHarness& h, rules::BoardProfile p = stripProfile(), bool withMovesList = true)
      : DotStripParts(h, std::move(p), withMovesList), DotBoard(openForm(), stripProfile_, state_, ui_) {}

  plat::Form& form() { return *form_; }
  plat::OptionButton& dot(int d) { return form_->get<plat::OptionButton>("Dot", d); }
  plat::OptionButton& focusHolder() { return form_->get<plat::OptionButton>("Option1"); }
  plat::Line& ln(int i) { return form_->get<plat::Line>("LN", i); }
  plat::Label& label(const std::string& name) { return form_->get<plat::Label>(name); }
  plat::ListBox& movesList() { return form_->get<plat::ListBox>("List1"); }
  plat::MenuItem& item(const std::string& name, int index = -1) { return form_->menu(name, index); }
  // A click on a dot as the player makes it, through the hit test.
  void click(int d) { h_.click(dot(d)); }
  void clicks(std::initializer_list<int> dots) {
    for (int d : dots) click(d);
  }
  // Records the claim under the current mode, so setMode has to come first when a test needs
  // another one.
  void preset(int line, int owner) { rules::recordClaim(state_, stripProfile_, mode(), line, owner); }
  void hide(int line) {
    h_.run([&] { ln(line).setVisible(false); });
  }
  // Changes the state and the menu ticks together, so that neither contradicts the other.
  void setMode(int m) {
    state_.gamemode = m;
    for (int i = 0; i <= 2; ++i) item("game", i).setChecked(i == m);
  }
  void setPlayers(int n) {
    item("ip", 0).setChecked(n == 1);
    item("ip", 1).setChecked(n == 2);
  }
  std::vector<std::string> log;  // the board's own steps, in the order they ran

  // ---- rules::Board
  rules::LineNames lineNames(int line) const override {
    for (int a = 1; a <= kStripDots; ++a)
      for (int b = a + 1; b <= kStripDots; ++b)
        if (stripLineBetween(a, b) == line) return {dotName(a), dotName(b)};
    return {};
  }
  // Only logged: claims and turn stay as they were.
  void newGame() override { log.push_back("new"); }
  int linesLeft() const override {
    int n = 0;
    // A line counts only if it is both unclaimed and visible: with one claimed and another hidden,
    // 5 of the 7 are left.
    for (int l = 1; l <= 7; ++l)
      if (state_.lineowner[static_cast<std::size_t>(l)] == rules::kFree && !closed(l)) ++n;
    return n;
  }
  void computerClaimed(int line) override { log.push_back("computer " + std::to_string(line)); }
  // Opens the verdicts box, so a test that takes the last line must expect that box beforehand.
  void endGame() override {
    log.push_back("end");
    rules::overmsg(*this);
  }

  // ---- rules::DotBoard
  std::string dotName(int dot) const override { return std::string(1, static_cast<char>('A' + dot - 1)); }
  int lineBetween(int a, int b) const override { return stripLineBetween(a, b); }
  // Asks the window, not the game state, so hide is enough to close a line.
  bool closed(int line) const override { return !ui_.lines[line].visible(); }
  void claimed(int line, int dot) override { log.push_back("claimed " + std::to_string(line) + " at " + dotName(dot)); }

 private:
  void dotClicked(int dot) override { rules::clickDot(*this, dot); }
};

}  // namespace game::testing
