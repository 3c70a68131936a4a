#pragma once
// The boards of two levels, Dazuridu and its torus Veziduzodo (the 2D board
// and the wheel), with the line games and the square games on both: the
// Levels menu, the twin that a claim brings with it on the torus, the Games
// Menu that shows the chosen kind of game's click zones, the square games'
// moves on the level in force, and Red's opening of a new game.  A board
// states its tables: the twins and the lines each square game's move paints.
#include <optional>
#include <vector>

#include "boards/rules/game_state.h"
#include "boards/rules/sides.h"
#include "boards/rules/smash_referee.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/menu.h"

namespace game::rules {

class Board;

enum class Level { Dazuridu, Veziduzodo };

// The games, numbered as these boards' Games Menu items are.
namespace two_level_games {
using rules::kNurel;
using rules::kRibbonSmash;
using rules::kSmash;
using rules::kSuperSmash;
using rules::kTworel;
}  // namespace two_level_games

// ---- the Levels menu: item 1 "Dazuridu", item 2 "Veziduzodo"

// The level in force: Veziduzodo exactly when "Dazuridu" is unchecked.
Level levelOf(const plat::ControlArray<plat::MenuItem>& items);
// Either item toggles the level; the launcher's request is used up: 0 after
// a toggle to Veziduzodo, -1 after one back.
void toggleLevel(const plat::ControlArray<plat::MenuItem>& items, std::optional<int>& launcherRequest);
// At the load, the launcher's request for Veziduzodo (1) checks it.
void applyLaunchersLevel(const plat::ControlArray<plat::MenuItem>& items, const std::optional<int>& launcherRequest);

// ---- the line games

// `bbland`, on Veziduzodo: the twin of the line just claimed (0 for a line
// without one) is claimed with it (claimPartners).  The claimer is read from
// `tomove`, which the claim or the computer has set already: Red to move
// means Blue claimed.
void claimTwin(Board& b, int twin);

// ---- the Games Menu

// A game chosen (chooseMode); once it is, the square games are played on the
// cells' zones and the line games on the lines'.
void chooseGame(Board& b, int mode, const plat::ControlArray<plat::Label>& lineZones,
                const plat::ControlArray<plat::Label>& cellZones);

// ---- the square games

// The lines a move on a cell paints, by game, on either level.
using MoveSet = std::vector<int> (*)(int cell, Level level);
struct MoveSets {
  MoveSet smash;
  MoveSet superSmash;
  MoveSet ribbon;
};

// The cells as the referee sees them (DrawnCells): a move paints the set of
// the game being played on the level the Levels items show.
class LevelCells : public DrawnCells {
 public:
  LevelCells(const BoardControls& controls, int paintedWidth, const GameState& game,
             const plat::ControlArray<plat::MenuItem>& levels, MoveSets sets)
      : DrawnCells(controls, paintedWidth), game_(game), levels_(levels), sets_(sets) {}
  std::vector<int> moveSet(int cell) const override;

 private:
  const GameState& game_;
  const plat::ControlArray<plat::MenuItem>& levels_;
  MoveSets sets_;
};

// ---- New

// The board's own step of New: the cells' markers filled in the window's
// background and framed black, the lines one pixel wide in their design
// colours.
void freshBoard(const BoardControls& controls, plat::Colour background, plat::Colour (*designColour)(int line));

// Red opens the new game: a line game through the engine (openForRed), a
// square game through a run of its referee, as after a move of Blue's; in
// one-player play the computer makes the opening move.
void openForRed(Board& b, CellView& cells);

}  // namespace game::rules
