#include "boards/rules/engine.h"

#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "boards/rules/status_texts.h"
#include "boards/rules/sudden_death.h"
#include "platform/runtime.h"

namespace game::rules {

namespace {

// The steps of the move entry, on a board that has one.
void clearMoveBox(const BoardControls& c) {
  if (c.moveEntry.box) c.moveEntry.box->setText("");
}
void takeFocusHolder(Board& b) {
  if (plat::Control* holder = b.controls().moveEntry.focusHolder) b.window().setFocus(*holder);
}
// The end of a pass that waits for a human: the move box takes the status
// line's colour, its "Enter" button becomes the default and the box the focus.
void handToMoveBox(Board& b) {
  const MoveEntry& e = b.controls().moveEntry;
  if (!e.box) return;
  e.box->setForeColor(b.controls().status->foreColor());
  if (e.enter) e.enter->setDefault(true);
  b.window().setFocus(*e.box);
}

// The scorer keeps the turn, except in Tworel, where it passes.
Side scoreTurn(Board& b, int n, int mode, Side scorer) {
  const BoardControls& c = b.controls();
  const Side next = mode == kTworel ? other(scorer) : scorer;
  b.game().tomove = toMoveOf(next);
  c.showTurn(scorer);
  addToCaption(*c.scores[scorer], n);
  b.game().fromdot = 0;
  c.moveEntry.blankFromName();
  return next;
}

// The status line and the points; the clock starts afresh when the turn
// passes without a score.
void writeStatus(Board& b, int n, int mode, Side scorer, Side next) {
  const BoardProfile& p = b.profile();
  const BoardControls& c = b.controls();
  plat::Label& status = *c.status;
  if (n > 0) {
    if (plat::Label* points = c.points[scorer]; points && p.points) addToCaption(*points, pointsFor(n));
    if (mode == kTworel) {
      status.setForeColor(next == Side::Red ? p.tworelRedStatus : kBlueStatus);
      c.showTurn(next);
    }
    status.setCaption(scoreText(n, mode, scorer, next));
    return;
  }
  const Side toMove = sideOfToMove(b.game().tomove);
  status.setForeColor(statusColourOf(toMove));
  status.setCaption(noScoreText(toMove));
  if (p.clockArming == ClockArming::OnNoScore) armClockIfTimed(b);
}

// One pass; true when the computer completed a box and another pass follows.
// `handedOver` is set when the pass completed nothing, so that the turn went
// to the other side.
bool pass(Board& b, bool& handedOver) {
  GameState& g = b.game();
  const BoardProfile& p = b.profile();
  const BoardControls& c = b.controls();
  takeFocusHolder(b);
  const int mode = b.mode();
  recount(g, p, mode, mode == kTworel ? g.mover : kAnyOwner);
  const std::vector<int> done = newlyCompleted(g, p, mode);
  const int n = static_cast<int>(done.size());
  if (n == 0) handedOver = true;
  // The claimer handed the turn to the other side before the engine ran.
  const Side scorer = other(sideOfToMove(g.tomove));
  for (int box : done)
    if (c.boxMarkers.contains(box)) c.boxMarkers[box].setFillColor(lineColourOf(scorer));
  const Side next = n > 0 ? scoreTurn(b, n, mode, scorer) : sideOfToMove(g.tomove);
  writeStatus(b, n, mode, scorer, next);
  for (int box : done) {
    g.boxdone[static_cast<std::size_t>(box)] = 1;
    b.flashCompleted(box);
  }
  const int left = b.linesLeft();
  if (c.movesLeft) c.movesLeft->setCaption(std::to_string(left));
  if (left == 0) {
    b.endGame();
    return false;
  }
  if (b.onePlayer() && g.tomove == 1 && mode != kTworel) return compline(b, left) == Reply::Capture;
  handToMoveBox(b);
  return false;
}

}  // namespace

void checkwins(Board& b) {
  GameState& g = b.game();
  menulock(b);
  g.fromdot = 0;
  if (b.profile().engineStopsClock) stopClock(b.controls().clock);
  clearMoveBox(b.controls());
  b.engineStarts();
  const int game = g.games;
  bool handedOver = false;
  while (pass(b, handedOver)) {
  }
  // The clock runs for the human only after a pass that handed the turn
  // over, not after the human's own score.  A game that ended and was
  // followed by a new one is no longer this run's.
  if (b.profile().clockArming == ClockArming::WhenHumanToMove && handedOver && g.games == game &&
      sideOfToMove(g.tomove) == Side::Blue)
    armClockIfTimed(b);
}

Side flipTurn(Board& b) {
  GameState& g = b.game();
  const Side claimer = sideOfToMove(g.tomove);
  g.tomove = toMoveOf(other(claimer));
  g.mover = ownerOf(claimer);
  b.controls().showTurn(other(claimer));
  return claimer;
}

void badmove(Board& b) {
  const BoardControls& c = b.controls();
  c.moveEntry.blankFromName();
  takeFocusHolder(b);
  b.runtime().msgBox(b.profile().invalidMoveText);
  clearMoveBox(c);
  if (c.moveEntry.box) b.window().setFocus(*c.moveEntry.box);
}

void drawClaim(Board& b, int line, plat::Colour colour) {
  const BoardControls& c = b.controls();
  const int width = b.profile().claimedWidth;
  auto draw = [&](const plat::ControlArray<plat::Line>& view) {
    plat::Line& l = view[line];
    l.setBorderWidth(width);
    l.setBorderColor(colour);
  };
  draw(c.lines);
  for (const auto& view : c.moreViews) draw(view);
}

void flashBox(Board& b, int box) {
  GameState& g = b.game();
  const BoardProfile& p = b.profile();
  const plat::ControlArray<plat::Line>& lines = b.controls().lines;
  plat::Runtime& rt = b.runtime();
  const int mode = b.mode();
  const SlotTable& boxes = p.boxesFor(mode);
  for (int slot = 1; slot <= boxes.boxsize(); ++slot) {
    const int line = boxes.line(slot, box);
    g.flashlines[static_cast<std::size_t>(slot)] = line;
    g.flashcolors[static_cast<std::size_t>(slot)] = lines[line].borderColor();
  }
  const FlashPlan& plan = p.flashFor(mode);
  if (plan.beep && b.sound()) rt.beep();
  b.beforeFlash(box);
  blink(rt, plan, [&] { flashon(b); }, [&] { flashoff(b); });
  b.afterFlash(box);
}

void blink(plat::Runtime& rt, const FlashPlan& plan, const std::function<void()>& on, const std::function<void()>& off) {
  // The host shows every change before a pause begins: the lines need no
  // redrawing of their own.
  auto wait = [&](int ms) {
    if (plan.keepTicking)
      rt.pauseTicking(ms);
    else
      rt.pause(ms);
  };
  for (int n = 1; n <= plan.blinks; ++n) {
    on();
    wait(plan.onMs);
    off();
    if (n < plan.blinks || plan.holdAfterLast) wait(plan.offMs);
  }
}

void flashon(Board& b) {
  const GameState& g = b.game();
  const int slots = b.profile().boxesFor(b.mode()).boxsize();
  for (int slot = 1; slot <= slots; ++slot)
    b.controls().lines[g.flashlines[static_cast<std::size_t>(slot)]].setBorderColor(b.profile().flashColour);
}

void flashoff(Board& b) {
  const GameState& g = b.game();
  const int slots = b.profile().boxesFor(b.mode()).boxsize();
  for (int slot = 1; slot <= slots; ++slot)
    b.controls().lines[g.flashlines[static_cast<std::size_t>(slot)]].setBorderColor(g.flashcolors[static_cast<std::size_t>(slot)]);
}

void menulock(Board& b) {
  for (const std::string& name : b.profile().lockedMenus) b.window().menu(name).setEnabled(false);
}

void menuunlock(Board& b) {
  for (const std::string& name : b.profile().lockedMenus) b.window().menu(name).setEnabled(true);
}

}  // namespace game::rules
