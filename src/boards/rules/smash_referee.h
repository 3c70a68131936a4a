#pragma once
// The square games of the Smash family (Smash, Super Smash, Ribbon Smash),
// on any board whose cells have four sides in a slot table: the 2D board's
// squares, the wheel's cells.
//
// A square game keeps no owner per line: a side is painted when its line is
// drawn at the board's claimed width, and its colour says whose it is (black,
// the automatic last move's, counts for nobody).  The side to move is the
// status line's colour.  A move smashes a cell and paints a set of lines in
// that colour; the referee then passes the turn, recounts both scores from
// the painted sides, smashes the last open cell by itself, ends the game
// when no cell is left and, in one-player play, makes the computer's move,
// which runs the referee again inside the first run.  New runs the referee
// when Red opens.
//
// How a board plugs in: its profile's `squares` are the cells' sides, its
// game state keeps `smashed`, and it gives a CellView: usually DrawnCells,
// with the lines each move paints.
#include <array>
#include <optional>
#include <vector>

#include "boards/rules/controls.h"
#include "platform/units.h"

namespace game::rules {

class Board;

// The square games, numbered as the 2D boards' Games Menus number them.
inline constexpr int kSmash = 2;
inline constexpr int kSuperSmash = 3;
inline constexpr int kRibbonSmash = 4;
constexpr bool isSquareGame(int mode) { return mode >= kSmash; }

// How the three referees differ.
struct RefereeRules {
  // Smash: a cell whose four sides show one colour is smashed by the recount
  // and framed magenta.
  bool smashWonCells;
  // Held after every move that does not end the game, before the computer's choice.
  int pauseMs;
  // The computer's target: the lowest open cell with four painted sides,
  // else with three, ... down to this many; 5 seeks none.
  int fewestSidesSought;
};
inline constexpr RefereeRules kSmashReferee{true, 0, 2};             // `chackmoves`
inline constexpr RefereeRules kSuperSmashReferee{false, 2000, 3};    // `checkssmoves`
inline constexpr RefereeRules kRibbonSmashReferee{false, 2000, 5};   // `chockmoves`
// The referee of a square game.
const RefereeRules& refereeOf(int mode);

// The games of the boards that play the square games, by mode, as their
// Games Menus and mode labels name them.
inline constexpr std::array<const char*, 5> kGameNames = {"Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"};

// What the referee sees of the board's cells and lines.
class CellView {
 public:
  virtual ~CellView() = default;
  // The colour of a painted line; nothing while it is unpainted.
  virtual std::optional<plat::Colour> paintOf(int line) const = 0;
  virtual void paint(int line, plat::Colour c) = 0;
  // A cell's marker: its fill and its border.
  virtual void fillCell(int cell, plat::Colour c) = 0;
  virtual void frameCell(int cell, plat::Colour c) = 0;
  // The lines a move on the cell paints, in the game being played and on
  // the board's level.
  virtual std::vector<int> moveSet(int cell) const = 0;
};

// The usual view: the board's lines drawn at its claimed width, one marker
// shape per cell (BoardControls::lines and boxMarkers).  The board adds the
// move sets.
class DrawnCells : public CellView {
 public:
  DrawnCells(const BoardControls& controls, int paintedWidth) : controls_(controls), width_(paintedWidth) {}
  std::optional<plat::Colour> paintOf(int line) const override;
  void paint(int line, plat::Colour c) override;
  void fillCell(int cell, plat::Colour c) override;
  void frameCell(int cell, plat::Colour c) override;

 private:
  const BoardControls& controls_;
  int width_;
};

enum class Mover { Human, Computer };

// A move of the game being played on a cell.  A human's move on a smashed
// cell is refused ("Invalid move"); the computer's and the automatic last
// move do nothing there.  Otherwise the cell is smashed and framed green,
// its set painted in the status line's colour, and the game's referee runs.
void smashCell(Board& b, CellView& cells, int cell, Mover who);

// One run of a referee (`chackmoves`, `checkssmoves`, `chockmoves`).
void referee(Board& b, CellView& cells, const RefereeRules& rules);

}  // namespace game::rules
