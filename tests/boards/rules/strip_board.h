/*
 * Sets up a complete small board, with window, profile, state and menus, on which tests can run
 * the shared rules. The parts base opens the window at once and its design fills the control
 * handles; the board is then built on those and makes itself known to the menu handlers. Claims go
 * from a test through the harness into the rules, which call back into the hooks at the end to
 * name lines, log flashes and start a new game. Window, rules and test share one state object, so
 * a preset or a mode change is seen by all of them.
 */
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
#include "boards/rules/counting.h"
#include "boards/rules/engine.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/moves_list.h"
#include "boards/rules/sudden_death.h"
#include "boards/window_parts/clock_panel.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

namespace game::testing {

inline rules::BoardProfile stripProfile() {
  rules::BoardProfile p;
  p.lines = 7;
  p.squares = rules::SlotTable(std::array<std::array<int, 4>, 2>{{{1, 4, 6, 3}, {2, 5, 7, 4}}});
  // As the cube needs all seven lines, it can be completed only by the last claim of a game.
  p.cubes = rules::SlotTable(std::array<std::array<int, 7>, 1>{{{1, 2, 3, 4, 5, 6, 7}}});
  p.lockedMenus = {"opt", "xq", "sdz"};
  // The two plans differ in length, so a recorded pause tells whether a square or a cube flashed.
  p.squareFlash = {.blinks = 1, .onMs = 500};
  p.cubeFlash = {.blinks = 1, .onMs = 1000};
  p.openingText = "Click a line to start playing";
  p.gamesMenu = {.modeNames = rules::kLineGameNames, .tworelGuard = rules::TworelGuard::TwoFirst};
  return p;
}

// The window and state of the strip board, made before the Board that
// refers to them.
struct StripParts {
  // Opens the window in the body, when all members are initialised, because the design writes to
  // ui_ and passes state_ on.
  StripParts(GameHarness& h, rules::BoardProfile p) : h_(h), stripProfile_(std::move(p)), state_(stripProfile_) {
    ScriptedForm::registerAs(h.rt(), "strip", [this](ScriptedForm& f) { design(f); });
    form_ = &h.open("strip");
  }

  void design(ScriptedForm& f) {
    f.setBounds(0, 0, 9000, 7000);
    // Each row holds x1, y1, x2, y2 of the line with that number; row 0 is unused.
    const std::array<std::array<int, 4>, 8> ends{{{0, 0, 0, 0},
                                                  {1000, 1000, 2000, 1000},
                                                  {2000, 1000, 3000, 1000},
                                                  {1000, 1000, 1000, 2000},
                                                  {2000, 1000, 2000, 2000},
                                                  {3000, 1000, 3000, 2000},
                                                  {1000, 2000, 2000, 2000},
                                                  {2000, 2000, 3000, 2000}}};
    // Drops whatever handles were held before, so that the window being designed supplies them
    // all.
    ui_ = {};
    for (int i = 1; i <= 7; ++i)
      f.add<plat::Line>(plat::Name("LN", i), {.x1 = ends[i][0], .y1 = ends[i][1], .x2 = ends[i][2], .y2 = ends[i][3], .color = 0x00000000});
    ui_.lines = f.array<plat::Line>("LN");
    ui_.status = &f.add<plat::Label>("Label33", {.rect = {0, 3000, 4000, 255}, .foreColor = rules::kBlueStatus});
    ui_.modeLabel = &f.add<plat::Label>("Label36", {.rect = {0, 3300, 2000, 255}, .caption = "Game = Nurel"});
    ui_.scores = {&f.add<plat::Label>("Label5", {.caption = "0"}), &f.add<plat::Label>("Label6", {.caption = "0"})};
    ui_.points = {&f.add<plat::Label>("Label29", {.caption = "0"}), &f.add<plat::Label>("Label30", {.caption = "0"})};
    ui_.turnMarkers = {&f.add<plat::Label>("Label4", {.caption = "Your turn"}),
                             &f.add<plat::Label>("Label3", {.caption = "Your turn", .visible = false})};
    ui_.moves = &f.add<plat::ListBox>("List1", {.rect = {5000, 0, 3000, 3000}});
    ui_.rounds.list = &f.add<plat::ListBox>("List4", {.rect = {5000, 3000, 3000, 3000}});
    // An empty first entry, so the first round is found at index 1.
    ui_.rounds.list->addItem("");
    // The totals are members 5 and 6 of the Label7 array, for Blue and Red in that order.
    ui_.rounds.totals = {&f.add<plat::Label>(plat::Name("Label7", 5), {.caption = "0"}),
                               &f.add<plat::Label>(plat::Name("Label7", 6), {.caption = "0"})};
    // The panel and the time limit items below are given the same clock and state, so a limit
    // chosen in the menu applies to the clock that the tests watch.
    window_parts::addClockPanel(f, {.strip = {0, 4000, 3690, 30}, .bar = window_parts::kBarOutOfSight}, ui_.clock, state_);
    f.addMenu(nullptr, "opt", "Programs");
    auto& games = f.addMenu(nullptr, "xq", "Games Menu");
    const char* modes[] = {"&Nurel", "&Tworel", "&Dovrel"};
    // The handler reads board_ when it is clicked, not now: the pointer is still null while the
    // window is designed. The index i is the mode itself, copied for each item.
    for (int i = 0; i <= 2; ++i)
      f.addMenu(&games, plat::Name("game", i), modes[i], {.checked = i == 0}).onClick = [this, i] { rules::chooseMode(*board_, i); };
    ui_.modes = f.menuArray("game");
    auto& options = f.addMenu(nullptr, "sdz", "Options");
    ui_.onePlayer = &f.addMenu(&options, plat::Name("ip", 0), "&1 Player");
    ui_.twoPlayers = &f.addMenu(&options, plat::Name("ip", 1), "&2 Player", {.checked = true});
    // Index 0 is one player and index 1 is two, which differs from setPlayers, where the count
    // itself is given.
    for (int i = 0; i <= 1; ++i) f.menu("ip", i).onClick = [this, i] { rules::choosePlayers(*board_, i); };
    ui_.cheat = &f.addMenu(&options, "ch", "C&heat");
    ui_.sound = &f.addMenu(&options, "snd", "&Sound", {.checked = true});
    ui_.noTimeLimit = &rules::addTimeLimitItems(f, options, 10, 10, ui_.clock, state_);
  }

  GameHarness& h_;
  // Declared before state_, which is constructed from it.
  rules::BoardProfile stripProfile_;
  rules::GameState state_;
  rules::BoardControls ui_;
  plat::Form* form_ = nullptr;
  rules::Board* board_ = nullptr;  // the board the menus choose for, made after the parts
};

// StripParts has to stay the first base: Board's constructor arguments dereference form_, which is
// set only once the parts are built.
class StripBoard : private StripParts, public rules::Board {
 public:
  explicit StripBoard(GameHarness& h, rules::BoardProfile p = stripProfile())
      : StripParts(h, std::move(p)), Board(*form_, stripProfile_, state_, ui_) {
    // Until this line the menu items have no board to act on, so none may be chosen earlier.
    board_ = this;
  }

  // The claim of a human for the side to move, as a board's click makes it.
  void claim(int line) {
    // Runs inside the harness because a claim may pause for a flash or open a box. A test
    // therefore queues the boxes it expects before calling this.
    h_.run([&] { rules::claimLine(*this, line); });
  }
  // Lines taken before the test looks, without running the engine.
  void preset(int line, int owner) { rules::recordClaim(state_, stripProfile_, mode(), line, owner); }

  plat::Form& form() { return *form_; }
  plat::Line& ln(int i) { return form_->get<plat::Line>("LN", i); }
  plat::Label& label(const std::string& name) { return form_->get<plat::Label>(name); }
  plat::MenuItem& item(const std::string& name, int index = -1) { return form_->menu(name, index); }
  // Sets state and ticks directly, without the menu's guard, so a test can enter Tworel whatever
  // the number of players.
  void setMode(int m) {
    state_.gamemode = m;
    for (int i = 0; i <= 2; ++i) item("game", i).setChecked(i == m);
  }
  void setPlayers(int n) {
    item("ip", 0).setChecked(n == 1);
    item("ip", 1).setChecked(n == 2);
  }
  void setCheat(bool on) { item("ch").setChecked(on); }
  int newGames = 0;
  std::vector<std::string> log;  // hooks, in the order they ran

  // The controls as the rules see them.
  plat::Label& scoreLabel(rules::Side s) { return *ui_.scores[s]; }
  plat::Label* pointsLabel(rules::Side s) { return ui_.points[s]; }
  plat::ListBox& movesList() { return *ui_.moves; }
  plat::ListBox& roundsList() { return *ui_.rounds.list; }
  plat::Label& totalLabel(rules::Side s) { return *ui_.rounds.totals[s]; }
  plat::Timer& clockTimer() { return *ui_.clock.timer; }
  plat::Control& timeBar() { return *ui_.clock.bar; }
  // Full time on the clock, as the engine arms it.
  void armClock() { rules::armClock(ui_.clock, state_); }

  // ---- rules::Board
  rules::LineNames lineNames(int line) const override { return {std::to_string(line), "x"}; }
  void newGame() override {
    // Counted so that a test can tell whether the question was answered with Yes.
    ++newGames;
    // Clears the state only. Line colours, scores and status text stay on the window, where tests
    // read them after the last claim.
    state_.clearClaims();
    state_.tomove = 0;
    // Undoes the lock that the first claim put on the menus.
    rules::menuunlock(*this);
  }
  // Logged before the flash of each box, so the log shows the order of the boxes: "flash 1", then
  // "flash 2".
  void beforeFlash(int box) override { log.push_back("flash " + std::to_string(box)); }
  void computerLineShown(int line) override { log.push_back("shown " + std::to_string(line)); }
};

}  // namespace game::testing
