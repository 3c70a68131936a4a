// The computer's replies on the Squared board: the capture of the lowest box
// by its first free slot, chains of captures, lines that give nothing away,
// Dovrel's cubes, and the two ways it shows its line.
#include "boards/rules/computer.h"
#include "boards/rules/counting.h"
#include "boards/squared/fixture.h"
#include "boards/squared/profile.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

// Presets go straight into the game record, past the clicks and the engine, so they neither pass
// the turn nor enter the moves list. After them the next click is still Blue's and is listed as
// move 1.
struct Computer : SquaredTest {
  // Lines taken before the test plays, recorded as claims are.
  void preset(const std::vector<int>& lines, int owner = rules::kBlueOwner) {
    // The mode is read from the window at this moment, so a test that plays another game has to
    // choose it before it presets lines.
    for (int l : lines) rules::recordClaim(w->game(), squaredProfile(), w->gamemode(), l, owner);
  }
};

TEST(ComputerChoiceOnTheLattice, CapturesTheLowestBoxThroughItsFirstFreeSlot) {
  struct Case {
    const char* position;
    std::vector<int> taken;
    int mode;
    int line;
  };
  const Case cases[] = {
      {"square 1 lacks slot 1", {11, 3, 12}, rules::kNurel, 1},
      {"square 1 lacks slot 3", {1, 11, 12}, rules::kNurel, 3},
      {"squares 5 and 2 lack one: square 2 first", {13, 23, 15, 2, 10, 4}, rules::kNurel, 11},
      {"squares 1 and 17 both lack line 11", {1, 3, 12, 41, 23, 38}, rules::kNurel, 11},
      {"cube 1 lacks its slot 9", {1, 11, 3, 12, 37, 38, 40, 41, 23, 15, 24}, rules::kDovrel, 13},
  };
  const rules::BoardProfile& p = squaredProfile();
  for (const Case& c : cases) {
    rules::GameState g(p);
    for (int l : c.taken) rules::recordClaim(g, p, c.mode, l, rules::kBlueOwner);
    // Nothing scripts the draw here: a capture has to follow from the position alone.
    plat::Random r;
    const rules::Choice choice = rules::chooseLine(g, p, c.mode, r, {});
    EXPECT_TRUE(choice.capture) << c.position;
    EXPECT_EQ(choice.line, c.line) << c.position;
  }
}

TEST(ComputerChoiceOnTheLattice, ASafeLineNeverLeavesABoxOneLineShort) {
  const rules::BoardProfile& p = squaredProfile();
  for (int mode : {rules::kNurel, rules::kDovrel}) {
    rules::GameState g(p);
    // A scattering of lines: squares 11 and 18 two short, none one short.
    for (int l : {1, 20, 33, 46, 8, 29}) rules::recordClaim(g, p, mode, l, rules::kRedOwner);
    // The draw picks among the safe lines, so stepping it from 0 towards 1 tries picks from the
    // whole range, not just the lowest.
    for (double r = 0.0; r < 1.0; r += 0.02) {
      // Each draw plays on its own copy, or the claims of earlier draws would pile up and change
      // the position under test.
      rules::GameState trial = g;
      plat::Random rnd;
      rnd.script({r});
      const rules::Choice choice = rules::chooseLine(trial, p, mode, rnd, {});
      ASSERT_FALSE(choice.capture);
      ASSERT_TRUE(choice.safe);
      rules::recordClaim(trial, p, mode, choice.line, rules::kRedOwner);
      // The claim alone is not relied on for boxcount; the recount brings it up to date, counting
      // lines of either owner.
      rules::recount(trial, p, mode, rules::kAnyOwner);
      const auto& boxes = p.boxesFor(mode);
      // Boxes count from 1. One line short means 3 of 4 for a square and 11 of 12 for a cube.
      for (int b = 1; b <= boxes.boxes(); ++b)
        EXPECT_NE(trial.boxcount[static_cast<std::size_t>(b)], boxes.boxsize() - 1) << "mode " << mode << " line " << choice.line;
    }
  }
}

TEST(ComputerChoiceOnTheLattice, InDovrelSquaresPlayNoPart) {
  const rules::BoardProfile& p = squaredProfile();
  rules::GameState g(p);
  for (int l : {1, 11, 3}) rules::recordClaim(g, p, rules::kDovrel, l, rules::kBlueOwner);  // square 1 one short
  plat::Random r;
  r.script({0.0});
  const rules::Choice choice = rules::chooseLine(g, p, rules::kDovrel, r, {});
  EXPECT_FALSE(choice.capture);
  EXPECT_EQ(choice.line, 2);  // cube 1 has three of twelve: its lines are safe
}

TEST_F(Computer, ARandomReplyWaitsThenShowsGreenInBothViewsThenRed) {
  ASSERT_TRUE(choose("ch"));
  h.scriptRandom({0.0});
  struct Seen {
    plat::Colour main, reverse;
    int width;
    std::string movesLeft;
  };
  std::vector<Seen> seen;
  // The colours and the label are read while each pause runs, since the green has already given
  // way to Red by the time the click returns.
  h.onEveryPause([&](int, bool) { seen.push_back({ln(2).borderColor(), bn(2).borderColor(), ln(2).borderWidth(), caption("Label34")}); });
  // Marked after the menu choice, so that only the pauses of this one click and its reply are
  // compared.
  std::size_t mark = h.pauses().size();
  clickLine(1);
  EXPECT_EQ(pausesSince(mark), (std::vector<int>{1000, 1000}));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].main, linedots[2].free);  // the first second changes nothing
  EXPECT_EQ(seen[0].movesLeft, "53");
  EXPECT_EQ(seen[1].main, rules::kGreen);
  EXPECT_EQ(seen[1].reverse, rules::kGreen);
  EXPECT_EQ(seen[1].width, 5);
  EXPECT_EQ(seen[1].movesLeft, "52");
  EXPECT_EQ(ln(2).borderColor(), rules::kRedLine);
  EXPECT_EQ(bn(2).borderColor(), rules::kRedLine);
  EXPECT_EQ(an(5).borderColor(), rules::kRedLine);  // line 2's inverse mark, in Red
  EXPECT_EQ(moves().list(1), "2   M-L-3 to B-L-3  --Red--");
  EXPECT_EQ(caption("Label21"), "M-L-3 to B-L-3");
  EXPECT_EQ(w->get<plat::TextBox>("Text2").text(), "ml3bl3");
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(statusColour(), rules::kBlueStatus);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(w->game().facegrid(1, 2), rules::kRedOwner);
}

TEST_F(Computer, OneLineThatClosesTwoSquaresScoresADoubleThenItPlaysSafe) {
  // Squares 1 and 2 each lack line 11, which they share.
  preset({1, 3, 12, 2, 10, 4});
  h.scriptRandom({0.0});
  std::size_t mark = h.pauses().size();
  std::vector<std::string> statuses;
  // The computer moves again after scoring, and that move overwrites the status. The score text
  // can only be caught during a flash, which is the 500 ms pause.
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) statuses.push_back(status());
  });
  // The whole reply runs inside this click: the capture, its flashes and the extra move are over
  // when it returns.
  clickLine(37);  // Blue: squares 13 and 33 now two short
  // Line 11 closes squares 1 and 2 at once: a double for Red.
  EXPECT_EQ(owner(11), rules::kRedOwner);
  EXPECT_EQ(caption("Label6"), "2");
  EXPECT_EQ(caption("Label30"), "4000");
  const std::vector<int> pauses = pausesSince(mark);
  ASSERT_GE(pauses.size(), 5u);
  // One second shows the capture, then each square flashes for half a second. The pauses of the
  // safe line that follows are left out of the comparison.
  EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 3), (std::vector<int>{1000, 500, 500}));
  EXPECT_EQ(statuses[0], "  Double score!      Two cool!");
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_TRUE(blueMarker());
}

// Two captures that share no line are two separate moves, so each one scores a single and the text
// never speaks of a double.
TEST_F(Computer, TakesBoxesOneByOneEachWithItsOwnDisplayAndFlash) {
  preset({13, 23, 15, 1, 3, 12});  // squares 5 and 1 lack 24 and 11
  h.scriptRandom({0.0});
  std::size_t mark = h.pauses().size();
  std::vector<std::string> statuses;
  h.onEveryPause([&](int ms, bool) {
    if (ms == 500) statuses.push_back(status());
  });
  clickLine(54);
  EXPECT_EQ(owner(11), rules::kRedOwner);
  EXPECT_EQ(owner(24), rules::kRedOwner);
  EXPECT_EQ(moves().list(1), "2   M-L-3 to M-C-3  --Red--");  // square 1 first
  EXPECT_EQ(moves().list(2), "3   F-L-2 to F-C-2  --Red--");
  EXPECT_EQ(pausesSince(mark), (std::vector<int>{1000, 500, 1000, 500, 1000, 1000}));
  EXPECT_EQ(statuses, (std::vector<std::string>{" Score!      Red goes again.", " Score!      Red goes again."}));
  EXPECT_EQ(caption("Label6"), "2");
  EXPECT_EQ(moves().listCount(), 4);
}

TEST_F(Computer, DovrelCapturesTheCubeEleventhEdgeFirst) {
  ASSERT_TRUE(choose("game", 2));
  preset({1, 11, 3, 12, 37, 38, 40, 41, 13, 23, 15});  // cube 1 lacks 24
  h.scriptRandom({0.0});
  clickLine(54);
  EXPECT_EQ(owner(24), rules::kRedOwner);
  EXPECT_EQ(caption("Label6"), "1");
  EXPECT_EQ(w->game().cubegrid(12, 1), rules::kRedOwner);
}

}  // namespace
