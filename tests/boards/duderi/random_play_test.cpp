// Random play: seeded games in Nurel with one player and two and in Tworel
// with two, played by clicks on the dots with refusals, "Clear" and fresh
// first dots mixed in.  After every action the board's rules are checked;
// during every pause, the computer's choice and its timing.
// DOVREL_RANDOM_GAMES sets how many games (300 by default).
#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "boards/rules/game_over.h"
#include "boards/rules/status_texts.h"
#include "fixture.h"
#include "support/random_games.h"

namespace game::duderi::testing {
namespace {

using rules::Side;

struct GameSetup {
  int mode;
  int players;
};

int gamesToPlay() { return game::testing::randomGames(300); }

// The claimed sides of every triangle, any owner.
std::array<int, kTriangles + 1> claimedSides(const rules::GameState& g) {
  std::array<int, kTriangles + 1> n{};
  for (int t = 1; t <= kTriangles; ++t)
    for (int s = 1; s <= kBoxSize; ++s) n[static_cast<std::size_t>(t)] += g.lineowner[static_cast<std::size_t>(faceEdge(s, t))] != rules::kFree;
  return n;
}

// What one pause showed.
struct PauseSeen {
  int ms = 0;
  long long at = 0;
  std::vector<int> green;
  bool preview = false;  // a free line shows green: the computer's line
};

// One window, one game after another through New.
class RandomPlay : public DuderiTest {
 public:
  void SetUp() override {
    DuderiTest::SetUp();
    h.onEveryPause([this](int ms, bool) { watchPause(ms); });
  }

  void play(const GameSetup& s, unsigned seed) {
    s_ = s;
    pick_.seed(seed);
    h.seed(seed);
    paused_.clear();
    over_ = false;
    ASSERT_TRUE(choose("new"));
    ASSERT_TRUE(choose("ip", s.players - 1));
    if (s.mode == rules::kTworel) {
      ASSERT_TRUE(choose("ga", 1));
    }
    // One answer always waiting: the refusal or the verdicts.
    h.expectBox();
    check("at the start");
    for (int action = 0; !over_ && action < 400; ++action) {
      const int kind = std::uniform_int_distribution<int>(1, 12)(pick_);
      if (kind == 1)
        clearMove();
      else if (kind == 2)
        refuse();
      else if (kind == 3)
        restart();
      else
        claimAny();
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(over_) << "the game did not end";
    EXPECT_EQ(rules::freeLines(w->game()), 0);
  }

 private:
  std::vector<int> freeLines() const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (owner(l) == rules::kFree) out.push_back(l);
    return out;
  }
  template <class T>
  T any(const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(pick_)];
  }

  // A free line claimed from either of its ends.
  void claimAny() {
    const int l = any(freeLines());
    const LineDots d = lineDots(l);
    const bool flip = std::uniform_int_distribution<int>(0, 1)(pick_) == 1;
    const Side claimer = rules::sideOfToMove(w->game().tomove);
    const long scoreBefore = number(score(claimer));
    const long pointsBefore = number(points(claimer));
    const std::size_t pausesBefore = paused_.size();
    move(flip ? d.high : d.low, flip ? d.low : d.high);
    const std::string what = "claim of line " + std::to_string(l);
    SCOPED_TRACE(what);
    ASSERT_EQ(owner(l), rules::ownerOf(claimer));
    EXPECT_EQ(lastMove().empty(), false);
    checkPauses(pausesBefore);
    const bool ended = h.boxesLeft() == 0;
    if (ended) {
      // The verdicts: once, when the last line went.
      EXPECT_EQ(rules::freeLines(w->game()), 0);
      EXPECT_EQ(h.boxes().back().request.text, rules::overmsgText(rules::tallyOf(w->port())));
      over_ = true;
    } else {
      EXPECT_NE(rules::freeLines(w->game()), 0) << "the game ended without the verdicts";
    }

    // What the claim itself earned (the computer's captures score for Red).
    const bool computerReplied = previewsSince(pausesBefore) > 0;
    const long n = number(score(claimer)) - scoreBefore;
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 3);
    EXPECT_EQ(number(points(claimer)) - pointsBefore, rules::pointsFor(static_cast<int>(n)));
    if (s_.players == 2) {
      EXPECT_FALSE(computerReplied);
      // Nurel: the scorer moves again; Tworel: the turn always passes.
      const Side next = s_.mode == rules::kTworel || n == 0 ? rules::other(claimer) : claimer;
      EXPECT_EQ(rules::sideOfToMove(w->game().tomove), next);
      EXPECT_EQ(status().caption(), n == 0 ? rules::noScoreText(next) : rules::scoreText(static_cast<int>(n), s_.mode, claimer, next));
      // The colour of the side that moves next; a Nurel score leaves the
      // claimer's, which is the same.
      EXPECT_EQ(status().foreColor(), rules::statusColourOf(next));
    } else {
      // Red moves after a claim that scores nothing, and only then.
      EXPECT_EQ(computerReplied, n == 0);
      if (!ended) {
        EXPECT_TRUE(blueToMove());
      }
      if (computerReplied && !ended) {
        EXPECT_EQ(status().caption(), "No score    Blue's turn.");
        EXPECT_EQ(status().foreColor(), rules::kBlueStatus);
        // The computer's line, named by its dots, the smaller first.
        const int last = lastPreview();
        EXPECT_EQ(from(), dotname(lineDots(last).low));
        EXPECT_EQ(to(), dotname(lineDots(last).high));
        EXPECT_EQ(lastMove(), dotname(lineDots(last).low) + " to " + dotname(lineDots(last).high));
      }
    }
    for (const char* m : {"opt", "zw", "kkj"}) EXPECT_FALSE(item(m).enabled()) << m;
    EXPECT_EQ(w->game().fromdot, 0);
    check(what);
  }

  // A pair of dots whose line is taken: refused, nothing changes.
  void refuse() {
    std::vector<int> taken;
    for (int l = 1; l <= kLines; ++l)
      if (owner(l) != rules::kFree) taken.push_back(l);
    if (taken.empty()) return;
    const int l = any(taken);
    const std::vector<int> owners = w->game().lineowner;
    const int tomove = w->game().tomove;
    const std::string statusText = status().caption();
    const std::string last = lastMove();
    const std::size_t boxes = h.boxes().size();
    move(lineDots(l).high, lineDots(l).low);
    SCOPED_TRACE("refusal of line " + std::to_string(l));
    ASSERT_EQ(h.boxes().size(), boxes + 1);
    EXPECT_EQ(h.boxes().back().request.text, "   Invalid move!");
    h.expectBox();
    EXPECT_EQ(w->game().lineowner, owners);
    EXPECT_EQ(w->game().tomove, tomove);
    EXPECT_EQ(status().caption(), statusText);
    EXPECT_EQ(lastMove(), last);
    EXPECT_EQ(w->game().fromdot, 0);
    EXPECT_EQ(from(), "      ");
    check("refusal");
  }

  void clearMove() {
    h.click(dot(std::uniform_int_distribution<int>(1, kDots)(pick_)));
    clear();
    EXPECT_EQ(w->game().fromdot, 0);
    EXPECT_EQ(from(), "      ");
    EXPECT_TRUE(focusHolder().value());
    check("Clear");
  }

  // A first dot, then one not joined to it: the move starts again there.
  void restart() {
    const int a = std::uniform_int_distribution<int>(1, kDots)(pick_);
    const int b = std::uniform_int_distribution<int>(1, kDots)(pick_);
    if (lineBetween(a, b) != 0) return;
    h.click(dot(a));
    h.click(dot(b));
    EXPECT_EQ(w->game().fromdot, b);
    EXPECT_EQ(from(), dotname(b));
    EXPECT_EQ(to(), "     ");
    EXPECT_TRUE(dot(b).value());
    clear();
    check("a fresh first dot");
  }

  // ---- the pauses
  void watchPause(int ms) {
    PauseSeen p{ms, h.now(), greenLines(), false};
    for (int l : p.green)
      if (owner(l) == rules::kFree) p.preview = true;
    if (p.preview) checkChoice(p.green);
    paused_.push_back(p);
  }

  // The computer's line, as its rules choose it from the board it sees.
  void checkChoice(const std::vector<int>& green) {
    ASSERT_EQ(green.size(), 1u) << "the computer's line shows green alone";
    const int line = green[0];
    const rules::GameState& g = w->game();
    const auto sides = claimedSides(g);
    for (int t = 1; t <= kTriangles; ++t)
      if (sides[static_cast<std::size_t>(t)] == 2) {
        int first = 0;
        for (int s = kBoxSize; s >= 1; --s)
          if (g.lineowner[static_cast<std::size_t>(faceEdge(s, t))] == rules::kFree) first = faceEdge(s, t);
        EXPECT_EQ(line, first) << "the capture of triangle " << t;
        return;
      }
    std::set<int> danger;
    for (int t = 1; t <= kTriangles; ++t)
      if (sides[static_cast<std::size_t>(t)] == 1)
        for (int s = 1; s <= kBoxSize; ++s) danger.insert(faceEdge(s, t));
    bool safeLeft = false;
    for (int l : freeLines()) safeLeft |= !danger.contains(l);
    if (safeLeft) {
      EXPECT_FALSE(danger.contains(line)) << "line " << line << " gives a triangle away while a safe line is left";
    }
    // Never the last free line: its triangles would have had two sides.
    EXPECT_GT(freeLines().size(), 1u);
  }

  int previewsSince(std::size_t from) const {
    int n = 0;
    for (std::size_t i = from; i < paused_.size(); ++i) n += paused_[i].preview;
    return n;
  }
  int lastPreview() const {
    for (auto p = paused_.rbegin(); p != paused_.rend(); ++p)
      if (p->preview) return p->green.front();
    return 0;
  }

  // The pauses of one claim: every computer move a second of stillness and
  // a second of green, every completed triangle a second green and a second
  // back in its colours.
  void checkPauses(std::size_t from) {
    for (std::size_t i = from; i < paused_.size(); i += 2) {
      ASSERT_LT(i + 1, paused_.size()) << "a pause without its pair";
      const PauseSeen& a = paused_[i];
      const PauseSeen& b = paused_[i + 1];
      EXPECT_EQ(a.ms, 1000);
      EXPECT_EQ(b.ms, 1000);
      EXPECT_EQ(b.at, a.at + 1000) << "the two seconds follow each other";
      ASSERT_FALSE(a.preview) << "the computer's line showed with no second of stillness before it";
      if (a.green.empty()) {
        EXPECT_TRUE(b.preview) << "a second of stillness with no move after it";
        EXPECT_EQ(s_.players, 1);
      } else {
        // A flash: one triangle's lines, then none.
        bool isTriangle = false;
        for (int t = 1; t <= kTriangles; ++t) {
          std::vector<int> lines = linesOf(t);
          std::sort(lines.begin(), lines.end());
          isTriangle |= lines == a.green;
        }
        EXPECT_TRUE(isTriangle);
        EXPECT_TRUE(b.green.empty());
      }
    }
  }

  static long number(const std::string& caption) { return rules::captionNumber(caption); }

  void check(const std::string& what) {
    SCOPED_TRACE(what);
    const rules::GameState& g = w->game();
    // Lines: free ones as designed, claimed ones 5 wide in their side's colour.
    for (int l = 1; l <= kLines; ++l) {
      const int o = owner(l);
      if (o == rules::kFree) {
        EXPECT_EQ(ln(l).borderWidth(), 1) << l;
        EXPECT_EQ(ln(l).borderColor(), designColour(l)) << l;
      } else {
        EXPECT_EQ(ln(l).borderWidth(), 5) << l;
        EXPECT_EQ(ln(l).borderColor(), o == kRedOwner ? rules::kRedLine : rules::kBlueLine) << l;
      }
    }
    // Slots follow their lines.
    for (int t = 1; t <= kTriangles; ++t)
      for (int s = 1; s <= kBoxSize; ++s) ASSERT_EQ(g.facegrid(s, t), owner(faceEdge(s, t))) << "triangle " << t << " slot " << s;
    // A triangle has scored exactly when complete (in Tworel, all of one
    // side's); the scores add up to them, the points to at least 1000 each.
    int scored = 0;
    for (int t = 1; t <= kTriangles; ++t) {
      std::set<int> owners;
      for (int s = 1; s <= kBoxSize; ++s) owners.insert(g.facegrid(s, t));
      const bool full = !owners.contains(rules::kFree);
      const bool scores = full && (s_.mode != rules::kTworel || owners.size() == 1);
      EXPECT_EQ(g.boxdone[static_cast<std::size_t>(t)] == 1, scores) << "triangle " << t;
      scored += g.boxdone[static_cast<std::size_t>(t)];
    }
    const long blue = number(score(Side::Blue));
    const long red = number(score(Side::Red));
    EXPECT_EQ(blue + red, scored);
    for (Side s : {Side::Blue, Side::Red}) {
      const long p = number(points(s));
      EXPECT_GE(p, 1000 * number(score(s)));
      EXPECT_LE(3 * p, 7000 * number(score(s)));
      EXPECT_EQ(p % 1000, 0);
    }
    // The turn: exactly one marker, the side to move's.
    EXPECT_NE(label("Label4").visible(), label("Label3").visible());
    EXPECT_EQ(label("Label3").visible(), g.tomove == 1);
    EXPECT_TRUE(g.fromdot == 0 || from() == dotname(g.fromdot));
    EXPECT_EQ(caption("Label36"), s_.mode == rules::kTworel ? "Game = Tworel" : "Game = Nurel");
  }

  GameSetup s_;
  std::mt19937 pick_;
  std::vector<PauseSeen> paused_;
  bool over_ = false;
};

TEST_F(RandomPlay, EveryActionKeepsTheBoardsRules) {
  // Tworel is a game for two players only.
  const GameSetup setups[] = {{rules::kNurel, 1}, {rules::kNurel, 2}, {rules::kTworel, 2}};
  const int games = gamesToPlay();
  for (int i = 0; i < games; ++i) {
    const GameSetup& s = setups[static_cast<std::size_t>(i) % std::size(setups)];
    const unsigned seed = 2000u + static_cast<unsigned>(i);
    SCOPED_TRACE("mode " + std::to_string(s.mode) + " players " + std::to_string(s.players) + " seed " + std::to_string(seed));
    play(s, seed);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace game::duderi::testing
