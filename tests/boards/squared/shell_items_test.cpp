// The Squared window's shell items: the Programs menu, both About items,
// help and Exit.
#include "boards/squared/fixture.h"
#include "shell/switching.h"

using namespace game;
using game::testing::SquaredTest;

namespace {

// Works the window through its menu items and keys, then looks at the effects outside it: other
// forms shown, programs started, message boxes and the end of the run. An ASSERT guards a step
// that the following checks depend on, and an EXPECT lets a test go on.
TEST_F(SquaredTest, BothAboutItemsNameTheBoard) {
  for (const char* item : {"ab", "abb"}) {
    ASSERT_TRUE(choose(item));
    plat::Form& about = h.rt().form(windows::kAboutBox);
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(about.caption(), "Dovrel 2006 - 2D, 3D, 4D -- Squared");
  }
  EXPECT_TRUE(w->visible());
}

TEST_F(SquaredTest, HelpStartsTheViewerOnTheHelpFile) {
  ASSERT_TRUE(choose("rulen"));
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  ASSERT_EQ(h.programs[0].args.size(), 1u);
  // The last ten characters are exactly "dovrel.hlp"; the folder before them is left open. A
  // shorter argument would make substr throw.
  EXPECT_EQ(h.programs[0].args[0].substr(h.programs[0].args[0].size() - 10), "dovrel.hlp");
}

TEST_F(SquaredTest, ProgramsSwitchToTheOtherBoard) {
  ASSERT_TRUE(choose("cbm", 1));
  EXPECT_FALSE(w->loaded());
  EXPECT_TRUE(h.rt().form(windows::kDazuridu).visible());
}

TEST_F(SquaredTest, ExitEndsTheProgramAtOnce) {
  // Exit is chosen with a second form open, so it has to end the program without closing that form
  // first.
  ASSERT_TRUE(choose("ab"));
  ASSERT_TRUE(choose("quit"));
  EXPECT_TRUE(h.ended());
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(SquaredTest, TheMenuBarIsAsDesigned) {
  std::vector<std::string> tops;
  for (plat::MenuItem* m : w->topMenus()) tops.push_back(m->caption());
  EXPECT_EQ(tops, (std::vector<std::string>{"&Game", "Programs", "Games Menu", "Options", "&Display", "&Rules and Help"}));
  EXPECT_EQ(item("ab").caption(), "&About,,,");
  EXPECT_EQ(item("new").shortcut(), plat::fkey(5));
  EXPECT_EQ(item("quit").shortcut(), plat::fkey(9));
  EXPECT_EQ(item("ab").shortcut(), plat::fkey(2));
  EXPECT_EQ(item("rulen").shortcut(), plat::fkey(1));
  EXPECT_EQ(item("cbm", 5).caption(), "4D Dovrel- Basic");
  EXPECT_EQ(item("ch").caption(), "C&heat");
  EXPECT_EQ(item("cuscore").caption(), "Cumulative scores");
  h.key(*w, plat::kKeyF5);  // New by its key
  // whostarts is 1 after loading, so 0 shows that the key really ran New.
  EXPECT_EQ(w->whostarts(), 0);
}

}  // namespace
