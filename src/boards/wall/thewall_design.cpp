// The design of the Wall's window: every control and menu as the window is
// built at each load, with its handlers attached.
#include "boards/rules/game_menu.h"
#include "boards/rules/two_click_move.h"
#include "boards/wall/layout.h"
#include "boards/wall/profile.h"
#include "boards/wall/thewall.h"
#include "boards/window_parts/side_labels.h"
#include "platform/colours.h"
#include "platform/runtime.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::wall {

using namespace plat::colours;

namespace {

using plat::Align;
using plat::Label;
using plat::lineProps;
using plat::Name;

// The Programs menu words its first item its own way.
constexpr ProgramItem kOwnPrograms[] = {{"2D Dovrel- Basic", windows::kDazuridu}};

// The Games Menu's items, by mode.
constexpr std::array<const char*, 3> kGameItems = {"&Nurel", "&Tworel", "&Dovrel"};

}  // namespace

// Runs at each load, so also inside New, and refills the control pointers that the other methods
// use without a null check. Handlers are attached here but the state is not set: onLoad runs on
// the finished controls and reads modes and checks from them.
void thewall::build() {
  setCaption("Dovrel 2006 - 2D, 3D, 4D - The Wall");
  setBorderStyle(plat::BorderStyle::FixedSingle);
  setBackColor(kGrey);
  // The frames drawn round the labels stay on the window's surface, beneath
  // the controls, until the window closes.
  setAutoRedraw(true);
  // Has to come before the four build steps, since each stores controls in it. After buildMenus it
  // would wipe the mode, player, Cheat and Sound items just stored.
  shared_ = {};
  buildMenus();
  setClientSize(kClientWidth, kClientHeight);
  buildBoard();
  buildLabels();
  buildPanel();
}

void thewall::buildBoard() {
  // Number 0 is unused in the line, stub, grid and dot tables, so these loops start at 1 and a
  // table index is also the control's index.
  for (int l = 1; l <= kLines; ++l) {
    const LineStrokes& s = kLineStrokes[static_cast<std::size_t>(l)];
    // The index is the line number of tables.h, which the rules use to find the control: LN 1
    // joins dots 1 and 5, LN 13 dots 1 and 2, LN 49 dots 1 and 17.
    add<plat::Line>(Name("LN", l), lineProps({s.line.from, s.line.to}, s.line.colour));
    // Takes its line's number, because applyLevel and fourdonly hide aN_[l] whenever line l is
    // hidden.
    add<plat::Line>(Name("aN", l), lineProps({s.second.from, s.second.to}, s.second.colour));
  }
  for (int i = 1; i <= kStubs; ++i) {
    const plat::Segment& s = kStubSegments[static_cast<std::size_t>(i)];
    // Starts hidden; applyLevel hides all the stubs first and then shows them only for a level
    // with showsStubs.
    add<plat::Line>(Name("rN", i), lineProps(s, kBlack, {.visible = false}));
  }
  for (int i = 1; i <= kGridMarks; ++i) {
    const GridMark& g = kGridMarkDesign[static_cast<std::size_t>(i)];
    // Pointer and caption start hidden to agree with the unchecked Grid item: toggleGrid takes the
    // new visibility from that check, not from these controls.
    add<plat::Line>(Name("gd", i), lineProps(g.pointer, g.pointerColour, {.visible = false}));
    // Width and height are 0 because autoSize fits the label to its text.
    add<Label>(Name("lt", i), {.rect = {g.captionAt.x, g.captionAt.y, 0, 0},
                               .caption = g.text,
                               .foreColor = g.captionColour,
                               .transparent = true,
                               .autoSize = true,
                               .visible = false});
  }
  // A light top edge and a dark bottom edge of the window.
  add<plat::Line>(Name("Line1", 4), lineProps({{8400, 0}, {0, 0}}, kWhite));
  add<plat::Line>(Name("Line1", 5), lineProps({{8370, 6600}, {30, 6600}}, kGrey));
  add<plat::Line>("Line16", lineProps({{6720, 1200}, {6735, 1215}}, kBlack));
  add<plat::Line>("Line2", lineProps({{98280, 3000}, {98280, 3360}}, kBlack));

  // Gathered by name, so this has to follow the loops that add the controls.
  shared_.lines = array<plat::Line>("LN");
  aN_ = array<plat::Line>("aN");
  rN_ = array<plat::Line>("rN");
  gridPointers_ = array<plat::Line>("gd");
  gridCaptions_ = array<Label>("lt");

  // The dots and the off-window focus holder are one option group.
  for (int d = 1; d <= kDots; ++d) {
    const DotButton& b = kDotButtons[static_cast<std::size_t>(d)];
    // Most buttons are single controls with names of their own (index -1), so dots_ is what leads
    // from a dot number to its button. The place is the top left corner; the lines meet 100 twips
    // further in, at dotCentre.
    dots_[static_cast<std::size_t>(d)] = &add<plat::OptionButton>(
        Name(b.control, b.index), {.rect = {b.at.x, b.at.y, kDotSize, kDotSize}, .backColor = kGrey});
    // d is captured by value, so each button keeps its own number. The shared rules reach the Wall
    // through port_, whose claimed lowers movesleft and calls bbland for the wrap partners.
    dots_[static_cast<std::size_t>(d)]->onClick = [this, d] { rules::clickDot(port_, d); };
  }
  shared_.moveEntry.focusHolder = &add<plat::OptionButton>("Option1", {.rect = kFocusHolder, .backColor = kGrey, .focusHolder = true});
}

void thewall::buildLabels() {
  using enum window_parts::SideLabel;
  // The bare pointer stays valid because wallProfile returns a static object that lives until the
  // program ends; a temporary string here would dangle.
  const window_parts::SideLabelLook look = {.statusText = wallProfile().openingText.c_str()};
  // Each row ends with the address of the pointer that receives the label, so blueName_ and the
  // others are filled only once addSideLabels has run.
  const window_parts::SideLabelPlace sides[] = {
      {BluePlate, "Label1", {120, 120, 855, 255}, &blueName_},
      {BlueScore, "Label5", {1080, 120, 615, 495}, &shared_.scores.blue},
      {BlueMarker, "Label4", {120, 400, 855, 255}, &shared_.turnMarkers.blue},
      {RedPlate, "Label2", {6480, 120, 855, 255}, &redName_},
      {RedScore, "Label6", {7440, 120, 615, 495}, &shared_.scores.red},
      {RedMarker, "Label3", {6480, 400, 855, 255}, &shared_.turnMarkers.red},
  };
  window_parts::addSideLabels(*this, sides, look);

  // The move being made: its first dot and the dot clicked last.
  add<Label>("Label7", {.rect = {2520, 120, 615, 255}, .caption = "From..", .foreColor = kBlack, .transparent = true});
  shared_.moveEntry.fromName = &add<Label>("Label8", {.rect = {3240, 120, 615, 255}, .foreColor = kBlack, .transparent = true});
  add<Label>("Label9", {.rect = {3960, 120, 375, 255}, .caption = "to..", .foreColor = kBlack, .transparent = true});
  shared_.moveEntry.toName = &add<Label>("Label10", {.rect = {4440, 120, 615, 255}, .foreColor = kBlack, .transparent = true});
  // "Clear" drops the chosen dot.
  add<plat::CommandButton>("Command1", {.rect = {5280, 120, 735, 375}, .caption = "Clear"}).onClick = [this] { rules::clearDotMove(port_); };

  // The moves-left count that Cheat shows.
  movesLeftCaption_ = &add<Label>("Label35", {.rect = {120, 1440, 975, 225},
                                              .caption = "Moves left:",
                                              .foreColor = kWhite,
                                              .backColor = kDarkGreen,
                                              .align = Align::Centre,
                                              .visible = false});
  // The count is kept up to date while hidden, so Cheat only has to show it. With wrapping on,
  // claiming a corner depth line on the full wall takes movesleft from 64 to 63 in claimed, then
  // to 60 in bbland for its three partners.
  shared_.movesLeft = &add<Label>("Label34", {.rect = {480, 1800, 225, 195},
                                       .caption = "64",
                                       .foreColor = kWhite,
                                       .backColor = kPurple,
                                       .align = Align::Right,
                                       .visible = false});

  lastCaption_ = &add<Label>("Label20", {.rect = {7320, 5520, 735, 255}, .caption = "Last", .foreColor = kWhite, .transparent = true, .align = Align::Centre});
  // bevel picks the thin frame by comparing texts, not labels: while this caption is empty, any
  // other empty label it frames gets the thin side too.
  shared_.lastMove = &add<Label>("Label21", {.rect = {6600, 5880, 1620, 255}, .foreColor = kWhite, .transparent = true, .align = Align::Centre});

  // The bottom row: the mode, Blue's points, the status line, Red's points.
  const window_parts::SideLabelPlace bottom[] = {
      {Mode, "Label36", {120, 5960, 1695, 255}, &shared_.modeLabel},
      {BluePointsBox, "Label32", {120, 6240, 2055, 255}, &bluePointsBox_},
      {BluePoints, "Label29", {720, 6255, 1425, 210}, &shared_.points.blue},
      {Status, "Label33", {2400, 6240, 3495, 255}, &shared_.status},
      {RedPointsBox, "Label31", {6120, 6240, 2100, 255}, &redPointsBox_},
      {RedPoints, "Label30", {6640, 6255, 1425, 210}, &shared_.points.red},
  };
  // Each points label lies inside its box: Blue's spans 720 to 2145 within 120 to 2175. bevels
  // frames the boxes, not the numbers.
  window_parts::addSideLabels(*this, bottom, look);
}

// What is added to panel_ is placed relative to it and shows or hides with it.
void thewall::buildPanel() {
  // The moves and high-score panel, placed over the board by the load routine.
  panel_ = &add<plat::PictureBox>("Picture3", {.rect = {0, 0, 8205, 6495}, .backColor = kSilver, .border = false, .visible = false});
  panelTitle_ = &add<Label>(*panel_, "Label37", {.rect = {2400, 360, 3090, 555},
                                                 .caption = "High Scores",
                                                 .foreColor = kPurple,
                                                 .backColor = kSilver,
                                                 .font = plat::sansBold(24),
                                                 .align = Align::Centre});
  // Both lists fill the same rectangle, so whatever opens the panel must show one, hide the other
  // and set the title, as showMoves does.
  shared_.moves = &add<plat::ListBox>(*panel_, "List1", {.rect = {1680, 1320, 4455, 2760}, .backColor = kSilver});
  highScores_ = &add<plat::ListBox>(*panel_, "List2", {.rect = {1680, 1320, 4455, 2760}, .backColor = kSilver, .visible = false});
  add<plat::CommandButton>(*panel_, "Command4", {.rect = {3120, 4680, 1695, 375}, .caption = "OK"}).onClick = [this] { confirmPanel(); };
}

// The names "opt", "zx", "xq" and "sd" must match lockedMenus in the profile, which menulock goes
// by.
void thewall::buildMenus() {
  using plat::fkey;
  auto& ga = addMenu(nullptr, "ga", "&Game");
  // newGame unloads and loads the window, so build has made new menu items before this handler
  // returns; add further steps inside newGame, not after the call.
  addMenu(&ga, "new", "&New", {.shortcut = fkey(5)}).onClick = [this] { newGame(); };
  addMenu(&ga, "quit", "E&xit", {.shortcut = fkey(9)}).onClick = [this] { exitProgram(runtime()); };
  addMenu(&ga, Name("sep", 1), "-");
  addMenu(&ga, "ab", "&About,,,", {.shortcut = fkey(2)}).onClick = [this] { showabout(runtime(), about::kWall); };

  addProgramItems(*this, addMenu(nullptr, "opt", "Programs"), programs::kMainBoardsKeyed, {.ownCaptions = kOwnPrograms});

  auto& zx = addMenu(nullptr, "zx", "Levels");
  for (int i = 1; i <= kLevels; ++i) {
    levels_[static_cast<std::size_t>(i)] = &addMenu(&zx, Name("bd", i), level(i).item, {.checked = i == kDesignLevel});
    // applyLevel sets movesleft to the level's full count without regard to lines already claimed,
    // so this menu has to be locked during a game.
    levels_[static_cast<std::size_t>(i)]->onClick = [this, i] { applyLevel(i); };
  }

  auto& xq = addMenu(nullptr, "xq", "Games Menu");
  shared_.modes = plat::ControlArray<plat::MenuItem>("game");
  for (int i = rules::kNurel; i <= rules::kDovrel; ++i) {
    // The captions are indexed by the mode itself, so their order must follow the mode numbers.
    // The check set here is what mode() finds when onLoad sets gamemode.
    auto& item = addMenu(&xq, Name("game", i), kGameItems[static_cast<std::size_t>(i)], {.checked = i == rules::kNurel});
    item.onClick = [this, i] { rules::chooseMode(port_, i); };
    shared_.modes.add(i, item);
  }

  auto& sd = addMenu(nullptr, "sd", "Options");
  // The two player items are a pair with one checked; onePlayer() reads this one, and newGame sets
  // both again after the rebuild.
  shared_.onePlayer = &addMenu(&sd, Name("ip", 0), "&1 Player", {.checked = true});
  shared_.onePlayer->onClick = [this] { rules::choosePlayers(port_, 0); };
  shared_.twoPlayers = &addMenu(&sd, Name("ip", 1), "&2 Player");
  shared_.twoPlayers->onClick = [this] { rules::choosePlayers(port_, 1); };
  addMenu(&sd, Name("sep", 2), "-");
  shared_.cheat = &addMenu(&sd, "ch", "C&heat");
  shared_.cheat->onClick = [this] { toggleCheat(); };
  // Out of reach, and checked: the completion beep always sounds.
  shared_.sound = &addMenu(&sd, "snd", "&Sound (on older computers for win moves)", {.checked = true, .visible = false});
  shared_.sound->onClick = [this] { toggleSound(); };
  addMenu(&sd, Name("sep", 3), "-");
  // The check is the only record of wrapping. It starts off, so fourdonly in onLoad hides the
  // indicators, and toggleWrapping changes it before calling fourdonly, which reads it.
  wrapping_ = &addMenu(&sd, "dwp", "Dimension wrapping");
  wrapping_->onClick = [this] { toggleWrapping(); };

  // Not among the locked menus, so the grid and the moves list can be opened during a game.
  auto& des = addMenu(nullptr, "des", "&Display");
  grid_ = &addMenu(&des, "grid", "&Grid");
  grid_->onClick = [this] { toggleGrid(); };
  addMenu(&des, "mvs", "&Moves").onClick = [this] { showMoves(); };
  addMenu(&des, Name("sep", 4), "-");
  addMenu(&des, "high", "&High Scores").onClick = [this] { showHighScores(); };

  // This local shares its name with the namespace; a name before :: is looked up only among
  // namespaces, types and templates, so rules:: would still work below.
  auto& rules = addMenu(nullptr, "rules", "&Rules and Help");
  addMenu(&rules, "rulec", "&Rules and Help", {.shortcut = fkey(1)}).onClick = [this] { showhelp(runtime()); };
  addMenu(&rules, Name("sep", 5), "-");
  addMenu(&rules, "abb", "About...").onClick = [this] { showabout(runtime(), about::kWall); };
}

}  // namespace game::wall
