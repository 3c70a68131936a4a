// The Wall's lifecycle: New closes and reopens the window from inside its
// own handler, keeping the player count and the level; the Programs item of
// the Wall restarts it afresh; the close routine empties the game; the menus
// lock from the first claim until New.
#include "fixture.h"
#include "shell/switching.h"
#include "support/scripted_form.h"

namespace game::wall::testing {
namespace {

using Lifecycle = WallWindow;

// A game under way: options chosen, lines claimed, scores and a moves entry.
void playSome(WallRig& t) {
  t.choose("ip", 1);
  t.choose("game", rules::kDovrel);
  t.choose("ch");
  t.choose("grid");
  t.choose("dwp");
  t.claim(13, rules::kBlueOwner);
  t.claim(2, rules::kRedOwner);
  t.h.run([&] {
    t.w->game().tomove = 1;
    t.w->game().boxdone[3] = 1;
    t.w->game().fromdot = 7;
    t.label("Label5").setCaption("2");
    t.label("Label30").setCaption("4000");
    t.list("List1").addItem("1   F-L-4 to F-LC-4  --Blue--");
    t.status().setCaption(" Score!      Blue goes again.");
  });
}

void expectFreshGame(WallRig& t, int lines) {
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(t.w->game().lineowner[static_cast<std::size_t>(l)], rules::kFree) << l;
    EXPECT_EQ(t.line(l).borderWidth(), 1) << l;
    EXPECT_EQ(t.line(l).borderColor(), kLineStrokes[static_cast<std::size_t>(l)].line.colour) << l;
  }
  for (int q = 1; q <= kSquares; ++q)
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(t.w->game().facegrid(s, q), rules::kFree);
  for (int c = 1; c <= kCubes; ++c)
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(t.w->game().cubegrid(s, c), rules::kFree);
  for (int b = 1; b <= kSquares; ++b) EXPECT_EQ(t.w->game().boxdone[static_cast<std::size_t>(b)], 0) << b;
  EXPECT_EQ(t.w->game().tomove, 0);
  EXPECT_TRUE(t.label("Label4").visible());
  EXPECT_FALSE(t.label("Label3").visible());
  for (const char* l : {"Label5", "Label6", "Label29", "Label30"}) EXPECT_EQ(t.label(l).caption(), "0") << l;
  EXPECT_TRUE(t.list("List1").items().empty());
  EXPECT_EQ(t.status().caption(), "Click a corner dot to begin playing");
  EXPECT_EQ(t.w->game().fromdot, 0);
  EXPECT_EQ(t.label("Label8").caption(), "      ");
  EXPECT_EQ(t.w->state().movesleft, lines);
  EXPECT_EQ(t.label("Label34").caption(), std::to_string(lines));
  for (const char* m : {"opt", "zx", "xq", "sd"}) EXPECT_TRUE(t.item(m).enabled()) << m;
}

TEST_F(Lifecycle, NewReopensTheWindowKeepingOnlyThePlayersAndTheLevel) {
  chooseLevel(6);
  playSome(*this);
  h.run([&] { w->menulock(); });
  const int generation = w->generation();
  h.key(*w, plat::kKeyF5);

  // The same window, loaded afresh from inside its own handler.
  EXPECT_EQ(&h.rt().form(thewall::kName), w);
  EXPECT_TRUE(w->visible());
  EXPECT_EQ(w->generation(), generation + 1);
  EXPECT_FALSE(h.ended());

  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());
  EXPECT_TRUE(item("bd", 6).checked());
  EXPECT_EQ(visibleLines().size(), 36u);
  expectFreshGame(*this, 36);
  // Everything else starts from the design.
  EXPECT_EQ(w->game().gamemode, rules::kNurel);
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  for (const char* m : {"ch", "grid", "dwp"}) EXPECT_FALSE(item(m).checked()) << m;
  EXPECT_FALSE(label("Label34").visible());
  EXPECT_FALSE(label("lt", 1).visible());
  for (int l : {1, 4}) EXPECT_FALSE(stroke(l).visible()) << l;
  EXPECT_EQ(label("Label20").caption(), "Last:");
  // After New the status line is black, where a fresh opening shows it blue.
  EXPECT_EQ(status().foreColor(), 0x00000000u);
  // Cheat then counts the level's lines.
  choose("ch");
  EXPECT_EQ(label("Label34").caption(), "36");
}

TEST_F(Lifecycle, NewKeepsOnePlayerToo) {
  choose("game", rules::kTworel);
  newGame();
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_EQ(visibleLines().size(), 64u);
  expectFreshGame(*this, 64);
  newGame();
  EXPECT_EQ(label("Label20").caption(), "Last:");
}

TEST_F(Lifecycle, TheWallsOwnProgramsItemRestartsItWithOnePlayerAndTheLevel) {
  chooseLevel(2);
  playSome(*this);
  const int generation = w->generation();
  choose("cbm", 3);
  EXPECT_TRUE(w->visible());
  EXPECT_EQ(w->generation(), generation + 1);
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
  EXPECT_TRUE(item("bd", 2).checked());
  EXPECT_EQ(label("Label20").caption(), "Last");
  EXPECT_EQ(status().foreColor(), 0x00FF0000u);
  expectFreshGame(*this, 56);
}

TEST_F(Lifecycle, TheMenusLockedByTheFirstClaimComeBackOnlyWithNew) {
  h.run([&] { w->menulock(); });
  for (const char* m : {"opt", "zx", "xq", "sd"}) EXPECT_FALSE(item(m).enabled()) << m;
  for (auto [name, index] : std::vector<std::pair<const char*, int>>{{"cbm", 3}, {"bd", 2}, {"game", 2}, {"ip", 1}, {"ch", -1}, {"dwp", -1}})
    EXPECT_FALSE(h.menu(*w, name, index)) << name << index;
  // "&Game", "&Display" and "&Rules and Help" stay usable.
  for (const char* m : {"ga", "des", "rules"}) EXPECT_TRUE(item(m).enabled()) << m;
  choose("mvs");
  h.click(w->get<plat::CommandButton>("Command4"));
  EXPECT_TRUE(h.menu(*w, "grid"));
  h.key(*w, plat::kKeyF5);
  for (const char* m : {"opt", "zx", "xq", "sd"}) EXPECT_TRUE(item(m).enabled()) << m;
  EXPECT_TRUE(h.menu(*w, "bd", 2));
}

TEST_F(Lifecycle, ClosingEmptiesTheGameSoAReopenedWindowIsAFreshOne) {
  chooseLevel(5);
  playSome(*this);
  h.run([&] { w->menulock(); });
  game::testing::ScriptedForm::registerAs(h.rt(), "keeper", [](game::testing::ScriptedForm& f) { f.setBounds(0, 0, 3000, 3000); });
  h.open("keeper");
  h.closeBox(*w);
  ASSERT_FALSE(w->loaded());
  ASSERT_FALSE(h.ended());
  // The window's own variables are emptied by the close routine itself.
  for (int l = 1; l <= kLines; ++l) EXPECT_EQ(w->game().lineowner[static_cast<std::size_t>(l)], rules::kFree) << l;
  EXPECT_EQ(w->game().cubegrid(1, 1), rules::kFree);
  EXPECT_EQ(w->game().boxdone[3], 0);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(w->state().movesleft, 64);

  h.open(thewall::kName);
  EXPECT_TRUE(item("bd", 5).checked());
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_EQ(status().foreColor(), 0x00FF0000u);
  expectFreshGame(*this, 56);
}

TEST_F(Lifecycle, TheLastWindowClosedEndsTheProgram) {
  h.closeBox(*w);
  EXPECT_TRUE(h.ended());
}

}  // namespace
}  // namespace game::wall::testing
