// Random play on the Squared board: seeded games of Nurel, Tworel and
// Dovrel, against the computer or between two players, with a time limit,
// Cheat, the extra views and the diagram window at random.  Lines are
// claimed by clicks on their zones through the hit test; claimed lines and
// the zones that stand for no line are clicked too; between two players
// some moves are typed or pasted as their codes, Display items are chosen,
// and at times New breaks a game off.  After every click the three views
// agree with the owners, the slots and scores with the completed boxes, the
// moves list with the claims, the pauses with the moves, the side panels
// and the window's width with the click, and the status line and the
// markers with the side to move; while the computer shows its line, it is
// the line its rules choose.  Every game ends with the question, answered
// Yes: the round is listed and the next game opens with the other side.
//
// DOVREL_RANDOM_GAMES sets the number of seeds (two games each); 100 by
// default.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "boards/rules/moves_list.h"
#include "boards/rules/status_texts.h"
#include "boards/squared/Form3.h"
#include "boards/squared/fixture.h"
#include "boards/squared/profile.h"
#include "boards/squared/views_layout.h"
#include "support/random_games.h"
#include "support/random_play.h"

using namespace game;
using namespace game::squared;
using rules::Side;

namespace {

constexpr const char* kTryAgain = "Game Over. Would you like to play again?";
constexpr const char* kInvalid = "   Invalid move!";
constexpr const char* kNoGoodMoves = "No good moves left";
// The zones that stand for no line; the second lies right of the board,
// within reach while the reverse view fills the screen and no side panel
// covers it.
constexpr int kEmptyZones[] = {51, 72};
// The points of one claim, by the boxes it completed.
constexpr long kPoints[] = {0, 1000, 4000, 7000, 10000};

struct Setup {
  int mode = rules::kNurel;
  int players = 1;
  int limit = 1;  // the Sudden Death item: 1 no time limit
  bool cheat = false;
  int view = 0;  // 1 the inverse view shown, 2 the reverse view
  bool diagram = false;  // with the inverse view, its diagram window open
};

class RandomGame {
 public:
  explicit RandomGame(unsigned seed) : rng_(seed) {
    h_.seed(seed);
    w_ = &h_.open<dovrel>(dovrel::kName);
    std::uniform_int_distribution<int> mode(0, 2), coin(0, 1), limit(2, 10), view(1, 6);
    s_.mode = mode(rng_);
    s_.players = s_.mode == rules::kTworel ? 2 : 1 + coin(rng_);
    s_.limit = coin(rng_) ? limit(rng_) : 1;
    s_.cheat = coin(rng_);
    s_.view = view(rng_);
    if (s_.view > 2) s_.view = 0;
    s_.diagram = s_.view == 1 && coin(rng_);
    for (int l = 1; l <= kLines; ++l) listed_.name(l, {linedots[l].from, linedots[l].to});
    for (int z = 0; z < 90; ++z)
      if (clickZones[static_cast<std::size_t>(z)].line) zonesOf_[static_cast<std::size_t>(clickZones[static_cast<std::size_t>(z)].line)].push_back(z);
    for (int i = 1; i <= 90; ++i) {
      if (i <= kLines) views_[0][static_cast<std::size_t>(i)] = &w_->get<plat::Line>("LN", i);
      views_[1][static_cast<std::size_t>(i)] = &w_->get<plat::Line>("aN", i);
      views_[2][static_cast<std::size_t>(i)] = &w_->get<plat::Line>("bN", i);
    }
    h_.onEveryPause([this](int, bool) { watchPause(); });
  }

  std::string describe() const {
    return "mode " + std::to_string(s_.mode) + ", " + std::to_string(s_.players) + " players, time item " + std::to_string(s_.limit) +
           (s_.cheat ? ", cheat" : "") + (s_.view == 1 ? ", inverse view" : s_.view == 2 ? ", reverse view" : "") +
           (s_.diagram ? " and its diagram" : "");
  }

  void play(int games) {
    if (s_.players == 2) choose("ip", 1);
    choose("game", s_.mode);
    choose("sd", s_.limit);
    if (s_.cheat) choose("ch");
    if (s_.view) h_.click(w_->get<plat::CheckBox>(s_.view == 1 ? "Check1" : "Check2"));
    if (s_.diagram) {
      h_.click(w_->get<plat::CommandButton>("Command3"));
      ASSERT_TRUE(h_.rt().form(Form3::kName).visible());
    }
    check("at the start");
    int played = 0;
    for (int action = 0; played < games && !::testing::Test::HasFailure(); ++action) {
      ASSERT_LT(action, 400) << "the games do not end";
      const int kind = std::uniform_int_distribution<int>(1, 60)(rng_);
      if (kind <= 3)
        refuse();
      else if (kind <= 6)
        clickNowhere();
      else if (kind == 7 && !brokenOff_)
        newMidGame();
      else if (kind == 8)
        display();
      else
        claim(played);
      ASSERT_FALSE(h_.ended());
    }
  }

 private:
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h_.menu(*w_, name, index)) << name << " " << index; }
  const rules::GameState& g() const { return w_->game(); }
  int owner(int l) const { return g().lineowner[static_cast<std::size_t>(l)]; }
  plat::Label& label(const char* name, int index = -1) const { return w_->get<plat::Label>(name, index); }
  long number(const char* name, int index = -1) const { return rules::captionNumber(label(name, index).caption()); }
  const std::vector<std::string>& moves() const { return w_->get<plat::ListBox>("List1").items(); }
  const std::vector<std::string>& rounds() const { return w_->get<plat::ListBox>("List4").items(); }
  // The lines of the three views, looked up once: the main view's LN and
  // the views' aN and bN, with their second strokes 55..90.
  plat::Line& ln(int l) const { return *views_[0][static_cast<std::size_t>(l)]; }
  plat::Line& an(int i) const { return *views_[1][static_cast<std::size_t>(i)]; }
  plat::Line& bn(int i) const { return *views_[2][static_cast<std::size_t>(i)]; }
  const rules::SlotTable& boxes() const { return squaredProfile().boxesFor(s_.mode); }
  bool onePlayer() const { return s_.players == 1; }
  template <class T>
  T any(const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng_)];
  }
  std::vector<int> linesOwned(bool owned) const {
    std::vector<int> out;
    for (int l = 1; l <= kLines; ++l)
      if ((owner(l) != rules::kFree) == owned) out.push_back(l);
    return out;
  }

  // A click on a zone, which first closes the side panels: the window takes
  // its normal size back if the totals were shown and no view fills the
  // screen.
  void clickZone(int zone) {
    const bool totals = w_->menu("cuscore").checked();
    const plat::Twips width = w_->width();
    const plat::Point p = game::testing::clickPointOf(*w_, zone);
    h_.clickAt(*w_, p.x, p.y);
    panelsExpected_ = {s_.view ? h_.screen.width : totals ? dovrel::kWidth : width};
  }
  // After a zone click that did not end the game.
  void checkPanelsClosed() {
    ASSERT_TRUE(panelsExpected_);
    EXPECT_FALSE(w_->control("Picture1").visible());
    EXPECT_FALSE(w_->control("Picture3").visible());
    EXPECT_FALSE(w_->menu("cuscore").checked());
    EXPECT_EQ(w_->width(), *panelsExpected_);
    panelsExpected_.reset();
  }

  // A Display item: the grid, the moves panel or the totals.
  void display() {
    static const char* const items[] = {"grid", "mvs", "cuscore"};
    choose(items[std::uniform_int_distribution<int>(0, 2)(rng_)]);
    check("a Display item");
  }

  // A free line claimed through one of its zones; a game that ends counts
  // as played.
  void claim(int& played) {
    const std::vector<int> free = linesOwned(false);
    ASSERT_FALSE(free.empty()) << "a game in play without a free line";
    const int l = any(free);
    const Side claimer = rules::sideOfToMove(g().tomove);
    const long scoreBefore = number(claimer == Side::Blue ? "Label5" : "Label6");
    const long pointsBefore = number(claimer == Side::Blue ? "Label29" : "Label30");
    const long otherBefore = number(claimer == Side::Blue ? "Label6" : "Label5");
    const std::size_t entriesBefore = moves().size();
    const std::size_t roundsBefore = rounds().size();
    const int gamesBefore = g().games;
    const std::size_t shown = answers_.ready();
    const std::size_t pauses = h_.pauses().size();
    const long blueBefore = number("Label5"), redBefore = number("Label6");
    previews_ = 0;
    const std::string how = enter(l);
    const std::string what = how + " claim of line " + std::to_string(l);
    SCOPED_TRACE(what);
    const std::vector<std::string> texts = answers_.since(shown);
    const bool ended = std::count(texts.begin(), texts.end(), kTryAgain) == 1;
    for (const std::string& t : texts) {
      EXPECT_TRUE(t == kTryAgain || (t == kNoGoodMoves && s_.cheat && onePlayer())) << "the box \"" << t << "\"";
    }
    EXPECT_EQ(g().games, gamesBefore + (ended ? 1 : 0));
    if (ended) {
      ++played;
      EXPECT_EQ(texts.back(), kTryAgain) << "the question comes last";
      checkRound(roundsBefore);
      checkNewGame();
      check(what);
      return;
    }
    EXPECT_EQ(rounds().size(), roundsBefore);
    if (how == "clicked") checkPanelsClosed();
    EXPECT_EQ(owner(l), rules::ownerOf(claimer));
    const std::vector<std::string>& m = moves();
    ASSERT_GT(m.size(), entriesBefore);
    EXPECT_EQ(m[entriesBefore], std::to_string(entriesBefore + 1) + "   " + rules::lastmove(linedots[l].from, linedots[l].to) +
                                    (claimer == Side::Red ? "  --Red--" : "  --Blue--"));
    // What the claim earned, and who moves next.
    const long n = number(claimer == Side::Blue ? "Label5" : "Label6") - scoreBefore;
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 4);
    EXPECT_EQ(number(claimer == Side::Blue ? "Label29" : "Label30") - pointsBefore, kPoints[n]);
    if (s_.players == 2) {
      EXPECT_EQ(number(claimer == Side::Blue ? "Label6" : "Label5"), otherBefore);
      EXPECT_EQ(m.size(), entriesBefore + 1);
      const bool keeps = n > 0 && s_.mode != rules::kTworel;
      EXPECT_EQ(rules::sideOfToMove(g().tomove), keeps ? claimer : rules::other(claimer));
    } else {
      // Red replies to a claim that scores nothing, and only then.
      EXPECT_EQ(m.size() > entriesBefore + 1, n == 0);
      EXPECT_EQ(previews_ > 0, n == 0);
      EXPECT_EQ(g().tomove, 0);
    }
    // Every box completed flashes once, a square half a second, a cube a
    // second; the computer's captures show a second each, and its last move
    // a second of stillness and a second green.
    const long completed = number("Label5") - blueBefore + number("Label6") - redBefore;
    const long replies = static_cast<long>(m.size() - entriesBefore) - 1;
    EXPECT_EQ(game::testing::pausedSince(h_, pauses),
              completed * (s_.mode == rules::kDovrel ? 1000 : 500) + (replies > 0 ? 2000 + 1000 * (replies - 1) : 0));
    check(what);
  }

  // A line claimed by a click on one of its zones or, between two players,
  // by its code typed or pasted; says which.
  std::string enter(int l) {
    const int way = s_.players == 2 ? std::uniform_int_distribution<int>(1, 8)(rng_) : 8;
    const std::optional<std::string> clipboard = h_.clipboard;
    if (way <= 2) {
      h_.run([&] { w_->get<plat::TextBox>("Text1").setText(movecode(l)); });
      h_.click(w_->get<plat::CommandButton>("Command6"));
      EXPECT_EQ(h_.clipboard, clipboard) << "a typed move leaves the clipboard alone";
      return "typed";
    }
    if (way == 3) {
      h_.clipboard = movecode(l);
      h_.click(w_->get<plat::CommandButton>("Command2"));
      EXPECT_EQ(h_.clipboard, movecode(l));
      return "pasted";
    }
    clickZone(any(zonesOf_[static_cast<std::size_t>(l)]));
    if (s_.players == 2) {
      EXPECT_EQ(h_.clipboard, movecode(l)) << "the clicked move's code is on the clipboard";
    } else {
      EXPECT_EQ(h_.clipboardWrites, 0) << "one-player claims leave the clipboard alone";
    }
    return "clicked";
  }

  // New in the middle of a game: a fresh board, and no round listed.
  void newMidGame() {
    brokenOff_ = true;
    const std::size_t roundsBefore = rounds().size();
    const std::size_t shown = answers_.ready();
    choose("new");
    EXPECT_TRUE(answers_.since(shown).empty() || (s_.cheat && onePlayer()));
    EXPECT_EQ(rounds().size(), roundsBefore);
    checkNewGame();
    check("New in the middle of a game");
  }

  // A claimed line clicked: refused, and nothing changes.
  void refuse() {
    const std::vector<int> taken = linesOwned(true);
    if (taken.empty()) return;
    const int l = any(taken);
    const std::vector<int> owners = g().lineowner;
    const int tomove = g().tomove;
    const std::string status = label("Label33").caption();
    const std::vector<std::string> m = moves();
    const std::size_t shown = answers_.ready();
    clickZone(any(zonesOf_[static_cast<std::size_t>(l)]));
    SCOPED_TRACE("refusal of line " + std::to_string(l));
    checkPanelsClosed();
    EXPECT_EQ(answers_.since(shown), std::vector<std::string>{kInvalid});
    EXPECT_EQ(g().lineowner, owners);
    EXPECT_EQ(g().tomove, tomove);
    EXPECT_EQ(label("Label33").caption(), status);
    EXPECT_EQ(moves(), m);
    check("refusal");
  }

  // A zone that stands for no line: nothing at all.
  void clickNowhere() {
    const std::vector<int> owners = g().lineowner;
    const std::string status = label("Label33").caption();
    const std::size_t shown = answers_.ready();
    const bool farZone = s_.view == 2 && !w_->control("Picture1").visible() && !w_->control("Picture3").visible();
    clickZone(kEmptyZones[std::uniform_int_distribution<int>(0, farZone ? 1 : 0)(rng_)]);
    EXPECT_TRUE(answers_.since(shown).empty());
    checkPanelsClosed();
    EXPECT_EQ(g().lineowner, owners);
    EXPECT_EQ(label("Label33").caption(), status);
    check("a zone of no line");
  }

  // ---- the computer's line, while it shows green and wide (some free
  // lines are drawn green and thin)
  void watchPause() {
    std::vector<int> green;
    for (int l = 1; l <= kLines; ++l)
      if (owner(l) == rules::kFree && ln(l).borderWidth() == 5 && ln(l).borderColor() == rules::kGreen) green.push_back(l);
    if (green.empty()) return;
    ++previews_;
    ASSERT_EQ(green.size(), 1u) << "the computer shows one line";
    EXPECT_TRUE(onePlayer());
    checkChoice(green[0]);
  }

  void checkChoice(int line) {
    const rules::SlotTable& b = boxes();
    std::vector<int> taken(static_cast<std::size_t>(b.boxes()) + 1);
    for (int box = 1; box <= b.boxes(); ++box)
      for (int s = 1; s <= b.boxsize(); ++s) taken[static_cast<std::size_t>(box)] += owner(b.line(s, box)) != rules::kFree;
    for (int box = 1; box <= b.boxes(); ++box)
      if (taken[static_cast<std::size_t>(box)] == b.boxsize() - 1) {
        int first = 0;
        for (int s = b.boxsize(); s >= 1; --s)
          if (owner(b.line(s, box)) == rules::kFree) first = b.line(s, box);
        EXPECT_EQ(line, first) << "the capture of box " << box;
        return;
      }
    std::set<int> danger;
    for (int box = 1; box <= b.boxes(); ++box)
      if (taken[static_cast<std::size_t>(box)] == b.boxsize() - 2)
        for (int s = 1; s <= b.boxsize(); ++s) danger.insert(b.line(s, box));
    bool safeLeft = false;
    for (int l : linesOwned(false)) safeLeft = safeLeft || !danger.contains(l);
    if (safeLeft) {
      EXPECT_FALSE(danger.contains(line)) << "line " << line << " gives a box away while a safe line is left";
    }
  }

  // ---- the end of a game and the next
  void checkRound(std::size_t before) {
    long blue = 0, red = 0;
    rounds_.check(rounds(), before, blue, red);
    if (s_.mode == rules::kTworel) {
      EXPECT_LE(blue + red, boxes().boxes());
    } else {
      EXPECT_EQ(blue + red, boxes().boxes());  // every box completes once
    }
    EXPECT_EQ(number("Label7", 5), rounds_.blueTotal);
    EXPECT_EQ(number("Label7", 6), rounds_.redTotal);
    EXPECT_TRUE(w_->control("Picture1").visible());
    EXPECT_TRUE(w_->menu("cuscore").checked());
  }

  void checkNewGame() {
    ++begun_;
    // Blue opened the first game; the openers alternate.
    const bool redOpens = begun_ % 2 == 1;
    EXPECT_EQ(g().whostarts, redOpens ? 0 : 1);
    const std::size_t claimed = linesOwned(true).size();
    EXPECT_EQ(claimed, redOpens && onePlayer() ? 1u : 0u) << "the opening of game " << begun_ + 1;
    EXPECT_EQ(moves().size(), claimed);
    for (const char* l : {"Label5", "Label6", "Label29", "Label30"}) EXPECT_EQ(number(l), 0) << l;
    const std::string status = label("Label33").caption();
    if (!redOpens) {
      EXPECT_EQ(status, "Click a line to start playing");
    } else {
      EXPECT_EQ(status, onePlayer() ? "No score    Blue's turn." : "No score    Red's turn.");
    }
    for (const char* menu : {"opt", "xq", "sdz"}) EXPECT_EQ(w_->menu(menu).enabled(), !redOpens) << menu;
  }

  // ---- after every click
  void check(const std::string& what) {
    SCOPED_TRACE(what);
    checkMovesList();
    checkViews();
    checkBoxes();
    checkTurn();
    checkClock();
  }

  // The main and reverse views draw every claim in its side's colour, free
  // lines thin; the inverse view shows the latest claim of every line that
  // marks it.
  void checkViews() {
    std::map<int, int> marks;  // inverse-view line: owner of its latest mark
    for (int l : inOrder_)
      for (int m : inverseMap[static_cast<std::size_t>(l)]) marks[m] = owner(l);
    for (int l = 1; l <= kLines; ++l) {
      const int o = owner(l);
      for (const char* view : {"LN", "bN"}) {
        const bool main = view[0] == 'L';
        const plat::Line& line = main ? ln(l) : bn(l);
        if (o == rules::kFree) {
          EXPECT_EQ(line.borderWidth(), 1) << view << " " << l;
          if (main) {
            EXPECT_EQ(line.borderColor(), linedots[l].free) << l;
          }
        } else {
          EXPECT_EQ(line.borderWidth(), 5) << view << " " << l;
          EXPECT_EQ(line.borderColor(), o == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine) << view << " " << l;
        }
      }
      const plat::Line& inverse = an(l);
      const auto mark = marks.find(l);
      if (mark == marks.end()) {
        EXPECT_EQ(inverse.borderWidth(), 1) << "inverse view " << l;
      } else {
        EXPECT_EQ(inverse.borderWidth(), 5) << "inverse view " << l;
        EXPECT_EQ(inverse.borderColor(), mark->second == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine) << "inverse view " << l;
      }
    }
    for (int i = 1; i <= 90; ++i) {
      EXPECT_EQ(an(i).visible(), s_.view == 1) << i;
      EXPECT_EQ(bn(i).visible(), s_.view == 2) << i;
    }
    EXPECT_EQ(w_->control("Command3").visible(), s_.view == 1);
    if (s_.diagram) {
      EXPECT_TRUE(h_.rt().form(Form3::kName).visible()) << "the diagram stays open beside the game";
    }
  }

  // The mode's slots follow the lines and the other grid stays empty; a box
  // scores exactly when complete (in Tworel, all of one side's); the scores
  // add up to the boxes scored, the points to the scores.
  void checkBoxes() {
    const rules::SlotTable& b = boxes();
    const rules::SlotGrid& grid = g().gridFor(s_.mode);
    const rules::SlotGrid& unused = s_.mode == rules::kDovrel ? g().facegrid : g().cubegrid;
    int scored = 0;
    for (int box = 1; box <= b.boxes(); ++box) {
      std::set<int> owners;
      for (int s = 1; s <= b.boxsize(); ++s) {
        ASSERT_EQ(grid(s, box), owner(b.line(s, box))) << "box " << box << " slot " << s;
        owners.insert(grid(s, box));
      }
      const bool full = !owners.contains(rules::kFree);
      const bool scores = full && (s_.mode != rules::kTworel || owners.size() == 1);
      EXPECT_EQ(g().boxdone[static_cast<std::size_t>(box)] == 1, scores) << "box " << box;
      scored += g().boxdone[static_cast<std::size_t>(box)];
    }
    for (int box = b.boxes() + 1; box < static_cast<int>(g().boxdone.size()); ++box) EXPECT_EQ(g().boxdone[static_cast<std::size_t>(box)], 0);
    for (int box = 1; box <= unused.boxes(); ++box)
      for (int s = 1; s <= unused.boxsize(); ++s) ASSERT_EQ(unused(s, box), rules::kFree) << "the other grid, box " << box;
    EXPECT_EQ(number("Label5") + number("Label6"), scored);
    for (auto [points, score] : {std::pair{"Label29", "Label5"}, std::pair{"Label30", "Label6"}}) {
      const long p = number(points), n = number(score);
      EXPECT_GE(p, 1000 * n) << points;
      EXPECT_LE(p, 2500 * n) << points;
      EXPECT_EQ(p % 1000, 0) << points;
    }
    if (s_.cheat) {
      EXPECT_TRUE(label("Label34").visible());
      EXPECT_EQ(label("Label34").caption(), std::to_string(linesOwned(false).size()));
    }
  }

  // One entry per claimed line, numbered in order, tagged with its owner;
  // the claimed lines in the order of their entries kept for the views.
  void checkMovesList() {
    const std::vector<std::string>& m = moves();
    inOrder_ = listed_.follow(m, g().games, [&](std::size_t i, int l) {
      ASSERT_NE(l, 0) << m[i];
      EXPECT_EQ(m[i], std::to_string(i + 1) + "   " + rules::lastmove(linedots[l].from, linedots[l].to) +
                          (owner(l) == rules::kRedOwner ? "  --Red--" : "  --Blue--"));
    });
    const std::set<int> listed(inOrder_.begin(), inOrder_.end());
    EXPECT_EQ(listed.size(), inOrder_.size()) << "a line listed twice";
    EXPECT_EQ(listed.size(), linesOwned(true).size());
  }

  // The status line names the side to move, in its colour; once a line is
  // claimed the markers show that side too, and the menus stay locked.
  void checkTurn() {
    const Side next = rules::sideOfToMove(g().tomove);
    const std::string name = rules::sideName(next);
    const std::string status = label("Label33").caption();
    const bool claimed = !linesOwned(true).empty();
    if (!claimed) {
      EXPECT_TRUE(status == "Click a line to start playing" || status == "No score    Red's turn.") << status;
      return;
    }
    static const std::set<std::string> unnamed = {"  Double score!      Two cool!", "  Triple score!      Awesome!",
                                                  " Quadruple score!   Killer move!"};
    const std::set<std::string> named = {"No score    " + name + "'s turn.",
                                         s_.mode == rules::kTworel ? " Score!      " + name + "'s turn now." : " Score!      " + name + " goes again."};
    EXPECT_TRUE(named.contains(status) || unnamed.contains(status)) << status << " with " << name << " to move";
    const plat::Colour colour = label("Label33").foreColor();
    if (next == Side::Blue) {
      EXPECT_EQ(colour, rules::kBlueStatus) << status;
    } else {
      EXPECT_TRUE(colour == rules::kRedStatus || colour == squaredProfile().tworelRedStatus) << status;
    }
    EXPECT_NE(label("Label3").visible(), label("Label4").visible());
    EXPECT_EQ(label("Label3").visible(), next == Side::Red);
    for (const char* menu : {"opt", "xq", "sdz"}) EXPECT_FALSE(w_->menu(menu).enabled()) << menu;
  }

  // The clock runs in one-player play with a limit, from a pass that scored
  // nothing until the next claim; no click here waits, so at most one tick
  // has passed.
  void checkClock() {
    const plat::Timer& timer = w_->get<plat::Timer>("Timer1");
    if (!onePlayer() || s_.limit == 1) {
      EXPECT_FALSE(timer.running());
      return;
    }
    const std::string status = label("Label33").caption();
    if (linesOwned(true).empty()) return;  // as the last game left it
    EXPECT_EQ(timer.running(), status.starts_with("No score")) << status;
    if (timer.running()) game::testing::expectFullTimeLeft(g(), s_.limit);
  }

  game::testing::GameHarness h_;
  dovrel* w_ = nullptr;
  std::mt19937 rng_;
  Setup s_;
  game::testing::AnswerEveryBox answers_{h_};
  game::testing::RoundsKept rounds_{2};
  game::testing::ListedLines listed_;
  std::array<std::vector<int>, kLines + 1> zonesOf_{};
  std::array<std::array<plat::Line*, 91>, 3> views_{};
  int previews_ = 0;
  std::vector<int> inOrder_;  // the lines of the moves list
  std::optional<plat::Twips> panelsExpected_;  // the width after a zone click
  int begun_ = 0;  // games begun by New, after the first
  bool brokenOff_ = false;  // New has broken a game off (once at most)
};

TEST(SquaredRandomPlay, SeededGamesKeepTheViewsTheBoxesAndTheListsTogetherAndEndCleanly) {
  game::testing::playSeededGames<RandomGame>(100, 2);
}

}  // namespace
