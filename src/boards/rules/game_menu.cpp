/*
 * Applies a choice of game or of the number of players, after the board's guard has had its say.
 * chooseMode and choosePlayers test the choice against the check marks of the menu items; a
 * refusal shows its box and returns before anything has changed. The number of players is held in
 * the check marks alone, while the game chosen is kept both as a mark and in `gamemode`.
 */
#include "boards/rules/game_menu.h"

#include "boards/rules/board.h"
#include "boards/rules/smash_referee.h"

namespace game::rules {

namespace {

// The refusal of the guard for the mode chosen, or null.
const char* modeRefusal(TworelGuard guard, int mode, const BoardControls& c) {
  if (mode != kTworel) return nullptr;
  switch (guard) {
    // The two guards differ when neither players item is checked: TwoFirst refuses Tworel then,
    // RefuseBoth lets it through.
    case TworelGuard::TwoFirst: return c.twoPlayers->checked() ? nullptr : kTworelSetTwoFirst;
    case TworelGuard::RefuseBoth: return c.onePlayer->checked() ? kTworelTwoOnly : nullptr;
    case TworelGuard::None:
    case TworelGuard::SwitchToTwo: return nullptr;
  }
  return nullptr;
}

bool refusesOnePlayer(TworelGuard guard, const BoardControls& c) {
  return guard != TworelGuard::None && c.modes[kTworel].checked();
}

void checkPlayers(const BoardControls& c, int item) {
  c.onePlayer->setChecked(item == 0);
  c.twoPlayers->setChecked(item == 1);
}

}  // namespace

// Returns a reference into the profile, which must outlive its use.
const std::string& openingText(const BoardProfile& p, int mode) {
  return isSquareGame(mode) && !p.squareOpeningText.empty() ? p.squareOpeningText : p.openingText;
}

bool chooseMode(Board& b, int mode) {
  const BoardProfile& p = b.profile();
  const GamesMenuPlan& plan = p.gamesMenu;
  const BoardControls& c = b.controls();
  if (const char* refusal = modeRefusal(plan.tworelGuard, mode, c)) {
    b.runtime().msgBox(refusal);
    return false;
  }
  if (plan.writesOpeningText) c.status->setCaption(openingText(p, mode));
  for (const auto& [i, item] : c.modes) item->setChecked(i == mode);
  // `mode` indexes the names unchecked, so the plan needs a name for every mode its menu offers.
  c.modeLabel->setCaption(std::string("Game = ") + plan.modeNames[static_cast<std::size_t>(mode)]);
  if (mode == kTworel && plan.tworelGuard == TworelGuard::SwitchToTwo) checkPlayers(c, 1);
  b.game().gamemode = mode;
  return true;
}

bool choosePlayers(Board& b, int item) {
  const BoardControls& c = b.controls();
  if (item != 0 && item != 1) return false;
  if (item == 0 && refusesOnePlayer(b.profile().gamesMenu.tworelGuard, c)) {
    b.runtime().msgBox(kTworelTwoOnly);
    return false;
  }
  checkPlayers(c, item);
  if (item == 1) stopClock(c.clock);
  return true;
}

}  // namespace game::rules
