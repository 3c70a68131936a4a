// The design of the 2D window: its controls, their places in twips of the
// client area, their captions and colours, and the menu bar, each with its
// handlers.
#include "boards/dazuridu/Form1.h"
#include "boards/dazuridu/layout.h"
#include "boards/dazuridu/tables.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/sudden_death.h"
#include "boards/rules/two_levels.h"
#include "boards/window_parts/clock_panel.h"
#include "boards/window_parts/flat_menus.h"
#include "boards/window_parts/header_row.h"
#include "boards/window_parts/rounds_column.h"
#include "platform/colours.h"
#include "shell/module.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::dazuridu {

using namespace plat::colours;

namespace {

using plat::Align;
using plat::Font;
using plat::Label;
using plat::Name;

// The design's client area is 8490 twips high; the load routine sets the
// outer width.
constexpr plat::Twips kClientHeight = 8490;
// The load routine's outer width of 11265 is 120 twips more than this.
constexpr plat::Twips kDesignClientWidth = 11145;

// All twelve Sudden Death limits; the last two, 3 and 2 seconds, stay hidden.
constexpr int kShownTimeLimits = 10;

Font sans(double size, bool bold = false) { return Font{"MS Sans Serif", size, bold, false, false}; }

// The clock's time strip under the status line; the black bar waits just
// beyond the strip's right end and slides in as time runs out.
constexpr window_parts::ClockPlaces kClock = {.strip = {2965, 600, 3690, 30}, .bar = {3690, 0, 5295, 255}};

}  // namespace

void Form1::build() {
  setCaption("2D Dovrel- Dazuridu and Veziduzodo");
  setBorderStyle(plat::BorderStyle::Sizable);
  setBackColor(kGrey);
  shared_ = {};
  buildMenus();
  setClientSize(kDesignClientWidth, kClientHeight);
  buildBoard();
  buildLabels();
  buildPanels();
}

void Form1::buildBoard() {
  for (int line = 1; line <= kLines; ++line) {
    add<plat::Line>(Name("ln1", line), plat::lineProps(lineEnds(line), designColour(line)));
  }
  for (int s = 1; s <= kSquares; ++s)
    add<plat::Shape>(Name("Shape1", s), {.rect = squareMarker(s),
                                         .fillStyle = plat::FillStyle::Solid,
                                         .fillColor = kGrey,
                                         .borderColor = kBlack});
  shared_.lines = array<plat::Line>("ln1");
  shared_.boxMarkers = array<plat::Shape>("Shape1");
  for (int line = 1; line <= kLines; ++line)
    add<Label>(Name("Label1", line), {.rect = lineZone(line), .transparent = true}).onClick = [this, line] { lineClick(line); };
  lineZones_ = array<Label>("Label1");
  for (int s = 1; s <= kSquares; ++s)
    add<Label>(Name("Label2", s), {.rect = squareMarker(s), .transparent = true, .visible = false}).onClick = [this, s] { squareClick(s); };
  squareZones_ = array<Label>("Label2");

  // Grid captions: rows A..E down the left, columns 1..5 along the bottom.
  constexpr plat::Twips kRowTops[] = {1200, 2760, 4080, 5520, 7080};
  constexpr plat::Twips kColumnLefts[] = {1440, 2880, 4200, 5520, 6840};
  for (int i = 0; i < kGridCaptions; ++i) {
    const bool row = i < kSides;
    const plat::Rect r = row ? plat::Rect{240, kRowTops[i], 375, 495} : plat::Rect{kColumnLefts[i - kSides], 8280, 375, 495};
    add<Label>(Name("Label3", i), {.rect = r,
                                   .caption = gridName(i),
                                   .foreColor = kCyan,
                                   .transparent = true,
                                   .font = sans(18),
                                   .visible = false});
  }
  gridCaptions_ = array<Label>("Label3");
}

void Form1::buildLabels() {
  // Top row: Blue on the left, the status line and the time bar in the middle,
  // Red on the right.
  window_parts::addHeaderRow(*this, shared_, dazuriduProfile().openingText.c_str());

  // Right-hand column: the rounds list with its headers, totals and mode.
  shared_.modeLabel = &window_parts::addRoundsColumn(*this, shared_.rounds);

  // Never shown: the names of the last move, a moves-left count and the
  // third player's controls.
  auto hidden = [this](Name name, plat::Twips left, const char* caption) -> Label& {
    return add<Label>(std::move(name), {.rect = {left, 8640, 735, 255}, .caption = caption, .visible = false});
  };
  hidden(Name("Label7", 0), 120, "From..");
  fromCell_ = &hidden("Label8", 960, "");
  hidden("Label9", 1800, "to..");
  toCell_ = &hidden("Label10", 2640, "");
  hidden("Label20", 3480, "Last Move:");
  lastMove_ = &hidden("Label21", 4320, "");
  hidden("Label34", 5160, "");
  hidden("Label11", 6000, "");
  hidden(Name("play", 3), 120, "Player 3:");
  hidden(Name("Label5", 2), 960, "0");
  hidden(Name("Label4", 2), 1800, "Your turn");
}

void Form1::buildPanels() {
  window_parts::addClockPanel(*this, kClock, shared_.clock, game_);

  shared_.rounds.list = &add<plat::ListBox>("List2", {.rect = {7920, 960, 3015, 6690}, .backColor = kPaleGrey});

  movesPanel_ = &add<plat::PictureBox>("Picture3", {.rect = {kMovesPanelLeft, 0, 3375, kClientHeight},
                                                    .backColor = kSilver,
                                                    .border = false,
                                                    .visible = false});
  add<Label>(*movesPanel_, "Label39", {.rect = {240, 120, 3090, 555},
                                       .caption = "Last Moves",
                                       .foreColor = kPurple,
                                       .backColor = kSilver,
                                       .font = sans(24, true),
                                       .align = Align::Centre});
  shared_.moves = &add<plat::ListBox>(*movesPanel_, "List1", {.rect = {360, 840, 2775, 6495}, .backColor = kSilver});
  add<plat::CommandButton>(*movesPanel_, "Command4", {.rect = {840, 7560, 1695, 375}, .caption = "Hide moves"}).onClick = [this] {
    movesPanel_->setVisible(false);
  };
}

void Form1::buildMenus() {
  window_parts::addGameMenu(*this, [this] { newGame(); }, about::kDazuridu);

  addProgramItems(*this, addMenu(nullptr, "opts", "Programs"), programs::kAllBoards);

  auto& levels = addMenu(nullptr, "kda", "Levels");
  // Either item toggles the level.
  auto toggle = [this] { rules::toggleLevel(levels_, module(runtime()).bubbleflag); };
  addMenu(&levels, Name("ver", 1), "Dazuridu", {.checked = true}).onClick = toggle;
  addMenu(&levels, Name("ver", 2), "Veziduzodo").onClick = toggle;
  levels_ = menuArray("ver");

  auto& games = addMenu(nullptr, "sks", "Games Menu");
  for (int i = kNurel; i <= kRibbonSmash; ++i)
    addMenu(&games, Name("game", i), rules::kGameNames[static_cast<std::size_t>(i)], {.checked = i == kNurel}).onClick = [this, i] {
      rules::chooseGame(port_, i, lineZones_, squareZones_);
    };
  shared_.modes = menuArray("game");

  auto& options = addMenu(nullptr, "ks", "Options");
  const struct {
    const char* caption;
    bool shown;
  } players[] = {{"1 player verus the computer", true}, {"2 Players", true}, {"3 Players", false}, {"2 Players versus the computer", false}};
  for (int i = 0; i < static_cast<int>(std::size(players)); ++i)
    addMenu(&options, Name("ip", i), players[i].caption, {.checked = i == 0, .visible = players[i].shown}).onClick = [this, i] {
      rules::choosePlayers(port_, i);
    };
  shared_.onePlayer = &menu("ip", 0);
  shared_.twoPlayers = &menu("ip", 1);
  addMenu(&options, "kssep", "-");
  auto& sudden = addMenu(&options, "sdm", "Sudden Death");
  shared_.noTimeLimit =
      &rules::addTimeLimitItems(*this, sudden, static_cast<int>(rules::kTimeLimitItems.size()), kShownTimeLimits, shared_.clock, game_);

  auto& display = addMenu(nullptr, "dmen", "&Display");
  addMenu(&display, Name("dm", kGridItem), "Grid").onClick = [this] { displayItem(kGridItem); };
  addMenu(&display, Name("dm", kAllNumbersItem), "Grid 2 (all numbers)").onClick = [this] { displayItem(kAllNumbersItem); };
  addMenu(&display, Name("dm", 3), "-");
  addMenu(&display, Name("dm", kMovesItem), "Moves").onClick = [this] { displayItem(kMovesItem); };
  display_ = menuArray("dm");

  window_parts::addHelpMenu(*this, about::kDazuridu);
}

}  // namespace game::dazuridu
