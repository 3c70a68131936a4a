// The demos menu: its four buttons open the demos and the 4D board beside
// it, one copy each, the board after the box; closing the menu ends the
// program; and the launcher's "5D version" is the way to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demos/form5d.h"
#include "demos/funone.h"
#include "demos/invers.h"
#include "demos/switcher.h"
#include "demos_fixture.h"
#include "shell/switching.h"
#include "shell/title.h"
#include "support/scripted_form.h"

using namespace game::demos;
using game::testing::GameHarness;
using game::testing::ScriptedForm;
namespace windows = game::windows;

namespace {

struct DemosMenu : ::testing::Test {
  GameHarness h;
  switcher* menu = nullptr;
  // What the stand-in 4D board saw: its loads, and the boxes shown by then.
  std::vector<std::size_t> boardLoads;

  void SetUp() override {
    // The 4D board is written elsewhere: a small window stands in under its name.
    ScriptedForm::registerAs(h.rt(), windows::kFourD, [this](ScriptedForm& f) {
      f.setCaption("Dovrel 2006 - 2D, 3D, 4D - 4D Dovrel Basic");
      f.setBounds(0, 0, 6000, 5000);
      f.add<plat::CommandButton>("Command1", {.rect = {120, 120, 1200, 375}, .caption = "Move"}).onClick = [&f] {
        f.log.push_back("move");
      };
      // Noting the number of boxes at load time proves the order: 1 means the box came first,
      // where a board loaded ahead of it would note 0.
      boardLoads.push_back(h.boxes().size());
    });
    menu = &h.open<switcher>(switcher::kName);
  }
  plat::CommandButton& entry(int i) { return menu->get<plat::CommandButton>("Command1", i); }
  plat::CommandButton& inversion() { return menu->get<plat::CommandButton>("Command2"); }
  ScriptedForm& board() { return h.rt().form<ScriptedForm>(windows::kFourD); }
  // The box's answer must be lined up before the click, because the box comes up while the click
  // is being handled.
  void openBoard() {
    h.expectBox(switcher::kBeforeFourD);
    h.click(entry(1));
  }
};

TEST_F(DemosMenu, LoadsCentredWithItsFourFullWidthButtons) {
  EXPECT_EQ(menu->caption(), "5D bits and pieces");
  EXPECT_EQ(menu->clientSize(), (plat::Size{6630, 3870}));
  // Centring goes by the outer width and height, borders included, not by the client size checked
  // above.
  EXPECT_EQ(menu->left(), (h.screen.width - menu->width()) / 2);
  EXPECT_EQ(menu->top(), (h.screen.height - menu->height()) / 2);
  // Each button starts 15 twips above the end of the one before it: the first ends at 1095 and the
  // second starts at 1080. The last ends at 3855, within the client height of 3870.
  EXPECT_EQ(entry(0).rect(), (plat::Rect{0, 0, 6615, 1095}));
  EXPECT_EQ(entry(1).rect(), (plat::Rect{0, 1080, 6615, 1095}));
  EXPECT_EQ(entry(2).rect(), (plat::Rect{0, 2160, 6615, 1215}));
  EXPECT_EQ(inversion().rect(), (plat::Rect{0, 3360, 6615, 495}));
  EXPECT_EQ(inversion().caption(), "Inversion");
  EXPECT_EQ(entry(0).caption(),
            "  Seeing 3D cubes as 2D Triangles (helpful in understanding stacked Tesseract relationships using "
            "Tetraherons as models) and rotational demo");
  EXPECT_EQ(entry(1).caption(),
            "      Simplified 4D Single Tesseract Playable Level (with external and internal rotational properties "
            "demo)  (playing it, you cannot help but see it as inverted. Both views, normal and inverted, you learn to "
            "combine and see as the same thing)");
  EXPECT_EQ(entry(2).caption(),
            "  Multiple Stacked Tesseract Level Editor (to show visually the representation of stacked Tesseracts to "
            "each other in how they line up)  (originally was to play on up to 10 overlapping interlocking tesseracts "
            "with one cube of each overlapping another's)");
}

TEST_F(DemosMenu, EachDemoOpensOnceBesideTheMenuAndComesForwardAsItWasWhenPressedAgain) {
  struct Demo {
    plat::CommandButton& button;
    const char* name;
  };
  // The second button is left out because it shows a box first; the board has its own test below.
  for (const Demo& d : {Demo{entry(0), funone::kName}, Demo{entry(2), form5d::kName}, Demo{inversion(), invers::kName}}) {
    SCOPED_TRACE(d.name);
    h.click(d.button);
    plat::Form& demo = h.rt().form(d.name);
    EXPECT_TRUE(demo.visible());
    EXPECT_TRUE(menu->visible());
    // The generation goes up by one when a form is loaded afresh, so an unchanged number after the
    // second press shows that the same load came forward.
    const int generation = demo.generation();
    h.click(d.button);
    EXPECT_EQ(demo.generation(), generation);
    EXPECT_TRUE(demo.visible());
  }
  EXPECT_TRUE(h.boxes().empty());
  // A demo keeps its state when its button brings it forward.
  auto& cube = h.rt().form<funone>(funone::kName);
  // This press takes exturn3 from 0 to 1. If the menu's button loaded the demo again, the value
  // would be back at 0.
  h.click(cube.get<plat::CommandButton>("Command1", 5));
  h.click(entry(0));
  EXPECT_EQ(cube.exturn3(), 1);
}

TEST_F(DemosMenu, TheBoardOpensAfterTheBoxAndPressedAgainKeepsItsGame) {
  openBoard();
  // An assertion, since the next lines read the last box: one load that noted one box proves there
  // is a box to read.
  ASSERT_EQ(boardLoads, std::vector<std::size_t>{1});  // the box had been answered
  const auto& box = h.boxes().back().request;
  EXPECT_EQ(box.title, plat::kAppTitle);
  EXPECT_EQ(box.buttons, plat::Buttons::Ok);
  EXPECT_EQ(box.icon, plat::Icon::None);
  EXPECT_TRUE(board().visible());
  EXPECT_TRUE(menu->visible());

  // Leaves a mark in the board's log, to be looked for after the second press.
  h.click(board().get<plat::CommandButton>("Command1"));
  openBoard();
  // The box is asked each time, even with the board open, so there are two boxes but still a
  // single load.
  EXPECT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(boardLoads.size(), 1u);
  EXPECT_EQ(board().log, std::vector<std::string>{"move"});
  EXPECT_TRUE(board().visible());
}

TEST_F(DemosMenu, ClosingTheMenuEndsTheProgramWithEverythingOpenAndAsksNothing) {
  h.click(entry(0));
  h.click(entry(2));
  h.click(inversion());
  openBoard();
  h.click(board().get<plat::CommandButton>("Command1"));  // a game in progress
  // Counted after the board has opened, so that its own box is included and only a box shown by
  // the closing would change the number.
  const std::size_t boxes = h.boxes().size();
  h.closeBox(*menu);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().size(), boxes);
  EXPECT_TRUE(h.rt().loadedForms().empty());
}

TEST_F(DemosMenu, ClosingADemoLeavesTheMenuAndItsButtonOpensItAfresh) {
  h.click(entry(0));
  auto& cube = h.rt().form<funone>(funone::kName);
  h.click(cube.get<plat::CommandButton>("Command1", 5));
  const int generation = cube.generation();
  // The reference outlives the unloading: the same object then reports that it is not loaded, and
  // later shows its next generation.
  h.closeBox(cube);
  EXPECT_FALSE(cube.loaded());
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(h.ended());
  h.click(entry(0));
  // One fresh load, with the turn back at 0 and the line in its starting colour.
  EXPECT_EQ(cube.generation(), generation + 1);
  EXPECT_EQ(cube.exturn3(), 0);
  EXPECT_EQ(cube.faceLine(cube_net::Rendering::Large, cube_net::kBlue, 1).borderColor(), 0x00FF0000u);
}

TEST(DemosMenuInTheGame, TheLaunchersFiveDVersionOpensIt) {
  GameHarness h;
  auto& start = h.open<game::title>(windows::kTitle);
  h.advance(3000);
  h.click(start.get<plat::OptionButton>("Option1", 1));
  // The launcher unloads itself once the menu is open, and that must not end the program as
  // closing the menu does.
  EXPECT_FALSE(start.loaded());
  EXPECT_TRUE(h.rt().form<switcher>(windows::kDemos).visible());
  EXPECT_FALSE(h.ended());
}

TEST(DemosMenuInTheGame, TheSecondButtonOpensTheGamesOwn4DBoard) {
  GameHarness h;
  if (!h.rt().knowsForm(windows::kFourD)) GTEST_SKIP() << "the 4D board is not part of the game yet";
  auto& menu = h.open<switcher>(switcher::kName);
  h.expectBox(switcher::kBeforeFourD);
  h.click(menu.get<plat::CommandButton>("Command1", 1));
  plat::Form& board = h.rt().form(windows::kFourD);
  EXPECT_TRUE(board.visible());
  EXPECT_EQ(board.caption(), "Dovrel 2006 - 2D, 3D, 4D - 4D Dovrel Basic");
  EXPECT_TRUE(menu.visible());
}

}  // namespace
