// The wheel's window as it loads, its menus' choices, and the shell items
// that open it and that it offers.
#include <optional>

#include "boards/dazuridu/Form1.h"
#include "fixture.h"
#include "platform/colours.h"
#include "platform/hittest.h"
#include "support/scripted_form.h"

namespace game::wheel::testing {

using namespace plat::colours;
namespace {

using Window = Wheel;
using Captions = std::vector<std::string>;

// ---------------------------------------------------------------- load

TEST_F(Window, LoadsCentredOnAnEmptyWheelInSuperSmash) {
  EXPECT_EQ(w->caption(), "Secret Level 2- Beyond Veziduzodo");
  EXPECT_EQ(w->clientSize().width, 11175);
  EXPECT_EQ(w->clientSize().height, 8775);
  // The expected place is half the difference between the screen and the whole window, caption and
  // border included, not the client area checked above. The division is on integers, so an odd
  // difference drops its half, and the centring has to round the same way.
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  EXPECT_EQ(w->backColor(), kGrey);

  // Comparing the whole list of checked indexes proves two things at once: the wanted item is
  // checked and no other item of that menu is.
  EXPECT_EQ(checkedOf("game"), std::vector<int>{kSuperSmash});
  EXPECT_EQ(w->game().gamemode, kSuperSmash);
  EXPECT_EQ(label("Label36").caption(), "Game = Super Smash");
  EXPECT_EQ(status().caption(), "Click a circle to begin playing");
  EXPECT_EQ(status().foreColor(), kBlue);
  // Index 1 is the marker under Player 1 and index 0 the one under Player 2, so this pair says
  // that the first player opens.
  EXPECT_TRUE(label("Label4", 1).visible());
  EXPECT_FALSE(label("Label4", 0).visible());
  EXPECT_EQ(label("Label5", 0).caption(), "0");
  EXPECT_EQ(label("Label6").caption(), "0");
  EXPECT_EQ(label("Label7", 5).caption(), "0");
  EXPECT_EQ(label("Label7", 6).caption(), "0");
  // The rounds list opens with one row holding a single space, not with no rows at all.
  EXPECT_EQ(roundsList(), Captions{" "});

  // The starter is already settled, but nobody is on move until a first click: tomove stays 0
  // although Player 1's marker is showing.
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(clock().interval(), 100);
  // The black bar of the time strip waits out of sight.
  EXPECT_GE(w->get<plat::PictureBox>("Picture6").left(), w->get<plat::PictureBox>("Picture5").width());

  // The ver, sd and cbm items count from 1, but ip counts from 0: ip 0 is one player against the
  // computer and ip 1 is two players.
  EXPECT_EQ(checkedOf("ver"), std::vector<int>{1});
  EXPECT_EQ(w->level(), Level::Dazuridu);
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{0});
  EXPECT_TRUE(w->onePlayer());
  EXPECT_EQ(checkedOf("sd"), std::vector<int>{1});
  EXPECT_EQ(checkedOf("cbm"), std::vector<int>{1});

  // Lines are numbered from 1. The drawn line is always in view, while its click zone is a
  // separate control, hidden here because Super Smash is played on circles.
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(line(l).borderWidth(), 1) << l;
    EXPECT_EQ(line(l).borderColor(), designColour(l)) << l;
    EXPECT_TRUE(line(l).visible()) << l;
    EXPECT_TRUE(lineZone(l).transparent()) << l;
    EXPECT_FALSE(lineZone(l).visible()) << l;
    EXPECT_EQ(w->game().lineowner[static_cast<std::size_t>(l)], 0);
  }
  for (int k = 1; k <= kCells; ++k) {
    EXPECT_EQ(circle(k).shape(), plat::ShapeKind::Circle) << k;
    EXPECT_EQ(circle(k).fillStyle(), plat::FillStyle::Solid) << k;
    EXPECT_EQ(circle(k).fillColor(), kGrey) << k;
    EXPECT_EQ(circle(k).borderColor(), kBlack) << k;
    EXPECT_TRUE(circleZone(k).transparent()) << k;
    EXPECT_TRUE(circleZone(k).shownOnForm()) << k;
    EXPECT_EQ(w->game().smashed[static_cast<std::size_t>(k)], 0);
    // The sides are compared slot by slot, so a cell that holds the right sides in another order
    // fails too.
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(w->faceedges()(slot, k), kCellSides(slot, k));
  }
}

TEST_F(Window, TheLabelsAreAsDesigned) {
  struct Case {
    const char* name;
    // An index of -1 means a label that stands alone, not a member of a control array, as with
    // Label6, Label33 and Label36.
    int index;
    // Left, top, width and height, in twips.
    plat::Rect rect;
    const char* caption;
    plat::Colour fore;
  };
  const Case cases[] = {
      {"play", 1, {120, 120, 855, 225}, " Player 1:", kWhite},
      {"Label4", 1, {120, 360, 855, 255}, "Your turn", kPurple},
      {"Label5", 0, {1080, 120, 735, 495}, "0", kBlue},
      {"Label33", -1, {2880, 120, 3855, 375}, "Click a circle to begin playing", kBlue},
      {"play", 2, {8280, 120, 855, 225}, " Player 2:", kWhite},
      {"Label4", 0, {8280, 360, 855, 255}, "Your turn", kPurple},
      {"Label6", -1, {9240, 120, 735, 495}, "0", kRed},
      {"Label7", 1, {8760, 720, 945, 255}, "Blue points", kBlue},
      {"Label7", 2, {9720, 720, 945, 255}, "Red points", kRed},
      {"Label7", 5, {8160, 7800, 1215, 495}, "0", kBlue},
      {"Label7", 6, {9240, 7800, 1215, 495}, "0", kRed},
      {"Label36", -1, {7920, 8280, 3015, 300}, "Game = Super Smash", kBlue},
  };
  for (const Case& c : cases) {
    // The rows run the same checks, so a failure carries its label's name and index, for example
    // "Label4(1)", to tell which row it came from.
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
    const plat::Label& l = label(c.name, c.index);
    EXPECT_EQ(l.rect(), c.rect);
    EXPECT_EQ(l.caption(), c.caption);
    EXPECT_EQ(l.foreColor(), c.fore);
  }
  EXPECT_EQ(label("play", 1).backColor(), kBlue);
  EXPECT_EQ(label("play", 2).backColor(), kRed);
  EXPECT_EQ(label("Label36").backColor(), kMagenta);
  EXPECT_EQ(label("Label5", 0).font().size, 24);
  EXPECT_EQ(label("Label7", 5).font().size, 18);
  // The list shares its left edge and width with Label36, and ends at 960 + 6690 = 7650, clear of
  // the totals that start at 7800.
  EXPECT_EQ(w->get<plat::ListBox>("List2").rect(), (plat::Rect{7920, 960, 3015, 6690}));
  EXPECT_EQ(w->get<plat::PictureBox>("Picture5").rect(), (plat::Rect{2965, 600, 3690, 30}));
}

TEST_F(Window, TheMenuBarIsAsDesigned) {
  // Captions are compared raw: the ampersand that marks an access key is part of the text, and the
  // order of the menus counts.
  Captions tops;
  for (plat::MenuItem* m : w->topMenus()) tops.push_back(m->caption());
  EXPECT_EQ(tops, (Captions{"&Game", "Programs", "Levels", "Games Menu", "Options", "Rules and &help"}));
  // A lone "-" is a separator line. It is a menu item like the rest, so it takes a place in the
  // list.
  EXPECT_EQ(captionsOf(item("amc")), (Captions{"New", "-", "E&xit", "-", "&About..."}));
  EXPECT_EQ(captionsOf(item("opts")), (Captions{"2D Dovrel- Dazuridu and Veziduzodo", "3D Dovrel- Squared", "3D Dovrel- The Wall",
                                                "3D Dovrel- Duderi", "4D Dovrel- Basic"}));
  EXPECT_EQ(captionsOf(item("kda")), (Captions{"Dazuridu", "Veziduzodo"}));
  EXPECT_EQ(captionsOf(item("sks")), (Captions{"Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"}));
  EXPECT_EQ(captionsOf(item("ks")), (Captions{"1 player verus the computer", "2 Players", "-", "Sudden Death"}));
  EXPECT_EQ(captionsOf(item("sdm")), (Captions{"No time limit", "2 minutes", "1 1/2 minutes", "1 minute", "30 seconds",
                                               "20 seconds", "15 seconds", "10 seconds", "6 seconds", "4 seconds"}));
  EXPECT_EQ(captionsOf(item("th")), (Captions{"Rules and Help", "-", "About..."}));
  // The help and exit test further down presses F1 and F9 and depends on these assignments.
  EXPECT_EQ(item("gmc").shortcut(), plat::fkey(5));
  EXPECT_EQ(item("ex").shortcut(), plat::fkey(9));
  EXPECT_EQ(item("rh").shortcut(), plat::fkey(1));
  EXPECT_TRUE(item("abtt").shortcut().none());
  for (const char* top : {"amc", "opts", "kda", "sks", "ks", "th"}) EXPECT_TRUE(item(top).enabled()) << top;
}

TEST_F(Window, TheRequestForVeziduzodoIsHonouredOnlyAsOneAndLeftInPlace) {
  struct Case {
    // Optional, so that a flag never set can be told apart from one set to 0.
    std::optional<int> flag;
    bool torus;
  };
  // Only the value 1 asks for the second level. The row with 2 rules out a test for any non-zero
  // flag, and the row with -1 a test for a flag that is merely set.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}, Case{std::nullopt, false}, Case{2, false}}) {
    // The flag goes in before the window is opened again, because the load is what reads it.
    shellModule().bubbleflag = c.flag;
    reopen();
    EXPECT_EQ(checkedOf("ver"), std::vector<int>{c.torus ? 2 : 1});
    EXPECT_EQ(w->level(), c.torus ? Level::Veziduzodo : Level::Dazuridu);
    // Loading reads the request but does not use it up; it is the level items that overwrite it.
    EXPECT_EQ(shellModule().bubbleflag, c.flag);
    // The game is Super Smash on either level.
    EXPECT_EQ(checkedOf("game"), std::vector<int>{kSuperSmash});
  }
}

TEST_F(Window, AWindowOpenedAgainForgetsTheChoicesOfItsLastVisit) {
  // Each choice differs from what a fresh window shows, or the checks after the reopening would
  // prove nothing. Tworel also moves the players to two, so the check on ip covers a choice made
  // indirectly.
  choose("game", kTworel);
  choose("ver", 2);
  choose("sd", 5);
  // The clock is started by hand, as no move is played here, so that the window closes with a
  // clock still running.
  h.run([&] { clock().setEnabled(true); });
  reopen();
  EXPECT_EQ(checkedOf("game"), std::vector<int>{kSuperSmash});
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{0});
  EXPECT_EQ(checkedOf("ver"), std::vector<int>{1});
  EXPECT_EQ(checkedOf("sd"), std::vector<int>{1});
  EXPECT_EQ(roundsList(), Captions{" "});
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(Window, TheComposedWindowShowsEveryLineInItsColourAndEveryCircleWithItsBorder) {
  // Within a pixel of a point, as the pixels round the twips.
  auto seenNear = [&](plat::Twips x, plat::Twips y, plat::Colour c) {
    // Nine points are tried, a three by three grid one pixel apart with the exact point first, and
    // one match is enough.
    constexpr plat::Twips px = plat::kTwipsPerPixel;
    for (plat::Twips dx : {0, -px, px})
      for (plat::Twips dy : {0, -px, px})
        if (w->point(x + dx, y + dy) == c) return true;
    return false;
  };
  for (int l = 1; l <= kLines; ++l) {
    // The mean of the two ends gives the middle whichever end is stored first. The colour is read
    // from the composed window, so a line covered at its middle by something else would fail.
    const plat::Line& drawn = line(l);
    EXPECT_TRUE(seenNear((drawn.x1() + drawn.x2()) / 2, (drawn.y1() + drawn.y2()) / 2, designColour(l))) << l;
  }
  for (int k = 1; k <= kCells; ++k) {
    const plat::Rect r = circle(k).drawnRect();
    const plat::Twips cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    EXPECT_EQ(w->point(cx, cy), kGrey) << k;
    // The black ring on the circle's box, left and right of its centre.
    EXPECT_TRUE(seenNear(r.left, cy, kBlack)) << k;
    // One twip is taken off because left + width is the first position past the box: a box at 100
    // with width 300 ends at 399.
    EXPECT_TRUE(seenNear(r.left + r.width - 1, cy, kBlack)) << k;
    // Halfway between the ring and the centre there must be no black, which rules out a thick
    // border that the look at the centre alone would miss.
    EXPECT_FALSE(seenNear(r.left + r.width / 4, cy, kBlack)) << k;
    // A circle, not a box: its corners stay grey.
    EXPECT_FALSE(seenNear(r.left + plat::kTwipsPerPixel, r.top + plat::kTwipsPerPixel, kBlack)) << k;
  }
}

// ---------------------------------------------------------------- Games Menu

TEST_F(Window, EachGameChecksItselfNamesItselfAndShowsItsZones) {
  struct Case {
    int game;
    const char* mode;
    const char* status;
    // True when the circles take the clicks, false when the lines do. The two sets of zones are
    // never shown together.
    bool circles;
  };
  const Case cases[] = {
      {kNurel, "Game = Nurel", "Click a line to begin playing", false},
      {kTworel, "Game = Tworel", "Click a line to begin playing", false},
      {kSmash, "Game = Smash", "Click a circle to begin playing", true},
      {kSuperSmash, "Game = Super Smash", "Click a circle to begin playing", true},
      {kRibbonSmash, "Game = Ribbon Smash", "Click a circle to begin playing", true},
  };
  // From each game to each other one, so that nothing of the last choice stays.
  for (const Case& from : cases)
    for (const Case& to : cases) {
      SCOPED_TRACE(std::string(from.mode) + " then " + to.mode);
      // The two loops give 25 pairs, including each game followed by itself, so choosing the game
      // already checked must leave the window right as well.
      choose("game", from.game);
      choose("game", to.game);
      EXPECT_EQ(checkedOf("game"), std::vector<int>{to.game});
      EXPECT_EQ(w->game().gamemode, to.game);
      EXPECT_EQ(label("Label36").caption(), to.mode);
      EXPECT_EQ(status().caption(), to.status);
      EXPECT_EQ(status().foreColor(), kBlue);
      // An assertion that ends the test is used in these loops, so that one broken switch does not
      // report every line and circle for pair after pair.
      for (int l = 1; l <= kLines; ++l) ASSERT_EQ(lineZone(l).shownOnForm(), !to.circles) << l;
      for (int k = 1; k <= kCells; ++k) ASSERT_EQ(circleZone(k).shownOnForm(), to.circles) << k;
    }
}

TEST_F(Window, EveryLineAndCircleTakesTheClickAtItsMiddleWhenItsGameIsChosen) {
  // A line game has to be chosen first, since the zones of the lines are hidden in the circle
  // games.
  choose("game", kNurel);
  for (int l = 1; l <= kLines; ++l) {
    const plat::Line& drawn = line(l);
    const plat::Point middle = {(drawn.x1() + drawn.x2()) / 2, (drawn.y1() + drawn.y2()) / 2};
    // The control hit must be the zone itself, compared by address. A neighbouring zone that
    // overlaps this middle and lies above it would show up here.
    EXPECT_EQ(plat::hitTest(*w, middle).control, &lineZone(l)) << l;
  }
  choose("game", kRibbonSmash);
  for (int k = 1; k <= kCells; ++k) {
    const plat::Rect r = circle(k).drawnRect();
    const plat::Point centre = {r.left + r.width / 2, r.top + r.height / 2};
    EXPECT_EQ(plat::hitTest(*w, centre).control, &circleZone(k)) << k;
  }
  // In a circle game the lines take no click.
  const plat::Line& first = line(1);
  const plat::Hit hit = plat::hitTest(*w, {(first.x1() + first.x2()) / 2, (first.y1() + first.y2()) / 2});
  // This says only that the line's zone is not hit; whatever else lies at that point, or nothing
  // at all, is accepted.
  EXPECT_NE(hit.control, &lineZone(1));
}

// ---------------------------------------------------------------- players

TEST_F(Window, TworelForcesTwoPlayersAndKeepsThemAfterwards) {
  choose("game", kTworel);
  // Choosing Tworel switches to two players without a message. The box appears only when the
  // player then asks for one player.
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{1});
  EXPECT_FALSE(w->onePlayer());
  h.expectBox("   Tworel is a two player game only.");
  choose("ip", 0);
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{1});
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, "Dovrel 2006 - 2D 3D 4D");

  // Leaving Tworel does not bring the computer back as an opponent; the player has to choose it,
  // which now works without a message.
  choose("game", kNurel);
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{1});
  choose("ip", 0);
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{0});
  EXPECT_TRUE(w->onePlayer());
  choose("ip", 1);
  EXPECT_EQ(checkedOf("ip"), std::vector<int>{1});
  // The count covers the whole test, so a total still at one shows that the later choices raised
  // no box.
  EXPECT_EQ(h.boxes().size(), 1u);
}

// ---------------------------------------------------------------- sudden death

TEST_F(Window, EachSuddenDeathItemChecksItselfAndSetsItsLimit) {
  // Milliseconds, with item i at limits[i - 1]: item 5, "30 seconds", reads limits[4] = 30000. The
  // loop starts at item 2, so the leading 0 only keeps the positions in step.
  const int limits[] = {0, 120000, 90000, 60000, 30000, 20000, 15000, 10000, 6000, 4000};
  for (int i = 2; i <= 10; ++i) {
    choose("sd", i);
    EXPECT_EQ(checkedOf("sd"), std::vector<int>{i});
    EXPECT_EQ(w->game().sdtime, limits[i - 1]) << i;
  }
  choose("sd", 5);
  choose("sd", 1);
  EXPECT_EQ(checkedOf("sd"), std::vector<int>{1});
  // Choosing no limit moves the check mark but keeps the last limit in sdtime, so a non-zero
  // sdtime does not mean that a limit is in force.
  EXPECT_EQ(w->game().sdtime, 30000);
  choose("sd", 8);
  EXPECT_EQ(w->game().sdtime, 10000);
}

TEST_F(Window, NoTimeLimitAndTwoPlayersStopARunningClock) {
  for (auto stop : {std::pair{"sd", 1}, std::pair{"ip", 1}}) {
    // A limit is chosen anew on each pass, because the first pass ends with the limit switched
    // off.
    choose("sd", 4);
    h.run([&] { clock().setEnabled(true); });
    choose(stop.first, stop.second);
    EXPECT_FALSE(clock().running()) << stop.first;
  }
}

// ---------------------------------------------------------------- levels

TEST_F(Window, EitherLevelItemTogglesTheLevelAndUsesUpTheLaunchersRequest) {
  // A request of 1 makes the window open on Veziduzodo, so the first step below starts from there.
  shellModule().bubbleflag = 1;
  reopen();
  ASSERT_EQ(w->level(), Level::Veziduzodo);
  struct Step {
    int item;
    Level after;
    int flag;
  };
  // The item already checked switches too.
  const Step steps[] = {{2, Level::Dazuridu, -1}, {2, Level::Veziduzodo, 0}, {1, Level::Dazuridu, -1}, {1, Level::Veziduzodo, 0}};
  // The outcome depends on the level before the click, not on the item clicked. Item 2 goes from
  // Veziduzodo to Dazuridu and sets the flag to -1; the same item again goes back and sets it to
  // 0.
  for (const Step& s : steps) {
    choose("ver", s.item);
    EXPECT_EQ(w->level(), s.after);
    EXPECT_EQ(checkedOf("ver"), std::vector<int>{s.after == Level::Dazuridu ? 1 : 2});
    EXPECT_EQ(shellModule().bubbleflag, s.flag);
  }
  // Later windows open on the plain wheel.
  reopen();
  // The last step left the window on Veziduzodo with the flag at 0. As 0 is not a request, the new
  // window opens on Dazuridu and does not carry the level over.
  EXPECT_EQ(w->level(), Level::Dazuridu);
}

// ---------------------------------------------------------------- shell items

TEST_F(Window, EachProgramsItemClosesTheWheelAndOpensItsBoard) {
  // In the order of the Programs menu: item i opens targets[i - 1].
  const char* targets[] = {windows::kDazuridu, windows::kSquared, windows::kWall, windows::kDuderi, windows::kFourD};
  // A plain form is registered under each of these names that the runtime does not know yet, so
  // that the item has something to open. This has to come before the items are chosen, and a board
  // already registered is kept.
  for (const char* target : {windows::kWall, windows::kDuderi, windows::kFourD})
    if (!h.rt().knowsForm(target))
      game::testing::ScriptedForm::registerAs(h.rt(), target, [](game::testing::ScriptedForm& s) { s.setBounds(0, 0, 3000, 3000); });
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(targets[i - 1]);
    choose("cbm", i);
    // The form object outlives its unloading, which is why w can still be asked here and shown
    // again below.
    EXPECT_FALSE(w->loaded());
    plat::Form& board = h.rt().form(targets[i - 1]);
    EXPECT_TRUE(board.visible());
    h.run([&] {
      // The board goes away and the wheel comes back, so that the next item is again chosen from
      // an open wheel.
      board.unload();
      w->show();
    });
  }
  EXPECT_EQ(checkedOf("cbm"), std::vector<int>{1});
}

TEST_F(Window, BothAboutItemsShowTheAboutBoxWithTheBoardsCaption) {
  for (const char* aboutItem : {"abtt", "abt"}) {
    choose(aboutItem);
    plat::Form& box = h.rt().form(windows::kAboutBox);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.caption(), "Dovrel 2006 - 2D, 3D, 4D -- Beyond Veziduzodo");
    EXPECT_TRUE(w->visible());
    // The box is closed before the next pass; left open, it would let the second item pass without
    // opening anything.
    h.run([&] { box.unload(); });
  }
}

TEST_F(Window, HelpStartsTheViewerAndExitEndsTheProgram) {
  shellModule().progdir = "C:\\Games";
  h.key(*w, plat::kKeyF1);
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  // Starting the viewer must not end the program, so the end seen below comes from F9.
  EXPECT_FALSE(h.ended());
  h.key(*w, plat::kKeyF9);
  EXPECT_TRUE(h.ended());
}

TEST_F(Window, HelpThatCannotStartSaysSoAndChangesNothing) {
  shellModule().progdir = "C:\\Games";
  // The harness now refuses to start programs, which sends the help item down its failure path.
  h.programsStart = false;
  // Two boxes come in turn, and the text is given only for the second, which builds its path from
  // progdir.
  h.expectBox();
  h.expectBox("   C:\\Games\\dovrel.hlp was not found in current directory.");
  choose("rh");
  EXPECT_EQ(h.boxes().back().request.title, "No help");
  EXPECT_EQ(checkedOf("game"), std::vector<int>{kSuperSmash});
}

// ---------------------------------------------------------------- opened from elsewhere

TEST(WindowOpened, FromTheLauncherEntry) {
  // Wrapping the name in a string_view compares the characters, not the pointers, and does so at
  // compile time. The typed lookup below relies on this name belonging to Form1b.
  static_assert(std::string_view(Form1b::kName) == windows::kBeyondVeziduzodo);
  game::testing::GameHarness h;
  plat::Form& launcher = h.open(windows::kTitle);
  h.advance(3000);  // past the splash
  h.click(launcher.get<plat::Label>("Label11", 18));
  EXPECT_FALSE(launcher.loaded());
  auto& wheel = h.rt().form<Form1b>(windows::kBeyondVeziduzodo);
  // The test stops here if the wheel did not open, before its level and game are read.
  ASSERT_TRUE(wheel.visible());
  EXPECT_EQ(wheel.level(), Level::Dazuridu);
  EXPECT_EQ(wheel.game().gamemode, kSuperSmash);
}

TEST(WindowOpened, FromTheDazuriduBoardsProgramsItemOnItsTorusWhenAsked) {
  game::testing::GameHarness h;
  auto& board = h.open<dazuridu::Form1>(windows::kDazuridu);
  // The request is set once the board is open and before its item is chosen, since the wheel reads
  // it while loading.
  module(h.rt()).bubbleflag = 1;
  ASSERT_TRUE(h.menu(board, "cbm", 3));
  EXPECT_FALSE(board.loaded());
  auto& wheel = h.rt().form<Form1b>(windows::kBeyondVeziduzodo);
  ASSERT_TRUE(wheel.visible());
  EXPECT_EQ(wheel.level(), Level::Veziduzodo);
}

}  // namespace
}  // namespace game::wheel::testing
