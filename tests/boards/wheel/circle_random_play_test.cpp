// Random play of the circle games: seeded games of Smash, Super Smash and
// Ribbon Smash on both levels, with one player and two, clicks on open and
// on smashed circles mixed, one game after another through "Try again?"
// Yes and the last ended with No.  A model of the rules as the player sees
// them predicts every click: the lines painted and their colours, the
// circles' fills and borders, the scores, the status line, the pauses, the
// boxes, the computer's choices (the random numbers are scripted), the
// rounds list, the menu lock and the clock; the board must match it after
// every click, and at the very end as the last question leaves it.
// DOVREL_RANDOM_GAMES sets how many games in all (360 by default).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>

#include "boards/wheel/circle_sets.h"
#include "circle_fixture.h"

namespace game::wheel::testing {

using namespace plat::colours;
namespace {

// atoi yields 0 for text that is not a number, so such a value, like zero or a negative one, still
// plays one game.
int gamesToPlay() {
  if (const char* n = std::getenv("DOVREL_RANDOM_GAMES")) return std::max(1, std::atoi(n));
  return 360;
}

constexpr int kTimeLimit = 120000;  // "2 minutes"
constexpr const char* kTryAgain = "Game Over. Would you like to play again?";

// The circle games as the player sees them, straight from their rules.
struct Model {
  int mode = kSuperSmash;
  Level level = Level::Dazuridu;
  bool onePlayer = true;
  bool timed = true;
  bool answerYes = true;  // to "Try again?"

  // Lines and circles are numbered from 1, so element 0 of these arrays stays unused. An empty
  // optional is a line nobody has painted since the game began.
  std::array<std::optional<plat::Colour>, kLines + 1> paint{};
  // Both used states refuse a click, but the board draws them with different borders: green for a
  // circle smashed by a move, purple for one that recount() closed because its four sides had come
  // to one colour.
  enum Used { Open, ByMove, ByMarking };
  std::array<Used, kCells + 1> smashed{};
  std::array<plat::Colour, kCells + 1> fill{};
  std::string caption = "Click a circle to begin playing";
  plat::Colour colour = kBlue;
  int blue = 0, red = 0;
  // newGame() flips this before it looks at it: the first game is Blue's, the second starts with 0
  // and is Red's, the third is Blue's again.
  int whostarts = 1;
  // Counts the calls of newGame(). referee() and the test's play loop compare it with an earlier
  // value to notice that a game ended inside a call.
  int games = 0;
  bool locked = false;
  bool clockRunning = false;
  bool ended = false;
  std::vector<std::string> rounds{" "};
  long blueTotal = 0, redTotal = 0;
  // Must hold the same numbers in the same order as the window's generator; choice() takes from
  // the front exactly when the rules leave the move to chance.
  std::deque<double> randoms;  // as scripted into the window's generator

  // What one click showed.
  std::vector<int> pauses;
  std::vector<std::string> boxes;

  Model() { fill.fill(kGrey); }

  // One click can run through the computer's reply, the end of the game and the opening move of
  // the next one. After a No the state stays as it was when the question came up: menus locked,
  // clock stopped, final scores showing.
  void click(int k) {
    pauses.clear();
    boxes.clear();
    try {
      smash(k, true);
    } catch (const ProgramEnds&) {
      ended = true;
    }
  }

  // Ascending order matters, since choice() turns a random number into a position in this list.
  std::vector<int> open() const {
    std::vector<int> out;
    for (int k = 1; k <= kCells; ++k)
      if (smashed[static_cast<std::size_t>(k)] == Open) out.push_back(k);
    return out;
  }

 private:
  // Unwinds the nested smash() and referee() calls at once, so nothing after the question changes
  // the model.
  struct ProgramEnds {};

  std::vector<int> setOf(int k) const {
    if (mode == kSmash) return smashSet(k, level);
    if (mode == kSuperSmash) return superSmashSet(k, level);
    return ribbonSet(k, level);
  }

  void smash(int k, bool human) {
    if (smashed[static_cast<std::size_t>(k)] != Open) {
      if (human) boxes.push_back("Invalid move");
      return;
    }
    smashed[static_cast<std::size_t>(k)] = ByMove;
    // Lines already painted are painted over, so a smash can take sides away from the other
    // colour.
    for (int l : setOf(k)) paint[static_cast<std::size_t>(l)] = colour;
    referee();
  }

  void referee() {
    // The caption doubles as a flag: during the automatic last smash the turn must not pass, or
    // the black set below would be replaced by a player's colour.
    if (caption != "Smash!") {
      const bool toRed = colour == kBlue;
      colour = toRed ? kRed : kBlue;
      caption = toRed ? "Red player's turn" : "Blue player's turn";
    }
    locked = true;
    clockRunning = false;
    blue = red = 0;
    const std::vector<int> left = open();
    // The last open circle goes off by itself in black, which counts for neither player. The
    // nested call finds no circle open, does the recount and ends the game, so nothing is left to
    // do here.
    if (left.size() == 1) {
      caption = "Smash!";
      colour = kBlack;
      smash(left.back(), false);
      return;
    }
    recount();
    // The list is taken afresh because in Smash recount() may just have closed the remaining
    // circles.
    if (open().empty()) {
      endGame();
      return;
    }
    if (mode != kSmash) pauses.push_back(2000);
    // The computer's smash may end this game and start another. Without the comparison, a new game
    // that Blue opens would get a running clock before its first click.
    const int game = games;
    if (onePlayer && colour == kRed) {
      smash(choice(), false);
      if (games != game) return;
    }
    if (onePlayer && timed) clockRunning = true;
  }

  int paintedSides(int k) const {
    int n = 0;
    for (int slot = 1; slot <= kSlots; ++slot) n += paint[static_cast<std::size_t>(kCellSides(slot, k))].has_value();
    return n;
  }

  // Adds to scores that referee() has just zeroed. Fills are worked out anew each time, so a
  // circle turns grey again when a later smash repaints one of its sides. Unpainted and black
  // sides match neither colour.
  void recount() {
    for (int k = 1; k <= kCells; ++k) {
      int b = 0, r = 0;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const auto& p = paint[static_cast<std::size_t>(kCellSides(slot, k))];
        b += p == kBlue;
        r += p == kRed;
      }
      plat::Colour& f = fill[static_cast<std::size_t>(k)];
      f = b == 4 ? kBlue : r == 4 ? kRed : kGrey;
      blue += b == 4;
      red += r == 4;
      if (mode == kSmash && (b == 4 || r == 4) && smashed[static_cast<std::size_t>(k)] == Open)
        smashed[static_cast<std::size_t>(k)] = ByMarking;
    }
  }

  // Smash: four painted sides and open, else three, else two; Super Smash:
  // four, else three; else, and always in Ribbon Smash, at random.
  int choice() {
    // Five is more sides than a circle has, so in Ribbon Smash the loop below never runs and the
    // choice is random. Among circles with equal counts the lowest number wins. A smashed circle
    // has all four sides painted, so openness needs testing only at four.
    const int fewest = mode == kSmash ? 2 : mode == kSuperSmash ? 3 : 5;
    for (int sides = 4; sides >= fewest; --sides)
      for (int k = 1; k <= kCells; ++k)
        if (paintedSides(k) == sides && (sides < 4 || smashed[static_cast<std::size_t>(k)] == Open)) return k;
    const std::vector<int> left = open();
    // With 10 circles open and r = 0.57, 1 + 5.7 is cut to 6, the sixth open circle, at index 5.
    const double r = randoms.front();
    randoms.pop_front();
    return left[static_cast<std::size_t>(1 + r * static_cast<double>(left.size())) - 1];
  }

  static std::string winner(long b, long r) { return b > r ? "Blue" : b < r ? "Red" : "Tie"; }

  void endGame() {
    // The question comes before the bookkeeping: a No leaves the last round out of the list and
    // the totals.
    boxes.push_back(kTryAgain);
    if (!answerYes) throw ProgramEnds{};
    // The list starts with one blank entry and grows by three a round: size 1 gives 3 / 3 = 1,
    // size 4 gives 6 / 3 = 2.
    const std::size_t round = (rounds.size() + 2) / 3;
    rounds.push_back("Round " + std::to_string(round) + " -" + winner(blue, red) + "\t" + std::to_string(blue) + "\t" + std::to_string(red));
    blueTotal += blue;
    redTotal += red;
    rounds.push_back("  Subtotal -" + winner(blueTotal, redTotal) + "\t" + std::to_string(blueTotal) + "\t" + std::to_string(redTotal));
    rounds.push_back(" ");
    newGame();
  }

  void newGame() {
    locked = false;
    clockRunning = false;
    whostarts = whostarts == 0 ? 1 : 0;
    ++games;
    paint.fill(std::nullopt);
    smashed.fill(Open);
    fill.fill(kGrey);
    blue = red = 0;
    colour = kBlue;
    // Has to be reset before referee() runs, because a caption still reading "Smash!" would keep
    // the turn from passing to Red.
    caption = "Click a circle to begin playing";
    // Red opens through the ordinary turn change on an empty board, so the menus lock, the pause
    // of the other two games occurs and the computer makes its move here.
    if (whostarts == 0) referee();
  }
};

struct GameSetup {
  int mode;
  Level level;
  int players;
};

class CircleRandomPlay : public CircleGames, public ::testing::WithParamInterface<GameSetup> {
 protected:
  void play(int games, unsigned seed) {
    const GameSetup& s = GetParam();
    pick_.seed(seed);
    prepare(s.mode, s.level, s.players);
    choose("sd", 2);  // 2 minutes, which no game here waits for
    m_.mode = s.mode;
    m_.level = s.level;
    m_.onePlayer = s.players == 1;
    compare("at the start");
    for (int game = 0; game < games; ++game) {
      m_.answerYes = game + 1 < games;
      const int number = m_.games;
      int accepted = 0;
      // The bound turns an endless game into a failure. With about one click in eight refused, a
      // game of 39 circles stays far below it.
      for (int action = 0; m_.games == number && !m_.ended; ++action) {
        ASSERT_LT(action, 200) << "the game did not end";
        click(accepted);
        // Stops at the first mismatch, since every later comparison would only repeat it.
        if (HasFatalFailure() || HasFailure()) return;
      }
      // Every accepted click smashes a circle; no game needs more.
      EXPECT_LE(accepted, kCells);
    }
    EXPECT_TRUE(m_.ended);
    EXPECT_TRUE(h.ended());
  }

 private:
  void click(int& accepted) {
    // One click draws at most two numbers, for the computer's reply and for its opening of the
    // next game, so four in stock are enough. Each goes to the model and the window alike.
    while (m_.randoms.size() < 4) {
      const double r = std::uniform_real_distribution<double>(0.0, 1.0)(pick_);
      m_.randoms.push_back(r);
      h.scriptRandom({r});
    }
    const std::vector<int> open = m_.open();
    std::vector<int> used;
    for (int k = 1; k <= kCells; ++k)
      if (std::find(open.begin(), open.end(), k) == open.end()) used.push_back(k);
    const bool refuse = !used.empty() && std::uniform_int_distribution<int>(1, 8)(pick_) == 1;
    const std::vector<int>& from = refuse ? used : open;
    const int k = from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(pick_)];
    accepted += refuse ? 0 : 1;

    // The prediction is made first, on a copy, because the answers to the boxes have to be
    // scripted before the click that raises them.
    Model next = m_;
    next.click(k);
    for (const std::string& text : next.boxes)
      h.expectBox(text, text != kTryAgain ? plat::Answer::Ok : next.answerYes ? plat::Answer::Yes : plat::Answer::No);
    const std::size_t pauses = h.pauses().size();
    const std::size_t boxes = h.boxes().size();
    const std::string what = (refuse ? "refused click on " : "smash of ") + std::to_string(k);
    // Replaced before the real click, so that compareAll sees the predicted state even when it is
    // called while the last question is still up.
    m_ = next;
    auto compareAll = [&] {
      compare(what);
      SCOPED_TRACE(what);
      EXPECT_EQ(pausesSince(pauses), m_.pauses);
      std::vector<std::string> shown;
      for (std::size_t i = boxes; i < h.boxes().size(); ++i) shown.push_back(h.boxes()[i].request.text);
      EXPECT_EQ(shown, m_.boxes);
    };
    if (next.ended) {
      clickCircleAnsweringNo(k, compareAll);
      return;
    }
    clickCircle(k);
    compareAll();
  }

  // The board against the model.
  void compare(const std::string& what) {
    SCOPED_TRACE(what);
    const Model& m = m_;
    for (int l = 1; l <= kLines; ++l) {
      const auto& p = m.paint[static_cast<std::size_t>(l)];
      ASSERT_EQ(line(l).borderWidth(), p ? kClaimedWidth : 1) << "line " << l;
      ASSERT_EQ(line(l).borderColor(), p ? *p : designColour(l)) << "line " << l;
    }
    for (int k = 1; k <= kCells; ++k) {
      const Model::Used used = m.smashed[static_cast<std::size_t>(k)];
      // The window keeps a plain 0 or 1 here; how a circle was closed shows in its border alone.
      ASSERT_EQ(w->game().smashed[static_cast<std::size_t>(k)], used == Model::Open ? 0 : 1) << "circle " << k;
      ASSERT_EQ(circle(k).borderColor(), used == Model::Open ? kBlack : used == Model::ByMove ? kGreen : kPurple) << "circle " << k;
      ASSERT_EQ(circle(k).fillColor(), m.fill[static_cast<std::size_t>(k)]) << "circle " << k;
    }
    EXPECT_EQ(blueScore(), std::to_string(m.blue));
    EXPECT_EQ(redScore(), std::to_string(m.red));
    EXPECT_EQ(status().caption(), m.caption);
    EXPECT_EQ(status().foreColor(), m.colour);
    EXPECT_EQ(menusLocked(), m.locked);
    EXPECT_EQ(clock().running(), m.clockRunning);
    if (m.clockRunning) {
      EXPECT_EQ(w->game().sdleft, kTimeLimit);
    }
    EXPECT_EQ(roundsList(), m.rounds);
    EXPECT_EQ(label("Label7", 5).caption(), std::to_string(m.blueTotal));
    EXPECT_EQ(label("Label7", 6).caption(), std::to_string(m.redTotal));
    // A surplus or a shortage means the computer drew a number where the rules fix its move, or
    // the reverse.
    EXPECT_EQ(h.rt().random().scriptedLeft(), m.randoms.size()) << "the computer's random choices";
  }

  Model m_;
  std::mt19937 pick_;
};

TEST_P(CircleRandomPlay, EveryClickDoesWhatTheRulesSay) {
  const int setups = 12;
  // Rounded up, so each setup plays at least its share: 360 gives 371 / 12 = 30 games, 13 gives 24
  // / 12 = 2. The 12 must equal the number of entries in allSetups().
  const int games = std::max(1, (gamesToPlay() + setups - 1) / setups);
  const GameSetup& s = GetParam();
  // Every setup gets its own fixed seed, so a failure can be replayed: mode 3 with two players on
  // Veziduzodo gives 7000 + 300 + 20 + 1 = 7321.
  const unsigned seed = 7000u + static_cast<unsigned>(100 * s.mode + 10 * s.players + (s.level == Level::Veziduzodo ? 1 : 0));
  SCOPED_TRACE("seed " + std::to_string(seed));
  play(games, seed);
}

std::vector<GameSetup> allSetups() {
  std::vector<GameSetup> out;
  for (int mode : {kSmash, kSuperSmash, kRibbonSmash})
    for (Level level : {Level::Dazuridu, Level::Veziduzodo})
      for (int players : {1, 2}) out.push_back({mode, level, players});
  return out;
}

std::string nameOf(const ::testing::TestParamInfo<GameSetup>& info) {
  // Indexed by the mode's number, hence the two empty places in front. The parts join without
  // spaces because test names take only letters, digits and underscores.
  const char* games[] = {"", "", "Smash", "SuperSmash", "RibbonSmash"};
  return std::string(games[info.param.mode]) + (info.param.level == Level::Veziduzodo ? "OnVeziduzodo" : "OnDazuridu") +
         (info.param.players == 1 ? "AgainstTheComputer" : "ForTwo");
}

INSTANTIATE_TEST_SUITE_P(AllCircleGames, CircleRandomPlay, ::testing::ValuesIn(allSetups()), nameOf);

}  // namespace
}  // namespace game::wheel::testing
