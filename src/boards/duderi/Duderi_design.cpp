// The design of the Duderi window: its controls, their places in twips of
// the client area, their captions and colours, and the menu bar.
#include <string_view>

#include "boards/duderi/Duderi.h"
#include "boards/duderi/layout.h"
#include "boards/duderi/profile.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/two_click_move.h"
#include "boards/window_parts/side_labels.h"
#include "platform/colours.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"

namespace game::duderi {

using namespace plat::colours;

namespace {

using plat::Align;
using plat::Label;
using plat::Name;

// The launcher and the other boards open this window by that name.
static_assert(std::string_view(Duderi::kName) == windows::kDuderi);

}  // namespace

void Duderi::build() {
  setCaption("Dovrel 2006 - 2D, 3D, 4D - Duderi");
  setBorderStyle(plat::BorderStyle::FixedDialog);
  setBackColor(kGrey);
  setForeColor(kBlack);
  // What is drawn on the window (the label frames) stays through repaints,
  // beneath the labels.
  setAutoRedraw(true);
  shared_ = {};
  // The menu bar first: the client area lies below it.
  buildMenus();
  setClientSize(kClientSize.width, kClientSize.height);
  buildBoard();
  buildLabels();
}

void Duderi::buildBoard() {
  for (int line = 1; line <= kLines; ++line) {
    add<plat::Line>(Name("LN", line), plat::lineProps(lineEnds(line), designColour(line)));
  }
  shared_.lines = array<plat::Line>("LN");
  for (const BorderLine& b : kBorderLines)
    add<plat::Line>(Name("Line1", b.index), plat::lineProps(b.ends, b.colour, {.width = b.width}));

  // The dots and the focus holder: one option group.  A move is two clicks
  // on dots.
  for (int dot = 1; dot <= kDots; ++dot) {
    const DotPlace& p = dotPlace(dot);
    add<plat::OptionButton>(p.control, {.rect = {p.button.x, p.button.y, kDotSize, kDotSize}, .caption = p.control, .backColor = kGrey})
        .onClick = [this, dot] { rules::clickDot(port_, dot); };
  }
  shared_.moveEntry.focusHolder = &add<plat::OptionButton>(
      "Option1", {.rect = {kFocusHolderAt.x, kFocusHolderAt.y, kDotSize, kDotSize}, .caption = "Option1", .backColor = kSilver,
                  .focusHolder = true});

  for (const DotNumber& n : kDotNumbers)
    add<Label>(Name("lt", n.index), {.rect = {n.at.x, n.at.y, 0, 0},
                                     .caption = dotname(n.dot),
                                     .foreColor = kCyan,
                                     .transparent = true,
                                     .autoSize = true,
                                     .visible = false});
  dotNumbers_ = array<Label>("lt");
}

void Duderi::buildLabels() {
  using enum window_parts::SideLabel;
  const window_parts::SideLabelLook look = {.statusText = duderiProfile().openingText.c_str()};
  const window_parts::SideLabelPlace sides[] = {
      {BluePlate, "Label1", {360, 240, 855, 255}, &blueCaption_},
      {BlueScore, "Label5", {1440, 240, 735, 495}, &shared_.scores.blue},
      {BlueMarker, "Label4", {360, 600, 855, 255}, &shared_.turnMarkers.blue},
      {RedPlate, "Label2", {5280, 240, 855, 255}, &redCaption_},
      {RedScore, "Label6", {6360, 240, 735, 495}, &shared_.scores.red},
      {RedMarker, "Label3", {5280, 600, 855, 255}, &shared_.turnMarkers.red},
  };
  window_parts::addSideLabels(*this, sides, look);
  // "Clear" drops a half-made move.
  add<plat::CommandButton>("Command1", {.rect = {7320, 480, 735, 375}, .caption = "Clear"}).onClick = [this] {
    rules::clearDotMove(port_);
  };

  // The move being made and the last one.
  auto caption = [this](const char* name, plat::Rect r, const char* text, Align align = Align::Left) -> Label& {
    return add<Label>(name, {.rect = r, .caption = text, .foreColor = kWhite, .transparent = true, .align = align});
  };
  caption("Label7", {6000, 1200, 615, 255}, "From..");
  shared_.moveEntry.fromName = &caption("Label8", {6720, 1200, 375, 255}, "");
  caption("Label9", {7200, 1200, 375, 255}, "to..");
  shared_.moveEntry.toName = &caption("Label10", {7680, 1200, 495, 255}, "");
  lastMoveCaption_ = &caption("Label20", {6840, 2040, 1095, 225}, "Last Move:", Align::Centre);
  shared_.lastMove = &caption("Label21", {6600, 2520, 1455, 225}, "", Align::Centre);

  // The bottom row: the game, Blue's points, the status line, Red's points.
  const window_parts::SideLabelPlace bottom[] = {
      {Mode, "Label36", {240, 6120, 1695, 260}, &shared_.modeLabel},
      {BluePointsBox, "Label32", {120, 6720, 2055, 255}, &bluePointsBox_},
      {BluePoints, "Label29", {720, 6740, 1425, 210}, &shared_.points.blue},
      {Status, "Label33", {2400, 6720, 3495, 255}, &shared_.status},
      {RedPointsBox, "Label31", {6120, 6720, 2100, 255}, &redPointsBox_},
      {RedPoints, "Label30", {6720, 6740, 1425, 210}, &shared_.points.red},
  };
  window_parts::addSideLabels(*this, bottom, look);
}

void Duderi::buildMenus() {
  using plat::fkey;
  auto& gg = addMenu(nullptr, "gg", "&Game");
  addMenu(&gg, "new", "&New", {.shortcut = fkey(5)}).onClick = [this] { newGame(); };
  addMenu(&gg, "quit", "E&xit", {.shortcut = fkey(9)}).onClick = [this] { exitProgram(runtime()); };
  addMenu(&gg, "xw", "-");
  addMenu(&gg, "howmany", "&Pyramids").onClick = [this] { askPyramids(); };
  addMenu(&gg, "xv", "-");
  addMenu(&gg, "abt", "&About...", {.shortcut = fkey(2)}).onClick = [this] { showabout(runtime(), about::kDuderi); };

  addProgramItems(*this, addMenu(nullptr, "opt", "Programs"), programs::kMainBoards);

  auto& zw = addMenu(nullptr, "zw", "Games Menu");
  shared_.modes = plat::ControlArray<plat::MenuItem>("ga");
  // The line games without Dovrel, named as the mode label names them.
  for (int i = rules::kNurel; i <= rules::kTworel; ++i) {
    auto& item = addMenu(&zw, Name("ga", i), rules::kLineGameNames[static_cast<std::size_t>(i)], {.checked = i == rules::kNurel});
    item.onClick = [this, i] { rules::chooseMode(port_, i); };
    shared_.modes.add(i, item);
  }

  auto& kkj = addMenu(nullptr, "kkj", "Options");
  shared_.onePlayer = &addMenu(&kkj, Name("ip", 0), "&1 player", {.checked = true});
  shared_.onePlayer->onClick = [this] { rules::choosePlayers(port_, 0); };
  shared_.twoPlayers = &addMenu(&kkj, Name("ip", 1), "&2 player");
  shared_.twoPlayers->onClick = [this] { rules::choosePlayers(port_, 1); };
  // Gates the completion beep; nothing shows it, so the beep always sounds.
  shared_.sound = &addMenu(&kkj, "snd", "&Sound", {.checked = true, .visible = false});

  auto& dis = addMenu(nullptr, "dis", "&Display");
  grid_ = &addMenu(&dis, "grid", "&Grid");
  grid_->onClick = [this] { toggleGrid(); };

  auto& hel = addMenu(nullptr, "hel", "&Rules and Help");
  addMenu(&hel, "rul", "&Rules and Help", {.shortcut = fkey(1)}).onClick = [this] { showhelp(runtime()); };
  addMenu(&hel, "laa", "-");
  addMenu(&hel, "abb", "About...").onClick = [this] { showabout(runtime(), about::kDuderi); };
}

}  // namespace game::duderi
