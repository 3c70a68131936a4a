// Random play: seeded games on every level, with and without wrapping, in
// every mode and player count, played by clicks on the dots with refusals
// and "Clear" mixed in; the rules of the board are checked after every
// action, and at the end who entered the high-score list and where.
// DOVREL_RANDOM_GAMES sets how many games (252 by default).
#include <random>
#include <set>

#include "boards/high_scores/score_numbers.h"
#include "boards/rules/game_over.h"
#include "boards/rules/status_texts.h"
#include "boards/wall/fixture.h"
#include "boards/wall/high_score_list.h"
#include "support/file_fixtures.h"
#include "support/random_games.h"

namespace game::wall::testing {
namespace {

struct GameSetup {
  int level;
  bool wrapping;
  int mode;
  int players;
};

std::string describe(const GameSetup& s, unsigned seed) {
  return "level " + std::to_string(s.level) + (s.wrapping ? " wrapped" : "") + " mode " + std::to_string(s.mode) + " players " +
         std::to_string(s.players) + " seed " + std::to_string(seed);
}

int gamesToPlay() { return game::testing::randomGames(252); }

class RandomGame {
 public:
  RandomGame(WallRig& t, const GameSetup& s, unsigned seed) : t_(t), s_(s), pick_(seed) {
    module(t.h.rt()).wallboard = s.level;
    t.open();
    t.h.seed(seed);
    if (s.wrapping) t.choose("dwp");
    t.choose("game", s.mode);
    if (s.players == 2) t.twoPlayers();
    t.h.expectBox();  // one answer always waiting: the refusal or the verdicts
    t.h.expectInput(kWinner);  // the name, should the game make the list
  }

  void play() {
    check("at the start");
    for (int action = 0; !over_ && action < 400; ++action) {
      const int kind = std::uniform_int_distribution<int>(1, 20)(pick_);
      if (kind == 1)
        clear();
      else if (kind == 2)
        refuse();
      else if (kind == 3)
        restart();
      else
        claim();
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(over_) << "the game did not end";
    EXPECT_EQ(t_.w->state().movesleft, 0);
    checkHighScores();
  }

 private:
  std::vector<int> freeLines() const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if (t_.owner(l) == rules::kFree && !t_.w->hidden(l)) out.push_back(l);
    return out;
  }
  int any(const std::vector<int>& v) { return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(pick_)]; }

  // A free shown line claimed from one of its ends.
  void claim() {
    const int l = any(freeLines());
    const LineEnds e = lineEnds(l);
    const bool flip = std::uniform_int_distribution<int>(0, 1)(pick_) == 1;
    const std::size_t entries = t_.list("List1").items().size();
    const int claimer = t_.w->game().tomove;
    t_.move(flip ? e.to : e.from, flip ? e.from : e.to);
    ASSERT_NE(t_.owner(l), rules::kFree) << "line " << l;
    const std::vector<std::string> items = t_.list("List1").items();
    ASSERT_GT(items.size(), entries);
    EXPECT_EQ(items[entries], std::to_string(entries + 1) + "   " + dotname(flip ? e.to : e.from) + " to " + dotname(flip ? e.from : e.to) +
                                  (claimer == 1 ? "  --Red--" : "  --Blue--"));
    ++claims_;
    afterAction("claim of line " + std::to_string(l));
  }

  // A pair of dots whose line is taken or hidden: refused, nothing changes.
  void refuse() {
    std::vector<int> closed;
    for (int l = 1; l <= kLines; ++l) {
      const LineEnds e = lineEnds(l);
      if ((t_.owner(l) != rules::kFree || t_.w->hidden(l)) && t_.dot(e.from).visible() && t_.dot(e.to).visible()) closed.push_back(l);
    }
    if (closed.empty()) return;
    const int l = any(closed);
    const std::vector<int> owners = t_.w->game().lineowner;
    const int tomove = t_.w->game().tomove;
    const std::string status = t_.status().caption();
    const std::size_t boxes = t_.h.boxes().size();
    t_.move(lineEnds(l).from, lineEnds(l).to);
    ASSERT_EQ(t_.h.boxes().size(), boxes + 1);
    EXPECT_EQ(t_.h.boxes().back().request.text, "   Invalid move!");
    t_.h.expectBox();
    EXPECT_EQ(t_.w->game().lineowner, owners);
    EXPECT_EQ(t_.w->game().tomove, tomove);
    EXPECT_EQ(t_.status().caption(), status);
    EXPECT_EQ(t_.w->game().fromdot, 0);
    check("refusal of line " + std::to_string(l));
  }

  void clear() {
    t_.h.click(t_.dot(any(shownDots())));
    t_.h.click(t_.w->get<plat::CommandButton>("Command1"));
    EXPECT_EQ(t_.w->game().fromdot, 0);
    EXPECT_EQ(t_.from(), "      ");
    check("Clear");
  }

  // A first dot chosen, then another that is not its neighbour: the move
  // starts again from there.
  void restart() {
    const std::vector<int> dots = shownDots();
    const int a = any(dots), b = any(dots);
    if (lineBetween(a, b) != 0) return;
    t_.h.click(t_.dot(a));
    t_.h.click(t_.dot(b));
    EXPECT_EQ(t_.w->game().fromdot, b);
    EXPECT_EQ(t_.from(), dotname(b));
    t_.h.click(t_.w->get<plat::CommandButton>("Command1"));
    check("a fresh first dot");
  }

  std::vector<int> shownDots() const {
    std::vector<int> out;
    for (int d = 1; d <= kDots; ++d)
      if (t_.dot(d).visible()) out.push_back(d);
    return out;
  }

  void afterAction(const std::string& what) {
    const rules::GameState& g = t_.w->game();
    if (t_.h.boxesLeft() == 0) {
      // The verdicts: once, when the last line went.
      EXPECT_EQ(t_.w->state().movesleft, 0) << what;
      const std::string text = t_.h.boxes().back().request.text;
      EXPECT_EQ(text, rules::overmsgText(rules::tallyOf(t_.w->port()))) << what;
      over_ = true;
    } else {
      EXPECT_NE(t_.w->state().movesleft, 0) << what << ": the game ended without the verdicts";
    }
    // One player, and not Tworel: the computer hands back to Blue.
    if (!over_ && s_.players == 1 && s_.mode != rules::kTworel) {
      EXPECT_EQ(g.tomove, 0) << what;
    }
    for (const char* m : {"opt", "zx", "xq", "sd"}) EXPECT_FALSE(t_.item(m).enabled()) << what << " " << m;
    check(what);
  }

  void check(const std::string& what) {
    SCOPED_TRACE(what);
    const rules::GameState& g = t_.w->game();
    const bool dovrel = s_.mode == rules::kDovrel;
    const rules::SlotTable& boxes = dovrel ? cubeedges() : faceedges();
    const rules::SlotGrid& grid = dovrel ? g.cubegrid : g.facegrid;
    const rules::SlotGrid& other = dovrel ? g.facegrid : g.cubegrid;

    // Lines: the count left, hidden lines never claimed, claims drawn, no
    // flash left on.
    int free = 0, owned = 0;
    std::set<std::vector<int>> groups;
    for (int l = 1; l <= kLines; ++l) {
      const int o = t_.owner(l);
      const plat::Line& ln = t_.line(l);
      if (t_.w->hidden(l)) {
        ASSERT_EQ(o, rules::kFree) << "hidden line " << l;
        continue;
      }
      if (o == rules::kFree) {
        ++free;
        EXPECT_EQ(ln.borderWidth(), 1) << l;
      } else {
        ++owned;
        EXPECT_EQ(ln.borderWidth(), 5) << l;
        EXPECT_EQ(ln.borderColor(), o == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine) << l;
        std::vector<int> group{l};
        if (s_.wrapping) group.insert(group.end(), partners(l).begin(), partners(l).end());
        std::sort(group.begin(), group.end());
        groups.insert(group);
      }
      if (s_.wrapping) {
        for (int p : partners(l)) EXPECT_EQ(t_.owner(p), o) << "line " << l << " and its partner " << p;
      }
    }
    ASSERT_EQ(t_.w->state().movesleft, free);
    EXPECT_EQ(t_.label("Label34").caption(), std::to_string(free));
    // One entry per claim; wrap partners come with their line.
    EXPECT_EQ(t_.list("List1").listCount(), static_cast<int>(groups.size()));
    EXPECT_EQ(static_cast<int>(groups.size()), claims_ + computerClaims());

    // Slots: the mode's grid follows the lines, the other one stays empty.
    for (int box = 1; box <= boxes.boxes(); ++box)
      for (int s = 1; s <= boxes.boxsize(); ++s) ASSERT_EQ(grid(s, box), t_.owner(boxes.line(s, box))) << "box " << box << " slot " << s;
    for (int box = 1; box <= other.boxes(); ++box)
      for (int s = 1; s <= other.boxsize(); ++s) ASSERT_EQ(other(s, box), rules::kFree);

    // Boxes: scored exactly when complete (in Tworel, all of one side's),
    // never one with a hidden line; the scores add up to them.
    int scored = 0;
    for (int box = 1; box <= boxes.boxes(); ++box) {
      std::set<int> owners;
      for (int s = 1; s <= boxes.boxsize(); ++s) owners.insert(grid(s, box));
      const bool full = !owners.count(rules::kFree);
      const bool scores = full && (s_.mode != rules::kTworel || owners.size() == 1);
      EXPECT_EQ(g.boxdone[static_cast<std::size_t>(box)] == 1, scores) << "box " << box;
      scored += g.boxdone[static_cast<std::size_t>(box)];
    }
    for (int box = boxes.boxes() + 1; box < static_cast<int>(g.boxdone.size()); ++box) EXPECT_EQ(g.boxdone[static_cast<std::size_t>(box)], 0);
    const long blue = rules::captionNumber(t_.label("Label5").caption());
    const long red = rules::captionNumber(t_.label("Label6").caption());
    EXPECT_EQ(blue + red, scored);
    // A single box earns 1000, several at once more each.
    for (auto [points, score] : {std::pair{"Label29", blue}, std::pair{"Label30", red}}) {
      const long p = rules::captionNumber(t_.label(points).caption());
      EXPECT_GE(p, 1000 * score) << points;
      EXPECT_EQ(p % 1000, 0) << points;
    }

    // The turn: exactly one marker, the side to move's.
    EXPECT_NE(t_.label("Label4").visible(), t_.label("Label3").visible());
    EXPECT_EQ(t_.label("Label3").visible(), g.tomove == 1);
    EXPECT_TRUE(g.fromdot == 0 || t_.from() == dotname(g.fromdot));
  }

  // Each game starts from a fresh folder, so from the default list.
  void checkHighScores() {
    const rules::FinalTally tally = rules::tallyOf(t_.w->port());
    const std::optional<rules::Side> winner = rules::pointsWinner(tally);
    const long points = winner ? tally.points[*winner] : 0;
    const bool enters = s_.mode == rules::kNurel && winner && (s_.players == 2 || *winner == rules::Side::Blue) &&
                        points >= 19000;
    EXPECT_EQ(t_.h.inputs().size(), enters ? 1u : 0u);
    const high_scores::HighScores& list = t_.w->highScores();
    const std::string file = game::testing::slurp(t_.h.currentDir + "/scores.hi");
    if (!enters) {
      EXPECT_EQ(file, "");
      return;
    }
    EXPECT_EQ(file, high_scores::scoreFileText(list));
    int place = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
      if (i > 1) {
        EXPECT_GE(high_scores::scoreNumber(list.hiscores[i - 1]), high_scores::scoreNumber(list.hiscores[i])) << i;
      }
      if (list.hinames[i] == kWinner) place = static_cast<int>(i);
    }
    ASSERT_NE(place, 0);
    EXPECT_EQ(list.hiscores[static_cast<std::size_t>(place)], high_scores::formatPoints(points));
    EXPECT_EQ(list.hinames[5], place == 5 ? kWinner : "Tempest");
  }

  static constexpr const char* kWinner = "Winner";

  int computerClaims() const {
    int n = 0;
    for (const std::string& item : t_.list("List1").items()) n += item.ends_with("  --Red--");
    // In two-player play and in Tworel the Red entries are a human's.
    if (s_.players == 2 || s_.mode == rules::kTworel) return 0;
    return n;
  }

  WallRig& t_;
  GameSetup s_;
  std::mt19937 pick_;
  bool over_ = false;
  int claims_ = 0;
};

TEST(WallRandomPlay, EveryActionKeepsTheBoardsRules) {
  std::vector<GameSetup> setups;
  for (int level = 1; level <= kLevels; ++level)
    for (bool wrapping : {false, true})
      for (int mode : {rules::kNurel, rules::kTworel, rules::kDovrel})
        for (int players : {1, 2}) setups.push_back({level, wrapping, mode, players});
  const int games = gamesToPlay();
  for (int i = 0; i < games; ++i) {
    const GameSetup& s = setups[static_cast<std::size_t>(i) % setups.size()];
    const unsigned seed = 1000u + static_cast<unsigned>(i);
    SCOPED_TRACE(describe(s, seed));
    WallRig t;
    RandomGame game(t, s, seed);
    game.play();
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace game::wall::testing
