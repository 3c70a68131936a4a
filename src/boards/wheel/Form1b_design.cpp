// The design of the wheel's window: its controls, their places in twips of
// the client area, their captions and colours, and the menu bar.
#include "boards/rules/game_menu.h"
#include "boards/rules/sudden_death.h"
#include "boards/rules/two_levels.h"
#include "boards/wheel/Form1b.h"
#include "boards/wheel/layout.h"
#include "boards/window_parts/clock_panel.h"
#include "boards/window_parts/flat_menus.h"
#include "boards/window_parts/header_row.h"
#include "boards/window_parts/rounds_column.h"
#include "platform/colours.h"
#include "shell/module.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::wheel {

using namespace plat::colours;

namespace {

using plat::Label;
using plat::Name;

// The design's size is the client area: the mode label at the foot of the
// rounds column reaches 8580 twips down, which only fits inside a client
// area 8775 high.
constexpr plat::Twips kClientWidth = 11175;
constexpr plat::Twips kClientHeight = 8775;

// The clock's time strip under the status line; the black bar waits far
// beyond its right end and slides in as time runs out.
constexpr window_parts::ClockPlaces kClock = {.strip = {2965, 600, 3690, 30}, .bar = window_parts::kBarOutOfSight};

// The Sudden Death items the window offers: "No time limit" down to 4 seconds.
constexpr int kTimeLimits = 10;

}  // namespace

void Form1b::build() {
  setCaption("Secret Level 2- Beyond Veziduzodo");
  setBorderStyle(plat::BorderStyle::FixedSingle);
  setBackColor(kGrey);
  shared_ = {};
  buildMenus();
  setClientSize(kClientWidth, kClientHeight);
  buildBoard();
  buildLabels();
  buildPanels();
}

void Form1b::buildBoard() {
  // Lines lowest, the circles over them, the zones on top; a higher zone
  // takes a click where two zones overlap.
  for (int line = 1; line <= kLines; ++line) {
    add<plat::Line>(Name("Line1", line), plat::lineProps(lineEnds(line), designColour(line)));
  }
  for (int cell = 1; cell <= kCells; ++cell)
    add<plat::Shape>(Name("Shape1", cell), {.rect = cellCircle(cell),
                                            .shape = plat::ShapeKind::Circle,
                                            .fillStyle = plat::FillStyle::Solid,
                                            .fillColor = kGrey,
                                            .borderColor = kBlack});
  shared_.lines = array<plat::Line>("Line1");
  shared_.boxMarkers = array<plat::Shape>("Shape1");
  // The zones are transparent; the line zones serve the line games, the
  // circle zones the circle games, and the Games Menu shows one kind.
  for (int line = 1; line <= kLines; ++line)
    add<Label>(Name("Label1", line), {.rect = lineZone(line), .transparent = true}).onClick = [this, line] { lineClick(line); };
  lineZones_ = array<Label>("Label1");
  for (int cell = 1; cell <= kCells; ++cell)
    add<Label>(Name("Label2", cell), {.rect = circleZone(cell), .transparent = true, .visible = false}).onClick = [this, cell] {
      circleClick(cell);
    };
  circleZones_ = array<Label>("Label2");
}

void Form1b::buildLabels() {
  // Top row: Blue on the left, the status line and the time bar in the
  // middle, Red on the right.
  // The design invites to the circle games: the window opens in Super Smash.
  window_parts::addHeaderRow(*this, shared_, wheelProfile().squareOpeningText.c_str(), window_parts::HeaderStacking::ScoreAboveMarker);

  // Right-hand column: the rounds list with its headings, the running
  // totals and the game's name.
  shared_.modeLabel = &window_parts::addRoundsColumn(*this, shared_.rounds);
}

void Form1b::buildPanels() {
  window_parts::addClockPanel(*this, kClock, shared_.clock, game_);
  shared_.rounds.list = &add<plat::ListBox>("List2", {.rect = {7920, 960, 3015, 6690}, .foreColor = kBlack, .backColor = kPaleGrey});
}

void Form1b::buildMenus() {
  window_parts::addGameMenu(*this, [this] { newGame(); }, about::kBeyondVeziduzodo);

  addProgramItems(*this, addMenu(nullptr, "opts", "Programs"), programs::kMainBoards, {.checked = windows::kDazuridu});

  auto& levels = addMenu(nullptr, "kda", "Levels");
  // Either item toggles the level.
  for (int i = 1; i <= 2; ++i)
    addMenu(&levels, Name("ver", i), i == 1 ? "Dazuridu" : "Veziduzodo", {.checked = i == 1}).onClick = [this] {
      rules::toggleLevel(levels_, module(runtime()).bubbleflag);
    };
  levels_ = menuArray("ver");

  auto& games = addMenu(nullptr, "sks", "Games Menu");
  for (int i = kNurel; i <= kRibbonSmash; ++i)
    addMenu(&games, Name("game", i), rules::kGameNames[static_cast<std::size_t>(i)]).onClick = [this, i] {
      rules::chooseGame(port_, i, lineZones_, circleZones_);
    };
  shared_.modes = menuArray("game");

  auto& options = addMenu(nullptr, "ks", "Options");
  for (int i = 0; i <= 1; ++i)
    addMenu(&options, Name("ip", i), i == 0 ? "1 player verus the computer" : "2 Players", {.checked = i == 0}).onClick = [this, i] {
      rules::choosePlayers(port_, i);
    };
  shared_.onePlayer = &menu("ip", 0);
  shared_.twoPlayers = &menu("ip", 1);
  addMenu(&options, "kssep", "-");
  auto& sudden = addMenu(&options, "sdm", "Sudden Death");
  shared_.noTimeLimit = &rules::addTimeLimitItems(*this, sudden, kTimeLimits, kTimeLimits, shared_.clock, game_);

  window_parts::addHelpMenu(*this, about::kBeyondVeziduzodo);
}

}  // namespace game::wheel
