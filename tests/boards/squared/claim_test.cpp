// Claims by click in two-player play: colours, turn markers, the moves list,
// the name holders, the clipboard, refusals, and the side panels that every
// click closes.
#include "boards/squared/fixture.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

// The base SetUp runs first, and only then is the play switched to two players. Tests that need
// the computer use SquaredTest directly.
struct Claims : SquaredTest {
  void SetUp() override {
    SquaredTest::SetUp();
    twoPlayers();
  }
};

TEST_F(Claims, AlternateColoursMarkersTagsAndClipboardCodes) {
  clickLine(1);
  EXPECT_EQ(ln(1).borderColor(), rules::kBlueLine);
  EXPECT_EQ(ln(1).borderWidth(), 5);
  EXPECT_EQ(bn(1).borderColor(), rules::kBlueLine);
  EXPECT_EQ(bn(1).borderWidth(), 5);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(moves().list(0), "1   F-L-3 to M-L-3  --Blue--");
  // The code is the two names of the moves list run together, in lower case and without hyphens:
  // F-L-3 and M-L-3 give fl3ml3.
  EXPECT_EQ(h.clipboard, "fl3ml3");
  EXPECT_EQ(w->get<plat::TextBox>("Text2").text(), "fl3ml3");
  EXPECT_EQ(caption("Label10"), "M-L-3");
  EXPECT_EQ(caption("Label8"), "");
  EXPECT_EQ(owner(1), rules::kBlueOwner);
  EXPECT_EQ(w->game().facegrid(1, 1), rules::kBlueOwner);   // square 1, slot 1
  EXPECT_EQ(w->game().facegrid(1, 33), rules::kBlueOwner);  // square 33, slot 1
  EXPECT_EQ(w->game().cubegrid(1, 1), rules::kFree);        // Nurel leaves the cubes alone

  clickLine(54);
  EXPECT_EQ(ln(54).borderColor(), rules::kRedLine);
  EXPECT_TRUE(blueMarker());
  EXPECT_EQ(moves().list(1), "2   B-R-2 to B-R-1  --Red--");
  EXPECT_EQ(h.clipboard, "br2br1");
  // Two claims, two writes: the clipboard is written once for each claim.
  EXPECT_EQ(h.clipboardWrites, 2);
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(statusColour(), rules::kBlueStatus);
}

TEST_F(Claims, DovrelRecordsInTheCubesOnly) {
  ASSERT_TRUE(choose("game", 2));
  clickLine(41);
  for (int cube = 1; cube <= 4; ++cube) {
    int slots = 0;
    for (int slot = 1; slot <= 12; ++slot) slots += w->game().cubegrid(slot, cube) == rules::kBlueOwner;
    EXPECT_EQ(slots, 1) << cube;
  }
  EXPECT_EQ(w->game().facegrid(2, 17), rules::kFree);
}

TEST_F(Claims, AClaimedLineIsRefusedAndNothingChanges) {
  clickLine(7);
  // The box has to be announced before the click that raises it.
  h.expectBox("   Invalid move!");
  clickLine(7);
  EXPECT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);
  // The first click passed the turn to Red, side 1; the refused one must not pass it back.
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_TRUE(redMarker());
  EXPECT_EQ(moves().listCount(), 1);
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(w->focused(), &w->control("Text1"));
}

TEST_F(Claims, WhenTheClipboardFailsTheClaimGoesOn) {
  h.clipboardWorks = false;
  clickLine(1);
  EXPECT_EQ(owner(1), rules::kBlueOwner);
  EXPECT_EQ(moves().listCount(), 1);
  EXPECT_EQ(status(), "No score    Red's turn.");
}

TEST_F(SquaredTest, OnePlayerClaimsNeverTouchTheClipboard) {
  h.clipboard = "before";
  // The computer answers Blue's claim within the same click, so its random draw is scripted
  // beforehand.
  h.scriptRandom({0.0});
  clickLine(1);
  EXPECT_EQ(h.clipboard, "before");
  EXPECT_EQ(h.clipboardWrites, 0);
  // The six-character code still reaches the text box, although the clipboard is left alone.
  EXPECT_EQ(w->get<plat::TextBox>("Text2").text().size(), 6u);
}

TEST_F(Claims, ZonesOverNoLineOnlyCloseTheSidePanels) {
  ASSERT_TRUE(choose("cuscore"));
  // An open side panel widens the window to 14500; closing it brings back 8595.
  EXPECT_EQ(w->width(), 14500);
  clickZone(51);
  EXPECT_FALSE(w->control("Picture1").visible());
  EXPECT_FALSE(item("cuscore").checked());
  EXPECT_EQ(w->width(), 8595);
  EXPECT_EQ(moves().listCount(), 0);
  EXPECT_EQ(status(), "Click a line to start playing");

  // Zone 72 lies right of the board: reachable while a view fills the screen.
  h.click(w->get<plat::CheckBox>("Check2"));
  ASSERT_TRUE(choose("mvs"));
  ASSERT_TRUE(choose("mvs"));  // the moves panel away again, its mark gone
  h.click(w->get<plat::Label>("Label22", 72));
  EXPECT_EQ(moves().listCount(), 0);
}

// Unlike the cuscore panel, which loses its tick and its width on a click, this one is only
// hidden.
TEST_F(Claims, ALineClickHidesTheMovesPanelButKeepsItsMarkAndTheWidth) {
  ASSERT_TRUE(choose("mvs"));
  clickLine(1);
  EXPECT_FALSE(w->control("Picture3").visible());
  EXPECT_TRUE(item("mvs").checked());
  EXPECT_EQ(w->width(), 14500);
}

TEST_F(Claims, WithAViewShownAClickKeepsTheFullScreen) {
  h.click(w->get<plat::CheckBox>("Check1"));
  ASSERT_TRUE(choose("cuscore"));
  clickLine(1);
  EXPECT_FALSE(item("cuscore").checked());
  // Closing the panel must not shrink the window to its usual width of 8595 while a view fills the
  // screen.
  EXPECT_EQ(w->width(), h.screen.width);
  EXPECT_EQ(w->height(), h.screen.height);
}

}  // namespace
