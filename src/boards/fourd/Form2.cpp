// The 4D window's load routine, the record of a human claim, and the screen
// model's lines by name.  The faces' and cubes' slot tables are constants of
// the board's profile, so the load has nothing to build for them.
#include "boards/fourd/Form2.h"

#include "boards/fourd/layout.h"
#include "boards/fourd/port.h"
#include "platform/runtime.h"

namespace game::fourd {

Form2::Form2(plat::Runtime& rt) : Form(rt, kName), port_(std::make_unique<Port>(*this)) {}
Form2::~Form2() = default;

void Form2::onLoad() {
  // Every opening is a fresh start: the game, Blue to open it, the view at
  // home.
  game_ = rules::GameState(fourdProfile());
  board_ = BoardState{};

  // The full width of the screen, 500 twips short of its height.
  const plat::Size screen = runtime().screenSize();
  setWidth(screen.width);
  setHeight(screen.height - 500);
  shared_.rounds.list->addItem("");
  quecheat();
  for (int k = 1; k <= kScreenCubes; ++k) homecolors_[static_cast<std::size_t>(k)] = L(k, 1).borderColor();
  // The left edge at 0 and the top 50 twips above the screen.
  move((screen.width - width()) / 2, (screen.height - height()) / 2 - 300);

  // The " Player 2:" caption loses its red background with the zones.
  for (auto [zone, label] : ui_.zones) label->setTransparent(true);
  for (int p = 1; p <= kPositions; ++p) {
    ui_.pow[p].setVisible(false);
    ui_.slam[p].setVisible(false);
    ui_.slam[p].setBorderStyle(plat::LineStyle::Solid);
  }
  for (int k = 1; k <= kScreenCubes; ++k)
    for (int i = 1; i <= kCubeLines; ++i) L(k, i).setBorderWidth(1);
  for (int zone = 0; zone < kZones; ++zone)
    if (placedByLoad(zone)) {
      const plat::Rect r = zones[static_cast<std::size_t>(zone)].rect;
      ui_.zones[zone].move(r.left, r.top);
    }
  ui_.dots->setValue(plat::CheckBox::Unchecked);
}

void Form2::gridbang(int gdb) {
  backoff();
  const rules::BoardProfile& p = fourdProfile();
  for (auto [slot, face] : p.squares.slotsOf(gdb)) game_.facegrid(slot, face) = game_.mover;
  for (auto [slot, cube] : p.cubes.slotsOf(gdb)) game_.cubegrid(slot, cube) = game_.mover;
}

plat::Line& Form2::cubeLine(View v, CubeLine l) const {
  const auto& arrays = v == View::Normal ? ui_.L : ui_.m;
  return *arrays.at(static_cast<std::size_t>(l.cube)).at(static_cast<std::size_t>(l.index));
}

plat::Line& Form2::overlay(View v, int position) const { return v == View::Normal ? ui_.pow[position] : ui_.slam[position]; }

plat::Line& Form2::hintLine(int position) const {
  const HintLine h = hintLineOf(position);
  switch (h.figure) {
    case HintFigure::Line1: return ui_.line1[h.index];
    case HintFigure::Line2: return ui_.line2[h.index];
    default: return ui_.a[static_cast<std::size_t>(h.number)][h.index];
  }
}

}  // namespace game::fourd
