#pragma once
// The wheel's window set up for the circle games: the choices of game,
// level and players, clicks on circles, lines painted as a smash leaves
// them, and what the board shows of them.
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/colours.h"
#include "platform/runtime.h"

namespace game::wheel::testing {

struct CircleGames : Wheel {
  void playGame(int mode) { choose("game", mode); }
  void setLevel(Level level) {
    if (w->level() != level) choose("ver", 1);
  }
  // New until Blue opens: the menus stay open for the next game's choices.
  void freshGameForBlue() {
    newGame();
    if (w->game().whostarts == 0) newGame();
  }
  void prepare(int mode, Level level, int players) {
    freshGameForBlue();
    playGame(mode);
    setLevel(level);
    choose("ip", players - 1);
  }

  void clickCircle(int k) { h.click(circleZone(k)); }
  // The circle's click that ends the program with No: the board is looked
  // at by `look` as the question leaves it, before the program ends.
  template <class Look>
  void clickCircleAnsweringNo(int k, Look look) {
    h.expectBox("Game Over. Would you like to play again?", plat::Answer::No);
    h.run([&] {
      try {
        circleZone(k).onClick();
      } catch (const plat::ProgramEnd&) {
        look();
        throw;
      }
    });
  }

  // Paints a line as a smash leaves it.
  void paint(const std::vector<int>& lines, plat::Colour c) {
    h.run([&] {
      for (int l : lines) {
        line(l).setBorderWidth(kClaimedWidth);
        line(l).setBorderColor(c);
      }
    });
  }
  bool paintedIn(int l, plat::Colour c) const { return line(l).borderWidth() == kClaimedWidth && line(l).borderColor() == c; }
  std::vector<int> paintedLines() const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (line(l).borderWidth() == kClaimedWidth) out.push_back(l);
    return out;
  }
  std::vector<int> linesIn(plat::Colour c) const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (paintedIn(l, c)) out.push_back(l);
    return out;
  }
  std::vector<int> smashedCells() const {
    std::vector<int> out;
    for (int k = 1; k <= kCells; ++k)
      if (w->game().smashed[static_cast<std::size_t>(k)] == 1) out.push_back(k);
    return out;
  }
  bool menusLocked() const {
    for (const char* m : {"opts", "kda", "sks", "ks"})
      if (item(m).enabled()) return false;
    return true;
  }
};

}  // namespace game::wheel::testing
