#include "boards/rules/engine.h"

#include "platform/runtime.h"

namespace game::rules {

namespace {

plat::Runtime& runtimeOf(Board& b) { return b.window().runtime(); }

// E8: the scorer keeps the turn, except in Tworel, where it passes.
Side scoreTurn(Board& b, int n, int mode, Side scorer) {
  const Side next = mode == kTworel ? other(scorer) : scorer;
  b.game().tomove = toMoveOf(next);
  b.showTurn(scorer);
  addToCaption(b.scoreLabel(scorer), n);
  b.clearFromName();
  return next;
}

// E9: the status line and the points; the clock starts afresh when the turn
// passes without a score.
void writeStatus(Board& b, int n, int mode, Side scorer, Side next) {
  const BoardProfile& p = b.profile();
  plat::Label& status = b.statusLine();
  if (n > 0) {
    if (plat::Label* points = b.pointsLabel(scorer); points && p.points) addToCaption(*points, pointsFor(n));
    if (mode == kTworel) {
      status.setForeColor(next == Side::Red ? p.tworelRedStatus : kBlueStatus);
      b.showTurn(next);
    }
    status.setCaption(scoreText(n, mode, scorer, next));
    return;
  }
  const Side toMove = sideOfToMove(b.game().tomove);
  status.setForeColor(statusColourOf(toMove));
  status.setCaption(noScoreText(toMove));
  if (p.clockArming == ClockArming::OnNoScore) armClockIfTimed(b);
}

// One pass, E4 to E15; true when the computer completed a box and another
// pass follows.
bool pass(Board& b) {
  GameState& g = b.game();
  const BoardProfile& p = b.profile();
  b.takeFocusHolder();
  const int mode = b.mode();
  recount(g, p, mode, mode == kTworel ? g.mover : kAnyOwner);
  const std::vector<int> done = newlyCompleted(g, p, mode);
  const int n = static_cast<int>(done.size());
  // The claimer handed the turn to the other side before the engine ran.
  const Side scorer = other(sideOfToMove(g.tomove));
  for (int box : done) b.boxCompleted(box, scorer);
  const Side next = n > 0 ? scoreTurn(b, n, mode, scorer) : sideOfToMove(g.tomove);
  writeStatus(b, n, mode, scorer, next);
  for (int box : done) b.flashBox(box);
  const int left = b.movesLeft();
  b.showMovesLeft(left);
  if (left == 0) {
    endOfGame(b);
    return false;
  }
  b.reline();
  if (b.onePlayer() && g.tomove == 1 && mode != kTworel) return compline(b, left) == Reply::Capture;
  b.handToMoveBox();
  return false;
}

}  // namespace

void checkwins(Board& b) {
  menulock(b);
  stopClock(b);
  b.clearMoveBox();
  while (pass(b)) {
  }
}

Side flipTurn(Board& b) {
  GameState& g = b.game();
  const Side claimer = sideOfToMove(g.tomove);
  g.tomove = toMoveOf(other(claimer));
  g.mover = ownerOf(claimer);
  b.showTurn(other(claimer));
  return claimer;
}

void badmove(Board& b) {
  b.clearFromName();
  b.takeFocusHolder();
  runtimeOf(b).msgBox(b.profile().invalidMoveText);
  b.clearMoveBox();
  b.focusMoveBox();
}

void flashBox(Board& b, int box) {
  GameState& g = b.game();
  const BoardProfile& p = b.profile();
  plat::Runtime& rt = runtimeOf(b);
  const int mode = b.mode();
  const SlotTable& boxes = p.boxesFor(mode);
  g.boxdone[static_cast<std::size_t>(box)] = 1;
  for (int slot = 1; slot <= boxes.boxsize(); ++slot) {
    const int line = boxes.line(slot, box);
    g.flashlines[static_cast<std::size_t>(slot)] = line;
    g.flashcolors[static_cast<std::size_t>(slot)] = b.lineColour(line);
  }
  const FlashPlan& plan = p.flashFor(mode);
  if (plan.beep && b.sound()) rt.beep();
  b.beforeFlash(box);
  for (int blink = 1; blink <= plan.blinks; ++blink) {
    flashon(b);
    b.redrawWindow();
    rt.pause(plan.onMs);
    flashoff(b);
    b.redrawWindow();
    if (blink < plan.blinks || plan.holdAfterLast) rt.pause(plan.offMs);
  }
  b.afterFlash(box);
}

void Board::flashBox(int box) { rules::flashBox(*this, box); }

int Board::movesLeft() { return freeLines(game()); }

void flashon(Board& b) {
  const GameState& g = b.game();
  const int slots = b.profile().boxesFor(b.mode()).boxsize();
  for (int slot = 1; slot <= slots; ++slot) b.setLineColour(g.flashlines[static_cast<std::size_t>(slot)], b.profile().flashColour);
}

void flashoff(Board& b) {
  const GameState& g = b.game();
  const int slots = b.profile().boxesFor(b.mode()).boxsize();
  for (int slot = 1; slot <= slots; ++slot)
    b.setLineColour(g.flashlines[static_cast<std::size_t>(slot)], g.flashcolors[static_cast<std::size_t>(slot)]);
}

void menulock(Board& b) {
  for (const std::string& name : b.profile().lockedMenus) b.window().menu(name).setEnabled(false);
}

void menuunlock(Board& b) {
  for (const std::string& name : b.profile().lockedMenus) b.window().menu(name).setEnabled(true);
}

void addToCaption(plat::Label& label, long n) { label.setCaption(std::to_string(captionNumber(label.caption()) + n)); }

}  // namespace game::rules
