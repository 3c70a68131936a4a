// Random play on the 2D board: seeded games of all five games (Nurel,
// Tworel, Smash, Super Smash, Ribbon Smash) on Dazuridu and Veziduzodo,
// against the computer or between two players, with a time limit at random.
// Lines and squares are clicked through the hit test, taken lines and
// smashed squares too; Display items are chosen, and at times New breaks a
// game off.  After every click the lines, squares, scores, lists, status
// line and markers agree with one another, the pauses with the moves; while
// the computer shows its line, it is the line its rules choose.  Every game
// ends with the question, answered Yes: the round is listed and the next
// game opens with the other side.
//
// DOVREL_RANDOM_GAMES sets the number of seeds (two games each); 150 by
// default.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "boards/rules/moves_list.h"
#include "boards/rules/status_texts.h"
#include "fixture.h"
#include "support/random_games.h"
#include "support/random_play.h"

namespace game::dazuridu::testing {
namespace {

using namespace plat::colours;
using rules::Side;

constexpr const char* kTryAgain = "Game Over. Would you like to play again?";

struct Setup {
  int mode = kNurel;
  int players = 1;
  Level level = Level::Dazuridu;
  int limit = 1;  // the Sudden Death item: 1 no time limit
};

bool lineGame(int mode) { return mode == kNurel || mode == kTworel; }

class RandomGame {
 public:
  explicit RandomGame(unsigned seed) : rng_(seed) {
    h_.seed(seed);
    w_ = &h_.open<Form1>(Form1::kName);
    std::uniform_int_distribution<int> mode(0, 4), coin(0, 1), limit(2, 10);
    s_.mode = mode(rng_);
    s_.players = s_.mode == kTworel ? 2 : 1 + coin(rng_);
    s_.level = coin(rng_) ? Level::Veziduzodo : Level::Dazuridu;
    s_.limit = coin(rng_) ? limit(rng_) : 1;
    for (int l = 1; l <= kLines; ++l) listed_.name(l, linecells(l));
    for (int l = 1; l <= kLines; ++l) lines_[static_cast<std::size_t>(l)] = &w_->get<plat::Line>("ln1", l);
    for (int sq = 1; sq <= kSquares; ++sq) markers_[static_cast<std::size_t>(sq)] = &w_->get<plat::Shape>("Shape1", sq);
    h_.onEveryPause([this](int, bool) { watchPause(); });
  }

  std::string describe() const {
    return std::string(rules::kGameNames[static_cast<std::size_t>(s_.mode)]) + ", " + std::to_string(s_.players) + " players, " +
           (s_.level == Level::Veziduzodo ? "Veziduzodo" : "Dazuridu") + ", time item " + std::to_string(s_.limit);
  }

  void play(int games) {
    ASSERT_EQ(listed_.named(), static_cast<std::size_t>(kLines)) << "every line has names of its own";
    if (s_.players == 2) choose("ip", 1);
    choose("game", s_.mode);
    if (s_.level == Level::Veziduzodo) choose("ver", 2);
    choose("sd", s_.limit);
    ASSERT_EQ(w_->level(), s_.level);
    check("at the start");
    int played = 0;
    for (int action = 0; played < games && !::testing::Test::HasFailure(); ++action) {
      ASSERT_LT(action, 400) << "the games do not end";
      const int kind = std::uniform_int_distribution<int>(1, 60)(rng_);
      const bool refusal = kind <= 5;
      if (kind == 6 && !brokenOff_) {
        newMidGame();
      } else if (kind == 7) {
        display();
      } else if (lineGame(s_.mode)) {
        refusal ? refuseLine() : claimLine(played);
      } else {
        refusal ? refuseSquare() : smash(played);
      }
      ASSERT_FALSE(h_.ended());
    }
  }

 private:
  void choose(const std::string& name, int index = -1) { ASSERT_TRUE(h_.menu(*w_, name, index)) << name << " " << index; }
  const rules::GameState& g() const { return w_->game(); }
  int owner(int l) const { return g().lineowner[static_cast<std::size_t>(l)]; }
  bool smashed(int s) const { return g().smashed[static_cast<std::size_t>(s)] == 1; }
  plat::Label& label(const char* name, int index = -1) const { return w_->get<plat::Label>(name, index); }
  long number(const char* name, int index = -1) const { return rules::captionNumber(label(name, index).caption()); }
  long score(Side s) const { return s == Side::Blue ? number("Label5", 0) : number("Label6"); }
  plat::Label& status() const { return label("Label33"); }
  const std::vector<std::string>& moves() const { return w_->get<plat::ListBox>("List1").items(); }
  const std::vector<std::string>& rounds() const { return w_->get<plat::ListBox>("List2").items(); }
  // The lines ln1 and the squares' markers Shape1, looked up once.
  plat::Line& ln(int l) const { return *lines_[static_cast<std::size_t>(l)]; }
  plat::Shape& marker(int s) const { return *markers_[static_cast<std::size_t>(s)]; }
  bool onePlayer() const { return s_.players == 1; }
  bool torus() const { return s_.level == Level::Veziduzodo; }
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
  std::vector<int> squaresSmashed(bool done) const {
    std::vector<int> out;
    for (int s = 1; s <= kSquares; ++s)
      if (smashed(s) == done) out.push_back(s);
    return out;
  }
  int framedGreen() const {
    int n = 0;
    for (int s = 1; s <= kSquares; ++s) n += marker(s).borderColor() == kGreen;
    return n;
  }

  // After a move: the question at most, and only last; true when it came.
  bool endedWithQuestion(std::size_t shown) {
    const std::vector<std::string> texts = answers_.since(shown);
    if (texts.empty()) return false;
    EXPECT_EQ(texts, std::vector<std::string>{kTryAgain});
    EXPECT_EQ(h_.boxes().back().request.title, "Try again?");
    return true;
  }
  // After a move: when the question came, the round is listed and the next
  // game has begun.
  bool gameEnded(std::size_t shown, std::size_t roundsBefore, const std::string& what) {
    if (!endedWithQuestion(shown)) return false;
    checkRound(roundsBefore);
    checkNewGame();
    check(what);
    return true;
  }
  // A refused click: its one box, and nothing else changed.
  void refused(std::size_t shown, const char* text, const std::vector<std::string>& boardBefore) {
    EXPECT_EQ(answers_.since(shown), std::vector<std::string>{text});
    EXPECT_EQ(board(), boardBefore);
  }
  // What a refusal must leave alone, as one list of texts.
  std::vector<std::string> board() const {
    std::vector<std::string> out{status().caption(), std::to_string(status().foreColor()), std::to_string(g().tomove),
                                 label("Label5", 0).caption(), label("Label6").caption()};
    for (int l = 1; l <= kLines; ++l) out.push_back(std::to_string(owner(l)) + " " + std::to_string(ln(l).borderWidth()) + " " +
                                                    std::to_string(ln(l).borderColor()));
    for (int s = 1; s <= kSquares; ++s) out.push_back(std::to_string(g().smashed[static_cast<std::size_t>(s)]) + " " +
                                                      std::to_string(marker(s).borderColor()) + " " + std::to_string(marker(s).fillColor()));
    const std::vector<std::string> m = moves();
    out.insert(out.end(), m.begin(), m.end());
    return out;
  }

  // ---- the line games
  void claimLine(int& played) {
    const std::vector<int> free = linesOwned(false);
    ASSERT_FALSE(free.empty()) << "a game in play without a free line";
    const int l = any(free);
    const Side claimer = rules::sideOfToMove(g().tomove);
    const long scoreBefore = score(claimer), otherBefore = score(rules::other(claimer));
    const std::size_t entriesBefore = moves().size();
    const std::size_t roundsBefore = rounds().size();
    const std::size_t shown = answers_.ready();
    const std::size_t pauses = h_.pauses().size();
    const long redBefore = score(Side::Red), blueBefore = score(Side::Blue);
    previews_ = 0;
    h_.click(label("Label1", l));
    const std::string what = "claim of line " + std::to_string(l);
    SCOPED_TRACE(what);
    if (gameEnded(shown, roundsBefore, what)) {
      ++played;
      return;
    }
    EXPECT_EQ(rounds().size(), roundsBefore);
    EXPECT_EQ(owner(l), rules::ownerOf(claimer));
    const std::vector<std::string>& m = moves();
    ASSERT_GT(m.size(), entriesBefore);
    const rules::LineNames names = linecells(l);
    EXPECT_EQ(m[entriesBefore], rules::moveline(static_cast<int>(entriesBefore), rules::lastmove(names.from, names.to), rules::ownerOf(claimer)));
    const long n = score(claimer) - scoreBefore;
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 2) << "a line and its twin lie in two squares at most";
    if (s_.players == 2) {
      EXPECT_EQ(score(rules::other(claimer)), otherBefore);
      EXPECT_EQ(m.size(), entriesBefore + 1);
      const bool keeps = n > 0 && s_.mode == kNurel;
      EXPECT_EQ(rules::sideOfToMove(g().tomove), keeps ? claimer : rules::other(claimer));
    } else {
      // Red replies to a claim that scores nothing, and only then.
      EXPECT_EQ(m.size() > entriesBefore + 1, n == 0);
      EXPECT_EQ(previews_ > 0, n == 0);
      EXPECT_EQ(g().tomove, 0);
    }
    // Every square completed flashes for a second; every line of the
    // computer's shows green for half a second.
    const long completed = score(Side::Blue) - blueBefore + score(Side::Red) - redBefore;
    EXPECT_EQ(game::testing::pausedSince(h_, pauses), 1000 * completed + 500 * static_cast<long>(m.size() - entriesBefore - 1));
    check(what);
  }

  void refuseLine() {
    const std::vector<int> taken = linesOwned(true);
    if (taken.empty()) return;
    const int l = any(taken);
    const std::vector<std::string> before = board();
    const std::size_t shown = answers_.ready();
    h_.click(label("Label1", l));
    SCOPED_TRACE("refusal of line " + std::to_string(l));
    refused(shown, "Invalid move!", before);
    check("refusal");
  }

  // The computer's line shows green while it is still free.
  void watchPause() {
    if (!lineGame(s_.mode)) return;
    std::vector<int> green;
    for (int l = 1; l <= kLines; ++l)
      if (owner(l) == rules::kFree && ln(l).borderWidth() == kClaimedWidth && ln(l).borderColor() == kGreen) green.push_back(l);
    if (green.empty()) return;
    ++previews_;
    ASSERT_EQ(green.size(), 1u) << "the computer shows one line";
    EXPECT_TRUE(onePlayer() && s_.mode == kNurel);
    checkChoice(green[0]);
  }

  // The board as the computer saw it when it chose: on Veziduzodo the twin
  // of its line is claimed with it before the line shows.
  void checkChoice(int line) {
    std::vector<int> owners = g().lineowner;
    if (torus() && twin(line)) {
      EXPECT_EQ(owners[static_cast<std::size_t>(twin(line))], rules::kRedOwner) << "the twin of the computer's line " << line;
      owners[static_cast<std::size_t>(twin(line))] = rules::kFree;
    }
    auto taken = [&](int square) {
      int n = 0;
      for (int slot = 1; slot <= kSlots; ++slot) n += owners[static_cast<std::size_t>(kFaceEdges(slot, square))] != rules::kFree;
      return n;
    };
    for (int s = 1; s <= kSquares; ++s)
      if (taken(s) == 3) {
        int first = 0;
        for (int slot = kSlots; slot >= 1; --slot)
          if (owners[static_cast<std::size_t>(kFaceEdges(slot, s))] == rules::kFree) first = kFaceEdges(slot, s);
        EXPECT_EQ(line, first) << "the capture of square " << s;
        return;
      }
    std::set<int> danger;
    for (int s = 1; s <= kSquares; ++s)
      if (taken(s) == 2)
        for (int slot = 1; slot <= kSlots; ++slot) danger.insert(kFaceEdges(slot, s));
    bool safeLeft = false;
    for (int l = 1; l <= kLines; ++l) safeLeft = safeLeft || (owners[static_cast<std::size_t>(l)] == rules::kFree && !danger.contains(l));
    if (safeLeft) {
      EXPECT_FALSE(danger.contains(line)) << "line " << line << " gives a square away while a safe line is left";
    }
  }

  // ---- the square games
  void smash(int& played) {
    const std::vector<int> open = squaresSmashed(false);
    ASSERT_FALSE(open.empty()) << "a game in play without an open square";
    const int s = any(open);
    const plat::Colour mover = status().foreColor();
    const int greenBefore = framedGreen();
    const std::size_t roundsBefore = rounds().size();
    const std::size_t shown = answers_.ready();
    const std::size_t pauses = h_.pauses().size();
    h_.click(label("Label2", s));
    const std::string what = "smash of square " + std::to_string(s);
    SCOPED_TRACE(what);
    if (gameEnded(shown, roundsBefore, what)) {
      ++played;
      return;
    }
    EXPECT_EQ(rounds().size(), roundsBefore);
    EXPECT_TRUE(smashed(s));
    // One move each: the player's, and in one-player play the computer's;
    // in Super Smash and Ribbon Smash two seconds after every one.
    const int movesMade = s_.players % 2 + 1;
    EXPECT_EQ(framedGreen(), greenBefore + movesMade);
    EXPECT_EQ(game::testing::pausedSince(h_, pauses), s_.mode == kSmash ? 0 : 2000 * movesMade);
    if (s_.players == 2) {
      // The square's own sides show the mover's colour, so it counts for it.
      for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(ln(kFaceEdges(slot, s)).borderColor(), mover) << "slot " << slot;
      EXPECT_EQ(status().foreColor(), mover == kBlue ? kRed : kBlue);
    } else {
      EXPECT_EQ(status().foreColor(), kBlue);
    }
    check(what);
  }

  void refuseSquare() {
    const std::vector<int> done = squaresSmashed(true);
    if (done.empty()) return;
    const int s = any(done);
    const std::vector<std::string> before = board();
    const std::size_t shown = answers_.ready();
    const std::size_t pauses = h_.pauses().size();
    h_.click(label("Label2", s));
    SCOPED_TRACE("refusal of square " + std::to_string(s));
    refused(shown, "Invalid move", before);
    EXPECT_EQ(h_.pauses().size(), pauses);
    check("refusal");
  }

  // A Display item (the grids, the moves panel) or "Hide moves": the board
  // stays within reach.
  void display() {
    const int pick = std::uniform_int_distribution<int>(0, 3)(rng_);
    if (pick == 3) {
      if (w_->control("Picture3").visible()) h_.click(w_->get<plat::CommandButton>("Command4"));
      EXPECT_FALSE(w_->control("Picture3").visible());
    } else {
      choose("dm", pick == 2 ? 4 : pick + 1);
    }
    check("a Display item");
  }

  // New in the middle of a game: a fresh board, and no round listed.
  void newMidGame() {
    brokenOff_ = true;
    const std::size_t roundsBefore = rounds().size();
    const std::size_t shown = answers_.ready();
    choose("gmc");
    EXPECT_TRUE(answers_.since(shown).empty());
    EXPECT_EQ(rounds().size(), roundsBefore);
    checkNewGame();
    check("New in the middle of a game");
  }

  // ---- the end of a game and the next
  void checkRound(std::size_t before) {
    long blue = 0, red = 0;
    rounds_.check(rounds(), before, blue, red);
    if (s_.mode == kNurel) {
      EXPECT_EQ(blue + red, kSquares);  // every square completes once
    } else {
      EXPECT_LE(blue + red, kSquares);
    }
    EXPECT_EQ(number("Label7", 5), rounds_.blueTotal);
    EXPECT_EQ(number("Label7", 6), rounds_.redTotal);
  }

  void checkNewGame() {
    ++begun_;
    const bool redOpens = begun_ % 2 == 1;  // Blue opened the first game
    EXPECT_EQ(g().whostarts, redOpens ? 0 : 1);
    const bool computerOpened = redOpens && onePlayer() && s_.mode != kTworel;
    // The computer's opening smash paints its square's sides: Red's at once.
    EXPECT_EQ(score(Side::Blue), 0);
    EXPECT_EQ(score(Side::Red), computerOpened && !lineGame(s_.mode) ? 1 : 0);
    const std::string mode = rules::kGameNames[static_cast<std::size_t>(s_.mode)];
    EXPECT_EQ(label("Label36").caption(), s_.mode == kSuperSmash || s_.mode == kRibbonSmash ? "Game = " + mode : mode);
    for (const char* menu : {"opts", "kda", "sks", "ks"}) EXPECT_EQ(w_->menu(menu).enabled(), !redOpens) << menu;
    const std::string opening = redOpens ? computerOpened ? "Blue" : "Red" : "";
    if (lineGame(s_.mode)) {
      EXPECT_EQ(moves().size(), computerOpened ? 1u : 0u);
      EXPECT_EQ(status().caption(), redOpens ? "No score    " + opening + "'s turn." : "Click a line to begin playing");
    } else {
      EXPECT_TRUE(moves().empty());
      EXPECT_EQ(squaresSmashed(true).size(), computerOpened ? 1u : 0u);
      EXPECT_EQ(status().caption(), redOpens ? opening + " player's turn" : "Click a square to begin playing");
    }
    if (!redOpens) {
      EXPECT_FALSE(w_->get<plat::Timer>("Timer1").running()) << "New stops the clock";
    }
  }

  // ---- after every click
  void check(const std::string& what) {
    SCOPED_TRACE(what);
    lineGame(s_.mode) ? checkLineGame() : checkSquareGame();
    checkClock();
  }

  void checkLineGame() {
    // Lines: claimed ones 8 wide in their side's colour, free ones as
    // designed; on Veziduzodo a seam's two copies go together.
    for (int l = 1; l <= kLines; ++l) {
      const int o = owner(l);
      if (o == rules::kFree) {
        EXPECT_EQ(ln(l).borderWidth(), 1) << l;
        EXPECT_EQ(ln(l).borderColor(), designColour(l)) << l;
      } else {
        EXPECT_EQ(ln(l).borderWidth(), kClaimedWidth) << l;
        EXPECT_EQ(ln(l).borderColor(), o == rules::kRedOwner ? kRed : kBlue) << l;
      }
      if (torus() && twin(l)) {
        EXPECT_EQ(owner(twin(l)), o) << "line " << l << " and its twin";
      }
    }
    // Slots follow the lines; a square scores exactly when complete (in
    // Tworel, all of one side's) and is filled in its scorer's colour; the
    // fills add up to the scores.
    BySideCount filled;
    for (int s = 1; s <= kSquares; ++s) {
      std::set<int> owners;
      for (int slot = 1; slot <= kSlots; ++slot) {
        ASSERT_EQ(g().facegrid(slot, s), owner(kFaceEdges(slot, s))) << "square " << s << " slot " << slot;
        owners.insert(g().facegrid(slot, s));
      }
      const bool full = !owners.contains(rules::kFree);
      const bool scores = full && (s_.mode != kTworel || owners.size() == 1);
      const bool done = g().boxdone[static_cast<std::size_t>(s)] == 1;
      EXPECT_EQ(done, scores) << "square " << s;
      const plat::Colour fill = marker(s).fillColor();
      if (done) {
        EXPECT_TRUE(fill == kBlue || fill == kRed) << "square " << s;
        if (s_.mode == kTworel) {
          EXPECT_EQ(fill, *owners.begin() == rules::kRedOwner ? kRed : kBlue) << "square " << s;
        }
      } else {
        EXPECT_EQ(fill, kGrey) << "square " << s;
      }
      filled.blue += done && fill == kBlue;
      filled.red += done && fill == kRed;
    }
    EXPECT_EQ(score(Side::Blue), filled.blue);
    EXPECT_EQ(score(Side::Red), filled.red);
    EXPECT_TRUE(squaresSmashed(true).empty());
    // One entry per claim, numbered in order and tagged with its owner; a
    // seam's twin comes with its line.
    const std::vector<std::string>& m = moves();
    const std::vector<int>& inOrder = listed_.follow(m, g().games, [&](std::size_t i, int l) {
      ASSERT_NE(l, 0) << m[i];
      const rules::LineNames n = linecells(l);
      EXPECT_EQ(m[i], rules::moveline(static_cast<int>(i), rules::lastmove(n.from, n.to), owner(l)));
    });
    std::set<int> listed;
    for (int l : inOrder) {
      EXPECT_TRUE(listed.insert(l).second && !(torus() && listed.contains(twin(l)))) << "line " << l << " listed twice";
    }
    std::size_t claims = 0;
    for (int l : linesOwned(true)) claims += !(torus() && twin(l) && twin(l) < l);
    EXPECT_EQ(listed.size(), claims);
    // The turn: once a line is claimed, the status line and the markers
    // name the side to move and the menus are locked.
    if (linesOwned(true).empty()) {
      EXPECT_TRUE(status().caption() == "Click a line to begin playing" || status().caption() == "No score    Red's turn.") << status().caption();
      return;
    }
    const Side next = rules::sideOfToMove(g().tomove);
    const std::string name = rules::sideName(next);
    const std::set<std::string> texts = {"No score    " + name + "'s turn.",
                                         s_.mode == kTworel ? " Score!      " + name + "'s turn now." : " Score!      " + name + " goes again.",
                                         "  Double score!      Two cool!"};
    EXPECT_TRUE(texts.contains(status().caption())) << status().caption() << " with " << name << " to move";
    if (next == Side::Blue) {
      EXPECT_EQ(status().foreColor(), kBlue);
    } else {
      EXPECT_TRUE(status().foreColor() == rules::kRedStatus || status().foreColor() == kRed);
    }
    EXPECT_NE(label("Label4", 0).visible(), label("Label4", 1).visible());
    EXPECT_EQ(label("Label4", 0).visible(), next == Side::Red);
    for (const char* menu : {"opts", "kda", "sks", "ks"}) EXPECT_FALSE(w_->menu(menu).enabled()) << menu;
  }

  struct BySideCount {
    long blue = 0, red = 0;
  };

  void checkSquareGame() {
    EXPECT_TRUE(linesOwned(true).empty()) << "the square games own no line";
    EXPECT_TRUE(moves().empty());
    // Lines: painted 8 wide in a side's colour or black, else as designed;
    // on Veziduzodo a seam's two copies painted alike.
    for (int l = 1; l <= kLines; ++l) {
      const plat::Line& line = ln(l);
      if (line.borderWidth() == kClaimedWidth) {
        EXPECT_TRUE(line.borderColor() == kBlue || line.borderColor() == kRed || line.borderColor() == kBlack) << l;
      } else {
        EXPECT_EQ(line.borderWidth(), 1) << l;
        EXPECT_EQ(line.borderColor(), designColour(l)) << l;
      }
      if (torus() && twin(l)) {
        EXPECT_EQ(ln(twin(l)).borderWidth(), line.borderWidth()) << "line " << l << " and its twin";
        if (line.borderWidth() == kClaimedWidth) {
          EXPECT_EQ(ln(twin(l)).borderColor(), line.borderColor()) << "line " << l << " and its twin";
        }
      }
    }
    // Squares: a smashed one has all its sides painted and a green frame
    // (magenta when a Smash recount took it); a square counts for a side
    // while its four sides show that side's colour, and shows it.
    BySideCount won;
    for (int s = 1; s <= kSquares; ++s) {
      std::set<plat::Colour> sides;
      bool painted = true;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const plat::Line& side = ln(kFaceEdges(slot, s));
        painted = painted && side.borderWidth() == kClaimedWidth;
        sides.insert(side.borderWidth() == kClaimedWidth ? side.borderColor() : 1);
      }
      const plat::Colour frame = marker(s).borderColor();
      if (smashed(s)) {
        EXPECT_TRUE(painted) << "smashed square " << s;
        EXPECT_TRUE(frame == kGreen || (frame == kPurple && s_.mode == kSmash)) << "square " << s << " framed " << frame;
      } else {
        EXPECT_EQ(frame, kBlack) << "square " << s;
      }
      const bool blue = sides == std::set<plat::Colour>{kBlue}, red = sides == std::set<plat::Colour>{kRed};
      won.blue += blue;
      won.red += red;
      EXPECT_EQ(marker(s).fillColor(), blue ? kBlue : red ? kRed : kGrey) << "square " << s;
      if (s_.mode == kSmash && (blue || red)) {
        EXPECT_TRUE(smashed(s)) << "a Smash takes every square won";
      }
    }
    EXPECT_EQ(score(Side::Blue), won.blue);
    EXPECT_EQ(score(Side::Red), won.red);
    // The turn is the status line's colour, and its caption says so.
    const bool begun = !squaresSmashed(true).empty();
    if (!begun) {
      EXPECT_TRUE(status().caption() == "Click a square to begin playing" || status().caption() == "Red player's turn") << status().caption();
      return;
    }
    const plat::Colour c = status().foreColor();
    EXPECT_EQ(status().caption(), c == kBlue ? "Blue player's turn" : c == kRed ? "Red player's turn" : "?") << c;
    for (const char* menu : {"opts", "kda", "sks", "ks"}) EXPECT_FALSE(w_->menu(menu).enabled()) << menu;
  }

  // The clock runs in one-player play with a limit during the human's turn:
  // in the line games after the computer's plain move, in the square games
  // after every move.  No click here waits, so at most one tick has passed.
  void checkClock() {
    const plat::Timer& timer = w_->get<plat::Timer>("Timer1");
    if (!onePlayer() || s_.limit == 1) {
      EXPECT_FALSE(timer.running());
      return;
    }
    if (lineGame(s_.mode)) {
      if (linesOwned(true).empty()) return;
      EXPECT_EQ(timer.running(), status().caption().starts_with("No score")) << status().caption();
    } else {
      if (squaresSmashed(true).empty()) return;
      EXPECT_TRUE(timer.running());
    }
    if (timer.running()) game::testing::expectFullTimeLeft(g(), s_.limit);
  }

  game::testing::GameHarness h_;
  Form1* w_ = nullptr;
  std::mt19937 rng_;
  Setup s_;
  game::testing::AnswerEveryBox answers_{h_};
  game::testing::RoundsKept rounds_{1};
  game::testing::ListedLines listed_;
  std::array<plat::Line*, kLines + 1> lines_{};
  std::array<plat::Shape*, kSquares + 1> markers_{};
  int previews_ = 0;
  int begun_ = 0;  // games begun by New, after the first
  bool brokenOff_ = false;  // New has broken a game off (once at most)
};

TEST(DazuriduRandomPlay, SeededGamesOfEveryGameKeepTheBoardTheScoresAndTheListsTogetherAndEndCleanly) {
  game::testing::playSeededGames<RandomGame>(150, 2);
}

}  // namespace
}  // namespace game::dazuridu::testing
