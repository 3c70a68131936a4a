// The 4D window's ways out and in: the Programs menu, both About items, the
// help item with its failure boxes, the menu bar, and the launcher entry and
// the other boards' items that open this board.
#include "boards/fourd/fixture.h"
#include "support/scripted_form.h"
#include "platform/paths.h"
#include "shell/module.h"
#include "shell/switching.h"
#include "shell/title.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;

namespace {

// Each row pairs an index of the Programs menu with the window it must open. Item 5, the board
// itself, has its own test because there the closed and the opened window are the same.
TEST_F(FourDTest, TheProgramsItemsCloseThisBoardAndOpenTheirTargetsAfresh) {
  const struct {
    int item;
    const char* target;
  } items[] = {{1, windows::kDazuridu}, {2, windows::kSquared}, {3, windows::kWall}, {4, windows::kDuderi}};
  for (const auto& c : items) {
    SCOPED_TRACE(c.target);
    // Each target gets its own harness, since choosing the item closes the board and the next row
    // needs an open one.
    game::testing::GameHarness g;
    // A stand-in, so that the test sees the switch and not the target's own load.
    game::testing::ScriptedForm::registerAs(g.rt(), c.target, [](game::testing::ScriptedForm& f) { f.setBounds(0, 0, 3000, 3000); });
    auto& board = g.open<Form2>(Form2::kName);
    ASSERT_TRUE(g.menu(board, "opme", c.item));
    // The board must be unloaded and not just hidden; a hidden form would keep its state for the
    // next opening.
    EXPECT_FALSE(board.loaded());
    EXPECT_TRUE(g.rt().form(c.target).visible());
  }
}

TEST_F(FourDTest, ItsOwnProgramsItemReopensTheBoardFromItsDesign) {
  // This and the next two steps change the score display, the round list and the level mark, so
  // that anything surviving the reopening can be seen below.
  choose("cuscore");
  h.run([&] { w->get<plat::ListBox>("List4").addItem("Round 1 -Blue"); });
  // Sets the mark alone, without choosing the level, so the cubes and boxes are not touched.
  h.run([&] { item("opmen", 8).setChecked(true); });
  choose("opme", 5);
  // The same w is used after the reopening, so its controls must again be those of a freshly
  // loaded form.
  ASSERT_TRUE(w->visible());
  EXPECT_FALSE(w->control("Picture1").visible());
  EXPECT_EQ(w->get<plat::ListBox>("List4").items(), std::vector<std::string>{""});
  EXPECT_TRUE(item("opmen", 7).checked());
  EXPECT_FALSE(item("opmen", 8).checked());
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_TRUE(item("sd", 1).checked());
  EXPECT_TRUE(item("opme", 5).checked());
}

TEST_F(FourDTest, BothAboutItemsShowTheOneAboutBoxWithTheBoardsLine) {
  for (const char* about : {"abb", "abt"}) {
    choose(about);
    // Both items are checked against the form of this one name, so neither can have opened a
    // window of its own.
    plat::Form& box = h.rt().form(windows::kAboutBox);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Dovrel 2006 - 2D, 3D, 4D -- 4D Dovrel Basic");
  }
  EXPECT_TRUE(w->visible());
  // It stays open when the board closes.
  choose("opme", 2);
  EXPECT_TRUE(h.rt().form(windows::kAboutBox).visible());
}

TEST_F(FourDTest, HelpByItsKeyStartsTheViewerOnTheHelpFile) {
  // The folder has blanks in its name, so a command line split at blanks would arrive as several
  // arguments.
  module(h.rt()).progdir = "C:\\Program Files\\Dovrel 2006 - 2D 3D 4D";
  // Goes through the key and not the menu, so the shortcut is tested together with the item's
  // action.
  h.key(*w, plat::kKeyF1);
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  ASSERT_EQ(h.programs[0].args.size(), 1u);  // one argument, blanks and all
  EXPECT_EQ(h.programs[0].args[0], plat::nativePath("C:\\Program Files\\Dovrel 2006 - 2D 3D 4D\\dovrel.hlp"));
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(FourDTest, AHelpViewerThatCannotStartIsReportedInTwoBoxes) {
  // Makes the start of any program fail, which leads the help item to its two boxes.
  h.programsStart = false;
  h.currentDir = "/home/player/elsewhere";
  // Unlike the current folder, so the two boxes cannot be mistaken for each other: the first must
  // show the current folder, the second the program's.
  module(h.rt()).progdir = "/home/player/dovrel";
  h.expectBox("/home/player/elsewhere");
  // The file name is joined with a backslash even though this folder is written with slashes, and
  // the text begins with three blanks. Both are part of the expected text.
  h.expectBox("   /home/player/dovrel\\dovrel.hlp was not found in current directory.");
  choose("hlp");
  // Both boxes are looked up again afterwards because the expectations above give only their
  // texts, not their titles or buttons.
  ASSERT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(h.boxes()[1].request.title, "No help");
  for (const auto& b : h.boxes()) EXPECT_EQ(b.request.buttons, plat::Buttons::Ok);
  EXPECT_TRUE(w->visible());
}

TEST_F(FourDTest, TheMenuBarIsAsDesigned) {
  std::vector<std::string> tops;
  for (plat::MenuItem* m : w->topMenus()) tops.push_back(m->caption());
  // Captions are compared exactly, including the ampersands that mark the access keys. The order
  // counts as well, since the vectors are compared entry by entry.
  EXPECT_EQ(tops, (std::vector<std::string>{"&Game", "&Programs", "Levels", "Games Menu", "Options", "&Display", "&Rules and Help"}));
  // The blank after "E&xit" belongs to the caption, and "-" is a separator, which takes a place in
  // the list like any other item.
  EXPECT_EQ(captionsOf("tmen"), (std::vector<std::string>{"&New", "-", "E&xit ", "-", "About..."}));
  EXPECT_EQ(captionsOf("op"), (std::vector<std::string>{"2D Dovrel- Dazuridu and Veziduzodo", "3D Dovrel- &Squared",
                                                      "3D Dovrel- The Wal&l", "3D Dovrel- Tetri&x", "4D Dovrel- Basic"}));
  // The Programs menu marks the board that is open, so only item 5 may be checked.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(item("opme", i).checked(), i == 5) << i;
  EXPECT_EQ(captionsOf("opmz"), (std::vector<std::string>{"Normal", "1/2 Level"}));
  EXPECT_EQ(captionsOf("opmef"), (std::vector<std::string>{"&Nurel", "&Tworel", "&Dovrel", "Smash"}));
  EXPECT_EQ(captionsOf("gamz"), (std::vector<std::string>{"&1 Player", "&2 Player", "-", "Cheat", "Sudden Death"}));
  EXPECT_EQ(captionsOf("disfz"), (std::vector<std::string>{"&Minimize fatness of lines",
                                                         "Show it in 4D accurately (without seeing through it, other than normally)",
                                                         "Cumulative scores"}));
  EXPECT_EQ(captionsOf("rul"), (std::vector<std::string>{"&Rules and hints", "-", "About..."}));
  EXPECT_EQ(captionsOf("dsm").size(), 10u);
  EXPECT_EQ(item("sd", 10).caption(), "4 seconds");
  EXPECT_EQ(item("gmen", 1).shortcut(), plat::fkey(5));
  EXPECT_EQ(item("hlp").shortcut(), plat::fkey(1));
  // An item without a shortcut must report none, so a key given to it by mistake would show here.
  EXPECT_TRUE(item("gmen", 7).shortcut().none());
  // These three options must be off when the board opens.
  for (const char* off : {"gdr", "showfour", "cht"}) EXPECT_FALSE(item(off).checked()) << off;
}

// ---------------------------------------------------------------- ways in

TEST(WaysIn, TheLauncherEntryOpensTheBoard) {
  game::testing::GameHarness h;
  auto& t = h.open<title>(windows::kTitle);
  // The clock is moved on before the entry is read and clicked, so the launcher's timers have run
  // by then.
  h.advance(3000);
  EXPECT_EQ(t.get<plat::Label>("Label11", 15).caption(), "4D Dovrel Basic");
  h.click(t.get<plat::Label>("Label11", 15));
  // The launcher must be unloaded by the click, and the board found by its name must be the
  // visible window.
  EXPECT_FALSE(t.loaded());
  EXPECT_TRUE(h.rt().form(Form2::kName).visible());
}

TEST(WaysIn, TheOtherBoardsProgramsItemsOpenTheBoard) {
  const struct {
    const char* board;
    const char* item;
    int index;
  } ways[] = {{windows::kSquared, "cbm", 5}, {windows::kDazuridu, "cbm", 7}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.board);
    game::testing::GameHarness h;
    // Opened by name as a plain form, since the test needs only its menu and its loaded state.
    plat::Form& from = h.open(way.board);
    ASSERT_TRUE(h.menu(from, way.item, way.index));
    EXPECT_FALSE(from.loaded());
    EXPECT_TRUE(h.rt().form(Form2::kName).visible());
  }
}

}  // namespace
