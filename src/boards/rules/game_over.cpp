/*
 * Reads the final scores and points from the labels into a tally and words two independent
 * verdicts from it. Both verdicts use the same sign test on Blue's lead, so one side can win by
 * points and the other by score. The message box changes neither labels nor game state.
 */
#include "boards/rules/game_over.h"

#include "boards/rules/board.h"
#include "boards/rules/status_texts.h"

namespace game::rules {

namespace {

// The side ahead when Blue has `lead` more.
std::optional<Side> aheadBy(long lead) {
  if (lead == 0) return std::nullopt;
  return lead > 0 ? Side::Blue : Side::Red;
}

std::string verdict(std::optional<Side> winner, const char* by) {
  if (!winner) return std::string("By ") + by + " its a tie";
  return std::string(sideName(*winner)) + " wins by " + by + ".";
}

}  // namespace

// Points of 9 for Blue and 12 for Red give a lead of -3, so Red wins.
std::optional<Side> pointsWinner(const FinalTally& t) { return aheadBy(t.points.blue - t.points.red); }

std::string pointsVerdict(const FinalTally& t) { return verdict(pointsWinner(t), "points"); }

std::string scoreVerdict(const FinalTally& t) { return verdict(aheadBy(t.score.blue - t.score.red), "score"); }

std::string overmsgText(const FinalTally& t) { return " Game over!\n\n" + pointsVerdict(t) + "\n\n" + scoreVerdict(t); }

FinalTally tallyOf(const Board& b) {
  const BoardControls& c = b.controls();
  FinalTally t;
  for (Side s : {Side::Blue, Side::Red}) {
    t.score[s] = captionNumber(c.scores[s]->caption());
    // Without points labels both sides get 0, which makes the points verdict a tie.
    t.points[s] = c.points[s] ? captionNumber(c.points[s]->caption()) : 0;
  }
  return t;
}

FinalTally overmsg(Board& b) {
  const FinalTally t = tallyOf(b);
  b.runtime().msgBox(overmsgText(t));
  return t;
}

}  // namespace game::rules
