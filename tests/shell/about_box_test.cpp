// The about box: its star field (the step, the respawns and the pixel reads
// that keep the text readable), its links and its buttons.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/hittest.h"
#include "platform/paths.h"
#include "shell/AboutBox.h"
#include "shell/about_settings.h"
#include "shell/module.h"
#include "shell/star_field.h"
#include "support/game_harness.h"

using namespace plat;
using game::AboutBox;
using game::flyOut;
using game::StarField;
using game::testing::GameHarness;

namespace {

// Checks the star field first alone, with scripted random numbers, then inside the open about box,
// where a star's fate depends on the pixel it lands on. The box tests park the other stars, put
// star 1 where one step brings it to a chosen point, run a tick, and then read starhidden and the
// window's pixels. A tick leaves starhidden at 0 for a star it drew and at 1 for one it left out,
// and the next tick erases only drawn stars. The last tests drive the links, the buttons and the
// focus through the harness.
constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;

// ---------------------------------------------------------------- the step

TEST(StarStep, StarsFlyAwayFromTheCentreFasterFartherOut) {
  struct Case {
    int v, centre, limit;
    std::optional<int> next;
  };
  // Every row agrees with a step of (distance from centre + 1) / 40, rounded down: 600 is 651 from
  // 1251, 652 / 40 is 16, which gives 584. Whether a star is still in the field is judged before
  // the step, so 0 may step to -31 and only the next call returns empty.
  const std::vector<Case> cases = {
      // rows: centre 1251, field 0..2600
      {0, 1251, 2600, -31},      // the top edge moves up by 31, out of the field
      {1, 1251, 2600, -30},
      {2600, 1251, 2600, 2633},  // the bottom edge moves down by 33
      {-1, 1251, 2600, {}},      // left the field: starts again
      {2601, 1251, 2600, {}},
      {1251, 1251, 2600, 1251},  // on the centre row: still
      {1250, 1251, 2600, 1250},
      {1213, 1251, 2600, 1213},  // 38 above the centre row: still
      {1212, 1251, 2600, 1211},  // 39 above: one up
      {1289, 1251, 2600, 1289},  // 38 below: still
      {1290, 1251, 2600, 1291},  // 39 below: one down
      {600, 1251, 2600, 584},
      {2000, 1251, 2600, 2018},
      // columns: centre 2951, field 0..5900
      {0, 2951, 5900, -73},
      {5900, 2951, 5900, 5973},
      {5901, 2951, 5900, {}},
      {2913, 2951, 5900, 2913},
      {2912, 2951, 5900, 2911},
      {2989, 2951, 5900, 2989},
      {2990, 2951, 5900, 2991},
  };
  for (const Case& c : cases) EXPECT_EQ(flyOut(c.v, c.centre, c.limit), c.next) << c.v << " about " << c.centre;
}

TEST(StarStep, AStarThatLeftTheFieldStartsAgainAtTheNextTickAndStillTakesItsColumnStep) {
  Random random;
  StarField s;
  s.stary[1] = 0;
  s.starx[1] = 2951;
  s.stepRows(random);
  s.stepColumns(random);
  EXPECT_EQ(s.stary[1], -31);  // out, but not yet started again
  EXPECT_EQ(s.starx[1], 2951);

  // The row takes the first number and the column the second.
  random.script({0.5, 0.25});
  s.stepRows(random);
  // Both numbers are used up by the row step, so the column step that follows moves the new place
  // instead of drawing another.
  EXPECT_EQ(random.scriptedLeft(), 0u);
  EXPECT_EQ(s.stary[1], 1301);  // Int(2600 x 0.5 + 1)
  EXPECT_EQ(s.starx[1], 1476);  // Int(5900 x 0.25 + 1)
  s.stepColumns(random);
  EXPECT_EQ(s.starx[1], 1476 - (2952 - 1476) / 40);
  EXPECT_EQ(s.stary[1], 1301);
}

TEST(StarStep, AStarThatLeftByItsColumnGetsANewRowToo) {
  Random random;
  StarField s;
  s.stary[1] = 1500;
  s.starx[1] = 5973;
  // The row 1500 is in the field, so stepRows leaves these numbers for stepColumns, which finds
  // 5973 beyond 5900.
  random.script({0.1, 0.9});
  s.stepRows(random);
  EXPECT_EQ(s.stary[1], 1506);
  s.stepColumns(random);
  EXPECT_EQ(s.stary[1], 261);   // the row step's result is replaced
  EXPECT_EQ(s.starx[1], 5311);  // and the new place takes no step this tick
}

TEST(StarStep, NewPlacesCoverTheWholeFieldAndNoMore) {
  Random random;
  StarField s;
  // The ends of the random range: 0 gives 1, and 2600 x 0.999999 + 1 is 2600.99, cut to 2600. A
  // new star therefore never starts at 0 or past the limit.
  random.script({0.0, 0.0, 0.999999, 0.999999});
  s.respawn(1, random);
  s.respawn(2, random);
  EXPECT_EQ(s.stary[1], 1);
  EXPECT_EQ(s.starx[1], 1);
  EXPECT_EQ(s.stary[2], 2600);
  EXPECT_EQ(s.starx[2], 5900);
}

// ---------------------------------------------------------------- the box

struct About : ::testing::Test {
  GameHarness h;
  AboutBox* box = nullptr;

  void SetUp() override {
    h.run([&] { game::showabout(h.rt(), game::about::kSquared); });
    // Some tests unload the box and open it again while still using this pointer, so they rely on
    // the form object outliving its unload.
    box = &h.rt().form<AboutBox>(game::windows::kAboutBox);
  }
  StarField& stars() { return box->stars(); }
  // Parks every star but the first on the centre point, where stars stand
  // still, so that only the first one matters.
  void parkOthers() {
    for (int i = 2; i <= StarField::kStars; ++i) {
      stars().stary[i] = StarField::kCentreY;
      stars().starx[i] = StarField::kCentreX;
      // Marked as not drawn, so the next tick does not paint black where the star is parked.
      stars().starhidden[i] = 1;
    }
  }
  // A place from which one step lands in the pixel of (x, y).
  Point before(Twips x, Twips y) {
    // Searches forward because the rounded step has no simple inverse. It compares pixels, not
    // twips, since some twips are never reached: 1212 steps to 1211 while 1213 stands still, so
    // nothing lands on 1212. Tests therefore read the exact place from landing().
    auto back = [](Twips target, int centre, int limit) {
      for (int v = 0; v <= limit; ++v)
        if (auto n = flyOut(v, centre, limit); n && toPixels(*n) == toPixels(target)) return v;
      ADD_FAILURE() << "no place steps into " << target;
      return 0;
    };
    return {back(x, StarField::kCentreX, StarField::kWidth), back(y, StarField::kCentreY, StarField::kHeight)};
  }
  void placeToLandAt(int i, Point p) {
    const Point from = before(p.x, p.y);
    stars().starx[i] = from.x;
    stars().stary[i] = from.y;
  }
  Point landing(int i) { return {stars().starx[i], stars().stary[i]}; }
  // A point of a label's rectangle whose pixel shows the given colour.
  Point findColour(const Label& l, Colour c) {
    const Point o = formPointOf(l);
    for (Twips y = o.y; y < o.y + l.height(); y += kTwipsPerPixel)
      for (Twips x = o.x; x < o.x + l.width(); x += kTwipsPerPixel)
        if (box->point(x, y) == c) return {x, y};
    // ADD_FAILURE records the failure but does not stop the test, so a point must still be
    // returned.
    ADD_FAILURE() << "no pixel of colour " << std::hex << c << " in " << l.fullName();
    return {0, 0};
  }
  // Calls the tick directly, where h.advance() would leave it to the timer.
  void tick() { h.run([&] { box->starTick(); }); }
};

TEST_F(About, OpensCentredWithItsTitleShownAndThirtyStarsInTheField) {
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->caption(), game::about::kSquared);
  EXPECT_EQ(box->clientSize(), (Size{5925, 2700}));
  EXPECT_EQ(box->left(), (h.screen.width - box->width()) / 2);
  EXPECT_EQ(box->top(), (h.screen.height - box->height()) / 2);
  EXPECT_TRUE(box->get<Label>("Label15", 0).visible());
  EXPECT_TRUE(box->get<Label>("Label15", 1).visible());
  // These bounds hold only before the first tick, as a star on row 1 steps to -30.
  for (int i = 1; i <= StarField::kStars; ++i) {
    EXPECT_GE(stars().stary[i], 1);
    EXPECT_LE(stars().stary[i], 2600);
    EXPECT_GE(stars().starx[i], 1);
    EXPECT_LE(stars().starx[i], 5900);
  }
}

TEST_F(About, TheTimerMovesTheStarsEveryMillisecond) {
  parkOthers();
  stars().starx[1] = 5000;
  stars().stary[1] = 2400;
  // The copy and the box share one random source, so star 1 must not respawn. In five steps it
  // goes from (5000, 2400) to (5267, 2548), still inside the field, and no number is drawn.
  StarField expected = stars();
  for (int t = 0; t < 5; ++t) {
    expected.stepRows(h.rt().random());
    expected.stepColumns(h.rt().random());
  }
  h.advance(5);
  EXPECT_EQ(landing(1), (Point{expected.starx[1], expected.stary[1]}));
}

TEST_F(About, AStarOnBlackSkyIsDrawnWhiteAndErasedAtTheNextTick) {
  parkOthers();
  const Point sky{300, 900};
  placeToLandAt(1, sky);
  tick();
  const Point drawn = landing(1);
  EXPECT_EQ(stars().starhidden[1], 0);
  EXPECT_EQ(box->point(drawn.x, drawn.y), kWhite);
  tick();
  // Makes sure the erased pixel is not the one just redrawn. At x 300 a step is about 66 twips,
  // over four pixels, but at row 900 it is only about 8, so just the column is compared.
  EXPECT_NE(toPixels(landing(1).x), toPixels(drawn.x));
  EXPECT_EQ(box->point(drawn.x, drawn.y), kBlack);
  EXPECT_EQ(box->point(landing(1).x, landing(1).y), kWhite);
}

TEST_F(About, AStarOnTheTitleTextIsNotDrawnAndNotErasedSoTheTextStaysWhole) {
  parkOthers();
  const Point letter = findColour(box->get<Label>("Label15", 1), 0x00FF0000);
  placeToLandAt(1, letter);
  tick();
  EXPECT_EQ(toPixels(landing(1).x), toPixels(letter.x));
  EXPECT_EQ(toPixels(landing(1).y), toPixels(letter.y));
  EXPECT_EQ(stars().starhidden[1], 1);
  EXPECT_EQ(box->point(letter.x, letter.y), 0x00FF0000u);
  // The star now moves on. Had it been marked as drawn, this tick would paint black over the
  // letter.
  tick();
  EXPECT_EQ(box->point(letter.x, letter.y), 0x00FF0000u);
}

TEST_F(About, StarsFlyOverTheShadowLabelsBlackBackground) {
  parkOthers();
  // The label's rectangle is no obstacle in itself: the colour of the pixel decides.
  const Point shadowSky = findColour(box->get<Label>("Label15", 0), kBlack);
  placeToLandAt(1, shadowSky);
  tick();
  EXPECT_EQ(stars().starhidden[1], 0);
  EXPECT_EQ(box->point(landing(1).x, landing(1).y), kWhite);
}

TEST_F(About, AStarOnAButtonIsNotDrawn) {
  parkOthers();
  const Point onButton = GameHarness::centreOf(box->get<CommandButton>("Cmd_OK"));
  placeToLandAt(1, onButton);
  tick();
  EXPECT_EQ(stars().starhidden[1], 1);
}

TEST_F(About, OfTwoStarsOnOnePointOnlyTheFirstIsDrawn) {
  parkOthers();
  placeToLandAt(1, {450, 700});
  // The stars must be handled in index order, each reading the window after the earlier ones are
  // drawn: star 2 then finds white instead of black.
  stars().starx[2] = stars().starx[1];
  stars().stary[2] = stars().stary[1];
  tick();
  EXPECT_EQ(stars().starhidden[1], 0);
  EXPECT_EQ(stars().starhidden[2], 1);
}

TEST_F(About, AStarCloseToBothCentreLinesNeverMovesAndStaysDrawnOnBlack) {
  parkOthers();
  // The credit line is centred on the middle column; find sky beside its text.
  std::optional<Point> still;
  // Within 38 twips of a centre line the step is zero, as the table above shows.
  for (Twips y = 1251 - 38; y <= 1251 + 38 && !still; y += kTwipsPerPixel)
    for (Twips x = 2951 - 38; x <= 2951 + 38 && !still; x += kTwipsPerPixel)
      if (box->point(x, y) == kBlack && box->point(x + kTwipsPerPixel, y) == kBlack) still = Point{x, y};
  ASSERT_TRUE(still);
  stars().starx[1] = still->x;
  stars().stary[1] = still->y;
  for (int t = 0; t < 50; ++t) tick();
  EXPECT_EQ(landing(1), *still);
  // A still star has to be erased before its pixel is read again, otherwise it would find its own
  // white and hide itself.
  EXPECT_EQ(stars().starhidden[1], 0);
  EXPECT_EQ(box->point(still->x, still->y), kWhite);
}

TEST_F(About, TheFirstTickErasesNothingWhereNothingWasDrawn) {
  // A fresh box: its stars have not been drawn, even where they stand on text.
  h.run([&] {
    box->unload();
    game::showabout(h.rt(), game::about::kWall);
  });
  // Leaves star 1's starhidden as the new box set it, which is the value under test.
  parkOthers();
  const Point letter = findColour(box->get<Label>("Label15", 1), 0x00FF0000);
  stars().starx[1] = letter.x;
  stars().stary[1] = letter.y;
  tick();
  EXPECT_EQ(box->point(letter.x, letter.y), 0x00FF0000u);
}

TEST_F(About, EachOpeningPlacesNewStars) {
  // Two numbers for each of thirty stars, scripted before the box opens because opening places
  // them. 0.5 gives row 1301 and column 2951.
  h.scriptRandom(std::vector<double>(60, 0.5));
  h.run([&] {
    box->unload();
    game::showabout(h.rt(), game::about::kWall);
  });
  for (int i = 1; i <= StarField::kStars; ++i) {
    EXPECT_EQ(stars().stary[i], 1301);
    EXPECT_EQ(stars().starx[i], 2951);
  }
}

// ---------------------------------------------------------------- links and buttons

TEST_F(About, TheLinksLightUpUnderThePointerUntilAnotherLineIsReached) {
  auto& able = box->get<Label>("able");
  auto& web = box->get<Label>("label7", 7);
  h.hover(able);
  EXPECT_EQ(able.foreColor(), 0x00FFC0C0u);
  h.moveTo(*box, 5500, 600);  // the black background changes nothing
  EXPECT_EQ(able.foreColor(), 0x00FFC0C0u);
  h.hover(web);
  EXPECT_EQ(able.foreColor(), 0x00FF8080u);
  EXPECT_EQ(web.foreColor(), 0x00FFFF00u);
  h.moveTo(*box, 5500, 600);
  EXPECT_EQ(web.foreColor(), 0x00FFFF00u);
  // The credit line is no link, yet reaching it puts the link's resting colour back, which the
  // bare background did not.
  h.hover(box->get<Label>("label7", 4));
  EXPECT_EQ(web.foreColor(), 0x00C0C000u);
  EXPECT_EQ(able.foreColor(), 0x00FF8080u);
}

TEST_F(About, PressingALinkOpensItsPageAndTheOtherLinesOpenNothing) {
  const Point credit = GameHarness::centreOf(box->get<Label>("label7", 4));
  h.mouseDown(*box, credit.x, credit.y);
  h.mouseUp(*box, credit.x, credit.y);
  EXPECT_TRUE(h.documents.empty());
  const Point able = GameHarness::centreOf(box->get<Label>("able"));
  h.mouseDown(*box, able.x, able.y);
  h.mouseUp(*box, able.x, able.y);
  const Point web = GameHarness::centreOf(box->get<Label>("label7", 7));
  // The right button opens a link as well.
  h.mouseDown(*box, web.x, web.y, kRightButton);
  h.mouseUp(*box, web.x, web.y, kRightButton);
  EXPECT_EQ(h.documents,
            (std::vector<std::string>{game::about_settings::kDesignerPage, game::about_settings::kMakerPage}));
  EXPECT_EQ(box->get<Label>("able").caption(), std::string("(") + game::about_settings::kDesignerPage + ")");
  EXPECT_EQ(box->get<Label>("label7", 7).caption(), std::string("web site: ") + game::about_settings::kMakerPage);
}

TEST_F(About, ViewHelpStartsTheViewerAndReportsNothingWhenItCannot) {
  // Set after the box has opened, so the path must be put together at the click. The separator is
  // added there too.
  game::module(h.rt()).progdir = "/opt/dovrel";
  // Makes the harness refuse to start programs; the attempt is still recorded.
  h.programsStart = false;
  h.click(box->get<CommandButton>("Command1"));
  ASSERT_EQ(h.programs.size(), 1u);
  EXPECT_EQ(h.programs[0].program, "winhlp32");
  EXPECT_EQ(h.programs[0].args, std::vector<std::string>{"/opt/dovrel/dovrel.hlp"});
  EXPECT_TRUE(h.boxes().empty());
  EXPECT_TRUE(box->loaded());
}

TEST_F(About, OkClosesTheBox) {
  h.click(box->get<CommandButton>("Cmd_OK"));
  EXPECT_FALSE(box->loaded());
}

TEST_F(About, EveryRepaintGivesTheFocusToViewHelp) {
  auto& help = box->get<CommandButton>("Command1");
  EXPECT_EQ(box->focused(), &help);
  h.run([&] { box->setFocus(box->get<CommandButton>("Cmd_OK")); });
  EXPECT_EQ(box->focused(), &box->get<CommandButton>("Cmd_OK"));
  // The box is already open, so this call only raises it, and the repaint takes the focus back
  // from OK.
  h.run([&] { game::showabout(h.rt(), game::about::kDuderi); });  // brought to the front: repainted
  EXPECT_EQ(box->focused(), &help);
}

}  // namespace
