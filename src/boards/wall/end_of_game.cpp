// The end of a game: the box with the verdicts by points and by score, then,
// in Nurel, the high-score entry.  The board stays as it is, its menus
// locked, until New.
#include "boards/rules/game_over.h"
#include "boards/wall/thewall.h"

namespace game::wall {

void thewall::gameOver() {
  const rules::FinalTally tally = rules::overmsg(port_);
  // After a tie by points the winner's points of an earlier game stay.
  if (const std::optional<rules::Side> winner = rules::pointsWinner(tally)) state_.winpoints = tally.points[*winner];
  enterHighScore(tally);
}

}  // namespace game::wall
