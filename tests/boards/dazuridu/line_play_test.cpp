// A claim in the line games: paint, markers, records, twins, names and the
// refusal of a claimed line.
#include "fixture.h"

namespace dovrel::dazuridu::testing {
namespace {

using LinePlay = Board2D;

TEST_F(LinePlay, TheFirstClaimIsBluesAndIsListedByItsCells) {
  twoPlayers();
  claim(13);
  EXPECT_EQ(line(13).borderWidth(), 8);
  EXPECT_EQ(line(13).borderColor(), kBlue);
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_TRUE(redMarkerShown());
  EXPECT_EQ(f->state().lineowner[13], kBlueOwner);
  EXPECT_EQ(f->state().facegridAt(kLeft, 13), kBlueOwner);
  EXPECT_EQ(f->state().facegridAt(kRight, 12), kBlueOwner);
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
  EXPECT_EQ(f->state().lineowner[28], kRedOwner);
  EXPECT_EQ(f->state().tomove, 1);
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
  EXPECT_EQ(f->state().tomove, 1);
  EXPECT_EQ(line(13).borderColor(), kBlue);
  EXPECT_EQ(movesList().size(), 1u);
  EXPECT_TRUE(redMarkerShown());
}

TEST_F(LinePlay, OnDazuriduABorderLineIsItsOwnLineOnly) {
  twoPlayers();
  claim(26);
  EXPECT_EQ(f->state().facegridAt(kRight, 5), kBlueOwner);
  EXPECT_EQ(f->state().lineowner[1], kFree);
  EXPECT_EQ(line(1).borderWidth(), 1);
  EXPECT_EQ(f->state().facegridAt(kLeft, 1), kFree);
}

TEST_F(LinePlay, OnVeziduzodoASeamIsClaimedOnBothDrawnCopies) {
  twoPlayers();
  toTorus();
  claim(3);
  EXPECT_EQ(line(28).borderWidth(), 8);
  EXPECT_EQ(line(28).borderColor(), kBlue);
  EXPECT_EQ(f->state().lineowner[28], kBlueOwner);
  EXPECT_EQ(f->state().facegridAt(kLeft, 11), kBlueOwner);
  EXPECT_EQ(f->state().facegridAt(kRight, 15), kBlueOwner);
  EXPECT_EQ(movesList(), std::vector<std::string>{"1   C-0 to C-1  --Blue--"});
  h.expectBox("Invalid move!");
  claim(28);
  h.expectBox("Invalid move!");
  claim(3);
  // Red's seam on the other pair of borders.
  claim(58);
  EXPECT_EQ(line(33).borderColor(), kRed);
  EXPECT_EQ(f->state().facegridAt(kBottom, 23), kRedOwner);
  EXPECT_EQ(f->state().facegridAt(kTop, 3), kRedOwner);
}

TEST_F(LinePlay, MovesAreNumberedAfreshAfterNew) {
  twoPlayers();
  claim({1, 2});
  newGame();  // Red opens: the first claim is Red's
  EXPECT_TRUE(movesList().empty());
  claim(7);
  EXPECT_EQ(movesList(), std::vector<std::string>{"1   B-1 to B-2  --Red--"});
  EXPECT_EQ(line(7).borderColor(), kRed);
  EXPECT_EQ(f->state().lineowner[7], kRedOwner);
}

}  // namespace
}  // namespace dovrel::dazuridu::testing
