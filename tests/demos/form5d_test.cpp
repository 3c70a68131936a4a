// The 4D level viewer as it loads, its colour boxes and its turn round the
// two rings of four cubes.
#include <array>

#include "demos/form5d.h"
#include "demos_fixture.h"

using namespace game::demos;
using namespace game::demos::level_viewer;
using game::testing::DemoTest;

namespace {

// Helpers that treat a figure's lines as one thing. They read the first line and expect the rest
// to agree, so a half-coloured or half-hidden figure fails instead of passing for its first line.
// They use EXPECT because ASSERT cannot be used in a function that returns a value.
struct LevelViewer : DemoTest<form5d> {
  void turn(int times = 1) {
    for (int i = 0; i < times; ++i) press("Command1");
  }
  // The colour every line of a figure shows (all alike once turned).
  plat::Colour colourOf(int f) {
    const plat::Colour c = w->figureLine(f, 1).borderColor();
    for (int l = 2; l <= kFigureLines; ++l) EXPECT_EQ(w->figureLine(f, l).borderColor(), c) << f << "/" << l;
    return c;
  }
  bool shown(int f) {
    const bool s = w->figureLine(f, 1).visible();
    for (int l = 2; l <= kFigureLines; ++l) EXPECT_EQ(w->figureLine(f, l).visible(), s) << f << "/" << l;
    return s;
  }
  bool markerShown(int j) {
    const bool s = w->markerSide(j, 0).visible();
    for (int k = 1; k < 3; ++k) EXPECT_EQ(w->markerSide(j, k).visible(), s);
    return s;
  }
  // Covers boxes 0 to 8, the black cube's included, as they are expected to lock and unlock
  // together.
  bool boxesEnabled() {
    const bool e = box("Check1", 0).enabled();
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(box("Check1", k).enabled(), e);
    return e;
  }
  void expectDesign(int f) {
    for (int l = 1; l <= kFigureLines; ++l) {
      EXPECT_EQ(w->figureLine(f, l).borderColor(), designColour(f, l)) << f << "/" << l;
      EXPECT_EQ(w->figureLine(f, l).borderStyle(), designStyle(f, l)) << f << "/" << l;
      EXPECT_TRUE(w->figureLine(f, l).visible());
    }
  }
};

TEST_F(LevelViewer, LoadsWithEveryCubeShownInItsDesignColours) {
  EXPECT_EQ(w->caption(), "4D Level Editor");
  EXPECT_EQ(w->clientSize(), (plat::Size{12660, 9210}));
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  for (int f = kWhiteFigure; f <= kBlackFigure; ++f) {
    expectDesign(f);
    // The home colour is held apart from the colours of the lines, and turning hands on the home
    // colour.
    EXPECT_EQ(w->homecolor(f), figure(f).home) << f;
  }
  for (int j = 1; j <= kColouredCubes; ++j)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(w->markerSide(j, k).borderColor(), marker(j).design);
      EXPECT_TRUE(w->markerSide(j, k).visible());
    }
  for (int k = 0; k <= 8; ++k) {
    EXPECT_TRUE(box("Check1", k).checked());
    // Box k belongs to cube k + 1, so box 0 is cube 1 and box 7 is cube 8. Box 8 is the black
    // cube's, and the white figure has none.
    EXPECT_EQ(box("Check1", k).caption(), figure(k < 8 ? k + 1 : kBlackFigure).box);
  }
  EXPECT_TRUE(boxesEnabled());
  EXPECT_FALSE(box("Check2").visible());
  EXPECT_EQ(w->exturn1(), 0);
  EXPECT_EQ(w->keepcount(), 0);
}

TEST_F(LevelViewer, AColourBoxShowsAndHidesItsCubeAndItsMarker) {
  for (int k = 0; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const int f = k < 8 ? k + 1 : kBlackFigure;
    press("Check1", k);
    for (int g = kWhiteFigure; g <= kBlackFigure; ++g) EXPECT_EQ(shown(g), g != f) << g;
    // The black cube has no marker: the markers inside it stay.
    for (int j = 1; j <= kColouredCubes; ++j) EXPECT_EQ(markerShown(j), j != f) << j;
    // The second press restores the cube, so the next pass again starts with everything shown.
    press("Check1", k);
    EXPECT_TRUE(shown(f));
  }
}

TEST_F(LevelViewer, EachTurnMovesTheColoursOnePlaceRoundBothRings) {
  // Cubes 1..4 show the home colours of 2, 3, 4, 1 after one turn, and so on.
  const std::array<std::array<int, 9>, 4> shows = {{
      {0, 2, 3, 4, 1, 6, 7, 8, 5},
      {0, 3, 4, 1, 2, 7, 8, 5, 6},
      {0, 4, 1, 2, 3, 8, 5, 6, 7},
      {0, 1, 2, 3, 4, 5, 6, 7, 8},
  }};
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE("turn " + std::to_string(t + 1));
    turn();
    for (int c = 1; c <= kColouredCubes; ++c) {
      EXPECT_EQ(colourOf(c), figure(shows[t][static_cast<std::size_t>(c)]).home) << c;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(w->markerSide(c, k).borderColor(), colourOf(c));
    }
    // The boxes are locked for the first three turns and come back with the fourth, when the
    // colours are home.
    EXPECT_EQ(boxesEnabled(), t == 3);
    // The white and the black figures never change.
    expectDesign(kWhiteFigure);
    expectDesign(kBlackFigure);
  }
  EXPECT_EQ(w->exturn1(), 0);
  // Home again, the odd design colours are gone: cube 1's line 5, cube 7's
  // line 6, and marker 8 now in its cube's own colour.
  EXPECT_EQ(w->figureLine(1, 5).borderColor(), 0x00FFFFC0u);
  EXPECT_EQ(w->figureLine(7, 6).borderColor(), 0x0080FF80u);
  EXPECT_EQ(w->markerSide(8, 0).borderColor(), 0x00FF80FFu);
}

TEST_F(LevelViewer, AHiddenCubeMovesWithItsColourAndComesHomeHidden) {
  // Box 2 is cube 3. One turn carries its colour to cube 2, and the hiding goes with the colour:
  // cube 2 disappears while cube 3 shows again in the colour of cube 4.
  press("Check1", 2);  // "Red (3)"
  turn();
  EXPECT_EQ(colourOf(2), 0x000000FFu);
  EXPECT_FALSE(shown(2));
  EXPECT_FALSE(markerShown(2));
  EXPECT_EQ(w->markerSide(2, 0).borderColor(), 0x000000FFu);
  EXPECT_EQ(colourOf(3), 0x00C0C0C0u);
  EXPECT_TRUE(shown(3));
  EXPECT_TRUE(markerShown(3));
  EXPECT_FALSE(boxesEnabled());
  // Three more turns complete the round of four, so both the red and the hiding are back on cube
  // 3.
  turn(3);
  EXPECT_EQ(colourOf(3), 0x000000FFu);
  EXPECT_FALSE(shown(3));
  EXPECT_FALSE(markerShown(3));
  for (int f : {1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(shown(f)) << f;
  // The box stayed unticked throughout and still matches its cube once it can be used again.
  EXPECT_FALSE(box("Check1", 2).checked());
  EXPECT_TRUE(boxesEnabled());
}

TEST_F(LevelViewer, TheBlackCubeHidesAloneAndTheMarkersInsideItStay) {
  press("Check1", 8);
  EXPECT_FALSE(shown(kBlackFigure));
  for (int j = 1; j <= kColouredCubes; ++j) EXPECT_TRUE(markerShown(j));
  // The black cube is on neither ring, so a turn must not bring it back.
  turn();
  EXPECT_FALSE(shown(kBlackFigure));
}

// Closes the window in the middle of a round, when the colours are shifted, the counter is at 1
// and the boxes are locked. Reopening must reset all three.
TEST_F(LevelViewer, AWindowOpenedAgainTurnsFromHome) {
  turn();
  EXPECT_EQ(w->exturn1(), 1);
  reopen();
  EXPECT_EQ(w->exturn1(), 0);
  for (int f = kWhiteFigure; f <= kBlackFigure; ++f) expectDesign(f);
  EXPECT_TRUE(boxesEnabled());
  turn();
  // A first turn gives cube 1 the colour of cube 2. Had the old position survived, it would show
  // that of cube 3.
  EXPECT_EQ(colourOf(1), figure(2).home);
  EXPECT_FALSE(boxesEnabled());
}

}  // namespace
