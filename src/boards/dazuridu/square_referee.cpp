// The referee of the square games, run after every move of Smash, Super
// Smash and Ribbon Smash (and by New when Red opens): it passes the turn,
// recounts both scores from the painted lines, makes the automatic last move,
// ends the game, and in one-player games makes the computer's move.  The three
// games differ only in the data of their member.
#include <optional>

#include "boards/dazuridu/form1.h"
#include "boards/rules/engine.h"
#include "platform/colours.h"

namespace game::dazuridu {

using namespace plat::colours;

struct RefereeMember {
  // Smash: a square whose four sides show one colour is smashed by the
  // recount and framed magenta.
  bool smashWonSquares;
  // Held before the computer's choice.
  int pauseMs;
  // The computer's target search: the lowest unsmashed square with 4
  // painted sides, else with 3, ... down to this many; 5 searches nothing.
  int fewestSidesSought;
  // The move that the computer and the automatic last move make.
  void (Form1::*move)(int square);
};

namespace {

constexpr RefereeMember kChackmoves{true, 0, 2, &Form1::compmove};
constexpr RefereeMember kCheckssmoves{false, 2000, 3, &Form1::compmovess};
constexpr RefereeMember kChockmoves{false, 2000, 5, &Form1::compmove};

constexpr const char* kSmashCaption = "Smash!";

bool painted(const plat::Line& l) { return l.borderWidth() == kClaimedWidth; }

}  // namespace

void Form1::chackmoves() { referee(kChackmoves); }
void Form1::checkssmoves() { referee(kCheckssmoves); }
void Form1::chockmoves() { referee(kChockmoves); }

bool Form1::redToMove() const { return shared_.status->foreColor() == kRed; }

std::vector<int> Form1::unsmashedSquares() const {
  std::vector<int> squares;
  for (int s = 1; s <= kSquares; ++s)
    if (game_.smashed[s] != 1) squares.push_back(s);
  return squares;
}

std::optional<int> Form1::computersTarget(int fewestSides) {
  if (fewestSides > kSlots) return std::nullopt;
  for (int s = 1; s <= kSquares; ++s) {
    game_.boxcount[s] = 0;
    for (int slot = 1; slot <= kSlots; ++slot) game_.boxcount[s] += painted(shared_.lines[faceedges_(slot, s)]) ? 1 : 0;
  }
  // A smashed square has all four sides painted: passing over the smashed
  // ones matters only when four are sought.
  for (int sides = kSlots; sides >= fewestSides; --sides)
    for (int s = 1; s <= kSquares; ++s)
      if (game_.smashed[s] != 1 && game_.boxcount[s] == sides) return s;
  return std::nullopt;
}

void Form1::recountSquares(bool smashWonSquares) {
  int blue = 0, red = 0;
  for (int s = 1; s <= kSquares; ++s) {
    int blueSides = 0, redSides = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const plat::Line& side = shared_.lines[faceedges_(slot, s)];
      if (!painted(side)) continue;
      if (side.borderColor() == kBlue) ++blueSides;
      if (side.borderColor() == kRed) ++redSides;
    }
    plat::Shape& marker = shared_.boxMarkers[s];
    marker.setFillColor(kGrey);
    const bool wonByBlue = blueSides == kSlots, wonByRed = redSides == kSlots;
    if (wonByBlue) {
      ++blue;
      marker.setFillColor(kBlue);
    }
    if (wonByRed) {
      ++red;
      marker.setFillColor(kRed);
    }
    if (smashWonSquares && (wonByBlue || wonByRed) && game_.smashed[s] != 1) {
      game_.smashed[s] = 1;
      marker.setBorderColor(kPurple);
    }
  }
  shared_.scores.blue->setCaption(std::to_string(blue));
  shared_.scores.red->setCaption(std::to_string(red));
}

void Form1::referee(const RefereeMember& member) {
  const int game = game_.games;
  // A nested move that ended this game (and perhaps began another) leaves
  // nothing more for this run to do.
  auto gameOver = [&] { return game_.games != game; };

  if (shared_.status->caption() != kSmashCaption) {
    const bool toRed = shared_.status->foreColor() == kBlue;
    shared_.status->setForeColor(toRed ? kRed : kBlue);
    shared_.status->setCaption(toRed ? "Red player's turn" : "Blue player's turn");
  }
  lockMenus();
  rules::stopClock(shared_.clock);
  shared_.scores.blue->setCaption("0");
  shared_.scores.red->setCaption("0");

  if (const auto left = unsmashedSquares(); left.size() == 1) {
    // The last square is smashed for nobody: its lines turn black.
    shared_.status->setCaption(kSmashCaption);
    shared_.status->setForeColor(kBlack);
    (this->*member.move)(left.back());
    return;
  }

  recountSquares(member.smashWonSquares);
  // No square left to move on, also when the recount smashed the last ones.
  if (unsmashedSquares().empty()) {
    rules::endOfGame(port_);
    return;
  }

  if (member.pauseMs > 0) {
    rules::stopClock(shared_.clock);
    runtime().pause(member.pauseMs);
  }

  if (onePlayer()) {
    const std::optional<int> target = computersTarget(member.fewestSidesSought);
    if (target) {
      if (!redToMove()) return;
      (this->*member.move)(*target);
    } else if (redToMove()) {
      const std::vector<int> picks = unsmashedSquares();
      if (!picks.empty()) (this->*member.move)(picks[runtime().random().pick(static_cast<int>(picks.size())) - 1]);
    }
    if (gameOver()) return;
  }
  armClock();
}

}  // namespace game::dazuridu
