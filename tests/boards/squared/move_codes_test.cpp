// Move codes in two-player play: typed with "Enter" or the Enter key,
// pasted from the clipboard, refused, and the near misses that count for
// nothing; and the two explanations of play between two machines.
#include "boards/squared/fixture.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

// Two-player play is set up first because the move box and its buttons are hidden in one-player
// play.
struct MoveCodes : SquaredTest {
  void SetUp() override {
    SquaredTest::SetUp();
    twoPlayers();
  }
  plat::TextBox& box() { return w->get<plat::TextBox>("Text1"); }
};

// The same five controls are checked both ways: shown by the two-player item, hidden again by the
// one-player item.
TEST_F(MoveCodes, TwoPlayerItemShowsTheMoveEntryWithEnterAsDefault) {
  for (const char* c : {"Text1", "Command6", "Label38", "Label39", "Command2"}) EXPECT_TRUE(w->control(c).visible()) << c;
  EXPECT_EQ(w->defaultButton(), &w->get<plat::CommandButton>("Command6"));
  EXPECT_EQ(w->focused(), &box());
  EXPECT_EQ(caption("Label39"), "mc3mc2");
  EXPECT_EQ(w->get<plat::CommandButton>("Command2").caption(), "Paste a move from  the clip board and enter");
  ASSERT_TRUE(choose("ip", 0));
  for (const char* c : {"Text1", "Command6", "Label38", "Label39", "Command2"}) EXPECT_FALSE(w->control(c).visible()) << c;
}

TEST_F(MoveCodes, ATypedCodeClaimsItsLineForTheSideToMove) {
  clickLine(1);  // Blue by click; the clipboard holds its code
  // The line break here is a key press that reaches the default button, unlike typeMove, which
  // sets the text and clicks the button itself.
  h.type(box(), "mc3mc2\n");  // Enter presses the default button
  EXPECT_EQ(owner(41), rules::kRedOwner);
  EXPECT_EQ(ln(41).borderColor(), rules::kRedLine);
  EXPECT_EQ(moves().list(1), "2   M-C-3 to M-C-2  --Red--");
  EXPECT_EQ(box().text(), "");  // the engine empties the box
  EXPECT_EQ(h.clipboard, "fl3ml3");
  EXPECT_EQ(w->get<plat::TextBox>("Text2").text(), "fl3ml3");
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_EQ(w->focused(), &box());
  EXPECT_EQ(box().foreColor(), rules::kBlueStatus);
}

TEST_F(MoveCodes, NearMissesMatchNothingAndChangeNothing) {
  // A code has to match to the letter: case, blanks, line breaks and the order of the two ends all
  // count. typeMove puts the line break into the text itself, so "mc3mc2\n" fails here although
  // typing it as keys works.
  for (const std::string code : {"MC3MC2", "Mc3mc2", " mc3mc2", "mc3mc2 ", "mc3mc2\r\n", "mc3mc2\n", "mc2mc3", "mc3mc", ""}) {
    typeMove(code);
    EXPECT_EQ(owner(41), rules::kFree) << code;
    // Text that matches nothing stays in the box, whereas a claimed line's code is cleared.
    EXPECT_EQ(box().text(), code);
    EXPECT_TRUE(h.boxes().empty());
  }
  EXPECT_EQ(moves().listCount(), 0);
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(MoveCodes, ACodeOfAClaimedLineIsRefusedAndEmptiesTheBox) {
  typeMove("fl3ml3");
  // The answer to a message box is set up before the action that raises it.
  h.expectBox("   Invalid move!");
  typeMove("fl3ml3");
  EXPECT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(box().text(), "");
  EXPECT_EQ(w->focused(), &box());
  // The first entry passed the turn to Red and the refused one leaves it there, so Red may try
  // again.
  EXPECT_EQ(w->game().tomove, 1);
  EXPECT_EQ(moves().listCount(), 1);
}

TEST_F(MoveCodes, APastedCodeIsClaimedAtOnceAndStaysOnTheClipboard) {
  h.clipboard = "br2br1";
  h.click(w->get<plat::CommandButton>("Command2"));
  EXPECT_EQ(owner(54), rules::kBlueOwner);
  EXPECT_EQ(h.clipboard, "br2br1");
  // The unchanged text alone could also come from writing the same code back; the count of writes
  // rules that out.
  EXPECT_EQ(h.clipboardWrites, 0);
  // Junk on the clipboard, or none at all, enters nothing.
  h.clipboard = "hello\nworld";
  h.click(w->get<plat::CommandButton>("Command2"));
  h.clipboard.reset();
  h.click(w->get<plat::CommandButton>("Command2"));
  EXPECT_EQ(moves().listCount(), 1);
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(MoveCodes, AnEnteredCodeLeavesThePanelsAndTheSizeAlone) {
  ASSERT_TRUE(choose("cuscore"));
  typeMove("fl3ml3");
  EXPECT_TRUE(w->control("Picture1").visible());
  EXPECT_TRUE(item("cuscore").checked());
  // 14500 is the window's width with the totals panel open.
  EXPECT_EQ(w->width(), 14500);
}

TEST_F(MoveCodes, RedOpeningHandsTheKeyboardToTheMoveBox) {
  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  EXPECT_EQ(w->focused(), &box());
  typeMove("fl3ml3");
  EXPECT_EQ(owner(1), rules::kRedOwner);
}

TEST_F(SquaredTest, PlayAnyoneAnywhereExplainsInTwoBoxes) {
  // No text is given for the first box; its opening blanks and its title are checked further down.
  h.expectBox();
  h.expectBox(
      "   When in two player mode, the program automatically copies your last move to the clipboard, all you need "
      "to do is paste the move into your instant messaging program and click 'Send'. For the other player's moves "
      "when you recieve them, all you need to do is type it as you see it or copy it to the clipboard (select the "
      "text, right click it, and then select 'Copy') and now you can use the new single click 'paste and make move' "
      "button from within this program to add their moves.");
  ASSERT_TRUE(choose("play"));
  // Asserted rather than expected, because the second box is indexed below.
  ASSERT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(h.boxes()[0].request.text.substr(0, 3), "   ");
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(h.boxes()[1].request.icon, plat::Icon::None);
}

}  // namespace
