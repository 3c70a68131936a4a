// The end of a game, and the high-score list: read from "scores.hi" at
// every load, shown in the panel, entered at the end of a Nurel game, and
// saved whenever an entry is made and whenever OK confirms the list.
#include "boards/rules/game_over.h"
#include "boards/wall/high_score_list.h"
#include "boards/wall/thewall.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

namespace game::wall {

namespace {

constexpr const char* kHighScoresTitle = "High Scores";
constexpr const char* kNamePrompt = "You made the list of high scores!\nEnter your nane for the list below";
constexpr const char* kNameBoxTitle = "Quellmark";

}  // namespace

void thewall::start() { high_scores::readHighScores(runtime(), kDefaultScores, hiscores_); }

// The box with the verdicts by points and by score, then, in Nurel, the
// high-score entry.  The board stays as it is, its menus locked, until New.
void thewall::gameOver() {
  const rules::FinalTally tally = rules::overmsg(port_);
  // After a tie by points the winner's points of an earlier game stay.
  if (const std::optional<rules::Side> winner = rules::pointsWinner(tally)) state_.winpoints = tally.points[*winner];
  enterHighScore(tally);
}

void thewall::showHighScores() {
  panelTitle_->setCaption(kHighScoresTitle);
  shared_.moves->setVisible(false);
  highScores_->setVisible(true);
  panel_->setVisible(true);
  highScores_->clear();
  for (const std::string& row : listRows(hiscores_)) highScores_->addItem(row);
}

void thewall::enterHighScore(const rules::FinalTally& tally) {
  if (mode() != rules::kNurel) return;
  const std::optional<rules::Side> winner = rules::pointsWinner(tally);
  if (!winner) return;
  // Against the computer only the human's win counts.
  if (onePlayer() && *winner != rules::Side::Blue) return;
  if (!makesTheList(hiscores_, state_.winpoints)) return;
  // Cancel gives an empty name, which is entered as it is.
  const std::string name = high_scores::cleanName(runtime().inputBox(kNamePrompt, kNameBoxTitle));
  enterScore(hiscores_, name, state_.winpoints);
  showHighScores();
  // Saved at once, so that New, another board or Exit cannot lose it.
  saveHighScores();
}

void thewall::confirmPanel() {
  highScores_->setVisible(false);
  panel_->setVisible(false);
  if (panelTitle_->caption() != kHighScoresTitle) return;
  saveHighScores();
  shared_.moves->clear();
}

void thewall::saveHighScores() {
  const high_scores::ScoreFileWrite written = high_scores::writeHighScores(runtime(), hiscores_);
  if (written) return;
  plat::MessageBoxRequest box;
  box.text = std::string("The high scores could not be saved in \"") + high_scores::kScoreFileName + "\":\n" + written.reason;
  box.icon = plat::Icon::Exclamation;
  runtime().msgBox(box);
}

}  // namespace game::wall
