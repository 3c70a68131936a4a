// The design of the 4D window: every control and menu as the window is built
// at each load, in twips of its client area, with the handlers attached where
// the control is added.
#include <iterator>

#include "boards/fourd/Form2.h"
#include "boards/fourd/layout.h"
#include "boards/fourd/port.h"
#include "boards/fourd/profile.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/sudden_death.h"
#include "boards/window_parts/clock_panel.h"
#include "boards/window_parts/side_labels.h"
#include "platform/colours.h"
#include "platform/runtime.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::fourd {

using namespace plat::colours;

using plat::Align;
using plat::Label;
using plat::lineProps;
using plat::Name;

namespace {

// The View picks the letter and the cube the number, so cube 3 of the inverse view gives "m3".
// buildViews adds the line's index through Name, which tells the twelve or more lines of one cube
// apart.
std::string cubeArrayName(View v, int cube) { return (v == View::Normal ? "L" : "m") + std::to_string(cube); }

// The sudden-death clock and its time bar, a spectrum from red to violet:
// the black slider waits beyond the strip's right end until the clock moves
// it.
constexpr window_parts::ClockPlaces kClock = {.strip = {2280, 8400, 3690, 30},
                                              .bar = window_parts::kBarOutOfSight,
                                              .colours = window_parts::StripColours::Spectrum};

// The colour boxes below the board, one per screen cube and two for the
// hint figures.
struct ColourBox {
  // The caption is only what the player reads; the handler knows a box by its number, never by
  // this text.
  const char* caption;
  plat::Colour colour;
  plat::Point at;
  // The state the box has when the window opens. It has to agree with what is drawn then: the
  // eight cube boxes start ticked, while the two "Mysterious" ones start clear because Line1 and
  // Line2 are added invisible.
  bool checked;
};
// Row order matters. buildDisplayBoxes makes row k - 1 into Check1(k) and passes k to colourBox,
// so moving a row changes which number its caption stands for. Row 8, "Mysterious 2", is box 9 and
// row 9, "Mysterious 1", is box 10.
constexpr ColourBox kColourBoxDesign[kColourBoxes] = {
    {"Yellow", kYellow, {6000, 8760}, true},
    {"Red", kSalmon, {6000, 9000}, true},
    {"Magenta", kOrchid, {6000, 9240}, true},
    {"Blue", kMediumBlue, {6000, 9480}, true},
    {"Green", kGreen, {7440, 8760}, true},
    {"White", kWhite, {7440, 9000}, true},
    {"Light Blue", kCyan, {7440, 9240}, true},
    {"Black", plat::kSysButtonText, {7440, 9480}, true},
    {"Mysterious 2", kTeal, {7440, 9840}, false},
    {"Mysterious 1", kApricot, {6000, 9840}, false},
};

// The turn buttons of the two frames, at their places in the frame.
struct TurnButtonPlace {
  // The button's index in its control array, and also the number handed to turnClick, so it must
  // name the same button in the turn table that turnButtonOf reads.
  int index;
  const char* caption;
  // Measured from the frame's own corner, not the window's, because the button is added as a child
  // of the frame.
  plat::Point at;
};
// Buttons 6 and 7 start at 1560 in a frame 1575 wide, which puts them at its right edge, while the
// others end at 1215 or before. The doubled backslash in a caption is C++ escaping for a single
// one on the button.
constexpr TurnButtonPlace kExternalButtonPlaces[] = {
    {0, "<", {120, 600}}, {1, "^", {480, 240}},  {2, ">", {840, 600}},   {3, "\\/", {480, 960}},
    {4, "\\-", {120, 240}}, {5, "_/", {840, 960}}, {6, "\\_", {1560, 720}}, {7, "_/", {1560, 360}},
};
// Each of these six fits inside the Internal frame: the rightmost end at 840 + 375 = 1215 of 1455,
// the lowest at 960 + 375 = 1335 of 1425.
constexpr TurnButtonPlace kInternalButtonPlaces[] = {
    {0, "<", {120, 600}}, {1, "^", {480, 240}},   {2, ">", {840, 600}},
    {3, "\\/", {480, 960}}, {4, "\\_", {120, 960}}, {5, "-/", {840, 240}},
};
// Width and height alike. The columns stand 360 apart, so neighbouring buttons share 15 twips: one
// at 120 ends at 495, and the next begins at 480.
constexpr plat::Twips kTurnButtonSide = 375;

// The colour pairs of the hidden panel Frame2.
constexpr const char* kPairColours[] = {"Yellow", "Red", "Magenta", "Blue", "Green", "L. Blue", "White"};
// The number of colours, 7, not of pairs. Taking each two colours once gives 7 * 6 / 2 = 21 check
// boxes, Check4(0) to Check4(20).
constexpr int kPairs = static_cast<int>(std::size(kPairColours));

// The Sudden Death items: the first ten limits, all shown.
constexpr int kTimeLimits = 10;

}  // namespace

// Makes the controls that onLoad then works on, such as the rounds list, the overlays and the
// zones, so it has to be done before that routine runs. The views come before the zones because
// the click labels must lie over the lines.
void Form2::build() {
  // Both structs are emptied before anything is added, so no pointer to a control of an earlier
  // load is left in them. This must stay ahead of buildMenus, which already stores menu items in
  // both.
  ui_ = Controls{};
  shared_ = rules::BoardControls{};
  setCaption("Dovrel 2006 - 2D, 3D, 4D - 4D Dovrel Basic");
  setBorderStyle(plat::BorderStyle::FixedSingle);
  setBackColor(kGrey);
  setPicture(emblem());
  buildMenus();
  buildViews();
  buildHintDiagrams();
  buildZones();
  buildLabels();
  buildTurnFrames();
  buildDisplayBoxes();
  buildPanels();
}

// Fills the screen model that cubeLine and overlay read. Cubes, lines and positions count from 1,
// so entry 0 of each cube-line array stays null; cubeLine's at() would accept a 0 and then
// dereference that null pointer.
void Form2::buildViews() {
  // Both views' cube lines, then the overlays above them.
  for (View v : {View::Normal, View::Inverse}) {
    auto& arrays = v == View::Normal ? ui_.L : ui_.m;
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) {
        const CubeLine line{k, i};
        const plat::Colour c = v == View::Normal ? homeColours[static_cast<std::size_t>(k)] : inverseDesignColour(line);
        arrays[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
            &add<plat::Line>(Name(cubeArrayName(v, k), i), lineProps(cubeLineSegment(v, line), c));
      }
  }
  ui_.pow = plat::ControlArray<plat::Line>("pow");
  ui_.slam = plat::ControlArray<plat::Line>("slam");
  // Silver and the dash styles are only the starting look. onLoad hides both overlays of every
  // position and makes slam solid, but leaves pow's style as it is set here.
  for (int p = 1; p <= kPositions; ++p) {
    ui_.pow.add(p, add<plat::Line>(Name("pow", p), lineProps(drawingOf(View::Normal, p).overlay, kSilver, {.style = plat::LineStyle::Dash})));
    ui_.slam.add(p, add<plat::Line>(Name("slam", p), lineProps(drawingOf(View::Inverse, p).overlay, kSilver, {.style = plat::LineStyle::Dot})));
  }
}

// Draws the two hint diagrams. The left one's sides (a1 to a8) are dotted and serve as hint lines
// together with Line1 and Line2; the right one's (b1 to b8) are solid, and hintLine never returns
// them.
void Form2::buildHintDiagrams() {
  // No pointer to these lines is kept in ui_, so they are a fixed background that the hint and
  // claim code does not reach through it.
  for (int i : skeletonIndexes) add<plat::Line>(Name("Line10", i), lineProps(skeletonLine(i), kSilver));
  for (int k = 1; k <= kScreenCubes; ++k) {
    const std::string a = "a" + std::to_string(k), b = "b" + std::to_string(k);
    ui_.a[static_cast<std::size_t>(k)] = plat::ControlArray<plat::Line>(a);
    ui_.b[static_cast<std::size_t>(k)] = plat::ControlArray<plat::Line>(b);
    for (int i = 1; i <= kTriangleLines; ++i) {
      ui_.a[static_cast<std::size_t>(k)].add(
          i, add<plat::Line>(Name(a, i), lineProps(triangleSide(Diagram::Left, k, i), triangleColour(k), {.style = plat::LineStyle::Dot})));
      ui_.b[static_cast<std::size_t>(k)].add(
          i, add<plat::Line>(Name(b, i), lineProps(triangleSide(Diagram::Right, k, i), triangleColour(k))));
    }
  }
  ui_.line1 = plat::ControlArray<plat::Line>("Line1");
  ui_.line2 = plat::ControlArray<plat::Line>("Line2");
  // Both figures start invisible, in step with the two "Mysterious" boxes, which start unticked.
  // Changing one without the other would make a box disagree with the drawing.
  for (int i = 1; i <= kFigureLines; ++i) {
    ui_.line1.add(i, add<plat::Line>(Name("Line1", i), lineProps(figureLine(HintFigure::Line1, i), line1Colours[static_cast<std::size_t>(i)],
                                                                 {.style = plat::LineStyle::Dot, .visible = false})));
    ui_.line2.add(i, add<plat::Line>(Name("Line2", i), lineProps(figureLine(HintFigure::Line2, i), line2Colours[static_cast<std::size_t>(i)],
                                                                 {.style = plat::LineStyle::Dot, .visible = false})));
  }
}

void Form2::buildZones() {
  // Transparent labels over the lines, lowest first; zone 41 is the
  // " Player 2:" caption.  The "Normal view" title lies above them all.
  ui_.zones = plat::ControlArray<Label>("Label2");
  // The table lists the topmost zone first and a later label lies over an earlier one, so it is
  // walked backwards. Where two zones overlap, this order decides which of them gets the click.
  for (auto z = zoneStacking.rbegin(); z != zoneStacking.rend(); ++z) {
    const int zone = *z;
    const plat::Rect r = zones[static_cast<std::size_t>(zone)].rect;
    // The caption zone gets an opaque red background here, but onLoad makes every zone
    // transparent, so the red does not outlast the load.
    Label& label = zone == kPlayerTwoZone
                       ? add<Label>(Name("Label2", zone), {.rect = r, .caption = " Player 2:", .foreColor = kWhite, .backColor = kRed})
                       : add<Label>(Name("Label2", zone), {.rect = r, .transparent = true});
    // The zone number is captured by value, since the handler runs long after the loop variable is
    // gone. The caption zone gets the same handler as the rest.
    label.onClick = [this, zone] { zoneClick(zone); };
    ui_.zones.add(zone, label);
  }
  add<Label>(Name("Label8", 0), {.rect = {240, 240, 1215, 375}, .caption = "Normal view", .foreColor = kBlack, .transparent = true});
  add<Label>(Name("Label8", 1), {.rect = {12840, 4800, 1215, 375}, .caption = "Inverse view", .foreColor = kWhite, .transparent = true});
}

void Form2::buildLabels() {
  // Red's name plate is one of the click zones.
  using enum window_parts::SideLabel;
  // The last entry of a row is the address of the shared_ pointer through which the shared rules
  // reach that label. "Label333" has none, as its text is not changed through shared_.
  const window_parts::SideLabelPlace sides[] = {
      {Status, "Label33", {6240, 8400, 3495, 255}, &shared_.status},
      {BluePlate, "Label333", {3840, 8640, 855, 255}},
      {BlueScore, "Label5", {4920, 8640, 615, 495}, &shared_.scores.blue},
      {BlueMarker, "Label4", {3840, 8880, 855, 255}, &shared_.turnMarkers.blue},
      {RedScore, "Label6", {4920, 9360, 615, 495}, &shared_.scores.red},
      {RedMarker, "Label3", {3840, 9600, 855, 255}, &shared_.turnMarkers.red},
      {Mode, "Label36", {3840, 9900, 1695, 255}, &shared_.modeLabel},
  };
  // c_str() only borrows the profile's text, so the profile must stay alive while the labels are
  // made.
  window_parts::addSideLabels(*this, sides, {.statusText = fourdProfile().openingText.c_str()});

  window_parts::addClockPanel(*this, kClock, shared_.clock, game_);
}

void Form2::buildTurnFrames() {
  // The two buttons of the "In 4D" column lie beyond the External frame's
  // edge, which hides them; they take no focus, so no key presses them.
  ui_.external = plat::ControlArray<plat::CommandButton>("Command1");
  ui_.internal = plat::ControlArray<plat::CommandButton>("Command2");
  auto& internal = add<plat::Frame>(Name("Frame1", 1), {.rect = {360, 8760, 1455, 1425}, .caption = "Internal", .backColor = kGrey});
  auto& external = add<plat::Frame>(Name("Frame1", 0), {.rect = {2040, 8520, 1575, 1635}, .caption = "External", .backColor = kGrey});
  add<Label>(external, "Label1", {.rect = {120, 1380, 2055, 255}, .caption = "Within a 3D plane     In 4D", .transparent = true});
  for (const TurnButtonPlace& b : kExternalButtonPlaces) {
    // A button whose table entry has a negative ring is made unfocusable. The lookup's result is
    // used unchecked, so every index in kExternalButtonPlaces needs an entry in the turn table.
    auto& button = add<plat::CommandButton>(external, Name("Command1", b.index),
                                            {.rect = {b.at.x, b.at.y, kTurnButtonSide, kTurnButtonSide},
                                             .caption = b.caption,
                                             .focusable = turnButtonOf(TurnFrame::External, b.index)->ring >= 0});
    button.onClick = [this, i = b.index] { turnClick(TurnFrame::External, i); };
    ui_.external.add(b.index, button);
  }
  for (const TurnButtonPlace& b : kInternalButtonPlaces) {
    auto& button = add<plat::CommandButton>(internal, Name("Command2", b.index),
                                            {.rect = {b.at.x, b.at.y, kTurnButtonSide, kTurnButtonSide}, .caption = b.caption});
    button.onClick = [this, i = b.index] { turnClick(TurnFrame::Internal, i); };
    ui_.internal.add(b.index, button);
  }
}

void Form2::buildDisplayBoxes() {
  ui_.dashes = &add<plat::CheckBox>("Check3", {.rect = {360, 8420, 1575, 255}, .caption = "Show as dashes", .backColor = kGrey});
  ui_.dashes->onClick = [this] { showAsDashes(); };
  ui_.colourBoxes = plat::ControlArray<plat::CheckBox>("Check1");
  // Boxes count from 1 and the design rows from 0, hence k - 1. The same k goes into the control's
  // name, its handler and the array.
  for (int k = 1; k <= kColourBoxes; ++k) {
    const ColourBox& box = kColourBoxDesign[k - 1];
    auto& c = add<plat::CheckBox>(Name("Check1", k), {.rect = {box.at.x, box.at.y, 1455, 255},
                                                      .caption = box.caption,
                                                      .value = box.checked ? plat::CheckBox::Checked : plat::CheckBox::Unchecked,
                                                      .foreColor = box.colour,
                                                      .backColor = kGrey});
    c.onClick = [this, k] { colourBox(k); };
    ui_.colourBoxes.add(k, c);
  }
  // "Show dots" does nothing; the load clears it.
  ui_.dots = &add<plat::CheckBox>("Check2", {.rect = {8760, 9360, 1455, 255},
                                             .caption = "Show dots",
                                             .value = plat::CheckBox::Checked,
                                             .backColor = kGrey,
                                             .visible = false});
  ui_.dots->onClick = [] {};
  // A hidden panel of colour pairs and an option button below the window's
  // visible area, neither with any behaviour.  The option button is meant to
  // be out of sight: it is never drawn and takes no click, on any screen.
  auto& pairs = add<plat::Frame>("Frame2", {.rect = {13680, 4800, 6255, 1455}, .backColor = kGrey, .visible = false});
  // n runs on across both loops and gives the index and the place, three to a row. For n = 4 the
  // pair is "Yellow / L. Blue", in column 1 and row 1, at 120 + 2040 = 2160 and 120 + 180 = 300.
  int n = 0;
  for (int i = 0; i < kPairs; ++i)
    for (int j = i + 1; j < kPairs; ++j, ++n)
      add<plat::CheckBox>(pairs, Name("Check4", n), {.rect = {120 + (n % 3) * 2040, 120 + (n / 3) * 180, 1935, 180},
                                                     .caption = std::string(kPairColours[i]) + " / " + kPairColours[j],
                                                     .backColor = kGrey});
  add<plat::OptionButton>(Name("Option1", 0), {.rect = {9360, 19360, 255, 255}, .caption = "Option1", .backColor = kGrey, .focusHolder = true});
}

void Form2::buildPanels() {
  // The running totals, hidden until "Cumulative scores" shows them; a
  // picture box lies above every line of the board.
  ui_.totals = &add<plat::PictureBox>("Picture1", {.rect = {9840, 5520, 5325, 5175}, .backColor = kSilver, .border = false, .visible = false});
  // The list and the totals are children of the picture box, so they show and hide with it. They
  // exist even while it is hidden, which lets onLoad add the list's first, empty row.
  shared_.rounds.list = &add<plat::ListBox>(*ui_.totals, "List4", {.rect = {360, 840, 4815, 2790}, .foreColor = kBlack, .backColor = kPaleGrey});
  add<Label>(*ui_.totals, Name("Label20", 1), {.rect = {2160, 480, 1095, 255}, .caption = "Blue points", .foreColor = kBlue, .transparent = true});
  add<Label>(*ui_.totals, Name("Label23", 2), {.rect = {3600, 480, 1095, 255}, .caption = "Red points", .foreColor = kDarkRed, .transparent = true});
  const plat::Font big{"MS Sans Serif", 18, false, false, false};
  shared_.rounds.totals.blue = &add<Label>(*ui_.totals, Name("Label7", 5), {.rect = {1560, 4200, 1215, 495},
                                                                            .caption = "0",
                                                                            .foreColor = kBlue,
                                                                            .transparent = true,
                                                                            .font = big,
                                                                            .align = Align::Right});
  shared_.rounds.totals.red = &add<Label>(*ui_.totals, Name("Label7", 6), {.rect = {3120, 4200, 1215, 495},
                                                                           .caption = "0",
                                                                           .foreColor = kDarkRed,
                                                                           .transparent = true,
                                                                           .font = big,
                                                                           .align = Align::Right});
}

void Form2::buildMenus() {
  using plat::fkey;
  // A null parent puts a menu on the menu bar. Inside this method the local `game` hides the
  // member function game(); the game's state is game_.
  auto& game = addMenu(nullptr, "tmen", "&Game");
  addMenu(&game, Name("gmen", 1), "&New", {.shortcut = fkey(5)}).onClick = [this] { newGame(); };
  addMenu(&game, Name("gmen", 2), "-");
  addMenu(&game, Name("gmen", 7), "E&xit ").onClick = [this] { runtime().endProgram(); };
  addMenu(&game, "tmensep", "-");
  addMenu(&game, "abb", "About...").onClick = [this] { showabout(runtime(), about::kFourD); };

  addProgramItems(*this, addMenu(nullptr, "op", "&Programs"), programs::kMainBoardsKeyed, {.itemName = "opme"});

  auto& levels = addMenu(nullptr, "opmz", "Levels");
  // "Normal" starts ticked and "1/2 Level" clear. The tick is also state, since halfLevel()
  // answers by whether "1/2 Level" is checked.
  ui_.normalLevel = &addMenu(&levels, Name("opmen", 7), "Normal", {.checked = true});
  ui_.normalLevel->onClick = [this] { normalLevel(); };
  ui_.halfLevel = &addMenu(&levels, Name("opmen", 8), "1/2 Level");
  ui_.halfLevel->onClick = [this] { halfLevelItem(); };

  auto& games = addMenu(nullptr, "opmef", "Games Menu");
  const char* modes[] = {"&Nurel", "&Tworel", "&Dovrel"};
  shared_.modes = plat::ControlArray<plat::MenuItem>("game");
  // The mode number doubles as the index into the captions, so the modes must run from 0 without
  // gaps, in the order of the three names. The same number goes to chooseMode, and only Nurel
  // starts ticked.
  for (int i = rules::kNurel; i <= rules::kDovrel; ++i) {
    auto& item = addMenu(&games, Name("game", i), modes[i], {.checked = i == rules::kNurel});
    item.onClick = [this, i] { rules::chooseMode(*port_, i); };
    shared_.modes.add(i, item);
  }
  addMenu(&games, "msc", "Smash").onClick = [this] { explainSmash(); };

  auto& options = addMenu(nullptr, "gamz", "Options");
  shared_.onePlayer = &addMenu(&options, Name("ip", 0), "&1 Player", {.checked = true});
  // The argument is the item's index: 0 asks for one player and 1 for two. The one-player item
  // starts ticked, so a freshly built window is set for a game against the computer.
  shared_.onePlayer->onClick = [this] { rules::choosePlayers(*port_, 0); };
  shared_.twoPlayers = &addMenu(&options, Name("ip", 1), "&2 Player");
  shared_.twoPlayers->onClick = [this] { rules::choosePlayers(*port_, 1); };
  addMenu(&options, "gamzsep", "-");
  shared_.cheat = &addMenu(&options, "cht", "Cheat");
  shared_.cheat->onClick = [this] { cheat(); };
  auto& sudden = addMenu(&options, "dsm", "Sudden Death");
  // The item returned is kept in shared_, and the clock and game state are handed over for the
  // limits to work on. shared_ must therefore not be reset after this point in build().
  shared_.noTimeLimit = &rules::addTimeLimitItems(*this, sudden, kTimeLimits, kTimeLimits, shared_.clock, game_);

  auto& display = addMenu(nullptr, "disfz", "&Display");
  // The tick is read again at each human claim: gridbang calls backoff, which thins the cube lines
  // only while this item is checked.
  ui_.thinLines = &addMenu(&display, "gdr", "&Minimize fatness of lines");
  ui_.thinLines->onClick = [this] { minimizeFatness(); };
  ui_.accurate = &addMenu(&display, "showfour", "Show it in 4D accurately (without seeing through it, other than normally)");
  ui_.accurate->onClick = [this] { accurateView(); };
  addMenu(&display, "cuscore", "Cumulative scores").onClick = [this] { cumulativeScores(); };

  auto& help = addMenu(nullptr, "rul", "&Rules and Help");
  addMenu(&help, "hlp", "&Rules and hints", {.shortcut = fkey(1)}).onClick = [this] { showhelp(runtime()); };
  addMenu(&help, "rulsep", "-");
  addMenu(&help, "abt", "About...").onClick = [this] { showabout(runtime(), about::kFourD); };
}

}  // namespace game::fourd
