// The shell items every board shares: switching boards, the about box across
// switches, the help viewer and Exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AboutBox.h"
#include "shell/module.h"
#include "shell/programs_menu.h"
#include "shell/switching.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::AboutBox;
using game::testing::GameHarness;
using game::testing::ScriptedForm;
namespace windows = game::windows;
namespace about = game::about;

namespace {

// Runs the shell's functions against two scripted boards that write their loads and unloads into a
// shared log. A typical test opens a board, makes one shell call inside the harness's `run`, then
// reads the log for the order of events and the forms for what is still loaded. The expected log
// texts hold the window names themselves: "dovrel" is `kSquared` and "Form1" is `kDazuridu`. The
// Programs menu tests register one more window, "programs", which builds its menu as it loads.
struct Shell : ::testing::Test {
  GameHarness h;
  std::vector<std::string> log;

  void SetUp() override {
    for (const char* name : {windows::kSquared, windows::kDazuridu}) {
      ScriptedForm::registerAs(h.rt(), name, [this, name](ScriptedForm& f) {
        f.setBounds(0, 0, 6000, 5000);
        log.push_back(std::string("load ") + name);
      });
      // Asking for the form here does not load it; otherwise the expected logs would begin with
      // loads that no test made. The unload hook shares the log with the load, so one comparison
      // checks both what happened and in which order.
      h.rt().form<ScriptedForm>(name).whenUnloaded = [this, name](ScriptedForm&) {
        log.push_back(std::string("unload ") + name);
      };
    }
  }
  Form& board(const char* name) { return h.rt().form(name); }
  // Works before the box has been shown as well: the form is then there but not loaded, which the
  // about box tests rely on.
  AboutBox& box() { return h.rt().form<AboutBox>(windows::kAboutBox); }
};

TEST_F(Shell, SwitchingClosesTheBoardThenOpensTheOtherAfresh) {
  Form& squared = h.open(windows::kSquared);
  h.run([&] { game::switchto(squared, windows::kDazuridu); });
  // The old board's unload must come before the new board's load, so the two are not loaded side
  // by side.
  EXPECT_EQ(log, (std::vector<std::string>{"load dovrel", "unload dovrel", "load Form1"}));
  EXPECT_FALSE(squared.loaded());
  EXPECT_TRUE(board(windows::kDazuridu).visible());
  EXPECT_FALSE(h.ended());
}

TEST_F(Shell, SwitchingToItselfRestartsTheBoardThroughItsLoad) {
  Form& squared = h.open(windows::kSquared);
  // The generation goes up by one with a reload. The form object itself stays the same, so the
  // reference `squared` is still good after the restart and only this count and the log tell the
  // two loads apart.
  const int generation = squared.generation();
  h.run([&] { game::switchto(squared, windows::kSquared); });
  EXPECT_EQ(log, (std::vector<std::string>{"load dovrel", "unload dovrel", "load dovrel"}));
  EXPECT_TRUE(squared.visible());
  EXPECT_EQ(squared.generation(), generation + 1);
  EXPECT_FALSE(h.ended());
}

TEST_F(Shell, SwitchingToABoardNotYetInTheGameKeepsTheBoardOpen) {
  Form& squared = h.open(windows::kSquared);
  h.run([&] { game::switchto(squared, "Form9"); });  // a window the game does not have
  EXPECT_TRUE(squared.visible());
  // A single load and no unload: the target has to be looked up before the current board is
  // closed, or an unknown name would leave the player without a window.
  EXPECT_EQ(log, std::vector<std::string>{"load dovrel"});
  EXPECT_FALSE(h.ended());
}

TEST_F(Shell, TheAboutBoxIsCreatedRecaptionedAndOutlivesTheBoardThatShowedIt) {
  Form& squared = h.open(windows::kSquared);
  EXPECT_FALSE(box().loaded());
  h.run([&] { game::showabout(h.rt(), about::kSquared); });
  ASSERT_TRUE(box().visible());
  EXPECT_EQ(box().caption(), about::kSquared);
  EXPECT_TRUE(squared.visible());  // the board stays usable beside it

  // Noted while the box is open. An equal generation after the later calls means that they changed
  // the caption of the loaded box and did not load it again.
  const int generation = box().generation();
  const auto starsBefore = box().stars().starx;
  h.run([&] { game::showabout(h.rt(), about::kSquared); });  // the board's other About item
  EXPECT_EQ(box().caption(), about::kSquared);
  EXPECT_EQ(box().generation(), generation);

  h.run([&] { game::switchto(squared, windows::kDazuridu); });
  EXPECT_TRUE(box().visible());
  EXPECT_EQ(box().caption(), about::kSquared);

  h.run([&] { game::showabout(h.rt(), about::kDazuridu); });
  EXPECT_EQ(box().caption(), about::kDazuridu);
  EXPECT_EQ(box().generation(), generation);  // not reloaded: the stars fly on
  EXPECT_EQ(box().stars().starx, starsBefore);
  // Asking for the box again also makes it the active window, in front of the board opened since.
  EXPECT_EQ(h.rt().activeForm(), &box());
}

TEST_F(Shell, TheAboutBoxKeepsTheProgramRunningAfterTheLastBoardCloses) {
  Form& squared = h.open(windows::kSquared);
  h.run([&] { game::showabout(h.rt(), about::kSquared); });
  // The program ends when its last window closes, whichever that is. The board goes first here, so
  // the about box alone has to keep the program running until it is closed too.
  h.closeBox(squared);
  EXPECT_FALSE(h.ended());
  h.closeBox(box());
  EXPECT_TRUE(h.ended());
}

TEST_F(Shell, HelpStartsTheViewerWithTheHelpFileAsItsOneArgument) {
  // Must be set before the call, because the path of the help file is built from it.
  game::module(h.rt()).progdir = "/home/player/dovrel";
  h.open(windows::kSquared);
  h.run([&] { game::showhelp(h.rt()); });
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  EXPECT_EQ(h.programs[0].args, std::vector<std::string>{"/home/player/dovrel/dovrel.hlp"});
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(Shell, AViewerThatCannotStartIsReportedInTwoBoxes) {
  struct Case {
    std::string progdir, argument, second;
  };
  const std::vector<Case> cases = {
      {"/home/player/dovrel", "/home/player/dovrel/dovrel.hlp",
       "   /home/player/dovrel\\dovrel.hlp was not found in current directory."},
      {"", "/dovrel.hlp", "   \\dovrel.hlp was not found in current directory."},
      {"C:\\", "C://dovrel.hlp", "   C:\\\\dovrel.hlp was not found in current directory."},
      {"C:\\Program Files\\Dovrel 2006 - 2D 3D 4D", "C:/Program Files/Dovrel 2006 - 2D 3D 4D/dovrel.hlp",
       "   C:\\Program Files\\Dovrel 2006 - 2D 3D 4D\\dovrel.hlp was not found in current directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("progdir \"" + c.progdir + "\"");
    // A harness for each case, so that the counts of programs and boxes below start from zero.
    GameHarness g;
    // The start fails but is still recorded, which is why one program with its argument can be
    // checked further down.
    g.programsStart = false;
    g.currentDir = "/home/player/elsewhere";
    game::module(g.rt()).progdir = c.progdir;
    // The boxes are queued in the order they must appear, before the call that shows them: first
    // the current directory, then the file that was not found.
    g.expectBox("/home/player/elsewhere");
    g.expectBox(c.second);
    g.run([&] { game::showhelp(g.rt()); });
    ASSERT_EQ(g.programs.size(), 1u);
    EXPECT_EQ(g.programs[0].args, std::vector<std::string>{c.argument});
    ASSERT_EQ(g.boxes().size(), 2u);
    EXPECT_EQ(g.boxes()[0].request.title, kAppTitle);
    EXPECT_EQ(g.boxes()[1].request.title, "No help");
    for (const auto& b : g.boxes()) {
      EXPECT_EQ(b.request.buttons, Buttons::Ok);
      EXPECT_EQ(b.request.icon, Icon::None);
    }
  }
}

TEST_F(Shell, ExitClosesEveryWindowTheAboutBoxIncludedAndRunsNoCloseRoutine) {
  Form& squared = h.open(windows::kSquared);
  h.run([&] { game::showabout(h.rt(), about::kSquared); });
  h.run([&] { game::exitProgram(h.rt()); });
  EXPECT_TRUE(h.ended());
  EXPECT_FALSE(squared.loaded());
  EXPECT_FALSE(box().loaded());
  // Both windows are unloaded, yet the log has no unload entry: Exit takes the windows away
  // without running the board's own unload hook.
  EXPECT_EQ(log, std::vector<std::string>{"load dovrel"});
}

}  // namespace

namespace {

// A Programs menu from a table: its items named as the board asks (`cbm`
// unless told otherwise), its own board checked, each switching to its
// target.
TEST_F(Shell, ProgramsItemsTakeTheBoardsItemNameAndSwitchToTheirTargets) {
  // "programs" is the name this test registers its own window under, so the first item stands for
  // the board itself and should carry the check mark.
  static constexpr game::ProgramItem kItems[] = {{"This one", "programs"}, {"Squared", windows::kSquared}};
  std::string itemName;
  ScriptedForm::registerAs(h.rt(), "programs", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 5000);
    plat::MenuItem& programs = f.addMenu(nullptr, "opt", "Programs");
    // `itemName` is captured by reference and read at each load, so one registration serves both
    // passes: the empty name takes the call without options, which must give `cbm`.
    if (itemName.empty())
      game::addProgramItems(f, programs, kItems);
    else
      game::addProgramItems(f, programs, kItems, {.itemName = itemName.c_str()});
  });
  for (const char* name : {"", "opme"}) {
    itemName = name;
    const std::string expected = itemName.empty() ? "cbm" : itemName;
    SCOPED_TRACE(expected);
    Form& board = h.open("programs");
    EXPECT_EQ(board.menu(expected, 1).caption(), "This one");
    EXPECT_TRUE(board.menu(expected, 1).checked());
    EXPECT_EQ(board.menu(expected, 2).caption(), "Squared");
    EXPECT_FALSE(board.menu(expected, 2).checked());
    // Items count from 1 in table order, so 2 is Squared. Choosing it unloads this board, and the
    // next pass therefore loads it anew with the other item name.
    ASSERT_TRUE(h.menu(board, expected, 2));
    EXPECT_FALSE(board.loaded());
    EXPECT_TRUE(h.rt().form(windows::kSquared).visible());
  }
}

// A board states only what its menu has of its own: its wording of some
// items, kept to their targets, and the check mark on another board's item.
TEST_F(Shell, ProgramsItemsTakeTheBoardsOwnWordingAndCheckMark) {
  static constexpr game::ProgramItem kItems[] = {
      {"Dazuridu", windows::kDazuridu}, {"Squared", windows::kSquared}, {"This one", "programs"}};
  // Own captions are matched by target. "Basic" replaces "Dazuridu" because both lead to
  // `kDazuridu`; no item leads to `kWall`, so "Not offered" must change nothing and add nothing.
  static constexpr game::ProgramItem kOwn[] = {{"Basic", windows::kDazuridu}, {"Not offered", windows::kWall}};
  ScriptedForm::registerAs(h.rt(), "programs", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 5000);
    game::addProgramItems(f, f.addMenu(nullptr, "opt", "Programs"), kItems,
                          {.checked = windows::kDazuridu, .ownCaptions = kOwn});
  });
  Form& board = h.open("programs");
  struct Expected {
    const char* caption;
    bool checked;
  };
  // The check mark sits on the first item, as `checked` asks, and no longer on "This one",
  // although that is the board's own.
  const Expected expected[] = {{"Basic", true}, {"Squared", false}, {"This one", false}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(board.menu("cbm", i).caption(), expected[i - 1].caption);
    EXPECT_EQ(board.menu("cbm", i).checked(), expected[i - 1].checked);
  }
  EXPECT_EQ(board.menuArray("cbm").count(), 3);
  // The reworded item still leads to its old target, and its check mark does not stop it from
  // being chosen.
  ASSERT_TRUE(h.menu(board, "cbm", 1));
  EXPECT_FALSE(board.loaded());
  EXPECT_TRUE(h.rt().form(windows::kDazuridu).visible());
}

}  // namespace
