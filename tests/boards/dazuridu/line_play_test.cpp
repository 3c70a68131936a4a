// A claim in the line games: paint, markers, records, twins, names and the
// refusal of a claimed line.
#include "fixture.h"

namespace game::dazuridu::testing {
namespace {

using LinePlay = Board2D;

TEST_F(LinePlay, TheFirstClaimIsBluesAndIsListedByItsCells) {
  twoPlayers();
  claim(13);
  EXPECT_EQ(line(13).borderWidth(), 8);
  EXPECT_EQ(line(13).borderColor(), kBlue);
  // The markers show who moves next, so Blue's claim hides Blue's and shows Red's.
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_TRUE(redMarkerShown());
  EXPECT_EQ(w->game().lineowner[13], rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(kLeft, 13), rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(kRight, 12), rules::kBlueOwner);
  EXPECT_EQ(movesList(), std::vector<std::string>{"1   C-2 to C-3  --Blue--"});
  EXPECT_EQ(label("Label8").caption(), "C-2");
  EXPECT_EQ(label("Label10").caption(), "C-3");
  EXPECT_EQ(label("Label21").caption(), "C-2 to C-3");
}

TEST_F(LinePlay, TwoPlayersAlternateColourMarkerAndTag) {
  twoPlayers();
  claim({4, 28, 56});
  EXPECT_EQ(line(4).borderColor(), kBlue);
  EXPECT_EQ(line(28).borderColor(), kRed);
  EXPECT_EQ(line(56).borderColor(), kBlue);
  EXPECT_EQ(w->game().lineowner[28], rules::kRedOwner);
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(movesList(), (std::vector<std::string>{"1   D-0 to D-1  --Blue--", "2   C-5 to C-1  --Red--",
                                                  "3   E-1 to F-1  --Blue--"}));
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_TRUE(redMarkerShown());
}

TEST_F(LinePlay, AClaimedLineIsRefusedAndNothingChanges) {
  twoPlayers();
  claim(13);
  h.expectBox("Invalid move!");
  claim(13);
  EXPECT_EQ(h.boxes().back().request.title, plat::kAppTitle);
  // A refusal must not pass the turn: tomove stays at 1, which is Red.
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(line(13).borderColor(), kBlue);
  EXPECT_EQ(movesList().size(), 1u);
  EXPECT_TRUE(redMarkerShown());
}

TEST_F(LinePlay, OnDazuriduABorderLineIsItsOwnLineOnly) {
  twoPlayers();
  claim(26);
  EXPECT_EQ(w->game().facegrid(kRight, 5), rules::kBlueOwner);
  EXPECT_EQ(w->game().lineowner[1], rules::kFree);
  EXPECT_EQ(line(1).borderWidth(), 1);
  EXPECT_EQ(w->game().facegrid(kLeft, 1), rules::kFree);
}

TEST_F(LinePlay, OnVeziduzodoASeamIsClaimedOnBothDrawnCopies) {
  twoPlayers();
  toTorus();
  claim(3);
  EXPECT_EQ(line(28).borderWidth(), 8);
  EXPECT_EQ(line(28).borderColor(), kBlue);
  EXPECT_EQ(w->game().lineowner[28], rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(kLeft, 11), rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(kRight, 15), rules::kBlueOwner);
  EXPECT_EQ(movesList(), std::vector<std::string>{"1   C-0 to C-1  --Blue--"});
  // Either copy must refuse, whichever was clicked first, and neither refusal costs Red the turn:
  // the next accepted claim is still number 2 and Red's.
  h.expectBox("Invalid move!");
  claim(28);
  h.expectBox("Invalid move!");
  claim(3);
  // Red's seam on the other pair of borders.
  claim(58);
  EXPECT_EQ(line(33).borderColor(), kRed);
  EXPECT_EQ(movesList().back(), "2   E-3 to F-3  --Red--");
  claim(27);  // the right border names the row's first cell on the torus too
  EXPECT_EQ(movesList().back(), "3   B-5 to B-1  --Blue--");
  EXPECT_EQ(w->game().facegrid(kBottom, 23), rules::kRedOwner);
  EXPECT_EQ(w->game().facegrid(kTop, 3), rules::kRedOwner);
}

TEST_F(LinePlay, MovesAreNumberedAfreshAfterNew) {
  twoPlayers();
  // These bring the count to 2, so an entry numbered 1 after New shows a restart rather than a
  // carry on to 3.
  claim({1, 2});
  newGame();  // Red opens: the first claim is Red's
  EXPECT_TRUE(movesList().empty());
  claim(7);
  EXPECT_EQ(movesList(), std::vector<std::string>{"1   B-1 to B-2  --Red--"});
  EXPECT_EQ(line(7).borderColor(), kRed);
  EXPECT_EQ(w->game().lineowner[7], rules::kRedOwner);
}

}  // namespace
}  // namespace game::dazuridu::testing
