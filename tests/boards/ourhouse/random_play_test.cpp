// Random play: seeded games in Nurel against the computer (with and without
// a time limit) and between two players, and in Tworel between two, played
// by clicks on the lines' zones with refusals mixed in, every other game
// opened by Red.  After every click the board's rules are checked; during
// every pause, the computer's choice; at every end, the rounds list.
// DOVREL_RANDOM_GAMES sets how many games (300 by default).
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "boards/ourhouse/tables.h"
#include "boards/rules/end_of_game.h"
#include "boards/rules/smash_referee.h"
#include "boards/rules/status_texts.h"
#include "fixture.h"

namespace game::ourhouse::testing {
namespace {

using rules::Side;

struct GameSetup {
  int mode;
  int players;
  bool timed;  // two minutes a turn
};

int gamesToPlay() {
  if (const char* n = std::getenv("DOVREL_RANDOM_GAMES")) return std::max(1, std::atoi(n));
  return 300;
}

constexpr const char* kQuestion = "Game Over. Would you like to play again?";

class RandomPlay : public OurHouse {
 public:
  void SetUp() override {
    OurHouse::SetUp();
    h.onEveryPause([this](int ms, bool) { watchPause(ms); });
  }

  void play(const GameSetup& s, bool redOpens, unsigned seed) {
    s_ = s;
    pick_.seed(seed);
    h.seed(seed);
    over_ = false;
    // A game that Blue opens leaves the menus open for the options; the
    // next New lets Red open with them.
    while (w->game().whostarts != 1 || !item("ks").enabled()) newGame();
    // The mode first: Tworel refuses one player.
    choose("game", s.mode);
    choose("ip", s.players - 1);
    choose("sd", s.timed ? 2 : 1);
    if (redOpens) newGame();
    const std::size_t rounds = roundsList().size();
    // One answer always waiting: Yes to the question, and OK to a refusal.
    h.expectBox(plat::Answer::Yes);
    check("at the start");
    for (int action = 0; !over_ && action < 200; ++action) {
      if (std::uniform_int_distribution<int>(1, 8)(pick_) == 1)
        refuse();
      else
        claimAny();
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(over_) << "the game did not end";
    // Yes: the round's three entries, and the next game already begun.
    const std::vector<std::string> list = roundsList();
    ASSERT_EQ(list.size(), rounds + 3);
    const int round = static_cast<int>(rounds + 2) / 3;
    EXPECT_EQ(list[rounds], rules::roundline(round, rules::winnerOf(final_.blue, final_.red), final_.blue, final_.red, 1));
    totals_.blue += final_.blue;
    totals_.red += final_.red;
    EXPECT_EQ(list[rounds + 1], rules::subtotalline(rules::winnerOf(totals_.blue, totals_.red), totals_.blue, totals_.red, 1));
    EXPECT_EQ(list[rounds + 2], " ");
    EXPECT_EQ(label("Label7", 5).caption(), std::to_string(totals_.blue));
    EXPECT_EQ(label("Label7", 6).caption(), std::to_string(totals_.red));
    if (s.mode == rules::kNurel) {
      EXPECT_EQ(final_.blue + final_.red, kCells);
    }
  }

 private:
  std::vector<int> linesWhere(bool claimed) const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if ((owner(l) != rules::kFree) == claimed) out.push_back(l);
    return out;
  }
  template <class T>
  T any(const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(pick_)];
  }
  // Any of the zones that stand for the line.
  int zoneFor(int l) {
    std::vector<int> zones;
    for (int z = 1; z <= kZones; ++z)
      if (lineOfZone(z) == l) zones.push_back(z);
    return any(zones);
  }

  // The cells the claimer's line completes, as the rules count them.
  std::vector<int> completedBy(int l, int claimerOwner) const {
    std::vector<int> out;
    const rules::GameState& g = w->game();
    for (int c = 1; c <= kCells; ++c) {
      if (g.boxdone[static_cast<std::size_t>(c)]) continue;
      bool holds = false, full = true;
      for (int s = 1; s <= kSlots; ++s) {
        const int line = cellLine(s, c);
        holds |= line == l;
        const int o = line == l ? claimerOwner : owner(line);
        full &= s_.mode == rules::kTworel ? o == claimerOwner : o != rules::kFree;
      }
      if (holds && full) out.push_back(c);
    }
    return out;
  }

  void claimAny() {
    const int l = any(linesWhere(false));
    const Side claimer = rules::sideOfToMove(w->game().tomove);
    const std::vector<int> cells = completedBy(l, rules::ownerOf(claimer));
    const long before = number(scoreOf(claimer));
    const long otherBefore = number(scoreOf(rules::other(claimer)));
    const int previewsBefore = previews_;
    const std::size_t pausesBefore = h.pauses().size();
    h.click(zone(zoneFor(l)));
    const std::string what = "claim of line " + std::to_string(l);
    SCOPED_TRACE(what);
    const int n = static_cast<int>(cells.size());
    const bool computerReplied = previews_ > previewsBefore;
    over_ = h.boxesLeft() == 0;
    if (over_) {
      // The question, once, when the last line went.
      EXPECT_EQ(h.boxes().back().request.text, kQuestion);
      EXPECT_EQ(h.boxes().back().request.title, rules::kTryAgainTitle);
      return;
    }
    ASSERT_EQ(owner(l), rules::ownerOf(claimer));
    EXPECT_FALSE(linesWhere(false).empty()) << "the game went on with every line claimed";
    EXPECT_EQ(number(scoreOf(claimer)) - before, n);
    // The claim's own flashes come first: four quarter seconds a cell.
    const std::vector<int> mine = pausesSince(pausesBefore);
    ASSERT_GE(mine.size(), 4u * cells.size());
    for (std::size_t i = 0; i < 4u * cells.size(); ++i) EXPECT_EQ(mine[i], 250);
    for (std::size_t i = 4u * cells.size(); i < mine.size(); ++i) EXPECT_TRUE(mine[i] == 250 || mine[i] == 500);
    if (s_.players == 2) {
      EXPECT_FALSE(computerReplied);
      EXPECT_EQ(number(scoreOf(rules::other(claimer))), otherBefore);
      const Side next = s_.mode == rules::kTworel || n == 0 ? rules::other(claimer) : claimer;
      EXPECT_EQ(rules::sideOfToMove(w->game().tomove), next);
      if (n == 0) {
        EXPECT_EQ(status().caption(), rules::noScoreText(next));
        EXPECT_EQ(status().foreColor(), rules::statusColourOf(next));
      } else {
        EXPECT_EQ(status().caption(), rules::scoreText(n, s_.mode, claimer, next));
        const plat::Colour colour = s_.mode == rules::kTworel ? (next == Side::Red ? kRed : kBlue) : rules::statusColourOf(claimer);
        EXPECT_EQ(status().foreColor(), colour);
      }
    } else {
      // The computer replies to a claim that scores nothing, and only then;
      // the human is to move again when it has done.
      EXPECT_EQ(claimer, Side::Blue);
      EXPECT_EQ(computerReplied, n == 0);
      EXPECT_EQ(w->game().tomove, 0);
      EXPECT_EQ(status().caption(), n == 0 ? rules::noScoreText(Side::Blue) : rules::scoreText(n, rules::kNurel, Side::Blue, Side::Blue));
      EXPECT_EQ(status().foreColor(), kBlue);
      if (s_.timed) {
        // On the clock from full time; a scoring claim's flash held one tick.
        EXPECT_TRUE(clock().running());
        const int left = w->game().sdleft;
        EXPECT_TRUE(left == 120000 || (n > 0 && left == 120000 - rules::kClockTickMs)) << left;
      } else {
        EXPECT_FALSE(clock().running());
      }
    }
    // The side to move, and only it, shows its marker.
    EXPECT_EQ(blueMarkerShown(), w->game().tomove == 0);
    EXPECT_EQ(redMarkerShown(), w->game().tomove == 1);
    for (const char* m : {"opts", "kda", "ks"}) EXPECT_FALSE(item(m).enabled()) << m;
    check(what);
  }

  // A claimed line's zone: refused, nothing changes.
  void refuse() {
    const std::vector<int> taken = linesWhere(true);
    if (taken.empty()) return;
    const int l = any(taken);
    const std::vector<int> owners = w->game().lineowner;
    const int tomove = w->game().tomove;
    const std::string text = status().caption();
    const std::size_t pauses = h.pauses().size();
    h.click(zone(zoneFor(l)));
    SCOPED_TRACE("refusal of line " + std::to_string(l));
    ASSERT_EQ(h.boxesLeft(), 0u);
    ASSERT_EQ(h.boxes().back().request.text, "Invalid move!");
    h.expectBox(plat::Answer::Yes);
    EXPECT_EQ(w->game().lineowner, owners);
    EXPECT_EQ(w->game().tomove, tomove);
    EXPECT_EQ(status().caption(), text);
    EXPECT_EQ(h.pauses().size(), pauses);
    check("refusal");
  }

  // ---- the pauses
  void watchPause(int ms) {
    if (h.boxesLeft() > 0 && !over_) final_ = {number(blueScore()), number(redScore())};
    std::vector<int> green;
    for (int l = 1; l <= kLines; ++l)
      if (line(l).borderColor() == kGreen) green.push_back(l);
    const bool preview = green.size() == 1 && owner(green[0]) == rules::kFree;
    if (!preview) return;
    ++previews_;
    EXPECT_EQ(ms, 500);
    checkChoice(green[0]);
  }

  // The computer's line, as its rules choose it from the board it sees.
  void checkChoice(int line) {
    std::array<int, kCells + 1> sides{};
    for (int c = 1; c <= kCells; ++c)
      for (int s = 1; s <= kSlots; ++s) sides[static_cast<std::size_t>(c)] += owner(cellLine(s, c)) != rules::kFree;
    for (int c = 1; c <= kCells; ++c)
      if (sides[static_cast<std::size_t>(c)] == 3) {
        int first = 0;
        for (int s = kSlots; s >= 1; --s)
          if (owner(cellLine(s, c)) == rules::kFree) first = cellLine(s, c);
        EXPECT_EQ(line, first) << "the capture of cell " << c;
        return;
      }
    std::set<int> danger;
    for (int c = 1; c <= kCells; ++c)
      if (sides[static_cast<std::size_t>(c)] == 2)
        for (int s = 1; s <= kSlots; ++s) danger.insert(cellLine(s, c));
    bool safeLeft = false;
    for (int l : linesWhere(false)) safeLeft |= !danger.contains(l);
    if (safeLeft) {
      EXPECT_FALSE(danger.contains(line)) << "line " << line << " gives a cell away while a safe line is left";
    }
  }

  static long number(const std::string& caption) { return rules::captionNumber(caption); }
  std::string scoreOf(Side s) const { return s == Side::Blue ? blueScore() : redScore(); }

  void check(const std::string& what) {
    SCOPED_TRACE(what);
    const rules::GameState& g = w->game();
    // Lines: free ones one pixel in teal, claimed ones six in their side's colour.
    for (int l = 1; l <= kLines; ++l) {
      if (owner(l) == rules::kFree)
        EXPECT_TRUE(isFree(l)) << l;
      else
        EXPECT_TRUE(claimedIn(l, owner(l) == rules::kRedOwner ? kRed : kBlue)) << l;
    }
    // Slots follow their lines; a cell has scored exactly when complete (in
    // Tworel, all of one side's), and the scores add up to them.
    int scored = 0;
    for (int c = 1; c <= kCells; ++c) {
      std::set<int> owners;
      for (int s = 1; s <= kSlots; ++s) {
        ASSERT_EQ(g.facegrid(s, c), owner(cellLine(s, c))) << "cell " << c << " slot " << s;
        owners.insert(g.facegrid(s, c));
      }
      const bool full = !owners.contains(rules::kFree);
      EXPECT_EQ(g.boxdone[static_cast<std::size_t>(c)] == 1, full && (s_.mode != rules::kTworel || owners.size() == 1)) << "cell " << c;
      scored += g.boxdone[static_cast<std::size_t>(c)];
    }
    EXPECT_EQ(number(blueScore()) + number(redScore()), scored);
    final_ = {number(blueScore()), number(redScore())};
    EXPECT_NE(label("Label36").caption().find(rules::kGameNames[static_cast<std::size_t>(s_.mode)]), std::string::npos);
  }

  GameSetup s_{};
  std::mt19937 pick_;
  bool over_ = false;
  int previews_ = 0;
  rules::BySide<long> final_{};
  rules::BySide<long> totals_{};
};

TEST_F(RandomPlay, EveryClickKeepsTheBoardsRules) {
  // Tworel is a game for two players only.
  const GameSetup setups[] = {
      {rules::kNurel, 1, false}, {rules::kNurel, 1, true}, {rules::kNurel, 2, false}, {rules::kTworel, 2, false}};
  const int games = gamesToPlay();
  for (int i = 0; i < games; ++i) {
    const GameSetup& s = setups[static_cast<std::size_t>(i) % std::size(setups)];
    const bool redOpens = (i / static_cast<int>(std::size(setups))) % 2 == 1;
    const unsigned seed = 3000u + static_cast<unsigned>(i);
    SCOPED_TRACE("mode " + std::to_string(s.mode) + " players " + std::to_string(s.players) + (s.timed ? " timed" : "") +
                 (redOpens ? " Red opens" : "") + " seed " + std::to_string(seed));
    play(s, redOpens, seed);
    if (HasFailure()) return;
  }
  EXPECT_FALSE(h.ended());
}

}  // namespace
}  // namespace game::ourhouse::testing
