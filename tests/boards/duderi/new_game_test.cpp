// New reopens the Duderi window from inside its own handler and keeps only
// the player count; the menus a game locks come back with it; the close box
// empties the game.
#include "boards/duderi/layout.h"
#include "boards/duderi/profile.h"
#include "fixture.h"
#include "platform/colours.h"
#include "shell/switching.h"

namespace game::duderi::testing {

using namespace plat::colours;
namespace {

// Plants the traces of a half-played game and later checks that they are gone. playSomeOfAGame
// writes the state, expectAFreshGame compares state and controls with the opening position, and
// each test supplies the way between them: the menu, the key, or closing and opening again.
struct NewGame : DuderiTest {
  // A game under way as the moves and the engine leave it: claims, scores,
  // points, Red to move, a half-made move and the menus locked.
  void playSomeOfAGame() {
    // State and controls are written directly, without the engine, so the scene need not add up as
    // a real game would. Values such as turn 1 and score captions 1 and 2 differ from the opening
    // ones, so a leftover shows.
    h.run([&] {
      rules::GameState& g = w->game();
      for (int l : {1, 2, 4}) g.lineowner[static_cast<std::size_t>(l)] = rules::kBlueOwner;
      g.lineowner[13] = rules::kRedOwner;
      g.facegrid(1, 1) = g.facegrid(2, 1) = g.facegrid(3, 1) = rules::kBlueOwner;
      g.boxdone[1] = 1;
      g.tomove = 1;
      for (int l : {1, 2, 4}) {
        ln(l).setBorderWidth(5);
        ln(l).setBorderColor(rules::kBlueLine);
      }
      label("Label5").setCaption("1");
      label("Label6").setCaption("2");
      label("Label29").setCaption("1000");
      label("Label30").setCaption("4000");
      label("Label4").setVisible(false);
      label("Label3").setVisible(true);
      label("Label8").setCaption("");
      label("Label10").setCaption("4");
      label("Label21").setCaption("3 to 4");
      status().setForeColor(rules::kRedStatus);
      status().setCaption("No score    Red's turn.");
      // Only the menus are disabled, not the items under them.
      for (const std::string& m : duderiProfile().lockedMenus) item(m).setEnabled(false);
    });
  }

  // Leaves out the player count, which depends on how the window was reopened; the callers check
  // it themselves.
  void expectAFreshGame() {
    const rules::GameState& g = w->game();
    for (int l = 1; l <= kLines; ++l) {
      EXPECT_EQ(g.lineowner[static_cast<std::size_t>(l)], rules::kFree) << l;
      EXPECT_EQ(ln(l).borderWidth(), 1) << l;
      EXPECT_EQ(ln(l).borderColor(), designColour(l)) << l;
    }
    // Slots and scored flags are stored apart from the line owners, so free lines alone would not
    // prove them reset.
    for (int t = 1; t <= kTriangles; ++t) {
      EXPECT_EQ(g.boxdone[static_cast<std::size_t>(t)], 0) << t;
      for (int s = 1; s <= kBoxSize; ++s) EXPECT_EQ(g.facegrid(s, t), rules::kFree) << t;
    }
    EXPECT_EQ(g.tomove, 0);
    EXPECT_EQ(w->game().fromdot, 0);
    for (const char* score : {"Label5", "Label6", "Label29", "Label30"}) EXPECT_EQ(caption(score), "0") << score;
    EXPECT_TRUE(blueTurnShown());
    // The blank here is six spaces, while the next two captions are empty; the comparison is
    // exact.
    EXPECT_EQ(caption("Label8"), "      ");
    EXPECT_EQ(caption("Label10"), "");
    EXPECT_EQ(caption("Label21"), "");
    EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
    EXPECT_EQ(status().foreColor(), kBlue);
    EXPECT_EQ(caption("Label36"), "Game = Nurel");
    EXPECT_TRUE(item("ga", 0).checked());
    EXPECT_FALSE(item("ga", 1).checked());
    EXPECT_FALSE(item("grid").checked());
    EXPECT_FALSE(label("lt", 1).visible());
    for (plat::MenuItem* m : w->topMenus()) EXPECT_TRUE(m->enabled()) << m->caption();
    EXPECT_TRUE(w->visible());
    EXPECT_FALSE(h.ended());
  }
};

TEST_F(NewGame, ReopensTheWindowFromItsOwnHandlerAndKeepsOnlyTwoPlayers) {
  // The player count before the game, as the locked Options menu keeps it.
  tworel();
  // A setting for New to drop, like Tworel: afterwards the grid item must be unchecked and the
  // mode Nurel.
  ASSERT_TRUE(choose("grid"));
  playSomeOfAGame();
  // Moved to the corner so that the centred position checked below can only come from the
  // reopening.
  h.run([&] { w->move(0, 0); });
  const int loads = w->generation();

  ASSERT_TRUE(choose("new"));
  EXPECT_EQ(w->generation(), loads + 1);
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());
  EXPECT_FALSE(w->onePlayer());
  EXPECT_EQ(w->mode(), rules::kNurel);
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  expectAFreshGame();
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(NewGame, KeepsOnePlayerAndAnswersItsKey) {
  playSomeOfAGame();
  const int loads = w->generation();
  // The key goes to the window itself, not through choose, and must cause exactly one reload as
  // the menu item does.
  h.key(*w, plat::kKeyF5);
  EXPECT_EQ(w->generation(), loads + 1);
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
  expectAFreshGame();
}

TEST_F(NewGame, TheFramesAreDrawnOnTheReopenedWindow) {
  ASSERT_TRUE(choose("new"));
  // Fetched after New, because the reopening replaces the controls.
  const plat::Label& caption = label("Label1");
  EXPECT_EQ(w->point(caption.left() - 15, caption.rect().centre().y), kBlack);
  EXPECT_EQ(w->point(caption.rect().right(), caption.rect().centre().y), kWhite);
}

TEST_F(NewGame, AGameLocksProgramsGamesMenuAndOptionsAndLeavesTheRestUsable) {
  std::vector<std::string> locked;
  for (const std::string& m : duderiProfile().lockedMenus) locked.push_back(item(m).caption());
  EXPECT_EQ(locked, (std::vector<std::string>{"Programs", "Games Menu", "Options"}));

  playSomeOfAGame();
  // Refused because the menus are locked; the same "ga" and "ip" choices succeed at the end, once
  // New has unlocked them.
  EXPECT_FALSE(choose("cbm", 2));
  EXPECT_FALSE(choose("ga", 0));
  EXPECT_FALSE(choose("ip", 1));
  h.key(*w, plat::kKeyF2);  // About still answers its key
  EXPECT_TRUE(h.rt().form(windows::kAboutBox).visible());
  // Queued first, since the box opens while the choice is still being handled.
  h.expectBox("   There are pyramids in the center of the Tetrahedron. How many are there?");
  EXPECT_TRUE(choose("howmany"));
  EXPECT_TRUE(choose("grid"));
  EXPECT_TRUE(choose("rul"));
  EXPECT_TRUE(choose("abb"));
  EXPECT_TRUE(w->visible());
  EXPECT_TRUE(choose("new"));
  EXPECT_TRUE(choose("ga", 0));
  EXPECT_TRUE(choose("ip", 1));
}

TEST_F(NewGame, TheCloseBoxEmptiesTheGameSoTheNextOpeningIsFresh) {
  playSomeOfAGame();
  // Another window keeps the program running.
  ASSERT_TRUE(choose("abt"));
  h.closeBox(*w);
  EXPECT_FALSE(w->loaded());
  EXPECT_FALSE(h.ended());
  // Read before the window is opened again, so the reset is the work of closing; all three values
  // were set to something else above.
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(w->game().lineowner[1], rules::kFree);
  EXPECT_EQ(w->game().boxdone[1], 0);
  h.run([&] { openWindow(h.rt(), Duderi::kName); });
  expectAFreshGame();
  EXPECT_TRUE(item("ip", 0).checked());
}

}  // namespace
}  // namespace game::duderi::testing
