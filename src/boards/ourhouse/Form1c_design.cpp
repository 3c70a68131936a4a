// The design of the Our House window: its controls, their places in twips
// of the client area, their captions and colours, and the menu bar.
#include <array>

#include "boards/ourhouse/Form1c.h"
#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/tables.h"
#include "boards/rules/sudden_death.h"
#include "boards/rules/time_strip.h"
#include "platform/colours.h"
#include "shell/switching.h"

namespace game::ourhouse {

using namespace plat::colours;

namespace {

using plat::Align;
using plat::Font;
using plat::Label;
using plat::Name;

Font sans(double size, bool bold = false) { return Font{"MS Sans Serif", size, bold, false, false}; }

// The Programs menu: every board but the two secret levels.  The check mark
// on the first item marks nothing and never moves.
struct ProgramItem {
  const char* caption;
  const char* target;
};
// The order counts: entry i - 1 becomes menu item "cbm" i, and buildMenus puts the check mark on
// the first entry.
constexpr std::array<ProgramItem, 5> kPrograms = {{
    {"2D Dovrel- Dazuridu and Veziduzodo", windows::kDazuridu},
    {"3D Dovrel- Squared", windows::kSquared},
    {"3D Dovrel- The Wall", windows::kWall},
    {"3D Dovrel- Duderi", windows::kDuderi},
    {"4D Dovrel- Basic", windows::kFourD},
}};

// The Sudden Death items the menu shows; the last two limits stay hidden.
constexpr int kShownTimeLimits = 10;

}  // namespace

// Fills the member pointers and control arrays that the rest of the window works with, so they are
// usable only after this has run. The array clears in the steps below let a later load build the
// same indexes afresh.
void Form1c::build() {
  setCaption("Secret Level 1- Our House");
  setBackColor(kGrey);
  buildMenus();
  // The client area must reach at least 7920 + 3015 = 10935 twips across and 8280 + 300 = 8580
  // down, or the rounds list and the mode label in the right-hand column are cut off.
  setClientSize(kClientWidth, kClientHeight);
  buildBoard();
  buildLabels();
  buildPanels();
  // Created disabled, so the clock does not run while the window is being built. With the
  // profile's AfterComputerPlainMove setting, compline arms it for a timed game after the
  // computer's plain move.
  clock_ = &addTimer("Timer1", {.interval = 100, .enabled = false});
}

void Form1c::buildBoard() {
  lines_.clear();
  zones_.clear();
  for (int line = 1; line <= kLines; ++line) {
    const Segment s = lineEnds(line);
    lines_.add(line, add<plat::Line>(Name("Line1", line), {.x1 = s.from.x,
                                                           .y1 = s.from.y,
                                                           .x2 = s.to.x,
                                                           .y2 = s.to.y,
                                                           .width = kFreeLineWidth,
                                                           .color = kFreeLineColour}));
  }
  // The click zones lie above the lines, each zone above the lower-numbered
  // ones: where two overlap, the higher number takes the click.
  for (int zone = 1; zone <= kZones; ++zone)
    zones_.add(zone, add<Label>(Name("Label1", zone), {.rect = zoneRect(zone), .transparent = true}));
}

// Sets up the look of a fresh game: both scores 0 and Blue to move. Labels that must be reached
// later are kept in members; the fixed captions and headings are added and not kept.
void Form1c::buildLabels() {
  // Top row: Blue on the left, the status line and the time bar in the
  // middle, Red on the right.
  add<Label>(Name("play", 1), {.rect = {120, 120, 855, 225}, .caption = " Player 1:", .foreColor = kWhite, .backColor = kBlue});
  blueScore_ = &add<Label>(Name("Label5", 0), {.rect = {1080, 120, 735, 495},
                                               .caption = "0",
                                               .foreColor = kBlue,
                                               .backColor = kPaleGrey,
                                               .font = sans(24, true),
                                               .align = Align::Right,
                                               .border = true});
  // Index 1 of Label4 is Blue's marker and index 0 is Red's, so the index does not follow the
  // left-to-right order. Blue's starts visible and Red's hidden, the same state that
  // showTurn(Side::Blue) produces.
  blueMarker_ = &add<Label>(Name("Label4", 1), {.rect = {120, 360, 855, 255},
                                                .caption = "Your turn",
                                                .foreColor = kPurple,
                                                .backColor = kPaleGrey,
                                                .border = true});
  status_ = &add<Label>("Label33", {.rect = {2880, 120, 3855, 375},
                                    .caption = "Click a line to begin playing",
                                    .foreColor = kBlue,
                                    .backColor = kSilver,
                                    .font = sans(9.75, true),
                                    .align = Align::Centre,
                                    .border = true});
  add<Label>(Name("play", 2), {.rect = {8280, 120, 855, 225}, .caption = " Player 2:", .foreColor = kWhite, .backColor = kRed});
  redScore_ = &add<Label>("Label6", {.rect = {9240, 120, 735, 495},
                                     .caption = "0",
                                     .foreColor = kRed,
                                     .backColor = kPaleGrey,
                                     .font = sans(24, true),
                                     .align = Align::Right,
                                     .border = true});
  redMarker_ = &add<Label>(Name("Label4", 0), {.rect = {8280, 360, 855, 255},
                                               .caption = "Your turn",
                                               .foreColor = kPurple,
                                               .backColor = kPaleGrey,
                                               .border = true,
                                               .visible = false});

  // The right-hand column: the rounds list with its headings, the running
  // totals under it and the mode label.
  add<Label>(Name("Label7", 1), {.rect = {8760, 720, 855, 255}, .caption = "Blue points", .foreColor = kBlue, .transparent = true});
  add<Label>(Name("Label7", 2), {.rect = {9720, 720, 975, 255}, .caption = "Red points", .foreColor = kRed, .transparent = true});
  blueTotal_ = &add<Label>(Name("Label7", 5), {.rect = {8160, 7800, 1215, 495},
                                               .caption = "0",
                                               .foreColor = kBlue,
                                               .transparent = true,
                                               .font = sans(18),
                                               .align = Align::Right});
  // The boxes of the two totals overlap: Blue's ends at 8160 + 1215 = 9375 and Red's begins at
  // 9240. Both are transparent, so Red's box paints no background over the last 135 twips of
  // Blue's number.
  redTotal_ = &add<Label>(Name("Label7", 6), {.rect = {9240, 7800, 1215, 495},
                                              .caption = "0",
                                              .foreColor = kRed,
                                              .transparent = true,
                                              .font = sans(18),
                                              .align = Align::Right});
  // The starting caption has to name the mode whose menu item buildMenus checks; both take it from
  // kNurel.
  modeLabel_ = &add<Label>("Label36", {.rect = {7920, 8280, 3015, 300},
                                       .caption = std::string("Game = ") + kGameNames[rules::kNurel],
                                       .foreColor = kBlue,
                                       .backColor = kMagenta,
                                       .font = sans(9.75, true),
                                       .align = Align::Centre,
                                       .border = true});
}

void Form1c::buildPanels() {
  // The frame is the parent of the black bar, so it has to exist before the next statement
  // dereferences it. It is 3690 twips wide and the bar 5295, so the bar can cover the whole strip
  // once it has slid in.
  timeFrame_ = &add<plat::PictureBox>("Picture5", {.rect = {2965, 600, 3690, 30},
                                                   .picture = rules::spectrumStripPicture(),
                                                   .border = false});
  // The black bar waits far beyond the strip's right end, out of sight, and
  // slides in as the time runs out.
  timeBar_ = &add<plat::PictureBox>(*timeFrame_, "Picture6", {.rect = {34800, 0, 5295, 255}, .backColor = kBlack, .border = false});
  rounds_ = &add<plat::ListBox>("List2", {.rect = {7920, 960, 3015, 6690}, .foreColor = kBlack, .backColor = kPaleGrey});
}

// A null parent makes a top-level menu. The names "opts", "kda" and "ks" also stand in the
// profile's lockedMenus, so a rename here has to be made there too. References to parent menus
// stay in use while further items are added, so this code relies on addMenu keeping existing items
// in place.
void Form1c::buildMenus() {
  using plat::fkey;
  auto& game = addMenu(nullptr, "amc", "&Game");
  addMenu(&game, "gmc", "New", {.shortcut = fkey(5)});
  addMenu(&game, Name("amcsep", 1), "-");
  addMenu(&game, "ex", "E&xit", {.shortcut = fkey(9)}).onClick = [this] { exitProgram(runtime()); };
  addMenu(&game, Name("amcsep", 2), "-");
  addMenu(&game, "abtt", "&About...").onClick = [this] { showabout(runtime(), about::kOurHouse); };

  auto& programs = addMenu(nullptr, "opts", "Programs");
  for (int i = 1; i <= static_cast<int>(kPrograms.size()); ++i) {
    const ProgramItem& p = kPrograms[static_cast<std::size_t>(i - 1)];
    // The handler keeps its own copy of the target, since the reference p ends with the loop pass,
    // before a click can come.
    addMenu(&programs, Name("cbm", i), p.caption, {.checked = i == 1}).onClick = [this, target = p.target] {
      switchto(*this, target);
    };
  }

  // The Games Menu also holds the 2D board's two level names and its three
  // square games, hidden: nothing shows them and they do nothing here.
  games_.clear();
  levels_.clear();
  auto& games = addMenu(nullptr, "kda", "Games Menu");
  levels_.add(1, addMenu(&games, Name("ver", 1), "Dazuridu", {.checked = true, .visible = false}));
  levels_.add(2, addMenu(&games, Name("ver", 2), "Veziduzodo", {.visible = false}));
  // games_ is indexed by the mode number itself, and each handler captures its i by value, so a
  // click passes chooseGame the mode of that item.
  for (int i = rules::kNurel; i <= rules::kTworel; ++i) {
    auto& item = addMenu(&games, Name("game", i), kGameNames[static_cast<std::size_t>(i)], {.checked = i == rules::kNurel});
    item.onClick = [this, i] { chooseGame(i); };
    games_.add(i, item);
  }
  // These take indexes 2 to 4 of the same games_ array, with i - 2 reaching Smash first, so the
  // modes kNurel to kTworel have to stay outside that range.
  const char* squareGames[] = {"Smash", "Super Smash", "Ribbon Smash"};
  for (int i = 2; i <= 4; ++i) games_.add(i, addMenu(&games, Name("game", i), squareGames[i - 2], {.visible = false}));

  players_.clear();
  auto& options = addMenu(nullptr, "ks", "Options");
  players_.add(0, addMenu(&options, Name("ip", 0), "1 player verus the computer", {.checked = true}));
  players_.add(1, addMenu(&options, Name("ip", 1), "2 Players"));
  players_.add(2, addMenu(&options, Name("ip", 2), "3 Players", {.visible = false}));
  players_.add(3, addMenu(&options, Name("ip", 3), "2 Players versus the computer", {.visible = false}));
  // Only the two visible choices get a handler; items 2 and 3 are hidden and do nothing here.
  for (int i = 0; i <= 1; ++i) players_[i].onClick = [this, i] { choosePlayers(i); };
  addMenu(&options, "kssep", "-");
  timeLimits_.clear();
  auto& sudden = addMenu(&options, "sdm", "Sudden Death");
  // Each limit gets an item, shown or not, so index i matches entry i - 1 of kTimeLimitItems
  // throughout. Item 10 is visible and item 11 hidden, because 11 exceeds kShownTimeLimits; the
  // first item starts checked.
  for (int i = 1; i <= static_cast<int>(rules::kTimeLimitItems.size()); ++i)
    timeLimits_.add(i, addMenu(&sudden, Name("sd", i), rules::kTimeLimitItems[static_cast<std::size_t>(i - 1)].caption,
                               {.checked = i == 1, .visible = i <= kShownTimeLimits}));

  // A whole menu of the 2D board's display items, hidden with its items.
  auto& display = addMenu(nullptr, "dmen", "&Display", {.visible = false});
  addMenu(&display, Name("dm", 1), "Grid");
  addMenu(&display, Name("dm", 2), "Grid 2 (all numbers)");
  addMenu(&display, Name("dm", 3), "-");
  addMenu(&display, Name("dm", 4), "Moves");

  auto& help = addMenu(nullptr, "th", "Rules and &help");
  addMenu(&help, "rh", "Rules and Help", {.shortcut = fkey(1)}).onClick = [this] { showhelp(runtime()); };
  addMenu(&help, "thsep", "-");
  // Makes the same call as the About item in the Game menu, so a change to one belongs in both.
  addMenu(&help, "abt", "About...").onClick = [this] { showabout(runtime(), about::kOurHouse); };
}

}  // namespace game::ourhouse
