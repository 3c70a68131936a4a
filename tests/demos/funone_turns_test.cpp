// The cube-net demo's turns: the colours move round a ring of faces from
// their home colours, what is hidden moves with its colour, the small
// renderings copy the large one, and each frame locks the other.
#include <array>
#include <map>
#include <string>

#include "demos/funone.h"
#include "demos_fixture.h"

using namespace game::demos;
using namespace game::demos::cube_net;
using game::testing::DemoTest;

namespace {

constexpr plat::Colour kBlueC = 0x00FF0000, kWhiteC = 0x00FFFFFF, kRedC = 0x000000FF, kGreenC = 0x0000FF00,
                       kBlackC = plat::kSysWindowText, kLightBlueC = 0x00FFFF00;

// The six turn buttons.
struct Press {
  const char* array;
  int index;
  const char* caption;
};
constexpr Press kOut{"Command1", 5, "_/"}, kBack{"Command1", 4, "\\-"};
constexpr Press kUp{"Command2", 1, "^"}, kDown{"Command2", 3, "\\/"};
constexpr Press kRight{"Command2", 2, ">"}, kLeft{"Command2", 0, "<"};

struct Turns : DemoTest<funone> {
  void turn(const Press& p, int times = 1) {
    for (int i = 0; i < times; ++i) h.click(button(p.array, p.index));
  }
  // The colour each face's outline shows in the large rendering, all four
  // lines alike, and, once a turn has copied them, in the small renderings.
  std::array<plat::Colour, 7> colours(bool copied = true) {
    std::array<plat::Colour, 7> out{};
    for (int f = 1; f <= kFaces; ++f) {
      out[static_cast<std::size_t>(f)] = w->faceLine(Rendering::Large, f, 1).borderColor();
      for (Rendering r : kRenderings)
        for (int l = 1; l <= kOutlineLines; ++l)
          if (copied || r == Rendering::Large) {
            EXPECT_EQ(w->faceLine(r, f, l).borderColor(), out[static_cast<std::size_t>(f)]) << arrayName(r, f) << "(" << l << ")";
          }
    }
    return out;
  }
  std::array<plat::Colour, 7> home() { return {0, kBlueC, kWhiteC, kRedC, kGreenC, kBlackC, kLightBlueC}; }
  bool shown(int f) {
    const bool s = w->faceLine(Rendering::Large, f, 1).visible();
    for (Rendering r : kRenderings)
      for (int l = 1; l <= kOutlineLines; ++l) EXPECT_EQ(w->faceLine(r, f, l).visible(), s) << arrayName(r, f) << "(" << l << ")";
    return s;
  }
  bool boxesEnabled() {
    const bool e = box("Check1", 1).enabled();
    for (int f = 2; f <= kFaces; ++f) EXPECT_EQ(box("Check1", f).enabled(), e);
    return e;
  }
  bool enabled(const Press& p) { return button(p.array, p.index).enabled(); }
};

TEST_F(Turns, FourPressesOfAnyButtonBringEveryColourHome) {
  for (const Press& p : {kOut, kBack, kUp, kDown, kRight, kLeft}) {
    SCOPED_TRACE(p.caption);
    EXPECT_EQ(button(p.array, p.index).caption(), p.caption);
    for (int i = 1; i <= 3; ++i) {
      turn(p);
      EXPECT_NE(colours(), home()) << i;
      EXPECT_FALSE(boxesEnabled()) << i;
    }
    turn(p);
    EXPECT_EQ(colours(), home());
    EXPECT_TRUE(boxesEnabled());
    EXPECT_EQ(w->exturn3() + w->inturn1() + w->inturn2(), 0);
    for (const Press& q : {kOut, kBack, kUp, kDown, kRight, kLeft}) EXPECT_TRUE(enabled(q));
  }
}

TEST_F(Turns, EachPressTakesTheRingsColoursFromHomeAndItsCounter) {
  // "_/": light blue, red, green, blue round L1, L6, L3, L4.
  turn(kOut);
  auto c = colours();
  EXPECT_EQ(w->exturn3(), 1);
  EXPECT_EQ(c[kBlue], kLightBlueC);
  EXPECT_EQ(c[kLightBlue], kRedC);
  EXPECT_EQ(c[kRed], kGreenC);
  EXPECT_EQ(c[kGreen], kBlueC);
  EXPECT_EQ(c[kWhite], kWhiteC);
  EXPECT_EQ(c[kBlack], kBlackC);
  // Then "\-": the counter goes to 4, which is home, and back to 0.
  turn(kBack);
  EXPECT_EQ(w->exturn3(), 0);
  EXPECT_EQ(colours(), home());
  EXPECT_TRUE(boxesEnabled());
  EXPECT_TRUE(enabled(kUp));

  // "\-" alone from home: counter 3.
  turn(kBack);
  EXPECT_EQ(w->exturn3(), 3);
  c = colours();
  EXPECT_EQ(c[kBlue], kGreenC);
  EXPECT_EQ(c[kLightBlue], kBlueC);
  EXPECT_EQ(c[kRed], kLightBlueC);
  EXPECT_EQ(c[kGreen], kRedC);
  EXPECT_FALSE(boxesEnabled());
  for (const Press& p : {kUp, kDown, kRight, kLeft}) EXPECT_FALSE(enabled(p));
  for (const Press& p : {kOut, kBack}) EXPECT_TRUE(enabled(p));
}

TEST_F(Turns, TheTwoInternalAxesMakeACubeThatCannotBeAndLockTheExternalOnes) {
  turn(kUp);
  auto c = colours();
  EXPECT_EQ(c[kBlue], kWhiteC);
  EXPECT_EQ(c[kWhite], kRedC);
  EXPECT_EQ(c[kRed], kBlackC);
  EXPECT_EQ(c[kBlack], kBlueC);
  for (const Press& p : {kUp, kDown, kRight, kLeft}) EXPECT_TRUE(enabled(p));
  EXPECT_FALSE(enabled(kOut));
  turn(kRight);
  c = colours();
  EXPECT_EQ(c[kWhite], kLightBlueC);
  EXPECT_EQ(c[kLightBlue], kBlackC);
  EXPECT_EQ(c[kBlack], kGreenC);
  EXPECT_EQ(c[kGreen], kWhiteC);
  // White and black twice each, no blue and no red: kept as the demo makes it.
  std::map<plat::Colour, int> count;
  for (int f = 1; f <= kFaces; ++f) ++count[c[static_cast<std::size_t>(f)]];
  EXPECT_EQ(count, (std::map<plat::Colour, int>{{kWhiteC, 2}, {kBlackC, 2}, {kLightBlueC, 1}, {kGreenC, 1}}));

  turn(kLeft);  // one internal counter is home, the other is not
  EXPECT_EQ(w->inturn1(), 0);
  EXPECT_FALSE(enabled(kOut));
  EXPECT_FALSE(boxesEnabled());
  turn(kDown);
  EXPECT_TRUE(enabled(kOut));
  EXPECT_TRUE(enabled(kBack));
  EXPECT_TRUE(boxesEnabled());
  EXPECT_EQ(colours(), home());
}

TEST_F(Turns, AHiddenFaceMovesWithItsColourAndComesHomeHidden) {
  press("Check1", kRed);
  turn(kOut);
  auto c = colours();
  EXPECT_EQ(c[kLightBlue], kRedC);
  EXPECT_FALSE(shown(kLightBlue));
  EXPECT_TRUE(shown(kRed));
  EXPECT_EQ(c[kRed], kGreenC);
  for (int f : {kBlue, kWhite, kGreen, kBlack}) EXPECT_TRUE(shown(f)) << f;
  turn(kOut, 3);
  EXPECT_EQ(colours(), home());
  EXPECT_FALSE(shown(kRed));
  for (int f : {kBlue, kWhite, kGreen, kBlack, kLightBlue}) EXPECT_TRUE(shown(f)) << f;
  EXPECT_FALSE(box("Check1", kRed).checked());
  EXPECT_TRUE(boxesEnabled());

  // Backwards the other way: the hidden blue face goes to the light-blue place.
  press("Check1", kRed);
  press("Check1", kBlue);
  turn(kBack);
  EXPECT_EQ(colours()[kLightBlue], kBlueC);
  EXPECT_FALSE(shown(kLightBlue));
  EXPECT_EQ(colours()[kBlue], kGreenC);
  EXPECT_TRUE(shown(kBlue));
}

TEST_F(Turns, ThickEdgesStayOnTheScreenWhileTheColoursMoveOnAndResetKeepsTheColours) {
  press("Label3", 0);  // red (4) and black (4)
  turn(kOut);
  EXPECT_EQ(w->faceLine(Rendering::Large, kRed, 4).borderWidth(), 6);
  EXPECT_EQ(w->faceLine(Rendering::Large, kRed, 4).borderColor(), kGreenC);
  EXPECT_EQ(w->faceLine(Rendering::Triangle, kRed, 4).borderWidth(), 4);
  press("Command3");
  EXPECT_EQ(w->faceLine(Rendering::Large, kRed, 4).borderWidth(), 2);
  EXPECT_EQ(colours()[kRed], kGreenC);
  EXPECT_EQ(w->exturn3(), 1);
  // The copies of "Double it", the guides and the drawings keep their colours.
  EXPECT_EQ(w->get<plat::Line>("M3", 9).borderColor(), 0x000000C0u);
  EXPECT_EQ(w->get<plat::Line>("L3", 0).borderColor(), kRedC);
  // The triangle rendering copies the large one: its red is the large one's now.
  turn(kBack);
  EXPECT_EQ(w->faceLine(Rendering::Triangle, kRed, 1).borderColor(), kRedC);
}

TEST_F(Turns, TheMovedBlueEdgeIsRecolouredWhereItNowLies) {
  press("Command5");
  turn(kOut);
  const plat::Line& edge = w->faceLine(Rendering::Large, kBlue, 1);
  EXPECT_EQ(edge.borderColor(), kLightBlueC);
  EXPECT_EQ(edge.x1(), 4200 - 348);
}

TEST_F(Turns, AWindowOpenedAgainTurnsFromHomeAsItShows) {
  turn(kOut);
  turn(kUp);  // locked: nothing happens
  EXPECT_EQ(w->inturn2(), 0);
  reopen();
  EXPECT_EQ(colours(false), home());
  EXPECT_EQ(w->exturn3(), 0);
  EXPECT_TRUE(boxesEnabled());
  for (const Press& p : {kOut, kBack, kUp, kDown, kRight, kLeft}) EXPECT_TRUE(enabled(p));
  turn(kOut);
  EXPECT_EQ(colours()[kBlue], kLightBlueC);
  EXPECT_EQ(w->exturn3(), 1);
}

}  // namespace
