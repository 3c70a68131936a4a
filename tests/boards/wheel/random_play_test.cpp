// Random play of the line games: seeded games on both levels, in Nurel with
// one player and two and in Tworel, opened by either side, played by clicks
// on the zones with refusals mixed in; the rules of the wheel are checked
// after every click, and every game must end with the question and its
// round.  DOVREL_RANDOM_GAMES sets how many games (300 by default).
#include <cstdlib>
#include <set>
#include <random>
#include <sstream>

#include "fixture.h"
#include "platform/colours.h"

namespace game::wheel::testing {

using namespace plat::colours;
namespace {

struct GameSetup {
  Level level;
  int mode;
  int players;
};

int gamesToPlay() {
  if (const char* n = std::getenv("DOVREL_RANDOM_GAMES")) return std::max(1, std::atoi(n));
  return 300;
}

plat::Colour colourOfOwner(int owner) { return owner == rules::kBlueOwner ? kBlue : kRed; }

class RandomGame {
 public:
  RandomGame(Wheel& t, const GameSetup& s, unsigned seed) : t_(t), s_(s), pick_(seed) {
    t.shellModule().bubbleflag = s.level == Level::Veziduzodo ? 1 : 0;
    t.reopen();
    t.h.seed(seed);
    t.choose("game", s.mode);
    if (s.players == 2) t.twoPlayers();
    if (s.players == 1 && seed % 3 == 0) t.choose("sd", 2);  // a limit the game never reaches
    // Red opens every other game.
    if (seed % 2 == 1) t.newGame();
    t.h.expectBox(plat::Answer::Yes);  // one answer always waiting: a refusal or the question
  }

  void play() {
    check("at the start");
    for (int action = 0; !over_ && action < 400; ++action) {
      if (std::uniform_int_distribution<int>(1, 12)(pick_) == 1)
        refuse();
      else
        claim();
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(over_) << "the game did not end";
    checkTheRound();
  }

 private:
  std::vector<int> linesOwned(bool free) const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if ((t_.owner(l) == rules::kFree) == free) out.push_back(l);
    return out;
  }
  int any(const std::vector<int>& v) { return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(pick_)]; }

  void claim() {
    const std::vector<int> free = linesOwned(true);
    ASSERT_FALSE(free.empty()) << "a free line after the game should have ended";
    const int l = any(free);
    const int claimer = t_.w->game().tomove == 1 ? rules::kRedOwner : rules::kBlueOwner;
    const BySideScores before = scores();
    t_.claim(l);
    if (answered()) return;
    ASSERT_EQ(t_.owner(l), claimer) << "line " << l;
    if (s_.level == Level::Veziduzodo && twin(l) != 0) {
      ASSERT_EQ(t_.owner(twin(l)), claimer) << "the twin of " << l;
    }
    check("after claiming line " + std::to_string(l));
    // A claim of the human's in one-player play scores for Blue, or hands the
    // move to the computer, which hands it back.
    if (s_.players == 1) {
      EXPECT_EQ(t_.w->game().tomove, 0);
      EXPECT_GE(scores().blue, before.blue);
    }
  }

  void refuse() {
    const std::vector<int> taken = linesOwned(false);
    if (taken.empty()) return;
    const int l = any(taken);
    const int tomove = t_.w->game().tomove;
    t_.claim(l);
    ASSERT_EQ(t_.h.boxesLeft(), 0u) << "no refusal of line " << l;
    ASSERT_FALSE(answered());
    ASSERT_EQ(t_.h.boxes().back().request.text, "Invalid move!");
    EXPECT_EQ(t_.w->game().tomove, tomove);
    check("after the refusal of line " + std::to_string(l));
  }

  // True once the waiting answer is used up: the refusal is re-armed, the
  // question ends the game.
  bool answered() {
    if (t_.h.boxesLeft() != 0) return false;
    const std::string& text = t_.h.boxes().back().request.text;
    if (text == "Game Over. Would you like to play again?")
      over_ = true;
    else
      EXPECT_EQ(text, "Invalid move!");
    if (!over_) t_.h.expectBox(plat::Answer::Yes);
    return over_;
  }

  struct BySideScores {
    long blue, red;
  };
  BySideScores scores() const { return {std::stol(t_.blueScore()), std::stol(t_.redScore())}; }

  void check(const std::string& when) {
    SCOPED_TRACE(when);
    const rules::GameState& g = t_.w->game();
    int claimed = 0;
    for (int l = 1; l <= kLines; ++l) {
      const plat::Line& drawn = t_.line(l);
      const int o = t_.owner(l);
      if (o == rules::kFree) {
        ASSERT_EQ(drawn.borderWidth(), 1) << l;
        ASSERT_EQ(drawn.borderColor(), designColour(l)) << l;
      } else {
        ++claimed;
        ASSERT_TRUE(t_.claimedIn(l, colourOfOwner(o))) << l;
      }
      if (s_.level == Level::Veziduzodo && twin(l) != 0) {
        ASSERT_EQ(o, t_.owner(twin(l))) << l;
      }
    }
    BySideScores filled{0, 0};
    for (int c = 1; c <= kCells; ++c) {
      SCOPED_TRACE("cell " + std::to_string(c));
      int sides = 0;
      std::set<int> owners;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const int o = t_.owner(kCellSides(slot, c));
        ASSERT_EQ(t_.slotOwner(slot, c), o) << "slot " << slot;
        if (o != rules::kFree) {
          ++sides;
          owners.insert(o);
        }
      }
      const bool done = g.boxdone[static_cast<std::size_t>(c)] == 1;
      // A full cell scores in Nurel; in Tworel only when one side drew it all.
      const bool scores = sides == kSlots && (s_.mode == kNurel || owners.size() == 1);
      ASSERT_EQ(done, scores);
      const plat::Colour fill = t_.circle(c).fillColor();
      if (!done) {
        ASSERT_EQ(fill, kGrey);
      } else if (fill == kBlue) {
        ++filled.blue;
      } else {
        ASSERT_EQ(fill, kRed);
        ++filled.red;
      }
      if (done && s_.mode == kTworel) {
        ASSERT_EQ(fill, colourOfOwner(*owners.begin()));
      }
    }
    const BySideScores shown = scores();
    ASSERT_EQ(shown.blue, filled.blue);
    ASSERT_EQ(shown.red, filled.red);
    if (claimed > 0) {
      ASSERT_NE(t_.blueMarkerShown(), t_.redMarkerShown());
      ASSERT_EQ(t_.redMarkerShown(), g.tomove == 1);
      for (const char* m : {"opts", "kda", "sks", "ks"}) ASSERT_FALSE(t_.item(m).enabled()) << m;
    }
    if (t_.clock().running()) {
      ASSERT_TRUE(s_.players == 1 && g.tomove == 0);
    }
  }

  void checkTheRound() {
    const std::vector<std::string> rounds = t_.roundsList();
    ASSERT_EQ(rounds.size(), 4u);
    std::istringstream round(rounds[1]);
    std::string head, winner;
    long blue = -1, red = -1;
    std::getline(round, head, '-');
    std::getline(round, winner, '\t');
    round >> blue >> red;
    EXPECT_EQ(head, "Round 1 ");
    EXPECT_EQ(winner, blue > red ? "Blue" : red > blue ? "Red" : "Tie");
    if (s_.mode == kNurel)
      EXPECT_EQ(blue + red, kCells);
    else
      EXPECT_LE(blue + red, kCells);
    EXPECT_EQ(t_.label("Label7", 5).caption(), std::to_string(blue));
    EXPECT_EQ(t_.label("Label7", 6).caption(), std::to_string(red));
    // The next game has begun, for the other side; a computer opening
    // claims one line, with its twin on Veziduzodo.
    const std::vector<int> taken = linesOwned(false);
    if (s_.players == 1 && t_.w->game().whostarts == 0) {
      EXPECT_GE(taken.size(), 1u);
      EXPECT_LE(taken.size(), 2u);
    } else {
      EXPECT_TRUE(taken.empty());
    }
    check("in the next game");
  }

  Wheel& t_;
  GameSetup s_;
  std::mt19937 pick_;
  bool over_ = false;
};

struct RandomPlay : Wheel {};

TEST_F(RandomPlay, EveryGameEndsCleanlyOnBothLevels) {
  const GameSetup setups[] = {
      {Level::Dazuridu, kNurel, 1}, {Level::Dazuridu, kNurel, 2}, {Level::Dazuridu, kTworel, 2},
      {Level::Veziduzodo, kNurel, 1}, {Level::Veziduzodo, kNurel, 2}, {Level::Veziduzodo, kTworel, 2},
  };
  const int games = gamesToPlay();
  for (int n = 0; n < games; ++n) {
    const GameSetup& s = setups[n % std::size(setups)];
    const unsigned seed = static_cast<unsigned>(1000 + n);
    SCOPED_TRACE(std::string(s.level == Level::Veziduzodo ? "Veziduzodo" : "Dazuridu") + " mode " + std::to_string(s.mode) +
                 " players " + std::to_string(s.players) + " seed " + std::to_string(seed));
    RandomGame(*this, s, seed).play();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace game::wheel::testing
