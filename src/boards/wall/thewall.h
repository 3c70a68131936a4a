#pragma once
// The Wall's window `thewall`: two layers of 4 x 4 dots joined by 64 lines in
// an oblique view, in seven levels, with dimension wrapping; the scores and
// points of both sides, the status line, the moves and high-score panel and
// the menus.
//
//   thewall_design.cpp  the controls and menus of the design, and the
//                       Programs menu's boards
//   thewall.cpp         load, activation (the label frames), close, the menu
//                       lock, the after-move engine and the Display items
//   new_game.cpp        New: the window closes and opens again; the Options
//                       items Cheat and Sound
//   levels.cpp          the Levels items, the wrap indicators, the wrap claim
//   high_scores.cpp     the end of a game, and the high-score list: read at
//                       load, shown, entered, saved
//   high_score_list.h   the list's defaults, who enters it and where
//   port.h              the board as the shared rules see it
//   tables.h            the board: dots, lines, squares, cubes, levels, wrapping
//   layout.h            where the board lies on the window
//   profile.h           what the shared rules are told about the board
//
// The design's 8250 x 6585 twips are the client area: the controls reach
// down to 6600 twips, which the outer size would not leave room for.
#include <array>

#include "boards/high_scores/score_file.h"
#include "boards/rules/controls.h"
#include "boards/rules/game_over.h"
#include "boards/rules/game_state.h"
#include "boards/wall/port.h"
#include "boards/wall/tables.h"
#include "boards/wall/window_state.h"
#include "platform/form.h"

namespace game::wall {

class thewall : public plat::Form {
 public:
  static constexpr const char* kName = "thewall";
  explicit thewall(plat::Runtime& rt);

  static constexpr plat::Twips kClientWidth = 8250;
  static constexpr plat::Twips kClientHeight = 6585;

  // ---- the window's procedures
  // The wrap indicators follow the "Dimension wrapping" check.
  void fourdonly();
  // The wrap claim: the partners of the line just claimed go to `wrapowner`.
  void bbland(int fwr);
  // Frames a label on the window's surface, and the seven labels framed at
  // every activation.
  void bevel(const plat::Label& label);
  void bevels();
  // The game's menus locked, as from the first claim until New.
  void menulock();
  // The after-move engine: scores, flashes, the end of the game, the
  // computer's reply.
  void checkwins();
  // Reads the high-score list from "scores.hi" (the last step of the load).
  void start();

  // ---- the window's own variables
  rules::GameState& game() { return game_; }
  const rules::GameState& game() const { return game_; }
  WallState& state() { return state_; }
  const WallState& state() const { return state_; }
  // The board as the shared rules see it.
  Port& port() { return port_; }
  const high_scores::HighScores& highScores() const { return hiscores_; }

  // ---- the player's choices, as the menus show them
  int mode() const;  // the checked Games Menu item
  bool onePlayer() const;
  bool wrapping() const;
  // The checked Levels item among 1..6: the Tesseractal wall reads as Plus.
  int checkedLevelItem() const;
  // A line the level hides: it can never be claimed.
  bool hidden(int line) const;

 protected:
  void build() override;
  void onLoad() override;
  void onUnload() override;
  void onActivate() override;

 private:
  friend class Port;

  // thewall_design.cpp
  void buildBoard();
  void buildLabels();
  void buildPanel();
  void buildMenus();

  // thewall.cpp
  void toggleGrid();
  void showMoves();

  // new_game.cpp
  void newGame();
  // The game cleared, with this many lines still to claim: at every close
  // and at New.
  void resetGame(int movesLeft);
  void toggleCheat();
  void toggleSound();

  // levels.cpp
  void applyLevel(int number);
  void toggleWrapping();

  // high_scores.cpp
  // The end of a game: the verdicts, then the high-score entry.
  void gameOver();
  void showHighScores();
  // The entry of a qualifying Nurel win, after the end-of-game box.
  void enterHighScore(const rules::FinalTally& tally);
  // The panel's OK: the list shown is saved.
  void confirmPanel();
  // Writes the list, and says so in a box when it could not.
  void saveHighScores();

  rules::GameState game_;
  WallState state_;
  high_scores::HighScores hiscores_;

  // ---- controls and menus, filled by build() at every load
  // The controls the shared rules touch: the lines LN, the status line, the
  // scores, points and turn markers, the moves list, the moves-left count,
  // the last move, the dots' name holders and focus holder, the mode label,
  // the Games Menu's items, the players items, Cheat and Sound.
  rules::BoardControls shared_;
  plat::ControlArray<plat::Line> aN_;             // the lines' second strokes
  plat::ControlArray<plat::Line> rN_;             // the Tesseractal wall's stubs
  plat::ControlArray<plat::Line> gridPointers_;   // gd
  plat::ControlArray<plat::Label> gridCaptions_;  // lt
  std::array<plat::OptionButton*, kDots + 1> dots_{};  // by dot number
  plat::Label* blueName_ = nullptr;         // Label1
  plat::Label* redName_ = nullptr;          // Label2
  plat::Label* movesLeftCaption_ = nullptr; // Label35
  plat::Label* lastCaption_ = nullptr;      // Label20
  plat::Label* bluePointsBox_ = nullptr;    // Label32
  plat::Label* redPointsBox_ = nullptr;     // Label31
  plat::PictureBox* panel_ = nullptr;       // Picture3
  plat::Label* panelTitle_ = nullptr;       // Label37
  plat::ListBox* highScores_ = nullptr;     // List2
  std::array<plat::MenuItem*, kLevels + 1> levels_{};  // bd 1..7
  plat::MenuItem* wrapping_ = nullptr;                 // dwp
  plat::MenuItem* grid_ = nullptr;                     // grid

  Port port_{*this};
};

}  // namespace game::wall
