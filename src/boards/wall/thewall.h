#pragma once
// The Wall's window `thewall`: two layers of 4 x 4 dots joined by 64 lines in
// an oblique view, in seven levels, with dimension wrapping; the scores and
// points of both sides, the status line, the moves and high-score panel and
// the menus.
//
//   thewall_design.cpp  the controls and menus of the design, and the
//                       Programs menu's boards
//   thewall.cpp         load, activation (the label frames), close, the menu
//                       lock, and the Games Menu, Options and Display items
//   new_game.cpp        New: the window closes and opens again
//   levels.cpp          the Levels items, the wrap indicators, the wrap claim
//   moves.cpp           the two-click dot moves and the after-move engine
//   end_of_game.cpp     the end of a game: the verdicts and the high-score entry
//   high_scores.cpp     the high-score list: read at load, shown, entered, saved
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
  // Shows lines recoloured before a pause (the runtime repaints the windows
  // before every pause, so nothing more is needed).
  void reline() {}
  // Frames a label on the window's surface, and the seven labels framed at
  // every activation.
  void bevel(const plat::Label& label);
  void bevels();
  // The game's menus locked from its first claim, and released by New.
  void menulock();
  void menuunlock();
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
  void shareControls();

  // thewall.cpp
  void resetGame(int movesLeft);
  void toggleCheat();
  void toggleSound();
  void toggleGrid();
  void showMoves();
  void clearMove();

  // moves.cpp
  void clickDot(int dot);

  // end_of_game.cpp
  void gameOver();

  // high_scores.cpp
  void showHighScores();
  // The entry of a qualifying Nurel win, after the end-of-game box.
  void enterHighScore(const rules::FinalTally& tally);
  // The panel's OK: the list shown is saved.
  void confirmPanel();
  // Writes the list, and says so in a box when it could not.
  void saveHighScores();

  // new_game.cpp
  void newGame();

  // levels.cpp
  void applyLevel(int number);
  void toggleWrapping();

  rules::GameState game_;
  WallState state_;
  high_scores::HighScores hiscores_;
  // The controls the shared rules touch, filled by build(), and the board as
  // the rules see it.
  rules::BoardControls shared_;
  Port port_{*this};

  // Controls and menus, made again at every load.
  plat::ControlArray<plat::Line> LN_;
  plat::ControlArray<plat::Line> aN_;
  plat::ControlArray<plat::Line> rN_;
  plat::ControlArray<plat::Line> gridPointers_;   // gd
  plat::ControlArray<plat::Label> gridCaptions_;  // lt
  std::array<plat::OptionButton*, kDots + 1> dots_{};  // by dot number
  plat::OptionButton* focusHolder_ = nullptr;          // Option1
  plat::Label* blueName_ = nullptr;         // Label1
  plat::Label* redName_ = nullptr;          // Label2
  plat::Label* blueScore_ = nullptr;        // Label5
  plat::Label* redScore_ = nullptr;         // Label6
  plat::Label* blueTurn_ = nullptr;         // Label4
  plat::Label* redTurn_ = nullptr;          // Label3
  plat::Label* fromName_ = nullptr;         // Label8
  plat::Label* toName_ = nullptr;           // Label10
  plat::Label* movesLeftCaption_ = nullptr; // Label35
  plat::Label* movesLeft_ = nullptr;        // Label34
  plat::Label* lastCaption_ = nullptr;      // Label20
  plat::Label* lastMove_ = nullptr;         // Label21
  plat::Label* modeLabel_ = nullptr;        // Label36
  plat::Label* bluePointsBox_ = nullptr;    // Label32
  plat::Label* bluePoints_ = nullptr;       // Label29
  plat::Label* status_ = nullptr;           // Label33
  plat::Label* redPointsBox_ = nullptr;     // Label31
  plat::Label* redPoints_ = nullptr;        // Label30
  plat::PictureBox* panel_ = nullptr;       // Picture3
  plat::Label* panelTitle_ = nullptr;       // Label37
  plat::ListBox* moves_ = nullptr;          // List1
  plat::ListBox* highScores_ = nullptr;     // List2
  std::array<plat::MenuItem*, kLevels + 1> levels_{};  // bd 1..7
  std::array<plat::MenuItem*, 3> games_{};             // game 0..2
  std::array<plat::MenuItem*, 2> players_{};           // ip 0..1
  plat::MenuItem* cheat_ = nullptr;                    // ch
  plat::MenuItem* sound_ = nullptr;                    // snd
  plat::MenuItem* wrapping_ = nullptr;                 // dwp
  plat::MenuItem* grid_ = nullptr;                     // grid
};

}  // namespace game::wall
