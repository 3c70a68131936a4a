// The Duderi window's ways in and out: the Programs items, both About items,
// help with its failure boxes, Exit, and every way the other windows open it.
#include "fixture.h"
#include "shell/switching.h"
#include "support/scripted_form.h"

namespace game::duderi::testing {

namespace {

using ShellItems = DuderiTest;

// Item 4 is left out because it is this board's own entry, which the next test covers. The board
// is unloaded by each choice, so every case opens it afresh in a new harness.
TEST_F(ShellItems, EachProgramsItemClosesTheBoardAndOpensItsOwn) {
  struct Case {
    int item;
    const char* target;
  };
  const Case cases[] = {{1, windows::kDazuridu}, {2, windows::kSquared}, {3, windows::kWall}, {5, windows::kFourD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    game::testing::GameHarness g;
    // All four targets get a form with an empty script before the choice is made, so a case turns
    // on which name the item opens, not on how the real windows load.
    for (const Case& other : cases)
      game::testing::ScriptedForm::registerAs(g.rt(), other.target, [](game::testing::ScriptedForm&) {});
    auto& board = g.open<Duderi>(Duderi::kName);
    ASSERT_TRUE(g.menu(board, "cbm", c.item));
    EXPECT_FALSE(board.loaded());
    EXPECT_TRUE(g.rt().form(c.target).visible());
    EXPECT_FALSE(g.ended());
  }
}

// Two players, Tworel and the grid are all set first, since Tworel is refused while one player is
// chosen. The reload has to put every one of them back.
TEST_F(ShellItems, ItsOwnProgramsItemReopensItWithOnePlayerAndNurel) {
  tworel();
  ASSERT_TRUE(choose("grid"));
  // Read before the choice, so that exactly one reload can be shown and not merely a window that
  // stayed open.
  const int loads = w->generation();
  ASSERT_TRUE(choose("cbm", 4));
  EXPECT_EQ(w->generation(), loads + 1);
  EXPECT_TRUE(w->visible());
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
  EXPECT_TRUE(item("ga", 0).checked());
  EXPECT_EQ(caption("Label36"), "Game = Nurel");
  EXPECT_EQ(w->mode(), rules::kNurel);
  EXPECT_FALSE(item("grid").checked());
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
}

TEST_F(ShellItems, BothAboutItemsShowTheAboutBoxWithTheBoardsLine) {
  for (const char* about : {"abt", "abb"}) {
    SCOPED_TRACE(about);
    ASSERT_TRUE(choose(about));
    plat::Form& box = h.rt().form(windows::kAboutBox);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Dovrel 2006 - 2D, 3D, 4D -- Duderi");
    EXPECT_TRUE(w->visible());
    // Left open, the box would satisfy the visible check for the second item even if that item did
    // nothing.
    h.run([&] { box.unload(); });
  }
}

TEST_F(ShellItems, HelpStartsTheViewerOnTheHelpFileByItemAndKey) {
  shellModule().progdir = "/home/player/dovrel";
  ASSERT_TRUE(choose("rul"));
  h.key(*w, plat::kKeyF1);
  ASSERT_EQ(h.programs.size(), 2u);
  for (const auto& started : h.programs) {
    EXPECT_EQ(started.program, "winhlp32");
    EXPECT_EQ(started.args, std::vector<std::string>{"/home/player/dovrel/dovrel.hlp"});
  }
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(ShellItems, AHelpViewerThatCannotStartIsReportedAndNothingElseChanges) {
  h.programsStart = false;
  // The current directory differs from progdir so that the two boxes can be told apart: the first
  // shows the current directory, the second names the help file under progdir.
  h.currentDir = "/home/player/elsewhere";
  shellModule().progdir = "/home/player/dovrel";
  h.expectBox("/home/player/elsewhere");
  h.expectBox("   /home/player/dovrel\\dovrel.hlp was not found in current directory.");
  ASSERT_TRUE(choose("rul"));
  ASSERT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(h.boxes()[1].request.title, "No help");
  for (const auto& b : h.boxes()) EXPECT_EQ(b.request.buttons, plat::Buttons::Ok);
  EXPECT_TRUE(w->visible());
  EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
  EXPECT_TRUE(item("ip", 0).checked());
}

TEST_F(ShellItems, ExitEndsTheProgramAtOnceByItemAndKey) {
  // The About box is still up when Exit is chosen, so the program has to end with a second window
  // open and without asking.
  ASSERT_TRUE(choose("abt"));
  ASSERT_TRUE(choose("quit"));
  EXPECT_TRUE(h.ended());
  EXPECT_TRUE(h.boxes().empty());

  game::testing::GameHarness g;
  auto& board = g.open<Duderi>(Duderi::kName);
  g.key(board, plat::kKeyF9);
  EXPECT_TRUE(g.ended());
}

// ---------------------------------------------------------------- ways in

TEST(DuderiOpened, ByTheLaunchersEntry) {
  // A plain TEST, because DuderiTest hands its tests a board that is already open, while here
  // another window must open it.
  game::testing::GameHarness h;
  plat::Form& launcher = h.open(windows::kTitle);
  h.advance(3000);  // past the splash
  h.click(launcher.get<plat::Label>("Label11", 11));
  EXPECT_FALSE(launcher.loaded());
  auto& board = h.rt().form<Duderi>(Duderi::kName);
  EXPECT_TRUE(board.visible());
  EXPECT_EQ(board.get<plat::Label>("Label33").caption(), "Click a corner dot to begin playing");
}

TEST(DuderiOpened, ByEveryOtherBoardsProgramsItemNamedForIt) {
  struct Case {
    const char* from;
    const char* item;
    int index;
    const char* caption;
  };
  const Case cases[] = {
      {windows::kSquared, "cbm", 4, "3D Dovrel- Duderi"},  {windows::kDazuridu, "cbm", 6, "3D Dovrel- Duderi"},
      {windows::kOurHouse, "cbm", 4, "3D Dovrel- Duderi"}, {windows::kBeyondVeziduzodo, "cbm", 4, "3D Dovrel- Duderi"},
      {windows::kWall, "cbm", 4, "3D Dovrel- Tetri&x"},    {windows::kFourD, "opme", 4, "3D Dovrel- Tetri&x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    game::testing::GameHarness h;
    plat::Form& from = h.open(c.from);
    // Checked before the choice to tie the index to the right entry: it is 6 in one menu and 4 in
    // the others, and two windows caption the board differently.
    ASSERT_EQ(from.menu(c.item, c.index).caption(), c.caption);
    ASSERT_TRUE(h.menu(from, c.item, c.index));
    EXPECT_FALSE(from.loaded());
    EXPECT_TRUE(h.rt().form<Duderi>(Duderi::kName).visible());
  }
}

}  // namespace
}  // namespace game::duderi::testing
