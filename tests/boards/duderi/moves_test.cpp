// The two-click moves on Duderi's dots: choosing the first dot, the claim by
// a neighbour from either end, the slots a claim marks, the refusal of a
// taken line, "Clear", and the refusals once the game is over.
#include "fixture.h"

namespace game::duderi::testing {
namespace {

struct Moves : DuderiTest {
  void SetUp() override {
    DuderiTest::SetUp();
    twoPlayers();
  }
};

TEST_F(Moves, AFirstClickNamesTheDotAndNothingElse) {
  h.click(dot(1));
  EXPECT_EQ(w->game().fromdot, 1);
  EXPECT_EQ(from(), "1");
  EXPECT_EQ(to(), "     ");
  EXPECT_TRUE(dot(1).value());
  EXPECT_TRUE(blueToMove());
  EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
  EXPECT_TRUE(item("opt").enabled());
  // Dot 5 is not joined to dot 1: it becomes the first dot, silently; so
  // does a second click on it.
  h.click(dot(5));
  h.click(dot(5));
  EXPECT_EQ(w->game().fromdot, 5);
  EXPECT_EQ(from(), "5");
  EXPECT_EQ(to(), "     ");
  EXPECT_TRUE(h.boxes().empty());
  for (int l = 1; l <= kLines; ++l) EXPECT_EQ(owner(l), rules::kFree) << l;
}

TEST_F(Moves, ANeighbourClaimsTheLineBetweenNamedInClickOrder) {
  move(1, 2);
  EXPECT_EQ(owner(1), kBlueOwner);
  EXPECT_EQ(ln(1).borderWidth(), 5);
  EXPECT_EQ(ln(1).borderColor(), 0x00FF0000u);
  EXPECT_EQ(lastMove(), "1 to 2");
  EXPECT_EQ(from(), "");
  EXPECT_EQ(to(), "2");
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(w->game().mover, kBlueOwner);
  // The engine ran: Red's turn, the menus locked, no dot shown chosen.
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), 0x000040C0u);
  EXPECT_FALSE(item("opt").enabled());
  EXPECT_TRUE(focusHolder().value());
  EXPECT_FALSE(dot(2).value());

  // Red's claim from the larger dot: the same kind of line, its own colour.
  move(4, 1);
  EXPECT_EQ(owner(3), kRedOwner);
  EXPECT_EQ(ln(3).borderColor(), 0x000000FFu);
  EXPECT_EQ(lastMove(), "4 to 1");
  EXPECT_EQ(to(), "1");
  EXPECT_TRUE(blueToMove());
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), 0x00FF0000u);
}

TEST_F(Moves, EveryLineIsClaimedFromEitherEndAndMarksItsSlots) {
  // Line 4 (dots 2 and 3) lies in three triangles, line 1 in two.
  move(3, 2);
  const rules::GameState& g = w->game();
  EXPECT_EQ(owner(4), kBlueOwner);
  EXPECT_EQ(g.facegrid(3, 1), kBlueOwner);
  EXPECT_EQ(g.facegrid(1, 4), kBlueOwner);
  EXPECT_EQ(g.facegrid(1, 17), kBlueOwner);
  EXPECT_EQ(lastMove(), "3 to 2");
  move(2, 1);
  EXPECT_EQ(g.facegrid(1, 1), kRedOwner);
  EXPECT_EQ(g.facegrid(1, 3), kRedOwner);
  int marked = 0;
  for (int t = 1; t <= kTriangles; ++t)
    for (int s = 1; s <= kBoxSize; ++s) marked += g.facegrid(s, t) != rules::kFree;
  EXPECT_EQ(marked, 5);
  // Every other line, from its larger dot: each lands on its own line, and
  // the last one ends the game.
  h.expectBox();
  for (int l = 1; l <= kLines; ++l) {
    if (l == 1 || l == 4) continue;
    const LineDots d = lineDots(l);
    move(d.high, d.low);
    ASSERT_NE(owner(l), rules::kFree) << l;
    EXPECT_EQ(lastMove(), dotname(d.high) + " to " + dotname(d.low)) << l;
  }
  EXPECT_EQ(h.boxesLeft(), 0u);
}

TEST_F(Moves, ATakenLineIsRefusedAndTheSameSideStillMoves) {
  move(1, 2);
  ASSERT_TRUE(redToMove());
  const std::string status = this->status().caption();
  h.expectBox("   Invalid move!");
  move(2, 1);
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, "Dovrel 2006 - 2D 3D 4D");
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(from(), "      ");
  EXPECT_EQ(to(), "1");
  EXPECT_EQ(owner(1), kBlueOwner);
  EXPECT_EQ(ln(1).borderColor(), rules::kBlueLine);
  EXPECT_EQ(lastMove(), "1 to 2");
  EXPECT_EQ(this->status().caption(), status);
  // The dot clicked second stays marked; the next click starts a new move.
  EXPECT_TRUE(dot(1).value());
  h.click(dot(2));
  EXPECT_EQ(w->game().fromdot, 2);
  EXPECT_EQ(from(), "2");
  h.click(dot(3));
  EXPECT_EQ(owner(4), kRedOwner);
}

TEST_F(Moves, ClearDropsTheFirstDotAndTheNextClickStartsAfresh) {
  h.click(dot(2));
  clear();
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(from(), "      ");
  EXPECT_EQ(to(), "     ");  // kept from the first click
  EXPECT_TRUE(focusHolder().value());
  EXPECT_FALSE(dot(2).value());
  // Dot 1 after "Clear" is a first dot, not the end of line 1.
  h.click(dot(1));
  EXPECT_EQ(owner(1), rules::kFree);
  EXPECT_EQ(w->game().fromdot, 1);
  h.click(dot(3));
  EXPECT_EQ(owner(2), kBlueOwner);
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(Moves, OnceTheGameIsOverEveryPairOfNeighboursIsRefused) {
  h.expectBox();  // the verdicts
  for (int l = 1; l <= kLines; ++l) play(l);
  ASSERT_EQ(h.boxes().size(), 1u);
  for (int l = 1; l <= kLines; ++l) {
    const std::size_t before = h.boxes().size();
    const int tomove = w->game().tomove;
    h.expectBox("   Invalid move!");
    play(l);
    ASSERT_EQ(h.boxes().size(), before + 1) << l;
    EXPECT_EQ(w->game().tomove, tomove) << l;
  }
  EXPECT_FALSE(item("opt").enabled());
}

}  // namespace
}  // namespace game::duderi::testing
