/*
 * Keeps no state of its own: the ticks of the two Levels items hold the level, and the functions
 * that need it read or set them through the control array they are given. LevelCells asks levelOf
 * at each move, so a toggle counts from the next move on without anything being told. Claims, mode
 * choices and openings are passed on to the shared rules, with what these boards need added around
 * them.
 */
#include "boards/rules/two_levels.h"

#include "boards/rules/board.h"
#include "boards/rules/claim.h"
#include "boards/rules/game_menu.h"
#include "boards/rules/new_game.h"
#include "platform/colours.h"

namespace game::rules {

namespace {

constexpr int kFreeLineWidth = 1;
constexpr int kDazuriduItem = 1;
constexpr int kVeziduzodoItem = 2;

}  // namespace

Level levelOf(const plat::ControlArray<plat::MenuItem>& items) {
  return items[kDazuriduItem].checked() ? Level::Dazuridu : Level::Veziduzodo;
}

void toggleLevel(const plat::ControlArray<plat::MenuItem>& items, std::optional<int>& launcherRequest) {
  // Read before the ticks change, since the three lines below depend on the old state: with item 1
  // ticked, it is unticked, item 2 is ticked and the request becomes 0.
  const bool toTorus = items[kDazuriduItem].checked();
  items[kDazuriduItem].setChecked(!toTorus);
  items[kVeziduzodoItem].setChecked(toTorus);
  launcherRequest = toTorus ? 0 : -1;
}

void applyLaunchersLevel(const plat::ControlArray<plat::MenuItem>& items, const std::optional<int>& launcherRequest) {
  // An empty request also compares unequal to 1, so the ticks then stay as they are.
  if (launcherRequest != 1) return;
  items[kDazuriduItem].setChecked(false);
  items[kVeziduzodoItem].setChecked(true);
}

void claimTwin(Board& b, int twin) {
  if (twin == 0) return;
  claimPartners(b, {twin}, other(sideOfToMove(b.game().tomove)));
}

void chooseGame(Board& b, int mode, const plat::ControlArray<plat::Label>& lineZones,
                const plat::ControlArray<plat::Label>& cellZones) {
  // A refused choice leaves the zones showing as they were.
  if (!chooseMode(b, mode)) return;
  const bool cells = isSquareGame(mode);
  for (auto [cell, zone] : cellZones) zone->setVisible(cells);
  for (auto [line, zone] : lineZones) zone->setVisible(!cells);
}

std::vector<int> LevelCells::moveSet(int cell) const {
  const Level level = levelOf(levels_);
  switch (game_.gamemode) {
    case kSmash: return sets_.smash(cell, level);
    case kSuperSmash: return sets_.superSmash(cell, level);
    case kRibbonSmash: return sets_.ribbon(cell, level);
    default: return {};
  }
}

void freshBoard(const BoardControls& controls, plat::Colour background, plat::Colour (*designColour)(int line)) {
  for (auto [cell, marker] : controls.boxMarkers) {
    marker->setFillColor(background);
    marker->setBorderColor(plat::colours::kBlack);
  }
  for (auto [line, l] : controls.lines) {
    l->setBorderWidth(kFreeLineWidth);
    l->setBorderColor(designColour(line));
  }
}

void openForRed(Board& b, CellView& cells) {
  if (isSquareGame(b.mode()))
    referee(b, cells, refereeOf(b.mode()));
  else
    openForRed(b);
}

}  // namespace game::rules
