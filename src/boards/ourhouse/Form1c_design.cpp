// The design of the Our House window: its controls, their places in twips
// of the client area, their captions and colours, and the menu bar.
#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/tables.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/smash_referee.h"
#include "boards/rules/sudden_death.h"
#include "boards/window_parts/clock_panel.h"
#include "boards/window_parts/flat_menus.h"
#include "boards/window_parts/header_row.h"
#include "boards/window_parts/rounds_column.h"
#include "platform/colours.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::ourhouse {

using namespace plat::colours;

namespace {

using plat::Label;
using plat::Name;

// The clock's spectrum strip under the status line; the black bar waits far
// beyond its right end, out of sight, and slides in as the time runs out.
constexpr window_parts::ClockPlaces kClock = {.strip = {2965, 600, 3690, 30},
                                              .bar = window_parts::kBarOutOfSight,
                                              .colours = window_parts::StripColours::Spectrum};

// The Sudden Death items the menu shows; the last two limits stay hidden.
constexpr int kShownTimeLimits = 10;

}  // namespace

void Form1c::build() {
  setCaption("Secret Level 1- Our House");
  setBackColor(kGrey);
  shared_ = {};
  buildMenus();
  setClientSize(kClientWidth, kClientHeight);
  buildBoard();
  buildLabels();
  buildPanels();
}

void Form1c::buildBoard() {
  for (int line = 1; line <= kLines; ++line) {
    add<plat::Line>(Name("Line1", line), plat::lineProps(lineEnds(line), kFreeLineColour, {.width = kFreeLineWidth}));
  }
  shared_.lines = array<plat::Line>("Line1");
  // The click zones lie above the lines, each zone above the lower-numbered
  // ones: where two overlap, the higher number takes the click.
  for (int zone = 1; zone <= kZones; ++zone)
    add<Label>(Name("Label1", zone), {.rect = zoneRect(zone), .transparent = true}).onClick = [this, zone] { zoneClick(zone); };
}

void Form1c::buildLabels() {
  // Top row: Blue on the left, the status line and the time bar in the
  // middle, Red on the right.
  window_parts::addHeaderRow(*this, shared_, ourHouseProfile().openingText.c_str());

  // The right-hand column: the rounds list with its headings, the running
  // totals under it and the mode label.
  shared_.modeLabel = &window_parts::addRoundsColumn(*this, shared_.rounds, {855, 975});
}

void Form1c::buildPanels() {
  window_parts::addClockPanel(*this, kClock, shared_.clock, game_);
  shared_.rounds.list = &add<plat::ListBox>("List2", {.rect = {7920, 960, 3015, 6690}, .foreColor = kBlack, .backColor = kPaleGrey});
}

void Form1c::buildMenus() {
  window_parts::addGameMenu(*this, [this] { newGame(); }, about::kOurHouse);

  // The check mark on the 2D board's item marks nothing.
  addProgramItems(*this, addMenu(nullptr, "opts", "Programs"), programs::kMainBoards, {.checked = windows::kDazuridu});

  // The Games Menu also holds the 2D board's two level names and its three
  // square games, hidden: nothing shows them and they do nothing here.
  auto& games = addMenu(nullptr, "kda", "Games Menu");
  addMenu(&games, Name("ver", 1), "Dazuridu", {.checked = true, .visible = false});
  addMenu(&games, Name("ver", 2), "Veziduzodo", {.visible = false});
  levels_ = menuArray("ver");
  shared_.modes = plat::ControlArray<plat::MenuItem>("game");
  for (int i = rules::kNurel; i <= rules::kRibbonSmash; ++i) {
    const bool lineGame = i <= rules::kTworel;
    auto& item = addMenu(&games, Name("game", i), rules::kGameNames[static_cast<std::size_t>(i)],
                         {.checked = i == rules::kNurel, .visible = lineGame});
    if (!lineGame) continue;
    // The board stays as it is; only the invitation is written again.
    item.onClick = [this, i] { rules::chooseMode(port_, i); };
    shared_.modes.add(i, item);
  }

  auto& options = addMenu(nullptr, "ks", "Options");
  shared_.onePlayer = &addMenu(&options, Name("ip", 0), "1 player verus the computer", {.checked = true});
  shared_.onePlayer->onClick = [this] { rules::choosePlayers(port_, 0); };
  shared_.twoPlayers = &addMenu(&options, Name("ip", 1), "2 Players");
  shared_.twoPlayers->onClick = [this] { rules::choosePlayers(port_, 1); };
  addMenu(&options, Name("ip", 2), "3 Players", {.visible = false});
  addMenu(&options, Name("ip", 3), "2 Players versus the computer", {.visible = false});
  addMenu(&options, "kssep", "-");
  auto& sudden = addMenu(&options, "sdm", "Sudden Death");
  shared_.noTimeLimit = &rules::addTimeLimitItems(*this, sudden, static_cast<int>(rules::kTimeLimitItems.size()), kShownTimeLimits,
                                                  shared_.clock, game_);

  // A whole menu of the 2D board's display items, hidden with its items.
  auto& display = addMenu(nullptr, "dmen", "&Display", {.visible = false});
  addMenu(&display, Name("dm", 1), "Grid");
  addMenu(&display, Name("dm", 2), "Grid 2 (all numbers)");
  addMenu(&display, Name("dm", 3), "-");
  addMenu(&display, Name("dm", 4), "Moves");

  window_parts::addHelpMenu(*this, about::kOurHouse);
}

}  // namespace game::ourhouse
