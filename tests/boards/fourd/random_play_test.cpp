// Random play: many seeded games of every mode, against the computer or
// between two players, on either level, with the view turned by its buttons
// at random between claims, a colour box cleared now and then, and Cheat and
// thin lines at random.  After every click the drawing agrees with the
// owners wherever the turns have taken the edges, every edge shows at one
// position, hidden colours stay hidden, the lock holds while a ring is
// turned, the grids agree with the owners and the scores with the completed
// boxes; every game ends with the question and a round in the list, and the
// next one opens with the other side.
//
// DOVREL_RANDOM_GAMES sets the number of seeds (two games each); a few
// hundred by default.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

#include "boards/rules/status_texts.h"
#include "fixture.h"
#include "support/random_games.h"

using namespace game;
using namespace game::fourd;

namespace {

// The text has to match the message box to the letter, since play() scripts the answer Yes under
// it before the game that will raise it has ended.
constexpr const char* kTryAgain = "Game Over. Would you like to play again?";

struct Setup {
  int mode = rules::kNurel;
  int players = 1;
  int ring = 0, steps = 0;  // the view, turned before the first claim
  bool halfLevel = false;
  int hiddenBox = 0;  // a colour box cleared before the first claim, or 0
  bool cheat = false;
  bool thinLines = false;
};

class RandomGame {
 public:
  RandomGame(unsigned seed) : rng_(seed) {
    h_.seed(seed);
    w_ = &h_.open<Form2>(Form2::kName);
    std::uniform_int_distribution<int> mode(0, 2), coin(0, 1), view(0, 18), rare(0, 5);
    s_.mode = mode(rng_);
    s_.players = s_.mode == rules::kTworel ? 2 : 1 + (rare(rng_) == 0);
    const int v = view(rng_);
    s_.halfLevel = v == 0 && coin(rng_);
    if (v > 0) {
      s_.ring = (v - 1) / 3;
      s_.steps = (v - 1) % 3 + 1;
    }
    s_.cheat = coin(rng_);
    s_.thinLines = rare(rng_) == 0;
    if (!s_.halfLevel && rare(rng_) == 0) s_.hiddenBox = std::uniform_int_distribution<int>(1, kScreenCubes)(rng_);
    for (int z = 0; z < kZones; ++z) zonesOf_[static_cast<std::size_t>(zones[static_cast<std::size_t>(z)].position)].push_back(z);
  }

  std::string describe() const {
    return "mode " + std::to_string(s_.mode) + ", " + std::to_string(s_.players) + " players, ring " + std::to_string(s_.ring) +
           " +" + std::to_string(s_.steps) + (s_.halfLevel ? ", half level" : "") + (s_.cheat ? ", cheat" : "") +
           (s_.thinLines ? ", thin lines" : "") + (s_.hiddenBox ? ", box " + std::to_string(s_.hiddenBox) + " cleared" : "");
  }

  void play(int games) {
    if (s_.players == 2) choose("ip", 1);
    choose("game", s_.mode);
    if (s_.cheat) choose("cht");
    if (s_.thinLines) choose("gdr");
    if (s_.halfLevel) choose("opmen", 8);
    if (s_.hiddenBox) h_.click(w_->get<plat::CheckBox>("Check1", s_.hiddenBox));
    for (int n = 0; n < s_.steps; ++n) pressTurnButton(turnButtonTurning(s_.ring, +1));
    int played = 0;
    for (int clicks = 0; played < games && !::testing::Test::HasFailure(); ++clicks) {
      ASSERT_LT(clicks, 200) << "the games do not end";
      // Now and then a turn between claims, by a button the lock leaves free.
      if (std::uniform_int_distribution<int>(0, 2)(rng_) == 0) turnAtRandom();
      if (h_.boxesLeft() == 0) h_.expectBox(kTryAgain, plat::Answer::Yes);
      const std::size_t roundsBefore = rounds().size();
      click(randomFreeEdge());
      ASSERT_FALSE(h_.ended());
      if (h_.boxesLeft() == 0) {
        checkRound(roundsBefore, ++played);
        checkNewGame(played);
      }
      checkBoard();
    }
  }

 private:
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h_.menu(*w_, name, index)) << name; }

  plat::CommandButton& buttonOf(const TurnButton& b) const {
    return w_->get<plat::CommandButton>(b.frame == TurnFrame::External ? "Command1" : "Command2", b.index);
  }
  const TurnButton& turnButtonTurning(int ring, int step) const {
    for (const TurnButton& b : turnButtons)
      if (b.ring == ring && b.step == step) return b;
    throw std::logic_error("no button turns ring " + std::to_string(ring));
  }
  void pressTurnButton(const TurnButton& b) {
    h_.click(buttonOf(b));
    checkBoard();
  }
  void turnAtRandom() {
    std::vector<const TurnButton*> usable;
    for (const TurnButton& b : turnButtons)
      if (b.ring >= 0 && buttonOf(b).shownOnForm() && buttonOf(b).enabled()) usable.push_back(&b);
    if (s_.halfLevel) {
      ASSERT_TRUE(usable.empty()) << "a turn button on the half level";
      return;
    }
    ASSERT_FALSE(usable.empty());
    pressTurnButton(*usable[std::uniform_int_distribution<std::size_t>(0, usable.size() - 1)(rng_)]);
  }
  int owner(int e) const { return w_->game().lineowner[static_cast<std::size_t>(e)]; }
  std::vector<std::string> rounds() const { return w_->get<plat::ListBox>("List4").items(); }
  long score(const char* label) const { return rules::captionNumber(w_->get<plat::Label>(label).caption()); }
  bool live(int e) const { return !(s_.halfLevel && deadEdge(e)); }

  int randomFreeEdge() {
    std::vector<int> free;
    for (int e = 1; e <= kEdges; ++e)
      if (owner(e) == rules::kFree && live(e)) free.push_back(e);
    // Without this guard size() - 1 would wrap round to a huge number and the draw would index
    // outside the list. The 1 returned is merely a valid edge; the recorded failure ends the loop
    // in play().
    if (free.empty()) {
      ADD_FAILURE() << "a game in play without a free edge";
      return 1;
    }
    return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng_)];
  }

  // Claims an edge the way a player does: finds the position at which the window draws it now,
  // then clicks one of that position's zones at random, in either view.
  void click(int edge) {
    int p = 0;
    for (int q = 1; q <= kPositions; ++q)
      if (w_->edgeAt(q) == edge) p = q;
    ASSERT_NE(p, 0) << "edge " << edge << " is drawn nowhere";
    const auto& zs = zonesOf_[static_cast<std::size_t>(p)];
    const int zone = zs[std::uniform_int_distribution<std::size_t>(0, zs.size() - 1)(rng_)];
    // Read before the click, because the click passes the turn on.
    const int claimer = w_->game().tomove == 1 ? rules::kRedOwner : rules::kBlueOwner;
    const int gamesBefore = w_->game().games;
    h_.click(w_->get<plat::Label>("Label2", zone));
    // A click that ends the game also starts the next one, so the edge's owner can be compared
    // only while the game counter stands still.
    if (w_->game().games == gamesBefore) {
      EXPECT_EQ(owner(edge), claimer) << "the click on zone " << zone << " for edge " << edge;
    }
  }

  // The boxes of the mode, and those that can ever be completed.
  const rules::SlotTable& boxes() const { return fourdProfile().boxesFor(s_.mode); }
  // A box with a dead edge can't be filled on the half level. Off it, live() holds for each edge
  // and so each box counts.
  bool canComplete(int box) const {
    for (int s = 1; s <= boxes().boxsize(); ++s)
      if (!live(boxes().line(s, box))) return false;
    return true;
  }

  void checkRound(std::size_t before, int round) {
    const std::vector<std::string> r = rounds();
    ASSERT_EQ(r.size(), before + 3) << "a finished game adds three entries";
    const std::string& line = r[before];
    const std::string prefix = "Round " + std::to_string(round) + " -";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::size_t tab = line.find("\t\t");
    ASSERT_NE(tab, std::string::npos) << line;
    // For "Round 1 -Blue", two tabs, 5, two tabs, 3: the prefix is 9 long and the first tabs stand
    // at 13, so the winner is the 4 characters from 9; the second tabs stand at 16, blue is read
    // from 15 and red from 18.
    const std::string winner = line.substr(prefix.size(), tab - prefix.size());
    const std::size_t tab2 = line.find("\t\t", tab + 2);
    const long blue = std::stol(line.substr(tab + 2, tab2 - tab - 2));
    const long red = std::stol(line.substr(tab2 + 2));
    EXPECT_EQ(winner, rules::winnerOf(blue, red)) << line;
    int completable = 0;
    for (int b = 1; b <= boxes().boxes(); ++b) completable += canComplete(b);
    // In Tworel a box scores only when one side holds all its lines, so full boxes may score for
    // nobody and the sum may fall short.
    if (s_.mode == rules::kTworel) {
      EXPECT_LE(blue + red, completable) << line;
    } else {
      EXPECT_EQ(blue + red, completable) << line;  // every box completes once
    }
    // The totals run on over the games of one window, as the subtotal entry and the two labels do.
    blueTotal_ += blue;
    redTotal_ += red;
    EXPECT_EQ(r[before + 1], rules::subtotalline(rules::winnerOf(blueTotal_, redTotal_), blueTotal_, redTotal_, 2));
    EXPECT_EQ(r[before + 2], " ");
    EXPECT_EQ(score("Label7", 5), blueTotal_);
    EXPECT_EQ(score("Label7", 6), redTotal_);
    EXPECT_TRUE(w_->get<plat::PictureBox>("Picture1").visible());
    // The dead edges were never taken.
    for (int e : kDeadEdges)
      if (s_.halfLevel) {
        EXPECT_EQ(owner(e), rules::kFree) << "dead edge " << e;
      }
  }
  long score(const char* label, int index) const { return rules::captionNumber(w_->get<plat::Label>(label, index).caption()); }

  void checkNewGame(int played) {
    // Blue opened game 1; the openers alternate.
    const bool redOpened = played % 2 == 1;
    // After game 1 the opener is Red, written 0. Against the computer Red's first claim already
    // stands when the click returns; between two players the board is still empty.
    EXPECT_EQ(w_->game().whostarts, redOpened ? 0 : 1);
    const auto& g = w_->game();
    const int claimed = static_cast<int>(std::count_if(g.lineowner.begin() + 1, g.lineowner.end(), [](int o) { return o != 0; }));
    EXPECT_EQ(claimed, redOpened && s_.players == 1 ? 1 : 0) << "the opening of game " << played + 1;
  }

  void checkView() {
    // At most one ring away from home, and the lock while it is.
    int turned = 0;
    for (int n = 1; n <= 3; ++n)
      for (int c : {w_->board().exturn[static_cast<std::size_t>(n)], w_->board().inturn[static_cast<std::size_t>(n)]}) {
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 3);
        turned += c != 0;
      }
    ASSERT_LE(turned, 1);
    for (int k = 1; k <= kScreenCubes; ++k)
      EXPECT_EQ(w_->get<plat::CheckBox>("Check1", k).enabled(), turned == 0 && !s_.halfLevel) << "box " << k;
    // Every edge at one position; a cleared box's colour hidden wherever it is.
    std::set<int> edges;
    for (int p = 1; p <= kPositions; ++p) edges.insert(w_->edgeAt(p));
    EXPECT_EQ(edges.size(), static_cast<std::size_t>(kPositions));
    for (View v : fourd::testing::kViews)
      for (int k = 1; k <= kScreenCubes; ++k) {
        const int box = homeCubeOf(w_->L(k, 1).borderColor());
        const bool shown = w_->get<plat::CheckBox>("Check1", box).checked();
        for (int i = 1; i <= kCubeLines; ++i) ASSERT_EQ(w_->cubeLine(v, {k, i}).visible(), shown) << "cube " << k << " line " << i;
      }
  }

  void checkBoard() {
    const rules::GameState& g = w_->game();
    EXPECT_EQ(w_->board().posonly, 0);
    checkView();
    // The drawing agrees with the owners, position by position.
    for (int p = 1; p <= kPositions; ++p) {
      const int e = w_->edgeAt(p);
      ASSERT_NE(e, 0) << "position " << p;
      const int o = owner(e);
      for (View v : fourd::testing::kViews) {
        const plat::Line& ov = w_->overlay(v, p);
        EXPECT_EQ(ov.visible(), o != 0) << "position " << p << " edge " << e;
        if (o == 0) continue;
        EXPECT_EQ(ov.borderColor(), o == rules::kRedOwner ? rules::kRedLine : rules::kBlueLine) << "position " << p;
        EXPECT_EQ(ov.borderWidth(), v == View::Normal ? 7 : 6) << "position " << p;
        const int thick = s_.thinLines ? 1 : v == View::Inverse && p == 1 ? 3 : 4;
        for (const CubeLine& l : edgelines[static_cast<std::size_t>(p)]) EXPECT_EQ(w_->cubeLine(v, l).borderWidth(), thick) << p;
      }
    }
    // The mode's grid agrees with the owners.
    const rules::SlotGrid& grid = g.gridFor(s_.mode);
    for (int b = 1; b <= boxes().boxes(); ++b)
      for (int s = 1; s <= boxes().boxsize(); ++s) EXPECT_EQ(grid(s, b), owner(boxes().line(s, b))) << "box " << b << " slot " << s;
    // The scores add up to the boxes scored; a box scores once it is full.
    int done = 0;
    for (int b = 1; b <= boxes().boxes(); ++b) {
      bool full = true, oneOwner = true;
      for (int s = 1; s <= boxes().boxsize(); ++s) {
        full = full && grid(s, b) != 0;
        oneOwner = oneOwner && grid(s, b) == grid(1, b);
      }
      const bool scored = g.boxdone[static_cast<std::size_t>(b)] == 1;
      done += scored;
      if (s_.mode == rules::kTworel) {
        if (scored) {
          EXPECT_TRUE(full && oneOwner) << "box " << b;
        }
      } else {
        EXPECT_EQ(scored, full) << "box " << b;
      }
    }
    EXPECT_EQ(score("Label5") + score("Label6"), done);
    // The status line says one of its texts, and the computer has replied.
    static const std::set<std::string> texts = {
        "No score    Blue's turn.", "No score    Red's turn.", " Score!      Blue goes again.", " Score!      Red goes again.",
        " Score!      Blue's turn now.", " Score!      Red's turn now.", "  Double score!      Two cool!",
        "  Triple score!      Awesome!", "Click a line to start playing"};
    EXPECT_TRUE(texts.count(w_->get<plat::Label>("Label33").caption())) << w_->get<plat::Label>("Label33").caption();
    if (s_.players == 1) {
      EXPECT_EQ(g.tomove, 0);
    }
    const bool anyClaim = std::any_of(g.lineowner.begin() + 1, g.lineowner.end(), [](int o) { return o != 0; });
    if (anyClaim) {
      EXPECT_FALSE(w_->menu("opmef").enabled());
    }
    // Under Cheat the hint line of every claimed edge keeps its mark.
    if (s_.cheat)
      for (int e = 1; e <= kEdges; ++e) {
        EXPECT_EQ(w_->hintLine(e).borderWidth(), owner(e) ? 2 : 1) << "hint line of edge " << e;
        EXPECT_EQ(w_->hintLine(e).borderColor(), hintColourOf(e)) << "hint line of edge " << e;
      }
  }

  // The harness comes first and holds the window that w_ points to, so w_ is good for as long as
  // this object lives.
  game::testing::GameHarness h_;
  Form2* w_ = nullptr;
  std::mt19937 rng_;
  Setup s_;
  std::array<std::vector<int>, kPositions + 1> zonesOf_{};
  long blueTotal_ = 0, redTotal_ = 0;
};

TEST(RandomPlay, SeededGamesKeepTheDrawingTheGridsAndTheScoresTogetherAndEndCleanly) {
  game::testing::playSeededGames<RandomGame>(200, 2);
}

}  // namespace
