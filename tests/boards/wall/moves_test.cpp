// The two-click dot moves: the first dot, the claim by a neighbour with its
// names, list entry, count and slots, the refusals, "Clear", hidden dots,
// and the wrap claim that a rim dot's line brings.
#include "boards/wall/fixture.h"

namespace game::wall::testing {
namespace {

struct Moves : WallWindow {
  void SetUp() override {
    WallWindow::SetUp();
    twoPlayers();
  }
};

TEST_F(Moves, AFirstClickNamesTheDotAndChangesNothingElse) {
  h.click(dot(12));
  EXPECT_EQ(from(), "F-R-2");
  EXPECT_EQ(to(), "     ");
  EXPECT_EQ(w->game().fromdot, 12);
  EXPECT_TRUE(dot(12).value());
  EXPECT_TRUE(blueToMove());
  EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
  EXPECT_EQ(list("List1").listCount(), 0);
  EXPECT_EQ(w->state().movesleft, 64);
  EXPECT_TRUE(item("opt").enabled());
  // The same dot again changes nothing; a dot that is no neighbour starts
  // the move afresh.
  h.click(dot(12));
  EXPECT_EQ(w->game().fromdot, 12);
  EXPECT_EQ(from(), "F-R-2");
  h.click(dot(1));
  EXPECT_EQ(w->game().fromdot, 1);
  EXPECT_EQ(from(), "F-L-4");
  EXPECT_EQ(to(), "     ");
  EXPECT_TRUE(h.boxes().empty());
  for (int l = 1; l <= kLines; ++l) EXPECT_EQ(owner(l), rules::kFree) << l;
}

TEST_F(Moves, ANeighbourClaimsTheLineBetweenInTheClaimersColour) {
  std::vector<bool> redMarkerAtEngine;
  move(1, 2);  // line 13
  EXPECT_EQ(owner(13), rules::kBlueOwner);
  EXPECT_EQ(line(13).borderWidth(), 5);
  EXPECT_EQ(line(13).borderColor(), 0x00FF0000u);
  EXPECT_EQ(label("Label21").caption(), "F-L-4 to F-LC-4");
  EXPECT_EQ(list("List1").items(), std::vector<std::string>{"1   F-L-4 to F-LC-4  --Blue--"});
  EXPECT_EQ(w->state().movesleft, 63);
  EXPECT_EQ(label("Label34").caption(), "63");
  EXPECT_EQ(from(), "");
  EXPECT_EQ(to(), "F-LC-4");
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_TRUE(redToMove());
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), 0x000040C0u);
  // The squares' slots only, in Nurel.
  EXPECT_EQ(w->game().facegrid(2, 1), rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(1, 19), rules::kBlueOwner);
  EXPECT_EQ(w->game().cubegrid(2, 1), rules::kFree);
  // No dot stays marked.
  EXPECT_TRUE(focusHolder().value());
  EXPECT_FALSE(dot(2).value());

  // Red's line from the other end of a line: the names as clicked.
  move(22, 6);  // line 54
  EXPECT_EQ(owner(54), rules::kRedOwner);
  EXPECT_EQ(line(54).borderColor(), 0x000000FFu);
  EXPECT_EQ(label("Label21").caption(), "B-LC-3 to F-LC-3");
  EXPECT_EQ(list("List1").list(1), "2   B-LC-3 to F-LC-3  --Red--");
  for (auto [slot, square] : std::vector<std::pair<int, int>>{{4, 22}, {2, 23}, {4, 32}, {2, 36}})
    EXPECT_EQ(w->game().facegrid(slot, square), rules::kRedOwner) << square;
  EXPECT_TRUE(blueToMove());
}

TEST_F(Moves, DovrelRecordsTheCubesSlotsOnly) {
  choose("game", rules::kDovrel);
  move(2, 1);  // line 13 the other way round
  EXPECT_EQ(label("Label21").caption(), "F-LC-4 to F-L-4");
  EXPECT_EQ(w->game().cubegrid(2, 1), rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(2, 1), rules::kFree);
  EXPECT_EQ(w->game().facegrid(1, 19), rules::kFree);
  move(6, 22);  // line 54: four cubes
  for (auto [slot, cube] : std::vector<std::pair<int, int>>{{12, 1}, {11, 2}, {10, 4}, {9, 5}})
    EXPECT_EQ(w->game().cubegrid(slot, cube), rules::kRedOwner) << cube;
}

TEST_F(Moves, ATakenOrHiddenLineIsRefusedWithOneBox) {
  chooseLevel(2);  // Snowflake hides line 5, between dots 5 and 9
  move(1, 2);
  struct Case {
    const char* what;
    int a, b;
  };
  for (const Case& c : {Case{"taken", 2, 1}, Case{"hidden", 5, 9}}) {
    SCOPED_TRACE(c.what);
    const std::vector<int> owners = w->game().lineowner;
    const std::size_t boxes = h.boxes().size();
    h.expectBox("   Invalid move!");
    move(c.a, c.b);
    EXPECT_EQ(h.boxes().size(), boxes + 1);
    EXPECT_TRUE(redToMove());
    EXPECT_EQ(w->game().lineowner, owners);
    EXPECT_EQ(list("List1").listCount(), 1);
    EXPECT_EQ(w->state().movesleft, 55);
    EXPECT_EQ(w->game().fromdot, 0);
    EXPECT_EQ(from(), "      ");
    EXPECT_EQ(to(), dotname(c.b));
    EXPECT_EQ(status().caption(), "No score    Red's turn.");
    // The second dot stays marked.
    EXPECT_TRUE(dot(c.b).value());
  }
  const plat::MessageBoxRequest& box = h.boxes().back().request;
  EXPECT_EQ(box.buttons, plat::Buttons::Ok);
  EXPECT_EQ(box.icon, plat::Icon::None);
  EXPECT_EQ(box.title, plat::kAppTitle);
  // A new first dot is needed.
  h.click(dot(2));
  EXPECT_EQ(w->game().fromdot, 2);
}

TEST_F(Moves, ClearDropsTheFirstDot) {
  h.click(dot(6));
  h.click(w->get<plat::CommandButton>("Command1"));
  EXPECT_EQ(from(), "      ");
  EXPECT_EQ(w->game().fromdot, 0);
  h.click(dot(7));  // a neighbour of 6: only the first dot of a new move
  EXPECT_EQ(owner(17), rules::kFree);
  EXPECT_EQ(w->game().fromdot, 7);
}

TEST_F(Moves, ALevelsHiddenCornerDotsTakeNoClicks) {
  chooseLevel(3);  // Plus
  const plat::Point at = plat::testing::Harness::centreOf(dot(1));
  h.clickAt(*w, at.x, at.y);
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(to(), "");
}

TEST_F(Moves, ARimDotsLineBringsItsWrapPartners) {
  choose("dwp");
  move(1, 5);  // line 1, partner 4
  EXPECT_EQ(owner(4), rules::kBlueOwner);
  EXPECT_EQ(line(4).borderColor(), 0x00FF0000u);
  EXPECT_EQ(line(4).borderWidth(), 5);
  EXPECT_EQ(w->state().movesleft, 62);
  EXPECT_EQ(label("Label34").caption(), "62");
  EXPECT_EQ(w->game().facegrid(3, 3), rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(1, 34), rules::kBlueOwner);
  // The partner has no list entry of its own.
  EXPECT_EQ(list("List1").listCount(), 1);
  // Line 21 from dot 12 has no partner: nothing more is claimed.
  move(11, 12);
  EXPECT_EQ(w->state().movesleft, 61);
  // A corner depth line: the other three go with it.
  move(17, 1);
  for (int l : {49, 52, 61, 64}) EXPECT_EQ(owner(l), rules::kBlueOwner) << l;
  EXPECT_EQ(w->state().movesleft, 57);
}

TEST_F(Moves, AfterTheGameTheDotsStillTakeClicksAndMeetOnlyClaimedLines) {
  for (int l = 1; l <= kLines; ++l)
    if (l != 17) claim(l, rules::kBlueOwner);
  h.expectBox();         // the verdicts
  h.expectInput("Bea");  // every square at once makes the high-score list
  move(6, 7);
  ASSERT_EQ(w->state().movesleft, 0);
  // The high scores shown over the board go with OK.
  h.click(w->get<plat::CommandButton>("Command4"));
  h.expectBox("   Invalid move!");
  move(6, 7);
  EXPECT_EQ(h.boxesLeft(), 0u);
}

}  // namespace
}  // namespace game::wall::testing
