// The design of the 2D window: its controls, their places in twips of the
// client area, their captions and colours, and the menu bar.
#include <memory>

#include "boards/dazuridu/form1.h"
#include "boards/dazuridu/layout.h"
#include "boards/dazuridu/palette.h"
#include "boards/rules/time_strip.h"
#include "boards/rules/sudden_death.h"
#include "platform/colours.h"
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
// The width held from build() until load sets its own. The rounds column ends at 7920 + 3015 =
// 10935, so it fits with 210 twips to spare.
constexpr plat::Twips kDesignClientWidth = 11145;

// Each label here that sets a font gets it from this helper, so the face is changed in one place;
// size and weight are the parts that vary.
Font sans(double size, bool bold = false) { return Font{"MS Sans Serif", size, bold, false, false}; }

}  // namespace

// Creates controls first and looks them up afterwards: attachHandlers() finds everything by name,
// so a control renamed in one of the build steps must be renamed there too. The checked menu
// items, the captions and the visible flags together describe the starting state: Dazuridu, Nurel,
// one player, no time limit, Blue to move.
void Form1::build() {
  setCaption("2D Dovrel- Dazuridu and Veziduzodo");
  setBorderStyle(plat::BorderStyle::Sizable);
  setBackColor(kGrey);
  buildMenus();
  setClientSize(kDesignClientWidth, kClientHeight);
  buildBoard();
  buildLabels();
  buildPanels();
  // Created disabled, so no tick can arrive before attachHandlers() has given the timer its
  // handler.
  addTimer("Timer1", {.interval = 100, .enabled = false});
  // Has to stay last, because it fetches the lines, labels, panels, menus and the timer made
  // above.
  attachHandlers();
}

void Form1::buildBoard() {
  for (int line = 1; line <= kLines; ++line) {
    // Place and colour both follow from the line's number. The width of 1 marks an unclaimed line;
    // bbland() widens a claimed twin to kClaimedWidth, 8.
    const Segment s = lineEnds(line);
    add<plat::Line>(Name("ln1", line),
                    {.x1 = s.from.x, .y1 = s.from.y, .x2 = s.to.x, .y2 = s.to.y, .width = 1, .color = designColour(line)});
  }
  // The fill is the window's own background grey, so an unmarked square shows as just its black
  // outline.
  for (int s = 1; s <= kSquares; ++s)
    add<plat::Shape>(Name("Shape1", s), {.rect = squareMarker(s),
                                         .fillStyle = plat::FillStyle::Solid,
                                         .fillColor = kGrey,
                                         .borderColor = kBlack});
  // A transparent label over the line takes the click, since a line of width 1 would be a very
  // small target.
  for (int line = 1; line <= kLines; ++line)
    add<Label>(Name("Label1", line), {.rect = lineZone(line), .transparent = true});
  // These cover the same rectangles as the markers but start hidden, because the game checked at
  // the start, Nurel, is played on lines.
  for (int s = 1; s <= kSquares; ++s)
    add<Label>(Name("Label2", s), {.rect = squareMarker(s), .transparent = true, .visible = false});

  // Grid captions: rows A..E down the left, columns 1..5 along the bottom.
  constexpr plat::Twips kRowTops[] = {1200, 2760, 4080, 5520, 7080};
  // The spacing is uneven (1440 to 2880, then steps of 1320), so the captions are placed from
  // tables and not computed from a square size.
  constexpr plat::Twips kColumnLefts[] = {1440, 2880, 4200, 5520, 6840};
  // One array holds both sets of captions: 0 to 4 are the rows, 5 to 9 the columns. Index 2 gives
  // "C" at top 4080; index 7 gives column entry 7 - 5 = 2, left 4200, and the caption 7 - 4 = "3".
  for (int i = 0; i < 10; ++i) {
    const bool row = i < 5;
    const plat::Rect r = row ? plat::Rect{240, kRowTops[i], 375, 495} : plat::Rect{kColumnLefts[i - 5], 8280, 375, 495};
    add<Label>(Name("Label3", i), {.rect = r,
                                   .caption = row ? std::string(1, static_cast<char>('A' + i)) : std::to_string(i - 4),
                                   .foreColor = kCyan,
                                   .transparent = true,
                                   .font = sans(18),
                                   .visible = false});
  }
}

// The indexes don't follow the sides. Blue has Label5(0) and Label4(1), Red has Label6 and
// Label4(0); attachHandlers() sorts them into Blue-then-Red pairs, and code that needs a side's
// control should go through those pairs.
void Form1::buildLabels() {
  // Top row: Blue on the left, the status line and the time bar in the middle,
  // Red on the right.
  add<Label>(Name("play", 1), {.rect = {120, 120, 855, 225}, .caption = " Player 1:", .foreColor = kWhite, .backColor = kBlue});
  add<Label>(Name("Label5", 0), {.rect = {1080, 120, 735, 495},
                                 .caption = "0",
                                 .foreColor = kBlue,
                                 .backColor = kPaleGrey,
                                 .font = sans(24, true),
                                 .align = Align::Right,
                                 .border = true});
  // Blue's turn marker starts visible and Red's, Label4(0), starts hidden, so the window opens
  // with Blue to move.
  add<Label>(Name("Label4", 1), {.rect = {120, 360, 855, 255},
                                 .caption = "Your turn",
                                 .foreColor = kPurple,
                                 .backColor = kPaleGrey,
                                 .border = true});
  // The opening text suits a line game and agrees with the initial choice of Nurel.
  add<Label>("Label33", {.rect = {2880, 120, 3855, 375},
                         .caption = "Click a line to begin playing",
                         .foreColor = kBlue,
                         .backColor = kSilver,
                         .font = sans(9.75, true),
                         .align = Align::Centre,
                         .border = true});
  add<Label>(Name("play", 2), {.rect = {8280, 120, 855, 225}, .caption = " Player 2:", .foreColor = kWhite, .backColor = kRed});
  add<Label>("Label6", {.rect = {9240, 120, 735, 495},
                        .caption = "0",
                        .foreColor = kRed,
                        .backColor = kPaleGrey,
                        .font = sans(24, true),
                        .align = Align::Right,
                        .border = true});
  add<Label>(Name("Label4", 0), {.rect = {8280, 360, 855, 255},
                                 .caption = "Your turn",
                                 .foreColor = kPurple,
                                 .backColor = kPaleGrey,
                                 .border = true,
                                 .visible = false});

  // Right-hand column: the rounds list with its headers, totals and mode.
  add<Label>(Name("Label7", 1), {.rect = {8760, 720, 945, 255}, .caption = "Blue points", .foreColor = kBlue, .transparent = true});
  add<Label>(Name("Label7", 2), {.rect = {9720, 720, 945, 255}, .caption = "Red points", .foreColor = kRed, .transparent = true});
  // Indexes 5 and 6 are the running totals of Blue and Red, which attachHandlers() passes on with
  // the rounds list; 1 and 2 are merely headers.
  add<Label>(Name("Label7", 5), {.rect = {8160, 7800, 1215, 495},
                                 .caption = "0",
                                 .foreColor = kBlue,
                                 .transparent = true,
                                 .font = sans(18),
                                 .align = Align::Right});
  add<Label>(Name("Label7", 6), {.rect = {9240, 7800, 1215, 495},
                                 .caption = "0",
                                 .foreColor = kRed,
                                 .transparent = true,
                                 .font = sans(18),
                                 .align = Align::Right});
  // This text repeats the game checked in buildMenus(), so a different starting game means
  // changing both.
  add<Label>("Label36", {.rect = {7920, 8280, 3015, 300},
                         .caption = "Game = Nurel",
                         .foreColor = kBlue,
                         .backColor = kMagenta,
                         .font = sans(9.75, true),
                         .align = Align::Centre,
                         .border = true});

  // Never shown: the names of the last move, a moves-left count and the
  // third player's controls.
  auto hidden = [this](Name name, plat::Twips left, const char* caption) {
    // The row's top, 8640, also lies below the client height of 8490. The name is taken by value
    // so that it can be moved into add().
    add<Label>(std::move(name), {.rect = {left, 8640, 735, 255}, .caption = caption, .visible = false});
  };
  hidden(Name("Label7", 0), 120, "From..");
  // Hidden, yet needed: nameMove() writes the two cells of a move into Label8 and Label10 and the
  // joined text into Label21, and attachHandlers() fetches all three by name.
  hidden("Label8", 960, "");
  hidden("Label9", 1800, "to..");
  hidden("Label10", 2640, "");
  hidden("Label20", 3480, "Last Move:");
  hidden("Label21", 4320, "");
  hidden("Label34", 5160, "");
  hidden("Label11", 6000, "");
  // The left positions 120, 960 and 1800 are used a second time from here on; the overlap doesn't
  // matter while the labels stay hidden.
  hidden(Name("play", 3), 120, "Player 3:");
  hidden(Name("Label5", 2), 960, "0");
  hidden(Name("Label4", 2), 1800, "Your turn");
}

void Form1::buildPanels() {
  // Picture6 is a child of this frame, so its left of 3690 is measured from the frame and equals
  // the frame's width. At 5295 wide, the bar still spans the whole strip once its left reaches 0.
  auto& frame = add<plat::PictureBox>("Picture5", {.rect = {2965, 600, 3690, 30}, .picture = rules::timeStripPicture(), .border = false});
  // The black bar waits beyond the strip's right end and slides in as time runs out.
  add<plat::PictureBox>(frame, "Picture6", {.rect = {3690, 0, 5295, 255}, .backColor = kBlack, .border = false});

  add<plat::ListBox>("List2", {.rect = {7920, 960, 3015, 6690}, .backColor = kPaleGrey});

  // The panel takes the full client height from 7800 rightwards, the same area as the rounds list,
  // the totals and Red's labels, hence it starts hidden. Its children use panel coordinates: List1
  // at 360 stands at 8160 in the window.
  auto& panel = add<plat::PictureBox>("Picture3", {.rect = {7800, 0, 3375, 8490},
                                                   .backColor = kSilver,
                                                   .border = false,
                                                   .visible = false});
  add<Label>(panel, "Label39", {.rect = {240, 120, 3090, 555},
                                .caption = "Last Moves",
                                .foreColor = kPurple,
                                .backColor = kSilver,
                                .font = sans(24, true),
                                .align = Align::Centre});
  add<plat::ListBox>(panel, "List1", {.rect = {360, 840, 2775, 6495}, .backColor = kSilver});
  add<plat::CommandButton>(panel, "Command4", {.rect = {840, 7560, 1695, 375}, .caption = "Hide moves"});
}

// A null parent puts a menu on the bar; the reference that comes back is the parent for its items.
// Names and indexes must match those that attachHandlers() wires up.
void Form1::buildMenus() {
  using plat::fkey;
  auto& game = addMenu(nullptr, "amc", "&Game");
  addMenu(&game, "gmc", "New", {.shortcut = fkey(5)});
  addMenu(&game, Name("amcsep", 1), "-");
  addMenu(&game, "ex", "E&xit", {.shortcut = fkey(9)});
  addMenu(&game, Name("amcsep", 2), "-");
  addMenu(&game, "abtt", "&About...");

  auto& programs = addMenu(nullptr, "opts", "Programs");
  // The order is tied to the targets array in attachHandlers(): item 3 takes its caption from
  // boards[2] and its window from targets[2], so an entry moved here must move there as well.
  const char* boards[] = {"2D Dovrel- Dazuridu and Veziduzodo",
                          "2D Dovrel- Our House",
                          "2D Dovrel- Beyond Veziduzodo - Torus Ferris Donut Wheel",
                          "3D Dovrel- Squared",
                          "3D Dovrel- The Wall",
                          "3D Dovrel- Duderi",
                          "4D Dovrel- Basic"};
  for (int i = 1; i <= 7; ++i) addMenu(&programs, Name("cbm", i), boards[i - 1], {.checked = i == 1});

  auto& levels = addMenu(nullptr, "kda", "Levels");
  addMenu(&levels, Name("ver", 1), "Dazuridu", {.checked = true});
  addMenu(&levels, Name("ver", 2), "Veziduzodo");

  auto& games = addMenu(nullptr, "sks", "Games Menu");
  // The game constants serve as menu index and as index into kGameNames. The handlers are attached
  // for 0 to 4, so the constants have to cover that same range.
  for (int i = kNurel; i <= kRibbonSmash; ++i) addMenu(&games, Name("game", i), kGameNames[static_cast<std::size_t>(i)], {.checked = i == kNurel});

  auto& options = addMenu(nullptr, "ks", "Options");
  addMenu(&options, Name("ip", 0), "1 player verus the computer", {.checked = true});
  addMenu(&options, Name("ip", 1), "2 Players");
  // Items 2 and 3 are invisible but must exist, since attachHandlers() sets a handler on indexes 0
  // to 3.
  addMenu(&options, Name("ip", 2), "3 Players", {.visible = false});
  addMenu(&options, Name("ip", 3), "2 Players versus the computer", {.visible = false});
  addMenu(&options, "kssep", "-");
  // Item i shows entry i - 1 of the limits table. The first, checked at the start, is the one
  // given to the shared rules as noTimeLimit.
  auto& sudden = addMenu(&options, "sdm", "Sudden Death");
  // All twelve limits; the last two, 3 and 2 seconds, stay hidden.
  for (int i = 1; i <= static_cast<int>(rules::kTimeLimitItems.size()); ++i)
    addMenu(&sudden, Name("sd", i), rules::kTimeLimitItems[static_cast<std::size_t>(i - 1)].caption,
            {.checked = i == 1, .visible = i <= 10});

  auto& display = addMenu(nullptr, "dmen", "&Display");
  addMenu(&display, Name("dm", 1), "Grid");
  addMenu(&display, Name("dm", 2), "Grid 2 (all numbers)");
  // The separator uses up index 3, which is why the Display handlers are attached to 1, 2 and 4.
  addMenu(&display, Name("dm", 3), "-");
  addMenu(&display, Name("dm", 4), "Moves");

  auto& help = addMenu(nullptr, "th", "Rules and &help");
  addMenu(&help, "rh", "Rules and Help", {.shortcut = fkey(1)});
  addMenu(&help, "thsep", "-");
  addMenu(&help, "abt", "About...");
}

// Fetches first, then wires: the zone loops below run over arrays filled here. The handlers
// capture this window by pointer, so they are valid only as long as it lives.
void Form1::attachHandlers() {
  lineZones_ = array<Label>("Label1");
  squareZones_ = array<Label>("Label2");
  gridCaptions_ = array<Label>("Label3");
  modeLabel_ = &get<Label>("Label36");
  fromCell_ = &get<Label>("Label8");
  toCell_ = &get<Label>("Label10");
  lastMove_ = &get<Label>("Label21");
  movesPanel_ = &get<plat::PictureBox>("Picture3");
  // Emptied before refilling, so that no pointer from an earlier load stays behind in a member not
  // set below.
  shared_ = {};
  shared_.lines = array<plat::Line>("ln1");
  shared_.boxMarkers = array<plat::Shape>("Shape1");
  shared_.status = &get<Label>("Label33");
  // Blue comes first in this pair, in the turn markers and in the totals. Swapping one pair would
  // show one side's values under the other's colour.
  shared_.scores = {&get<Label>("Label5", 0), &get<Label>("Label6")};
  shared_.turnMarkers = {&get<Label>("Label4", 1), &get<Label>("Label4", 0)};
  shared_.moves = &get<plat::ListBox>("List1");
  shared_.rounds = {&get<plat::ListBox>("List2"), {&get<Label>("Label7", 5), &get<Label>("Label7", 6)}};
  shared_.clock = {&get<plat::Timer>("Timer1"), &get<plat::PictureBox>("Picture5"), &get<plat::PictureBox>("Picture6")};
  shared_.onePlayer = &menu("ip", 0);
  shared_.noTimeLimit = &menu("sd", 1);

  // The number is copied into each handler, so a click on Label1(7) calls lineClick(7) long after
  // the loop has ended.
  for (auto [line, zone] : lineZones_) zone->onClick = [this, line = line] { lineClick(line); };
  for (auto [s, zone] : squareZones_) zone->onClick = [this, s = s] { squareClick(s); };
  get<plat::CommandButton>("Command4").onClick = [this] { hideMoves(); };
  shared_.clock.timer->onTimer = [this] { clockTick(); };

  menu("gmc").onClick = [this] { newGame(); };
  menu("ex").onClick = [this] { exitProgram(runtime()); };
  menu("abtt").onClick = [this] { showabout(runtime(), about::kDazuridu); };
  menu("abt").onClick = [this] { showabout(runtime(), about::kDazuridu); };
  menu("rh").onClick = [this] { showhelp(runtime()); };
  const char* targets[] = {windows::kDazuridu, windows::kOurHouse, windows::kBeyondVeziduzodo, windows::kSquared,
                           windows::kWall,     windows::kDuderi,   windows::kFourD};
  // The target pointer is copied into the handler because the targets array itself is gone when
  // this function returns.
  for (int i = 1; i <= 7; ++i) menu("cbm", i).onClick = [this, target = targets[i - 1]] { switchto(*this, target); };
  // Both items run the same toggle without their index, so toggleLevel() isn't told which of them
  // was clicked.
  for (int i = 1; i <= 2; ++i) menu("ver", i).onClick = [this] { toggleLevel(); };
  for (int i = 0; i <= 4; ++i) menu("game", i).onClick = [this, i] { chooseGame(i); };
  for (int i = 0; i <= 3; ++i) menu("ip", i).onClick = [this, i] { choosePlayers(i); };
  for (int i = 1; i <= 12; ++i) menu("sd", i).onClick = [this, i] { suddenDeathItem(i); };
  for (int i : {1, 2, 4}) menu("dm", i).onClick = [this, i] { displayItem(i); };
}

}  // namespace game::dazuridu
