// The design of the Squared window: every control and menu as the window is
// built at each load, with its handlers attached.
#include "boards/rules/game_menu.h"
#include "boards/rules/sudden_death.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/layout.h"
#include "boards/squared/profile.h"
#include "boards/squared/tables.h"
#include "boards/squared/views_layout.h"
#include "boards/window_parts/clock_panel.h"
#include "boards/window_parts/side_labels.h"
#include "platform/colours.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::squared {

using namespace plat::colours;

using plat::Align;
using plat::lineProps;
using plat::Name;

namespace {

// Finds a line's ends by looking up its two dot names in the main view's dots. The inverse view
// uses it too, so moving a main-view dot moves both views.
plat::Segment mainSegment(int line) {
  const BoardLine& l = linedots[static_cast<std::size_t>(line)];
  return {placeOf(mainViewDots, l.from), placeOf(mainViewDots, l.to)};
}

// Moves both ends by the same amount, so length and slope are kept.
plat::Segment shifted(plat::Segment s, plat::Point by) {
  return {{s.from.x + by.x, s.from.y + by.y}, {s.to.x + by.x, s.to.y + by.y}};
}

// A stroke's offset: the first on one side of its line, the second on the other.
int strokeOffset(int nth) { return nth == 0 ? kStrokeOffset : -kStrokeOffset; }

// The time bar of the sudden-death clock: a colour strip and the black bar
// that slides over it, outside the strip until the clock first ticks.
constexpr window_parts::ClockPlaces kClock = {.strip = {2440, 6200, 3690, 30}, .bar = window_parts::kBarOutOfSight};

// The Sudden Death items: the first ten limits, all shown.
constexpr int kTimeLimits = 10;

}  // namespace

// Runs at every load, so whatever an earlier load left in the members has to be replaced here or
// in the helpers. buildViews comes before buildLabels because the click zones, added at the end of
// buildLabels, have to lie above the lines of all the views.
void dovrel::build() {
  setCaption("Dovrel 2006 - 2D, 3D, 4D - Dovrel Squared");
  setBorderStyle(plat::BorderStyle::FixedSingle);
  setBackColor(kGrey);
  // Drops the control pointers and arrays of an earlier load. It has to come first, since each
  // helper below fills part of shared_.
  shared_ = {};
  buildMainView();
  buildViews();
  buildLabels();
  buildMoveEntry();
  buildPanels();
  buildMenus();
}

// Adds the board lines under their own numbers, then the second strokes of lines that have more
// than one colour beside them, all in the one control array LN.
void dovrel::buildMainView() {
  for (int line = 1; line <= kLines; ++line)
    add<plat::Line>(Name("LN", line), lineProps(mainSegment(line), linedots[static_cast<std::size_t>(line)].free));
  // Counts the strokes met so far on the current line, and is kept across the loop's turns to tell
  // a line's first stroke from its next.
  int nth = 0;
  for (std::size_t i = 0; i < mainViewStrokes.size(); ++i) {
    const SecondStroke& s = mainViewStrokes[i];
    nth = i > 0 && mainViewStrokes[i - 1].line == s.line ? nth + 1 : 0;
    // The stroke's index in LN comes from the table, while the other two views number their
    // strokes by counting on from kLines + 1.
    add<plat::Line>(Name("LN", s.control), lineProps(strokeBeside(mainSegment(s.line), strokeOffset(nth)), s.colour));
  }
  // Gathered after both loops, so that the array holds the board lines and the second strokes
  // alike.
  shared_.lines = array<plat::Line>("LN");
}

// Builds the reverse and inverse views hidden. In both, indexes 1 to kLines are the board lines
// and the strokes follow from kLines + 1.
void dovrel::buildViews() {
  // The reverse view: the board lines between the reverse view's dots.
  for (int line = 1; line <= kLines; ++line) {
    const BoardLine& l = linedots[static_cast<std::size_t>(line)];
    // The line's free colour stands unless reverseColoursAtLoad has an entry for it; with several
    // entries the last one would win.
    plat::Colour c = l.free;
    for (const LineColour& own : reverseColoursAtLoad)
      if (own.line == line) c = own.colour;
    add<plat::Line>(Name("bN", line), lineProps({placeOf(reverseViewDots, l.from), placeOf(reverseViewDots, l.to)}, c, {.visible = false}));
  }
  // The strokes are numbered in table order: if the first entry has two colours, they become bN
  // kLines + 1 and kLines + 2, and the next entry starts at kLines + 3. Reordering the table
  // therefore renumbers the controls.
  int index = kLines + 1;
  for (const StrokesOf& s : reverseViewStrokes) {
    const BoardLine& l = linedots[static_cast<std::size_t>(s.line)];
    const plat::Segment seg{placeOf(reverseViewDots, l.from), placeOf(reverseViewDots, l.to)};
    for (std::size_t nth = 0; nth < s.colours.size(); ++nth)
      add<plat::Line>(Name("bN", index++), lineProps(strokeBeside(seg, strokeOffset(static_cast<int>(nth))), s.colours[nth], {.visible = false}));
  }
  // Has to be filled before it is handed to the shared rules below. The inverse view is not handed
  // over, because the window marks claims there itself through anpaint.
  reverse_ = array<plat::Line>("bN");
  // The reverse view draws every claim as the main view does.
  shared_.moreViews = {reverse_};
  // The inverse view: line m at the place of a main-view line, moved.
  for (int m = 1; m <= kLines; ++m) {
    const InverseLine& inv = inverseLines[static_cast<std::size_t>(m)];
    add<plat::Line>(Name("aN", m), lineProps(shifted(mainSegment(inv.place), kInverseShift), inv.atLoad, {.visible = false}));
  }
  // Starts again after the board lines, as aN is numbered apart from bN.
  index = kLines + 1;
  for (const StrokesOf& s : inverseViewStrokes) {
    // In this table the line field already means a place in the main view, so it is not looked up
    // in inverseLines again.
    const plat::Segment seg = shifted(mainSegment(s.line), kInverseShift);
    for (std::size_t nth = 0; nth < s.colours.size(); ++nth)
      add<plat::Line>(Name("aN", index++), lineProps(strokeBeside(seg, strokeOffset(static_cast<int>(nth))), s.colours[nth], {.visible = false}));
  }
  inverse_ = array<plat::Line>("aN");
}

// Adds the score and status labels, the hidden captions, the clock, the grid labels and, last of
// all, the click zones.
void dovrel::buildLabels() {
  using enum window_parts::SideLabel;
  // A fourth entry in a row names the shared_ holder that goes with the label, through which the
  // shared rules reach it. The plates and the points boxes have none, as they are only background
  // or fixed text.
  const window_parts::SideLabelPlace sides[] = {
      {BluePlate, "Label1", {120, 240, 855, 230}},
      {RedPlate, "Label2", {6480, 120, 855, 225}},
      {BlueMarker, "Label4", {120, 480, 855, 255}, &shared_.turnMarkers.blue},
      {RedMarker, "Label3", {6480, 360, 855, 255}, &shared_.turnMarkers.red},
      {BlueScore, "Label5", {1080, 240, 615, 495}, &shared_.scores.blue},
      {RedScore, "Label6", {7440, 120, 615, 495}, &shared_.scores.red},
      {BluePointsBox, "Label32", {120, 6240, 2055, 255}},
      {BluePoints, "Label29", {720, 6255, 1425, 210}, &shared_.points.blue},
      {RedPointsBox, "Label31", {6240, 6240, 2100, 255}},
      {RedPoints, "Label30", {6765, 6255, 1425, 210}, &shared_.points.red},
      {Status, "Label33", {2520, 6240, 3495, 255}, &shared_.status},
      {Mode, "Label36", {240, 5880, 1815, 255}, &shared_.modeLabel},
  };
  // Blue's marker keeps its text at the left; "RED:" is in the text colour.
  window_parts::addSideLabels(*this, sides,
                       {.markerAlign = {Align::Left, Align::Centre},
                        .redBoxColour = plat::kSysWindowText,
                        .statusText = squaredProfile().openingText.c_str()});
  movesLeftCaption_ = &add<plat::Label>("Label35", {.rect = {120, 880, 1095, 230}, .caption = "Moves left:", .foreColor = kWhite, .backColor = kDarkGreen, .align = Align::Centre, .visible = false});
  // The starting count is a literal text and is not worked out from kLines, so a change to the
  // lattice has to be made here as well.
  shared_.movesLeft = &add<plat::Label>("Label34", {.rect = {480, 1200, 225, 195}, .caption = "54", .foreColor = kWhite, .backColor = kPurple, .align = Align::Right, .visible = false});
  shared_.lastMove = &add<plat::Label>("Label21", {.rect = {6720, 5250, 1575, 225}, .align = Align::Centre, .visible = false});
  // The name holders of the last move, never seen on this board.
  add<plat::Label>(Name("Label7", 0), {.rect = {2520, 120, 495, 195}, .caption = "From..", .transparent = true, .visible = false});
  // The from-name is held in shared_, where claim() blanks it after a move; the to-name stays a
  // member of the window. nameMove fills both although they are hidden.
  shared_.moveEntry.fromName = &add<plat::Label>("Label8", {.rect = {3120, 120, 615, 195}, .transparent = true, .visible = false});
  add<plat::Label>("Label9", {.rect = {3840, 120, 375, 195}, .caption = "to..", .transparent = true, .visible = false});
  toName_ = &add<plat::Label>("Label10", {.rect = {4320, 120, 615, 195}, .transparent = true, .visible = false});

  window_parts::addClockPanel(*this, kClock, shared_.clock, game_);

  // The grid labels and their pointers.
  struct GridLabel {
    const char* label;
    const char* text;
    // Only a corner is needed: the labels are added with no width or height and with autoSize, so
    // they take the size of their text.
    plat::Point at;
    const char* pointer;
    plat::Segment points;
  };
  const GridLabel grid[] = {
      {"Label11", "Front", {75, 1440}, "Line46", {{200, 1620}, {600, 1680}}},
      {"Label12", "Mid", {1320, 840}, "Line47", {{1320, 960}, {2160, 1080}}},
      {"Label13", "Back", {2400, 480}, "Line48", {{2520, 650}, {3240, 720}}},
      {"Label14", "3", {8040, 840}, "Line49", {{7680, 960}, {8040, 960}}},
      {"Label15", "2", {8040, 2640}, "Line50", {{7680, 2760}, {8040, 2760}}},
      {"Label16", "1", {8040, 4560}, "Line51", {{7680, 4680}, {8040, 4680}}},
      {"Label17", "Left", {120, 5640}, "Line52", {{240, 5700}, {600, 5520}}},
      {"Label18", "Center", {2160, 6000}, "Line53", {{2280, 6120}, {2760, 5880}}},
      {"Label19", "Right", {7800, 4080}, "Line54", {{8040, 4320}, {7680, 4560}}},
  };
  // This list is not part of shared_, so clearing that does not empty it. Without this a second
  // load would leave the earlier load's pointers in front of the new ones.
  grid_.clear();
  for (const GridLabel& g : grid) {
    // Label and pointer go into one list in turn, nine pairs making 18 entries, so that the whole
    // grid can be shown or hidden in one loop.
    grid_.push_back(&add<plat::Label>(g.label, {.rect = {g.at.x, g.at.y, 0, 0}, .caption = g.text, .foreColor = kCyan, .transparent = true, .autoSize = true, .visible = false}));
    grid_.push_back(&add<plat::Line>(g.pointer, lineProps(g.points, kBlack, {.visible = false})));
  }

  // The click zones lie above every other label and line, in their own order.
  for (int zone : zoneStacking) {
    auto& z = add<plat::Label>(Name("Label22", zone), {.rect = clickZones[static_cast<std::size_t>(zone)].rect, .transparent = true});
    // The zone number is captured by value, since the loop variable is gone when the click comes.
    // It is an index into clickZones, not a line number: zoneClick looks the line up and ignores a
    // zone whose line is 0.
    z.onClick = [this, zone] { zoneClick(zone); };
  }
  zones_ = array<plat::Label>("Label22");
}

void dovrel::buildMoveEntry() {
  // Holds the last move's code for the clipboard and lies wholly above the window's top edge: its
  // bottom is at -600 + 285 = -315.
  moveCode_ = &add<plat::TextBox>("Text2", {.rect = {2040, -600, 3135, 285}, .text = "Text2"});
  auto& box = add<plat::TextBox>("Text1", {.rect = {60, 2640, 855, 285}, .backColor = kPaleGrey, .visible = false});
  auto& enter = add<plat::CommandButton>("Command6", {.rect = {120, 2160, 615, 375}, .caption = "Enter", .visible = false});
  enter.onClick = [this] { enterMove(); };
  auto& example = add<plat::Label>("Label38", {.rect = {40, 3120, 0, 0}, .caption = "Example:", .foreColor = kCyan, .transparent = true, .autoSize = true, .visible = false});
  auto& code = add<plat::Label>("Label39", {.rect = {120, 3360, 0, 0}, .caption = "mc3mc2", .foreColor = kCyan, .transparent = true, .autoSize = true, .visible = false});
  auto& paste = add<plat::CommandButton>("Command2", {.rect = {120, 3600, 615, 2055}, .caption = "Paste a move from  the clip board and enter", .visible = false});
  // pasteMove fills the box and enters the move at once, so "Enter" need not be pressed after it.
  paste.onClick = [this] { pasteMove(); };
  // Assigning the list replaces that of an earlier load, so no clearing is needed. All five start
  // hidden; Text2 is left out, being out of sight in any case.
  moveEntryControls_ = {&box, &enter, &example, &code, &paste};
  // Holds the focus while the engine runs, out of sight.
  auto& focusHolder = add<plat::OptionButton>("Option1", {.rect = {20000, 2710, 255, 255}, .caption = "Option1", .focusHolder = true});
  // Set one by one because buildLabels has already put fromName into the same struct; assigning a
  // whole new moveEntry here would lose it.
  shared_.moveEntry.box = &box;
  shared_.moveEntry.enter = &enter;
  shared_.moveEntry.focusHolder = &focusHolder;

  reverseBox_ = &add<plat::CheckBox>("Check2", {.rect = {6840, 5160, 1455, 495}, .caption = "Show reverse view", .foreColor = kPaleBlue, .backColor = kGrey});
  reverseBox_->onClick = [this] { toggleReverse(); };
  inverseBox_ = &add<plat::CheckBox>("Check1", {.rect = {6120, 5640, 2055, 495}, .caption = "Just 4 D fun of it - show inverse view", .foreColor = kPaleBlue, .backColor = kGrey});
  inverseBox_->onClick = [this] { toggleInverse(); };
  // Lies to the right of the window's normal width, 13800 against 8595, so making it visible is
  // not enough to bring it into view: the window has to be widened too.
  diagramButton_ = &add<plat::CommandButton>("Command3", {.rect = {13800, 4680, 1575, 495}, .caption = "Show which lines invert in place", .font = plat::Font{}, .visible = false});
  diagramButton_->onClick = [this] { showDiagram(); };
}

// Both panels start at 8280, so at the normal width of 8595 no more than 315 twips of them would
// fit. They are built hidden and need the wider window.
void dovrel::buildPanels() {
  // The cumulative-scores panel, and above it the moves panel.
  totalsPanel_ = &add<plat::PictureBox>("Picture1", {.rect = {8280, 0, 12045, 5175}, .backColor = kSilver, .border = false, .visible = false});
  // The panel is passed as the parent here and below, so it has to exist before its contents are
  // added.
  shared_.rounds.list = &add<plat::ListBox>(*totalsPanel_, "List4", {.rect = {720, 840, 4815, 2790}, .font = plat::sansBold(), .foreColor = kBlack, .backColor = kPaleGrey});
  add<plat::Label>(*totalsPanel_, Name("Label20", 1), {.rect = {2760, 480, 1095, 255}, .caption = "Blue points", .foreColor = kBlue, .transparent = true});
  add<plat::Label>(*totalsPanel_, Name("Label23", 2), {.rect = {4200, 480, 1095, 255}, .caption = "Red points", .foreColor = kDarkRed, .transparent = true});
  const plat::Font big = plat::sansBold(18);
  // The two totals share the name Label7 with the hidden "From.." label, which has index 0, so the
  // indexes 5 and 6 must stay different from it.
  shared_.rounds.totals.blue = &add<plat::Label>(*totalsPanel_, Name("Label7", 5), {.rect = {2160, 4200, 1215, 495}, .caption = "0", .foreColor = kBlue, .transparent = true, .font = big, .align = Align::Right});
  shared_.rounds.totals.red = &add<plat::Label>(*totalsPanel_, Name("Label7", 6), {.rect = {3720, 4200, 1215, 495}, .caption = "0", .foreColor = kDarkRed, .transparent = true, .font = big, .align = Align::Right});

  movesPanel_ = &add<plat::PictureBox>("Picture3", {.rect = {8280, 120, 8085, 5055}, .backColor = kSilver, .border = false, .visible = false});
  movesTitle_ = &add<plat::Label>(*movesPanel_, "Label37", {.rect = {1680, 120, 3090, 555}, .caption = "Moves", .foreColor = kPurple, .backColor = kSilver, .font = plat::sansBold(24), .align = Align::Centre});
  shared_.moves = &add<plat::ListBox>(*movesPanel_, "List1", {.rect = {1080, 840, 4455, 3960}, .foreColor = kBlack, .backColor = kPaleGrey});
}

// A menu added with a null parent stands on the menu bar, the others hang under the parent given.
// The "sep" items are numbered 1 to 6 through all the menus, so a new separator needs a number not
// yet used.
void dovrel::buildMenus() {
  auto& ga = addMenu(nullptr, "ga", "&Game");
  addMenu(&ga, "new", "&New", {.shortcut = plat::fkey(5)}).onClick = [this] { newGame(); };
  addMenu(&ga, Name("sep", 1), "-");
  addMenu(&ga, "quit", "E&xit", {.shortcut = plat::fkey(9)}).onClick = [this] { exitProgram(runtime()); };
  addMenu(&ga, Name("sep", 2), "-");
  addMenu(&ga, "play", "&Play anyone anywhere").onClick = [this] { explainPlay(); };
  addMenu(&ga, Name("sep", 3), "-");
  addMenu(&ga, "ab", "&About,,,", {.shortcut = plat::fkey(2)}).onClick = [this] { showabout(runtime(), about::kSquared); };

  addProgramItems(*this, addMenu(nullptr, "opt", "Programs"), programs::kMainBoards);

  auto& xq = addMenu(nullptr, "xq", "Games Menu");
  // Indexed by the game's number, so the captions must stand in the order of the constants from
  // kNurel to kDovrel, and these must run from 0 to 2.
  const char* games[] = {"&Nurel", "&Tworel", "&Dovrel"};
  shared_.modes = plat::ControlArray<plat::MenuItem>("game");
  for (int i = rules::kNurel; i <= rules::kDovrel; ++i) {
    auto& item = addMenu(&xq, Name("game", i), games[i], {.checked = i == rules::kNurel});
    // Captures the number by value, so each item keeps its own game after the loop has ended.
    item.onClick = [this, i] { rules::chooseMode(port_, i); };
    shared_.modes.add(i, item);
  }

  auto& sdz = addMenu(nullptr, "sdz", "Options");
  // The two items share the name ip, and their index is what choosePlayers receives. One player is
  // ticked at load, so markmov leaves the clipboard alone until two players are chosen.
  shared_.onePlayer = &addMenu(&sdz, Name("ip", 0), "&1 Player", {.checked = true});
  shared_.onePlayer->onClick = [this] { choosePlayers(0); };
  shared_.twoPlayers = &addMenu(&sdz, Name("ip", 1), "&2 Player");
  shared_.twoPlayers->onClick = [this] { choosePlayers(1); };
  addMenu(&sdz, Name("sep", 4), "-");
  shared_.cheat = &addMenu(&sdz, "ch", "C&heat");
  shared_.cheat->onClick = [this] { toggleCheat(); };
  shared_.sound = &addMenu(&sdz, "snd", "&Sound", {.checked = true, .visible = false});
  addMenu(&sdz, Name("sep", 5), "-");
  auto& sdm = addMenu(&sdz, "sdm", "Sudden Death");
  // Takes the same shared_.clock that buildLabels gave to the clock panel, so the menus have to be
  // built after the labels. The item returned is kept as the one for play without a limit.
  shared_.noTimeLimit = &rules::addTimeLimitItems(*this, sdm, kTimeLimits, kTimeLimits, shared_.clock, game_);

  auto& des = addMenu(nullptr, "des", "&Display");
  // The three Display items are kept as members so that code outside this function can reach them.
  gridItem_ = &addMenu(&des, "grid", "&Grid");
  gridItem_->onClick = [this] { toggleGrid(); };
  movesItem_ = &addMenu(&des, "mvs", "&Moves");
  movesItem_->onClick = [this] { toggleMoves(); };
  totalsItem_ = &addMenu(&des, "cuscore", "Cumulative scores");
  totalsItem_->onClick = [this] { toggleCumulative(); };

  auto& rules = addMenu(nullptr, "rules", "&Rules and Help");
  addMenu(&rules, "rulen", "&Rules and Help", {.shortcut = plat::fkey(1)}).onClick = [this] { showhelp(runtime()); };
  addMenu(&rules, Name("sep", 6), "-");
  addMenu(&rules, "abb", "About...").onClick = [this] { showabout(runtime(), about::kSquared); };
}

}  // namespace game::squared
