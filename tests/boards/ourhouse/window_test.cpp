// The Our House window as it opens: its place, the house, the labels, the
// time bar, the rounds column, the menus and a fresh game; the Games Menu
// and the players items between games.
#include <optional>

#include "boards/ourhouse/layout.h"
#include "boards/ourhouse/tables.h"
#include "fixture.h"
#include "platform/colours.h"

namespace game::ourhouse::testing {

using namespace plat::colours;
namespace {

using Window = OurHouse;
using Captions = std::vector<std::string>;

TEST_F(Window, OpensCentredWithTheDesignsClientArea) {
  EXPECT_EQ(w->caption(), "Secret Level 1- Our House");
  EXPECT_EQ(w->clientSize(), (plat::Size{11175, 8775}));
  // Centring uses the outer size of the window, frame and menu bar included, not the client size
  // checked above. The halves are whole-number divisions, so the expected value must be computed
  // the same way.
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  EXPECT_EQ(w->backColor(), kGrey);
  EXPECT_TRUE(w->visible());
}

TEST_F(Window, TheHouseIsDrawnFreeWithItsZonesAboveIt) {
  for (int l = 1; l <= kLines; ++l) {
    const plat::Segment s = lineEnds(l);
    EXPECT_EQ((plat::Point{line(l).x1(), line(l).y1()}), s.from) << l;
    EXPECT_EQ((plat::Point{line(l).x2(), line(l).y2()}), s.to) << l;
    EXPECT_EQ(line(l).borderWidth(), 1) << l;
    // Colours are written with blue in the high byte, then green, then red: C0 blue, C0 green and
    // no red make the teal of a free line.
    EXPECT_EQ(line(l).borderColor(), 0x00C0C000u) << l;
    EXPECT_TRUE(line(l).visible()) << l;
  }
  // The loop compares the controls with the layout table, so a wrong entry in the table would pass
  // it. These literal points, and the two zone rectangles below, pin the table itself.
  EXPECT_EQ(lineEnds(16).from, (plat::Point{4680, 6899}));
  EXPECT_EQ(lineEnds(31).from, (plat::Point{6960, 4685}));
  for (int z = 1; z <= kZones; ++z) {
    EXPECT_EQ(zone(z).rect(), zoneRect(z)) << z;
    // A zone must be shown to take clicks, yet transparent and without a caption, or it would
    // cover the line drawn beneath it.
    EXPECT_TRUE(zone(z).transparent()) << z;
    EXPECT_TRUE(zone(z).caption().empty()) << z;
    EXPECT_TRUE(zone(z).shownOnForm()) << z;
  }
  EXPECT_EQ(zoneRect(1), (plat::Rect{1440, 1200, 3855, 615}));
  EXPECT_EQ(zoneRect(44), (plat::Rect{6360, 6120, 1455, 495}));
  // The house reads on screen: a free line in its teal, the grey beside it.
  const plat::Segment roof = lineEnds(2);
  // The middle of the line also lies under its click zone, so reading the line's colour there
  // shows that the zone paints nothing. The second point is 300 twips higher, which is 20 pixels
  // of 15 twips.
  const plat::Point mid{(roof.from.x + roof.to.x) / 2, (roof.from.y + roof.to.y) / 2};
  EXPECT_EQ(w->point(mid.x, mid.y), 0x00C0C000u);
  EXPECT_EQ(w->point(mid.x, mid.y - 300), kGrey);
}

TEST_F(Window, LabelsAreAsDesigned) {
  struct Case {
    const char* name;
    int index;
    plat::Rect rect;
    const char* caption;
    plat::Colour fore;
    std::optional<plat::Colour> back;  // none: transparent
    double points;
    bool bold;
    plat::Align align;
    bool border;
    bool visible;
  };
  using plat::Align;
  // Label4 is numbered against the players: index 1 stands under Player 1 and is Blue's marker,
  // index 0 stands under Player 2 and is Red's. Just index 1 is visible, since Blue moves first.
  const Case cases[] = {
      {"play", 1, {120, 120, 855, 225}, " Player 1:", kWhite, kBlue, 8.25, true, Align::Left, false, true},
      {"Label5", 0, {1080, 120, 735, 495}, "0", kBlue, kPaleGrey, 24, true, Align::Right, true, true},
      {"Label4", 1, {120, 360, 855, 255}, "Your turn", 0x00C000C0, kPaleGrey, 8.25, true, Align::Left, true, true},
      {"Label33", -1, {2880, 120, 3855, 375}, "Click a line to begin playing", kBlue, kSilver, 9.75, true, Align::Centre, true, true},
      {"play", 2, {8280, 120, 855, 225}, " Player 2:", kWhite, kRed, 8.25, true, Align::Left, false, true},
      {"Label6", -1, {9240, 120, 735, 495}, "0", kRed, kPaleGrey, 24, true, Align::Right, true, true},
      {"Label4", 0, {8280, 360, 855, 255}, "Your turn", 0x00C000C0, kPaleGrey, 8.25, true, Align::Left, true, false},
      {"Label7", 1, {8760, 720, 855, 255}, "Blue points", kBlue, std::nullopt, 8.25, true, Align::Left, false, true},
      {"Label7", 2, {9720, 720, 975, 255}, "Red points", kRed, std::nullopt, 8.25, true, Align::Left, false, true},
      {"Label7", 5, {8160, 7800, 1215, 495}, "0", kBlue, std::nullopt, 18, false, Align::Right, false, true},
      {"Label7", 6, {9240, 7800, 1215, 495}, "0", kRed, std::nullopt, 18, false, Align::Right, false, true},
      {"Label36", -1, {7920, 8280, 3015, 300}, "Game = Nurel", kBlue, kMagenta, 9.75, true, Align::Centre, true, true},
  };
  for (const Case& c : cases) {
    const plat::Label& l = label(c.name, c.index);
    SCOPED_TRACE(l.fullName());
    EXPECT_EQ(l.rect(), c.rect);
    EXPECT_EQ(l.caption(), c.caption);
    EXPECT_EQ(l.foreColor(), c.fore);
    EXPECT_EQ(l.transparent(), !c.back.has_value());
    // The back colour of a transparent label has no effect on screen, so it is left unchecked.
    if (c.back) {
      EXPECT_EQ(l.backColor(), *c.back);
    }
    EXPECT_EQ(l.font().face, "MS Sans Serif");
    // Comparing doubles exactly works here because sizes such as 8.25 and 9.75 have exact binary
    // values.
    EXPECT_EQ(l.font().size, c.points);
    EXPECT_EQ(l.font().bold, c.bold);
    EXPECT_EQ(l.align(), c.align);
    EXPECT_EQ(l.border(), c.border);
    EXPECT_EQ(l.visible(), c.visible);
  }
}

TEST_F(Window, TheRoundsListHoldsOneBlankEntryAndTheClockIsStopped) {
  const plat::ListBox& list = rounds();
  EXPECT_EQ(list.rect(), (plat::Rect{7920, 960, 3015, 6690}));
  EXPECT_EQ(list.backColor(), kPaleGrey);
  EXPECT_EQ(list.foreColor(), kBlack);
  // The blank entry comes before the first round. Each finished round then adds three entries: its
  // result, the subtotal and another blank. With 1 entry the next round is (1 + 2) / 3 = 1, with 4
  // entries (4 + 2) / 3 = 2.
  EXPECT_EQ(list.items(), Captions{" "});
  EXPECT_EQ(clock().interval(), 100);
  // The interval is set from the start, but without a time limit the clock does not run.
  EXPECT_FALSE(clock().running());
}

TEST_F(Window, TheTimeBarShowsTheWholeSpectrumWithTheBlackBarOutOfSight) {
  auto& frame = w->get<plat::PictureBox>("Picture5");
  auto& bar = w->get<plat::PictureBox>("Picture6");
  EXPECT_EQ(frame.rect(), (plat::Rect{2965, 600, 3690, 30}));
  EXPECT_FALSE(frame.border());
  // The bar is a child of the frame, so its position counts from the frame's left edge and the
  // frame clips it. At 34800 it lies far beyond the frame's width of 3690. During a timed turn its
  // left edge follows the time left: 3000 of 4000 ms puts it at 3690 * 3000 / 4000 = 2767.
  EXPECT_EQ(bar.rect(), (plat::Rect{34800, 0, 5295, 255}));
  EXPECT_EQ(bar.backColor(), kBlack);
  EXPECT_FALSE(bar.border());
  EXPECT_EQ(bar.parent(), &frame);

  const plat::Picture& strip = frame.picture();
  // These are asserts because the pixel reads below need a picture of this size. At 15 twips a
  // pixel, 246 by 2 pixels fill the frame's 3690 by 30 twips exactly, so the strip is shown
  // without scaling.
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->width(), 246);
  ASSERT_EQ(strip->height(), 2);
  auto pixel = [&](int x, int y = 0) { return plat::colourOfPixel(strip->at(x, y)); };
  struct Band {
    int first, last;
    plat::Colour colour;
  };
  // These are the runs of pure colour, first and last pixel included. The pixels between two runs
  // are blends.
  for (const Band& b : {Band{0, 20, kRed}, Band{64, 65, kYellow}, Band{110, 115, kGreen}, Band{164, 166, kCyan}, Band{220, 226, kBlue}})
    for (int x = b.first; x <= b.last; ++x) EXPECT_EQ(pixel(x), b.colour) << "pixel " << x;
  // Shades between the pure colours, each channel moving one way only.
  for (int x : {21, 63, 66, 109, 116, 163, 167, 219, 227}) EXPECT_TRUE(pixel(x) != pixel(x - 1) || pixel(x) != pixel(x + 1)) << x;
  // From red to yellow green may only rise, and from yellow to green red may only fall; equal
  // neighbours pass. Starting at 21 takes in the step from pixel 20, the last pure red one.
  for (int x = 21; x < 64; ++x) EXPECT_LE(plat::greenOf(pixel(x - 1)), plat::greenOf(pixel(x))) << x;
  for (int x = 66; x < 110; ++x) EXPECT_GE(plat::redOf(pixel(x - 1)), plat::redOf(pixel(x))) << x;
  // Violet at the right end: blue with a little red.
  const plat::Colour violet = pixel(245);
  EXPECT_EQ(plat::blueOf(violet), 255);
  EXPECT_EQ(plat::greenOf(violet), 0);
  EXPECT_GT(plat::redOf(violet), 0);
  EXPECT_LT(plat::redOf(violet), 128);
  // The checks above read row 0, the default of the lambda; this extends them to the second row.
  for (int x = 0; x < 246; ++x) EXPECT_EQ(pixel(x, 0), pixel(x, 1)) << x;

  // What the player sees: the strip whole, pixel for pixel.
  for (int x : {0, 64, 112, 165, 223, 245})
    EXPECT_EQ(w->point(2965 + x * plat::kTwipsPerPixel, 600 + plat::kTwipsPerPixel), pixel(x)) << x;
}

TEST_F(Window, TheMenuBarIsAsDesigned) {
  // A hidden menu stays in topMenus, so the two lists differ by &Display alone.
  Captions tops, shown;
  for (plat::MenuItem* m : w->topMenus()) {
    tops.push_back(m->caption());
    if (m->visible()) shown.push_back(m->caption());
  }
  EXPECT_EQ(tops, (Captions{"&Game", "Programs", "Games Menu", "Options", "&Display", "Rules and &help"}));
  EXPECT_EQ(shown, (Captions{"&Game", "Programs", "Games Menu", "Options", "Rules and &help"}));
  EXPECT_EQ(captionsOf(item("amc")), (Captions{"New", "-", "E&xit", "-", "&About..."}));
  EXPECT_EQ(captionsOf(item("opts")), (Captions{"2D Dovrel- Dazuridu and Veziduzodo", "3D Dovrel- Squared", "3D Dovrel- The Wall",
                                                "3D Dovrel- Duderi", "4D Dovrel- Basic"}));
  // captionsOf lists hidden items too. Of these seven the player sees Nurel and Tworel; the others
  // are checked as hidden in the table below.
  EXPECT_EQ(captionsOf(item("kda")), (Captions{"Dazuridu", "Veziduzodo", "Nurel", "Tworel", "Smash", "Super Smash", "Ribbon Smash"}));
  EXPECT_EQ(captionsOf(item("ks")), (Captions{"1 player verus the computer", "2 Players", "3 Players",
                                              "2 Players versus the computer", "-", "Sudden Death"}));
  // The limits are the items sd 1 to sd 12 in this order. The last two are hidden, so the shortest
  // limit on offer is the 4 seconds of sd 10.
  EXPECT_EQ(captionsOf(item("sdm")), (Captions{"No time limit", "2 minutes", "1 1/2 minutes", "1 minute", "30 seconds",
                                               "20 seconds", "15 seconds", "10 seconds", "6 seconds", "4 seconds",
                                               "3 seconds", "2 seconds"}));
  EXPECT_EQ(captionsOf(item("dmen")), (Captions{"Grid", "Grid 2 (all numbers)", "-", "Moves"}));
  EXPECT_EQ(captionsOf(item("th")), (Captions{"Rules and Help", "-", "About..."}));
  // Other tests press these keys in place of choosing the items, so a changed shortcut breaks them
  // as well.
  EXPECT_EQ(item("gmc").shortcut(), plat::fkey(5));
  EXPECT_EQ(item("ex").shortcut(), plat::fkey(9));
  EXPECT_EQ(item("rh").shortcut(), plat::fkey(1));
  EXPECT_TRUE(item("abtt").shortcut().none());
  EXPECT_TRUE(item("abt").shortcut().none());

  // Checks and what shows: the design's first game, Nurel for one player
  // without a time limit; the 2D board's items hidden.
  struct Check {
    const char* name;
    int index;
    bool checked;
    bool visible;
  };
  // The indexes start at 1 for cbm, ver and sd but at 0 for game and ip. So game 1 is Tworel and
  // ip 1 is two players, while sd 1 is no time limit.
  for (const Check c : {Check{"cbm", 1, true, true},   Check{"cbm", 2, false, true}, Check{"ver", 1, true, false},
                        Check{"ver", 2, false, false}, Check{"game", 0, true, true}, Check{"game", 1, false, true},
                        Check{"game", 2, false, false}, Check{"game", 3, false, false}, Check{"game", 4, false, false},
                        Check{"ip", 0, true, true},    Check{"ip", 1, false, true},  Check{"ip", 2, false, false},
                        Check{"ip", 3, false, false},  Check{"sd", 1, true, true},   Check{"sd", 2, false, true},
                        Check{"sd", 10, false, true},  Check{"sd", 11, false, false}, Check{"sd", 12, false, false}}) {
    EXPECT_EQ(item(c.name, c.index).checked(), c.checked) << c.name << c.index;
    EXPECT_EQ(item(c.name, c.index).visible(), c.visible) << c.name << c.index;
  }
  EXPECT_FALSE(item("dmen").visible());
  // h.menu answers false when the choice cannot be made, here with the Display menu hidden.
  EXPECT_FALSE(h.menu(*w, "dm", 4));
}

TEST_F(Window, OpensOnAFreshGameWithBlueToMoveAndNothingLocked) {
  // The two fields code the sides differently: whostarts 1 means that Blue opens, and tomove 0
  // that Blue is to move. Each New flips whostarts, so the first one gives Red the opening.
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().gamemode, rules::kNurel);
  const rules::GameState& g = w->game();
  // This value goes with "No time limit" and is not a turn of 100 seconds; real limits are in
  // milliseconds, such as 30000 for 30 seconds.
  EXPECT_EQ(g.sdtime, 100000);
  EXPECT_EQ(g.tomove, 0);
  EXPECT_EQ(g.lines(), kLines);
  // Lines, cells and slots count from 1, so entry 0 of these vectors stands for nothing and is not
  // checked.
  for (int l = 1; l <= kLines; ++l) EXPECT_EQ(g.lineowner[static_cast<std::size_t>(l)], rules::kFree) << l;
  for (int c = 1; c <= kCells; ++c) {
    EXPECT_EQ(g.boxdone[static_cast<std::size_t>(c)], 0) << c;
    for (int s = 1; s <= kSlots; ++s) EXPECT_EQ(g.facegrid(s, c), rules::kFree) << c << " slot " << s;
  }
  // Once a line is claimed or Red opens, opts, kda and ks are disabled until Blue has the opening
  // again.
  for (const char* menu : {"amc", "opts", "kda", "ks", "th"}) EXPECT_TRUE(item(menu).enabled()) << menu;
  EXPECT_TRUE(label("Label4", 1).visible());
  EXPECT_FALSE(label("Label4", 0).visible());
}

TEST(WindowOpened, TheLaunchersRequestForVeziduzodoOnlyChecksTheHiddenLevelItem) {
  struct Case {
    std::optional<int> flag;
    bool checked;
  };
  // Just the value 1 counts as a request. A test for any nonzero value would wrongly check the
  // item for -1 and 2.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}, Case{std::nullopt, false}, Case{2, false}}) {
    game::testing::GameHarness h;
    // The flag has to be set before the window opens, since the opening is what reads it.
    module(h.rt()).bubbleflag = c.flag;
    auto& f = h.open<Form1c>(Form1c::kName);
    EXPECT_EQ(f.menu("ver", 2).checked(), c.checked);
    EXPECT_FALSE(f.menu("ver", 2).visible());
    // Opening reads the flag without clearing or changing it.
    EXPECT_EQ(module(h.rt()).bubbleflag, c.flag);
    // The house plays the same either way.
    EXPECT_TRUE(f.menu("game", 0).checked());
    EXPECT_EQ(f.game().gamemode, rules::kNurel);
  }
}

TEST_F(Window, TworelTakesTwoPlayersAndTheOnePlayerItemRefusesIt) {
  // The window already opens with the inviting text, so the caption is spoiled first; otherwise
  // the check below would pass even if the choice left the status alone.
  h.run([&] { status().setCaption("something else"); });
  choose("game", 1);
  EXPECT_TRUE(item("game", 1).checked());
  EXPECT_FALSE(item("game", 0).checked());
  EXPECT_EQ(label("Label36").caption(), "Game = Tworel");
  EXPECT_EQ(status().caption(), "Click a line to begin playing");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_EQ(w->game().gamemode, rules::kTworel);
  // Choosing Tworel switches to two players by itself and without a message. The box comes up when
  // one player is asked for while Tworel is on.
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());
  EXPECT_TRUE(h.boxes().empty());

  h.expectBox("   Tworel is a two player game only.");
  choose("ip", 0);
  EXPECT_EQ(h.boxes().back().request.title, "Dovrel 2006 - 2D 3D 4D");
  // The refused choice must leave both check marks as they were.
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());

  // Nurel keeps the two players until the player item is chosen.
  choose("game", 0);
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_EQ(w->game().gamemode, rules::kNurel);
  EXPECT_TRUE(item("ip", 1).checked());
  choose("ip", 0);
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
  choose("ip", 1);
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());
  // The one box is the refusal under Tworel; choosing one player again under Nurel raised none.
  EXPECT_EQ(h.boxes().size(), 1u);
}

}  // namespace
}  // namespace game::ourhouse::testing
