// How the Our House window is reached and left: the launcher's entry, the
// 2D board's Programs item, its own Programs menu, the About items, help,
// Exit, and opening it again after its close box.
#include "boards/dazuridu/Form1.h"
#include "boards/ourhouse/tables.h"
#include "fixture.h"
#include "shell/switching.h"
#include "support/scripted_form.h"

namespace game::ourhouse::testing {
namespace {

using ShellItems = OurHouse;

TEST(Reaching, TheLaunchersEntryOpensTheHouse) {
  // The launcher and the boards open the house as windows::kOurHouse, while the tests look it up
  // as Form1c::kName. Comparing string_views compares the characters, so a difference between the
  // two names stops the build.
  static_assert(std::string_view(Form1c::kName) == windows::kOurHouse);
  game::testing::GameHarness h;
  plat::Form& launcher = h.open(windows::kTitle);
  h.advance(3000);  // past the splash
  plat::Label& entry = launcher.get<plat::Label>("Label11", 17);
  ASSERT_EQ(entry.caption(), "Secret level 1: Our House");
  h.click(entry);
  EXPECT_FALSE(launcher.loaded());
  auto& house = h.rt().form<Form1c>(Form1c::kName);
  EXPECT_TRUE(house.visible());
  EXPECT_EQ(house.caption(), "Secret Level 1- Our House");
  // Unloading the launcher must not end the program, because by then the house is open to keep it
  // running.
  EXPECT_FALSE(h.ended());
}

TEST(Reaching, TheDazuriduBoardsProgramsItemOpensTheHouse) {
  game::testing::GameHarness h;
  auto& board = h.open<dazuridu::Form1>(windows::kDazuridu);
  ASSERT_EQ(board.menu("cbm", 2).caption(), "2D Dovrel- Our House");
  // h.menu answers false when an item cannot be chosen, so a blocked item fails here and is not
  // mistaken for a switch that went wrong.
  ASSERT_TRUE(h.menu(board, "cbm", 2));
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(h.rt().form(Form1c::kName).visible());
}

TEST(Leaving, EachProgramsItemClosesTheHouseAndOpensItsBoard) {
  const std::vector<std::pair<std::string, const char*>> items = {
      {"2D Dovrel- Dazuridu and Veziduzodo", windows::kDazuridu},
      {"3D Dovrel- Squared", windows::kSquared},
      {"3D Dovrel- The Wall", windows::kWall},
      {"3D Dovrel- Duderi", windows::kDuderi},
      {"4D Dovrel- Basic", windows::kFourD},
  };
  // Menu items count from 1 and the vector from 0, hence i - 1 below. Choosing an item unloads the
  // house, so each pass builds its own harness and opens the house again.
  for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
    const auto& [caption, target] = items[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(caption);
    game::testing::GameHarness h;
    // Stand-ins for the boards, so that every target is there to open.
    for (const auto& [c, t] : items)
      game::testing::ScriptedForm::registerAs(h.rt(), t, [](game::testing::ScriptedForm& w) { w.setBounds(0, 0, 3000, 3000); });
    auto& house = h.open<Form1c>(Form1c::kName);
    EXPECT_EQ(house.menu("cbm", i).caption(), caption);
    ASSERT_TRUE(h.menu(house, "cbm", i));
    EXPECT_FALSE(house.loaded());
    EXPECT_TRUE(h.rt().form(target).visible());
    EXPECT_FALSE(h.ended());
  }
}

TEST_F(ShellItems, BothAboutItemsShowTheAboutBoxWithTheHousesCaption) {
  for (const char* aboutItem : {"abtt", "abt"}) {
    SCOPED_TRACE(aboutItem);
    choose(aboutItem);
    plat::Form& box = h.rt().form(windows::kAboutBox);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Dovrel 2006 - 2D, 3D, 4D -- Our House");
    EXPECT_TRUE(w->visible());
    // Without this unload the second pass would find the first item's box still visible and pass
    // even if its own item did nothing.
    h.run([&] { box.unload(); });
  }
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(ShellItems, RulesAndHelpStartsTheViewerOnTheHelpFile) {
  shellModule().progdir = "C:\\Games";
  // F1 is the shortcut of the item rh, so this goes through the key; the next test chooses the
  // same item by name.
  h.key(*w, plat::kKeyF1);
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  ASSERT_EQ(h.programs[0].args.size(), 1u);
  // The name dovrel.hlp has ten characters, so this compares the end of the path and leaves the
  // folder in front of it open.
  EXPECT_EQ(h.programs[0].args[0].substr(h.programs[0].args[0].size() - 10), "dovrel.hlp");
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(ShellItems, AHelpViewerThatDoesNotStartIsReportedAndTheHouseStays) {
  shellModule().progdir = "C:\\Games";
  h.programsStart = false;
  // Two boxes come up in a row and the answers are queued in that order. The first may have any
  // text; the second must name the path built from progdir.
  h.expectBox();
  h.expectBox("   C:\\Games\\dovrel.hlp was not found in current directory.");
  choose("rh");
  ASSERT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(h.boxes()[1].request.title, "No help");
  EXPECT_TRUE(w->visible());
}

TEST_F(ShellItems, ExitEndsTheProgramAtOnceWithoutAsking) {
  // F9 is the shortcut of the item ex.
  h.key(*w, plat::kKeyF9);
  EXPECT_TRUE(h.ended());
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(ShellItems, OpenedAgainAfterItsCloseBoxTheHouseStartsAfresh) {
  choose("game", 1);
  choose("gmc");  // Red opens
  claim({12, 14, 15, 3});
  ASSERT_EQ(owner(3), rules::kBlueOwner);
  // Another window keeps the program running meanwhile.
  choose("abt");
  h.closeBox(*w);
  ASSERT_FALSE(w->loaded());
  ASSERT_FALSE(h.ended());
  // The test goes on reading w after the unload, so it relies on the form object outliving its
  // window and being the one that openWindow shows again.
  h.run([&] { openWindow(h.rt(), Form1c::kName); });
  ASSERT_TRUE(w->visible());
  EXPECT_EQ(rounds().items(), std::vector<std::string>{" "});
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_EQ(w->game().gamemode, rules::kNurel);
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_TRUE(item("sd", 1).checked());
  EXPECT_EQ(w->game().sdtime, 100000);
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
  // A fresh game on fresh controls: every line free, nothing scored, the
  // menus open, the status inviting Blue.
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(w->game().lineowner[static_cast<std::size_t>(l)], rules::kFree) << l;
    EXPECT_TRUE(isFree(l)) << l;
  }
  for (int c = 1; c <= kCells; ++c) EXPECT_EQ(w->game().boxdone[static_cast<std::size_t>(c)], 0) << c;
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(redScore(), "0");
  EXPECT_EQ(status().caption(), "Click a line to begin playing");
  for (const char* m : {"opts", "kda", "ks"}) EXPECT_TRUE(item(m).enabled()) << m;
  EXPECT_TRUE(blueMarkerShown());
  twoPlayers();
  claim(3);
  EXPECT_TRUE(claimedIn(3, kBlue));
}

}  // namespace
}  // namespace game::ourhouse::testing
