/*
 * Picks the computer's line and plays it as Red. chooseLine tries finishingLine, then
 * listSafeLines, then listFreeLines, which share `picks` as scratch space: box numbers from the
 * first, line numbers from the other two. compline feeds it the board's limits, then shows and
 * records the result, and either reports a capture or hands the turn to Blue.
 */
#include "boards/rules/computer.h"

#include "boards/rules/board.h"
#include "boards/rules/claim.h"
#include "boards/rules/counting.h"
#include "boards/rules/status_texts.h"
#include "boards/rules/sudden_death.h"
#include "platform/runtime.h"

namespace game::rules {

namespace {

bool playable(const CandidateFilter& f, int line) { return !f.canPlay || f.canPlay(line); }
bool finishable(const CandidateFilter& f, int box) { return !f.canFinish || f.canFinish(box); }

}  // namespace

int finishingLine(GameState& g, const BoardProfile& p, int mode, const CandidateFilter& filter) {
  recount(g, p, mode, kAnyOwner);
  const SlotTable& boxes = p.boxesFor(mode);
  g.picks.clear();
  for (int box = 1; box <= boxes.boxes(); ++box)
    if (g.boxcount[static_cast<std::size_t>(box)] == boxes.boxsize() - 1 && finishable(filter, box)) g.picks.push_back(box);
  if (g.picks.empty()) return 0;
  const int box = g.picks.front();
  const SlotGrid& grid = g.gridFor(mode);
  for (int slot = 1; slot <= boxes.boxsize(); ++slot)
    if (grid(slot, box) == kFree) return boxes.line(slot, box);
  return 0;
}

// Reads `boxcount` as it stands, so finishingLine must have recounted it for the same mode first.
void listSafeLines(GameState& g, const BoardProfile& p, int mode, const CandidateFilter& filter) {
  const SlotTable& boxes = p.boxesFor(mode);
  // The lines of every box two lines short (`dangerlines`), marked.
  std::vector<char> danger(g.lineowner.size(), 0);
  // A line is barred as soon as one of its boxes is two short. In boxes of four, claiming 11 and
  // 12 leaves {5, 11, 12, 23} at count 2, so 5 and 23 are marked; marking the claimed ones too is
  // harmless, as only free lines are listed below.
  for (int box = 1; box <= boxes.boxes(); ++box)
    if (g.boxcount[static_cast<std::size_t>(box)] == boxes.boxsize() - 2)
      for (int slot = 1; slot <= boxes.boxsize(); ++slot) danger[static_cast<std::size_t>(boxes.line(slot, box))] = 1;
  g.picks.clear();
  for (int line = 1; line <= g.lines(); ++line)
    if (g.lineowner[static_cast<std::size_t>(line)] == kFree && !danger[static_cast<std::size_t>(line)] && playable(filter, line))
      g.picks.push_back(line);
}

void listFreeLines(GameState& g, const CandidateFilter& filter) {
  g.picks.clear();
  for (int line = 1; line <= g.lines(); ++line)
    if (g.lineowner[static_cast<std::size_t>(line)] == kFree && playable(filter, line)) g.picks.push_back(line);
}

Choice chooseLine(GameState& g, const BoardProfile& p, int mode, plat::Random& random, const CandidateFilter& filter,
                  const std::function<void()>& noSafeLine) {
  if (const int line = finishingLine(g, p, mode, filter)) return {line, true, false};
  listSafeLines(g, p, mode, filter);
  bool safe = true;
  if (g.picks.empty()) {
    if (noSafeLine) noSafeLine();
    listFreeLines(g, filter);
    safe = false;
  }
  if (g.picks.empty()) return {};
  return {g.picks[static_cast<std::size_t>(random.pick(static_cast<int>(g.picks.size())) - 1)], false, safe};
}

Reply compline(Board& b, int freeBefore) {
  GameState& g = b.game();
  const BoardProfile& p = b.profile();
  const BoardControls& c = b.controls();
  plat::Runtime& rt = b.runtime();
  const int mode = b.mode();
  CandidateFilter filter;
  filter.canPlay = [&](int line) { return (!p.computer.visibleLinesOnly || c.lines[line].visible()) && b.computerMayChoose(line); };
  // One hidden line rules out the whole box, even when the line still free is visible.
  if (p.computer.wholeBoxesOnly)
    filter.canFinish = [&c, &boxes = p.boxesFor(mode)](int box) {
      for (int slot = 1; slot <= boxes.boxsize(); ++slot)
        if (!c.lines[boxes.line(slot, box)].visible()) return false;
      return true;
    };
  const Choice choice = chooseLine(g, p, mode, rt.random(), filter, [&] {
    if (p.computer.noGoodMovesMessage && b.cheat()) rt.msgBox("No good moves left");
  });
  g.tomove = 0;
  if (choice.line == 0) return Reply::Plain;  // nothing left to claim

  // Shown: green for a while, then red, after a moment of stillness as long
  // as the kind of move asks.
  const int stillMs = choice.capture ? p.computer.pauseBeforeCaptureMs : p.computer.pauseBeforePlainMs;
  if (stillMs > 0) rt.pause(stillMs);
  // The line is not recorded yet, hence the 1 taken off: 34 free lines before the move show as 33.
  if (!choice.capture && c.movesLeft) c.movesLeft->setCaption(std::to_string(freeBefore - 1));
  b.showComputerLine(choice.line, choice.capture);

  // Named, listed and recorded like a human claim, tagged Red.
  b.nameMove(choice.line);
  const std::string text = recordMove(b, choice.line, kRedOwner);
  if (c.lastMove) c.lastMove->setCaption(text);
  b.computerClaimed(choice.line);
  // Leaves before the turn passes to Blue, the clock is armed or the end is tested.
  if (choice.capture) return Reply::Capture;

  c.showTurn(Side::Blue);
  c.status->setForeColor(kBlueStatus);
  c.status->setCaption(noScoreText(Side::Blue));
  if (p.clockArming == ClockArming::AfterComputerPlainMove) armClockIfTimed(b);
  // Asked after computerClaimed, so lines that the board claims there are already counted.
  if (b.linesLeft() == 0) b.endGame();
  return Reply::Plain;
}

}  // namespace game::rules
