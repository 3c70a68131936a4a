// The 2D window as it loads, its Display items, the Last Moves panel,
// resizing and the shell items.
#include "fixture.h"
#include "platform/colours.h"
#include "shell/switching.h"

namespace game::dazuridu::testing {

using namespace plat::colours;
namespace {

using Window = Board2D;

// Checks the state straight after loading, before any menu choice or click, so other tests of this
// fixture can count on it as their starting point.
TEST_F(Window, LoadsCentredWithTheDesignsFirstGameReady) {
  EXPECT_EQ(w->caption(), "2D Dovrel- Dazuridu and Veziduzodo");
  EXPECT_EQ(w->width(), 11265);
  EXPECT_EQ(w->clientSize().height, 8490);
  // Centring uses the outer height of the form, frame included, while the 8490 above is the height
  // of the client area alone.
  EXPECT_EQ(w->left(), (h.screen.width - 11265) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  EXPECT_EQ(w->backColor(), kGrey);

  EXPECT_EQ(status().caption(), "Click a line to begin playing");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_TRUE(blueMarkerShown());
  EXPECT_FALSE(redMarkerShown());
  // A fresh rounds list is not empty: it holds one entry with a single blank.
  EXPECT_EQ(roundsList(), std::vector<std::string>{" "});
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().sdtime, 100000);
  EXPECT_EQ(w->game().tomove, 0);

  auto& panel = w->get<plat::PictureBox>("Picture3");
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(panel.left(), 7800);
  EXPECT_EQ(panel.top(), 0);
  for (int l = 1; l <= kLines; ++l) {
    // Asks whether the line numbers really show on the form, while the square numbers below are
    // tested by their own visible flag.
    EXPECT_TRUE(label("Label1", l).shownOnForm()) << l;
    EXPECT_EQ(line(l).borderWidth(), 1);
  }
  for (int s = 1; s <= kSquares; ++s) {
    EXPECT_FALSE(label("Label2", s).visible()) << s;
    EXPECT_EQ(marker(s).fillColor(), kGrey);
    EXPECT_EQ(marker(s).borderColor(), kBlack);
  }
  for (int i = 0; i <= 9; ++i) EXPECT_FALSE(label("Label3", i).visible());
  for (const char* never : {"Label8", "Label10", "Label21", "Label34", "Label11"}) EXPECT_FALSE(label(never).visible());

  EXPECT_TRUE(item("ver", 1).checked());
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_TRUE(item("ip", 0).checked());
  // These items exist but are hidden, so item still finds them, and code that walks the menus has
  // to allow for them.
  EXPECT_FALSE(item("ip", 2).visible());
  EXPECT_FALSE(item("ip", 3).visible());
  EXPECT_TRUE(item("sd", 1).checked());
  EXPECT_TRUE(item("sd", 10).visible());
  EXPECT_FALSE(item("sd", 11).visible());
  EXPECT_FALSE(item("sd", 12).visible());
}

// Captions are compared whole and in order. An ampersand marks the access key of an item and a
// lone hyphen is a separator, so both count as part of the design.
TEST_F(Window, TheMenuBarIsAsDesigned) {
  using Captions = std::vector<std::string>;
  Captions tops;
  for (plat::MenuItem* m : w->topMenus()) tops.push_back(m->caption());
  EXPECT_EQ(tops, (Captions{"&Game", "Programs", "Levels", "Games Menu", "Options", "&Display", "Rules and &help"}));
  EXPECT_EQ(captionsOf(item("amc")), (Captions{"New", "-", "E&xit", "-", "&About..."}));
  EXPECT_EQ(captionsOf(item("kda")), (Captions{"Dazuridu", "Veziduzodo"}));
  EXPECT_EQ(captionsOf(item("sks")), (Captions{"Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"}));
  EXPECT_EQ(captionsOf(item("ks")), (Captions{"1 player verus the computer", "2 Players", "3 Players",
                                              "2 Players versus the computer", "-", "Sudden Death"}));
  EXPECT_EQ(captionsOf(item("sdm")), (Captions{"No time limit", "2 minutes", "1 1/2 minutes", "1 minute", "30 seconds",
                                               "20 seconds", "15 seconds", "10 seconds", "6 seconds", "4 seconds",
                                               "3 seconds", "2 seconds"}));
  EXPECT_EQ(captionsOf(item("dmen")), (Captions{"Grid", "Grid 2 (all numbers)", "-", "Moves"}));
  EXPECT_EQ(captionsOf(item("th")), (Captions{"Rules and Help", "-", "About..."}));
  // The keys F1 and F9 set here are the ones the help and exit test presses, so a change of
  // shortcut breaks both tests.
  EXPECT_EQ(item("gmc").shortcut(), plat::fkey(5));
  EXPECT_EQ(item("ex").shortcut(), plat::fkey(9));
  EXPECT_EQ(item("rh").shortcut(), plat::fkey(1));
  EXPECT_TRUE(item("abtt").shortcut().none());
}

// Choosing the board's own entry does not merely bring the window forward but loads it afresh.
TEST_F(Window, ProgramsOffersAllSevenBoardsAndRestartsItself) {
  const auto& programs = item("opts").items();
  // Stops the test here if the list is short, since the lines below index into it.
  ASSERT_EQ(programs.size(), 7u);
  EXPECT_EQ(programs[1]->caption(), "2D Dovrel- Our House");
  EXPECT_EQ(programs[2]->caption(), "2D Dovrel- Beyond Veziduzodo - Torus Ferris Donut Wheel");
  EXPECT_EQ(programs[6]->caption(), "4D Dovrel- Basic");
  EXPECT_TRUE(item("cbm", 1).checked());

  // Opens the moves panel first so that the restart has something to undo. The panel is found
  // hidden again at the end, and the generation has risen by exactly one.
  choose("dm", 4);
  const int loads = w->generation();
  choose("cbm", 1);
  EXPECT_EQ(w->generation(), loads + 1);
  EXPECT_TRUE(w->visible());
  EXPECT_FALSE(w->get<plat::PictureBox>("Picture3").visible());
}

// Only the value 1 selects the torus; an unset flag, 0, -1 and 2 all lead to Dazuridu. The case
// with 1 comes first, so the next one also proves that a restart leaves Veziduzodo again.
TEST_F(Window, TheRequestForVeziduzodoIsHonouredOnlyAsOneAndKept) {
  struct Case {
    std::optional<int> flag;
    bool torus;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}, Case{std::nullopt, false}, Case{2, false}}) {
    // Set before the restart, because the level is chosen while the window loads.
    shellModule().bubbleflag = c.flag;
    choose("cbm", 1);
    EXPECT_EQ(item("ver", 2).checked(), c.torus);
    EXPECT_EQ(item("ver", 1).checked(), !c.torus);
    EXPECT_EQ(w->level(), c.torus ? Level::Veziduzodo : Level::Dazuridu);
    // Loading reads the flag without clearing it, so another restart finds the same request.
    EXPECT_EQ(shellModule().bubbleflag, c.flag);
  }
}

// Uses its own harness instead of the fixture, because the board has to be opened by the launcher.
// The entry leaves 1 in bubbleflag, the one value the test above shows to select Veziduzodo, and
// the launcher unloads itself.
TEST(WindowFromLauncher, TheVeziduzodoEntryOpensTheBoardOnItsTorus) {
  game::testing::GameHarness h;
  plat::Form& launcher = h.open(windows::kTitle);
  h.advance(3000);  // past the splash
  h.click(launcher.get<plat::Label>("Label11", 13));
  auto& board = h.rt().form<Form1>(windows::kDazuridu);
  ASSERT_TRUE(board.visible());
  EXPECT_FALSE(launcher.loaded());
  EXPECT_EQ(board.level(), Level::Veziduzodo);
  EXPECT_EQ(module(h.rt()).bubbleflag, 1);
}

// Both items drive the same ten labels, so only one can be checked at a time. Choosing the other
// swaps the texts and keeps the labels showing, while choosing the checked one again hides them.
TEST_F(Window, GridItemsExchangeTheirCheckAndCaptionTexts) {
  auto captions = [&] {
    std::string s;
    for (int i = 0; i <= 9; ++i) s += label("Label3", i).caption();
    return s;
  };
  // Looks only at the first and last label and takes them to stand for all ten.
  auto shown = [&] { return label("Label3", 0).visible() && label("Label3", 9).visible(); };
  choose("dm", 1);
  EXPECT_TRUE(item("dm", 1).checked());
  EXPECT_TRUE(shown());
  EXPECT_EQ(captions(), "ABCDE12345");
  choose("dm", 2);
  EXPECT_FALSE(item("dm", 1).checked());
  EXPECT_TRUE(item("dm", 2).checked());
  EXPECT_TRUE(shown());
  EXPECT_EQ(captions(), "0123456789");
  choose("dm", 2);
  EXPECT_FALSE(item("dm", 2).checked());
  EXPECT_FALSE(label("Label3", 0).visible());
  // The captions keep their state across New.
  choose("dm", 1);
  newGame();
  EXPECT_TRUE(shown());
}

// Two players are set so that no reply of the computer follows the claim, which leaves exactly one
// entry in the list.
TEST_F(Window, MovesShowsThePanelAndHideMovesHidesItWithoutTouchingTheList) {
  twoPlayers();
  claim(13);
  choose("dm", 4);
  auto& panel = w->get<plat::PictureBox>("Picture3");
  EXPECT_TRUE(panel.visible());
  // Unlike the grid items, this one is no toggle: it gets no check mark, and the panel is closed
  // by its own button.
  EXPECT_FALSE(item("dm", 4).checked());
  h.click(w->get<plat::CommandButton>("Command4"));
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(movesList().size(), 1u);
}

TEST_F(Window, ResizingGivesTheMovesPanelTheWholeWindowSizeEvenWhenHidden) {
  auto& panel = w->get<plat::PictureBox>("Picture3");
  // Already true before the test resizes anything, so loading the window has sized the panel too.
  // The size is that of the whole form, not of its client area.
  EXPECT_EQ(panel.width(), w->width());
  EXPECT_EQ(panel.height(), w->height());
  h.run([&] { w->setBounds(0, 0, 13000, 10000); });
  // Resizing must not reveal the panel as a side effect.
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(panel.width(), 13000);
  EXPECT_EQ(panel.height(), 10000);
}

TEST_F(Window, BothAboutItemsShowTheAboutBoxWithTheBoardsCaption) {
  for (const char* aboutItem : {"abtt", "abt"}) {
    choose(aboutItem);
    plat::Form& box = h.rt().form(windows::kAboutBox);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Dovrel 2006 - 2D, 3D, 4D -- Dazuridu and Veziduzodo");
    // Unloaded after each pass, so that the second item has to open the box itself and cannot
    // succeed on the one left by the first.
    h.run([&] { box.unload(); });
  }
}

TEST_F(Window, HelpStartsTheViewerAndExitEndsTheProgram) {
  // Set before the key is pressed, so the program directory is known when help is asked for.
  shellModule().progdir = "C:\\Games";
  h.key(*w, plat::kKeyF1);
  // Guards the index below: the test stops here unless exactly one program was started.
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  // Exit comes last because it ends the program, and it needs no answer to a message box on a
  // board where nothing has been played.
  h.key(*w, plat::kKeyF9);
  EXPECT_TRUE(h.ended());
}

}  // namespace
}  // namespace game::dazuridu::testing
