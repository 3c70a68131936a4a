// The Wall's window: its design as it opens, the menu bar, the label frames
// of its activation, the items of the Games Menu, Options and Display menus,
// "Clear", and the shell's items.
#include <set>

#include "fixture.h"
#include "shell/AboutBox.h"
#include "shell/switching.h"
#include "support/scripted_form.h"

namespace game::wall::testing {
namespace {

using Window = WallWindow;

TEST_F(Window, OpensCentredWithItsDesign) {
  EXPECT_EQ(w->caption(), "Dovrel 2006 - 2D, 3D, 4D - The Wall");
  EXPECT_EQ(w->clientSize(), (plat::Size{8250, 6585}));
  // The outer width and height are used here, not the client size, and the screen comes from the
  // harness, so the check holds for whatever screen size it reports.
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  EXPECT_EQ(w->backColor(), 0x00808080u);
  EXPECT_TRUE(w->visible());

  // Dots are numbered from 1 and use the same number in kDotButtons, so entry 0 of the table is
  // not read here. The streamed number tells which dot failed.
  for (int d = 1; d <= kDots; ++d) {
    const DotButton& b = kDotButtons[static_cast<std::size_t>(d)];
    EXPECT_EQ(dot(d).rect(), (plat::Rect{b.at.x, b.at.y, 200, 200})) << d;
    EXPECT_TRUE(dot(d).visible()) << d;
    EXPECT_EQ(dot(d).backColor(), 0x00808080u) << d;
  }
  // At x = 116840 this control lies far to the right of the 8250 wide client area, so it can hold
  // the focus without being seen.
  EXPECT_EQ(focusHolder().rect(), (plat::Rect{116840, 1800, 255, 255}));
  for (int l = 1; l <= kLines; ++l) {
    const LineStrokes& s = kLineStrokes[static_cast<std::size_t>(l)];
    EXPECT_TRUE(line(l).visible()) << l;
    EXPECT_EQ(line(l).borderWidth(), 1) << l;
    EXPECT_EQ(line(l).borderColor(), s.line.colour) << l;
    // One coordinate is compared from each end of the line, x1 from its start and y2 from its
    // finish.
    EXPECT_EQ(line(l).x1(), s.line.from.x) << l;
    EXPECT_EQ(line(l).y2(), s.line.to.y) << l;
    // Each line has a second stroke with a colour of its own. It is expected to be hidden exactly
    // where wrapIndicators() has the line's bit set.
    EXPECT_EQ(stroke(l).borderColor(), s.second.colour) << l;
    // Dimension wrapping is off: the indicator strokes are hidden.
    EXPECT_EQ(stroke(l).visible(), !wrapIndicators().test(static_cast<std::size_t>(l))) << l;
  }
  for (int i = 1; i <= kStubs; ++i) EXPECT_FALSE(stub(i).visible()) << i;
  for (int i = 1; i <= kGridMarks; ++i) {
    EXPECT_FALSE(label("lt", i).visible()) << i;
    EXPECT_FALSE(w->get<plat::Line>("gd", i).visible()) << i;
  }

  EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
  EXPECT_EQ(status().foreColor(), 0x00FF0000u);
  for (const char* l : {"Label5", "Label6", "Label29", "Label30"}) EXPECT_EQ(label(l).caption(), "0") << l;
  EXPECT_TRUE(label("Label4").visible());
  EXPECT_FALSE(label("Label3").visible());
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_EQ(label("Label20").caption(), "Last");
  // The blank is six spaces, not an empty string, and Clear has to put back the same text.
  EXPECT_EQ(label("Label8").caption(), "      ");
  EXPECT_FALSE(label("Label34").visible());
  EXPECT_FALSE(label("Label35").visible());
  // The count is filled in while its label is still hidden. It agrees with movesleft below and
  // with the count expected for level 1 under Cheat.
  EXPECT_EQ(label("Label34").caption(), "64");
  EXPECT_EQ(panel().left(), 60);
  EXPECT_EQ(panel().top(), 120);
  EXPECT_FALSE(panel().visible());
  EXPECT_TRUE(list("List1").items().empty());

  // Zero stands for no dot chosen, which is unambiguous because dots start at 1.
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(w->state().movesleft, 64);
  EXPECT_EQ(w->game().gamemode, rules::kNurel);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(w->game().facegrid.boxes(), kSquares);
  EXPECT_EQ(w->game().cubegrid.boxes(), kCubes);
}

TEST_F(Window, TheMenuBarHoldsTheDesignsItemsInOrder) {
  struct Menu {
    const char* name;
    const char* caption;
    std::vector<std::string> items;
  };
  const std::vector<Menu> bar = {
      {"ga", "&Game", {"&New", "E&xit", "-", "&About,,,"}},
      {"opt", "Programs", {"2D Dovrel- Basic", "3D Dovrel- &Squared", "3D Dovrel- The Wal&l", "3D Dovrel- Tetri&x", "4D Dovrel- Basic"}},
      {"zx", "Levels", {"The &Wall", "S&nowflake", "&Plus", "Shel&fed", "&Darth V.", "Tic To&e", "Tesseractal wall"}},
      {"xq", "Games Menu", {"&Nurel", "&Tworel", "&Dovrel"}},
      {"sd", "Options", {"&1 Player", "&2 Player", "-", "C&heat", "&Sound (on older computers for win moves)", "-", "Dimension wrapping"}},
      {"des", "&Display", {"&Grid", "&Moves", "-", "&High Scores"}},
      {"rules", "&Rules and Help", {"&Rules and Help", "-", "About..."}},
  };
  // This must stop the test on a mismatch, since the loop below indexes topMenus() by the
  // positions of bar and would read past the end of a shorter menu bar.
  ASSERT_EQ(w->topMenus().size(), bar.size());
  for (std::size_t m = 0; m < bar.size(); ++m) {
    const plat::MenuItem& top = *w->topMenus()[m];
    EXPECT_EQ(top.name(), bar[m].name);
    EXPECT_EQ(top.caption(), bar[m].caption);
    // The whole list is compared at once, so order, separators ("-") and the ampersands of the
    // access keys all count.
    EXPECT_EQ(captionsOf(top), bar[m].items) << bar[m].caption;
  }
  EXPECT_EQ(item("new").shortcut(), plat::fkey(5));
  EXPECT_EQ(item("quit").shortcut(), plat::fkey(9));
  EXPECT_EQ(item("ab").shortcut(), plat::fkey(2));
  EXPECT_EQ(item("rulec").shortcut(), plat::fkey(1));
  // The design's checks, and the Sound item out of reach but checked.
  for (auto [name, index] : std::vector<std::pair<const char*, int>>{{"cbm", 3}, {"bd", 1}, {"game", 0}, {"ip", 0}, {"snd", -1}})
    EXPECT_TRUE(item(name, index).checked()) << name << index;
  // Being invisible is what keeps the player from Sound; its check mark is set all the same.
  EXPECT_FALSE(item("snd").visible());
  for (const char* name : {"ch", "dwp", "grid"}) EXPECT_FALSE(item(name).checked()) << name;
  EXPECT_FALSE(item("bd", 7).checked());
}

TEST_F(Window, ActivationFramesTheLabelsOnTheWindowsSurface) {
  // Pixels just outside a label's left and right sides: the dark side is
  // black; the light side white, thick for " Player 1:" (two pixels show
  // beside the label) and one pixel for the "Last" caption.
  auto pixelAt = [&](plat::Twips x, plat::Twips y) { return w->point(x, y); };
  const plat::Label& player = label("Label1");
  // Sampling at half height keeps clear of the frame's top and bottom edges, so just the side
  // strokes are read.
  const plat::Twips midY = player.top() + player.height() / 2;
  EXPECT_EQ(pixelAt(player.left() - 15, midY), 0x00000000u);
  // A pixel is 15 twips here. The label ends before left + width, so that position is the first
  // pixel outside it and adding 15 gives the second.
  EXPECT_EQ(pixelAt(player.left() + player.width(), midY), 0x00FFFFFFu);
  EXPECT_EQ(pixelAt(player.left() + player.width() + 15, midY), 0x00FFFFFFu);
  const plat::Label& last = label("Label20");
  const plat::Twips lastY = last.top() + last.height() / 2;
  EXPECT_EQ(pixelAt(last.left() - 15, lastY), 0x00000000u);
  EXPECT_EQ(pixelAt(last.left() + last.width(), lastY), 0x00FFFFFFu);
  // 0x00808080 is the window's own back colour, which shows that the white stroke has ended after
  // one pixel.
  EXPECT_EQ(pixelAt(last.left() + last.width() + 15, lastY), 0x00808080u);
  // The status line gets no frame.
  const plat::Label& st = status();
  EXPECT_NE(pixelAt(st.left() - 15, st.top() + st.height() / 2), 0x00000000u);
}

TEST_F(Window, TheGamesMenuSetsTheModeAndItsLabelWhateverThePlayers) {
  const char* captions[] = {"Game = Nurel", "Game = Tworel", "Game = Dovrel"};
  for (int players : {0, 1}) {
    choose("ip", players);
    // Mode 0 is set at the start, so the choices run 2, 1, 0, 1 and then 2, 1, 0, 1 again. No
    // choice repeats the current mode, so the check mark has to move every time.
    for (int i : {2, 1, 0, 1}) {
      choose("game", i);
      EXPECT_EQ(w->game().gamemode, i);
      EXPECT_EQ(w->mode(), i);
      EXPECT_EQ(label("Label36").caption(), captions[i]);
      for (int j = 0; j <= 2; ++j) EXPECT_EQ(item("game", j).checked(), i == j);
    }
  }
  // The index is one less than the number of players: 1 means two players, 0 means one.
  choose("ip", 1);
  EXPECT_FALSE(w->onePlayer());
  EXPECT_FALSE(item("ip", 0).checked());
  choose("ip", 0);
  EXPECT_TRUE(w->onePlayer());
  EXPECT_FALSE(item("ip", 1).checked());
  EXPECT_TRUE(h.boxes().empty());  // no Tworel guard on this board
}

TEST_F(Window, CheatShowsTheLevelsLineCountInAFrameAndHidesItAgain) {
  const std::vector<std::pair<int, const char*>> cases = {{1, "64"}, {2, "56"}, {3, "44"}, {4, "52"},
                                                          {5, "56"}, {6, "36"}, {7, "44"}};
  for (const auto& [n, count] : cases) {
    // Cheat is off whenever a level is chosen, because the second choice of "ch" in the previous
    // pass switched it off. The first choice below therefore always switches it on.
    chooseLevel(n);
    choose("ch");
    EXPECT_TRUE(item("ch").checked());
    EXPECT_TRUE(label("Label34").visible());
    EXPECT_TRUE(label("Label35").visible());
    EXPECT_EQ(label("Label34").caption(), count) << n;
    choose("ch");
    EXPECT_FALSE(item("ch").checked());
    EXPECT_FALSE(label("Label34").visible());
    EXPECT_FALSE(label("Label35").visible());
  }
  // The frame round the count is drawn on the window.
  choose("ch");
  const plat::Label& count = label("Label34");
  // The frame is not part of the label, so it is read from the window one pixel to the left of it.
  EXPECT_EQ(w->point(count.left() - 15, count.top() + count.height() / 2), 0x00000000u);
}

TEST_F(Window, GridShowsAndHidesItsCaptionsAndPointersTogether) {
  choose("grid");
  EXPECT_TRUE(item("grid").checked());
  // Caption i and pointer line i form a pair, and both must follow the one menu item.
  for (int i = 1; i <= kGridMarks; ++i) {
    EXPECT_TRUE(label("lt", i).visible()) << i;
    EXPECT_TRUE(w->get<plat::Line>("gd", i).visible()) << i;
  }
  EXPECT_EQ(label("lt", 1).caption(), "Front");
  EXPECT_EQ(label("lt", 7).foreColor(), 0x00E0E0E0u);
  choose("grid");
  EXPECT_FALSE(item("grid").checked());
  for (int i = 1; i <= kGridMarks; ++i) {
    EXPECT_FALSE(label("lt", i).visible()) << i;
    EXPECT_FALSE(w->get<plat::Line>("gd", i).visible()) << i;
  }
}

TEST_F(Window, MovesShowsThePanelOverTheBoardAndOkHidesIt) {
  choose("mvs");
  EXPECT_TRUE(panel().visible());
  EXPECT_EQ(label("Label37").caption(), "Moves");
  EXPECT_TRUE(list("List1").visible());
  EXPECT_FALSE(list("List2").visible());
  // The panel lies over the dots: a click there does not reach them.
  EXPECT_EQ(w->point(dotCentre(kDotButtons[6]).x, dotCentre(kDotButtons[6]).y), 0x00C0C0C0u);
  h.click(w->get<plat::CommandButton>("Command4"));
  EXPECT_FALSE(panel().visible());
  EXPECT_FALSE(list("List2").visible());
}

TEST_F(Window, ClearDropsAHalfMadeMoveAndUnmarksTheDots) {
  // The half-made move is set up by hand in the three places that hold it: the game's fromdot, the
  // caption and the pressed dot. Clear is thus tested without relying on how a click on a dot
  // works.
  h.run([&] {
    w->game().fromdot = 12;
    label("Label8").setCaption("F-R-2");
    dot(12).setValue(true);
  });
  h.click(w->get<plat::CommandButton>("Command1"));
  EXPECT_EQ(w->game().fromdot, 0);
  EXPECT_EQ(label("Label8").caption(), "      ");
  // The pressed state ends up on the off-screen control, so no dot is left looking chosen.
  EXPECT_TRUE(focusHolder().value());
  for (int d = 1; d <= kDots; ++d) EXPECT_FALSE(dot(d).value()) << d;
  // Addresses are compared, so the focus must be on this very control.
  EXPECT_EQ(w->focused(), &focusHolder());
}

TEST_F(Window, SoundFlipsItsCheckWhenRunFromCode) {
  // The handler is called directly because the item is hidden. It starts checked, so a single run
  // must leave it unchecked.
  h.run([&] { item("snd").onClick(); });
  EXPECT_FALSE(item("snd").checked());
  EXPECT_FALSE(h.menu(*w, "snd"));  // the player never reaches it
}

// ---------------------------------------------------------------- shell items

TEST_F(Window, AboutHelpAndExit) {
  for (const char* about : {"ab", "abb"}) {
    choose(about);
    auto& box = h.rt().form<AboutBox>(windows::kAboutBox);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Dovrel 2006 - 2D, 3D, 4D -- The Wall");
    EXPECT_TRUE(w->visible());
  }
  // The program directory is set before help is asked for. The launch is recorded in h.programs,
  // where the program name is then read.
  shellModule().progdir = "C:\\Games";
  choose("rulec");
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  // F9 is the shortcut of "quit", so Exit is tested through the keyboard. It ends the program and
  // therefore comes last.
  h.key(*w, plat::kKeyF9);
  EXPECT_TRUE(h.ended());
}

TEST_F(Window, TheProgramsItemsOpenTheirBoardsAndCloseThisWindow) {
  // Item 3 is left out because it is the Wall's own entry, the one checked when the window opens.
  const std::vector<std::pair<int, const char*>> targets = {
      {1, windows::kDazuridu}, {2, windows::kSquared}, {4, windows::kDuderi}, {5, windows::kFourD}};
  for (const auto& [index, target] : targets) {
    SCOPED_TRACE(target);
    // Each target needs a fresh harness, since choosing the item closes the Wall.
    game::testing::GameHarness g;
    // A scripted form is registered under the target's name, so the test covers the switch between
    // windows and not the other board itself.
    game::testing::ScriptedForm::registerAs(g.rt(), target, [](game::testing::ScriptedForm& f) { f.setBounds(0, 0, 3000, 3000); });
    auto& wall = g.open<thewall>(thewall::kName);
    ASSERT_TRUE(g.menu(wall, "cbm", index));
    EXPECT_FALSE(wall.loaded());
    EXPECT_TRUE(g.rt().form(target).visible());
  }
}

TEST_F(Window, EveryBoardsProgramsItemForTheWallOpensIt) {
  for (const char* board : {windows::kSquared, windows::kDazuridu, windows::kOurHouse, windows::kBeyondVeziduzodo}) {
    SCOPED_TRACE(board);
    game::testing::GameHarness g;
    plat::Form& other = g.open(board);
    int wallItem = 0;
    // The item's index is looked up by caption among the siblings of "cbm" item 1, so boards may
    // place it differently. The words must appear without an ampersand inside them: a caption
    // spelt "The Wal&l", as on the Wall's own menu, would not match.
    for (const plat::MenuItem* i : other.menu("cbm", 1).parent()->items())
      if (i->caption().find("The Wall") != std::string::npos) wallItem = i->index();
    // Zero means that no caption matched; stopping here avoids choosing an item that was not
    // found.
    ASSERT_GT(wallItem, 0);
    ASSERT_TRUE(g.menu(other, "cbm", wallItem));
    EXPECT_FALSE(other.loaded());
    EXPECT_TRUE(g.rt().form(thewall::kName).visible());
  }
}

}  // namespace
}  // namespace game::wall::testing
