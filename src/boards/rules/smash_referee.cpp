#include "boards/rules/smash_referee.h"

#include "boards/rules/board.h"
#include "boards/rules/end_of_game.h"
#include "boards/rules/engine.h"
#include "boards/rules/sudden_death.h"
#include "platform/colours.h"

namespace game::rules {

namespace {

using plat::colours::kBlack;
using plat::colours::kGrey;
using plat::colours::kPurple;

constexpr const char* kSmashCaption = "Smash!";

std::vector<int> openCells(const GameState& g, int cells) {
  std::vector<int> open;
  for (int cell = 1; cell <= cells; ++cell)
    if (g.smashed[static_cast<std::size_t>(cell)] != 1) open.push_back(cell);
  return open;
}

// Both scores recounted from the painted sides: a cell counts for a side
// while all its sides show that side's colour.
void recountCells(Board& b, CellView& view, bool smashWonCells) {
  GameState& g = b.game();
  const SlotTable& cells = b.profile().squares;
  BySide<int> score;
  for (int cell = 1; cell <= cells.boxes(); ++cell) {
    BySide<int> sides;
    for (int slot = 1; slot <= cells.boxsize(); ++slot) {
      const std::optional<plat::Colour> paint = view.paintOf(cells.line(slot, cell));
      if (!paint) continue;
      if (*paint == kBlueLine) ++sides.blue;
      if (*paint == kRedLine) ++sides.red;
    }
    view.fillCell(cell, kGrey);
    const bool wonByBlue = sides.blue == cells.boxsize(), wonByRed = sides.red == cells.boxsize();
    if (wonByBlue) {
      ++score.blue;
      view.fillCell(cell, kBlueLine);
    }
    if (wonByRed) {
      ++score.red;
      view.fillCell(cell, kRedLine);
    }
    if (smashWonCells && (wonByBlue || wonByRed) && g.smashed[static_cast<std::size_t>(cell)] != 1) {
      g.smashed[static_cast<std::size_t>(cell)] = 1;
      view.frameCell(cell, kPurple);
    }
  }
  for (Side s : {Side::Blue, Side::Red}) b.controls().scores[s]->setCaption(std::to_string(score[s]));
}

// The computer's target: the lowest open cell with the most painted sides,
// four down to fewestSides; none below that.
std::optional<int> computersTarget(Board& b, const CellView& view, int fewestSides) {
  GameState& g = b.game();
  const SlotTable& cells = b.profile().squares;
  if (fewestSides > cells.boxsize()) return std::nullopt;
  for (int cell = 1; cell <= cells.boxes(); ++cell) {
    int& painted = g.boxcount[static_cast<std::size_t>(cell)];
    painted = 0;
    for (int slot = 1; slot <= cells.boxsize(); ++slot) painted += view.paintOf(cells.line(slot, cell)) ? 1 : 0;
  }
  // A smashed cell has all its sides painted: passing over the smashed ones
  // matters only when all sides are sought.
  for (int sides = cells.boxsize(); sides >= fewestSides; --sides)
    for (int cell = 1; cell <= cells.boxes(); ++cell)
      if (g.smashed[static_cast<std::size_t>(cell)] != 1 && g.boxcount[static_cast<std::size_t>(cell)] == sides) return cell;
  return std::nullopt;
}

}  // namespace

const RefereeRules& refereeOf(int mode) {
  switch (mode) {
    case kSmash: return kSmashReferee;
    case kSuperSmash: return kSuperSmashReferee;
    default: return kRibbonSmashReferee;
  }
}

std::optional<plat::Colour> DrawnCells::paintOf(int line) const {
  const plat::Line& l = controls_.lines[line];
  if (l.borderWidth() != width_) return std::nullopt;
  return l.borderColor();
}

void DrawnCells::paint(int line, plat::Colour c) {
  plat::Line& l = controls_.lines[line];
  l.setBorderWidth(width_);
  l.setBorderColor(c);
}

void DrawnCells::fillCell(int cell, plat::Colour c) { controls_.boxMarkers[cell].setFillColor(c); }
void DrawnCells::frameCell(int cell, plat::Colour c) { controls_.boxMarkers[cell].setBorderColor(c); }

void smashCell(Board& b, CellView& cells, int cell, Mover who) {
  GameState& g = b.game();
  if (g.smashed[static_cast<std::size_t>(cell)] == 1) {
    if (who == Mover::Human) b.runtime().msgBox("Invalid move");
    return;
  }
  g.smashed[static_cast<std::size_t>(cell)] = 1;
  cells.frameCell(cell, kGreen);
  // The status line's colour is the side to move, or black for the last move.
  const plat::Colour paint = b.controls().status->foreColor();
  for (int line : cells.moveSet(cell)) cells.paint(line, paint);
  referee(b, cells, refereeOf(b.mode()));
}

void referee(Board& b, CellView& cells, const RefereeRules& rules) {
  GameState& g = b.game();
  const BoardControls& c = b.controls();
  plat::Label& status = *c.status;
  const int cellCount = b.profile().squares.boxes();
  // A nested move that ended this game (and perhaps began another) leaves
  // nothing more for this run to do.
  const int game = g.games;
  auto gameOver = [&] { return g.games != game; };

  if (status.caption() != kSmashCaption) {
    const bool toRed = status.foreColor() == kBlueLine;
    status.setForeColor(toRed ? kRedLine : kBlueLine);
    status.setCaption(toRed ? "Red player's turn" : "Blue player's turn");
  }
  menulock(b);
  stopClock(c.clock);
  c.scores.blue->setCaption("0");
  c.scores.red->setCaption("0");

  if (const std::vector<int> open = openCells(g, cellCount); open.size() == 1) {
    // The last cell is smashed for nobody: its lines turn black.
    status.setCaption(kSmashCaption);
    status.setForeColor(kBlack);
    smashCell(b, cells, open.back(), Mover::Computer);
    return;
  }

  recountCells(b, cells, rules.smashWonCells);
  // No cell left to move on, also when the recount smashed the last ones.
  if (openCells(g, cellCount).empty()) {
    endOfGame(b);
    return;
  }

  if (rules.pauseMs > 0) {
    stopClock(c.clock);
    b.runtime().pause(rules.pauseMs);
  }

  if (b.onePlayer()) {
    const std::optional<int> target = computersTarget(b, cells, rules.fewestSidesSought);
    const bool redToMove = status.foreColor() == kRedLine;
    if (target) {
      if (!redToMove) return;
      smashCell(b, cells, *target, Mover::Computer);
    } else if (redToMove) {
      // A random open cell; never a choice from an empty list.
      const std::vector<int> picks = openCells(g, cellCount);
      if (!picks.empty()) {
        const int pick = b.runtime().random().pick(static_cast<int>(picks.size()));
        smashCell(b, cells, picks[static_cast<std::size_t>(pick - 1)], Mover::Computer);
      }
    }
    if (gameOver()) return;
  }
  armClockIfTimed(b);
}

}  // namespace game::rules
