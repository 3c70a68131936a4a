// New on the house: the window stays with its rounds list, totals and
// options; the opener changes sides every time; Red's opening runs the
// engine at once; the clock stops.
#include "boards/ourhouse/tables.h"
#include "fixture.h"

namespace game::ourhouse::testing {
namespace {

using NewGame = OurHouse;

TEST_F(NewGame, TheFirstNewLetsTheComputerOpenAtOnce) {
  h.scriptRandom({0.0});
  std::vector<std::string> inPreview;
  h.onEveryPause([&](int, bool) { inPreview.push_back(status().caption()); });
  newGame();
  EXPECT_EQ(w->game().whostarts, 0);
  EXPECT_EQ(inPreview, std::vector<std::string>{"No score    Red's turn."});
  EXPECT_TRUE(claimedIn(1, kRed));
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
  EXPECT_EQ(status().foreColor(), kBlue);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_TRUE(blueMarkerShown());
  for (const char* m : {"opts", "kda", "ks"}) EXPECT_FALSE(item(m).enabled()) << m;
  EXPECT_TRUE(item("amc").enabled());
  EXPECT_TRUE(w->visible());
}

TEST_F(NewGame, BetweenTwoPlayersRedOpensWithTheFirstClick) {
  twoPlayers();
  newGame();
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(status().foreColor(), kRedStatus);
  EXPECT_FALSE(item("opts").enabled());
  EXPECT_TRUE(h.pauses().empty());
  claim(5);
  EXPECT_TRUE(claimedIn(5, kRed));
  EXPECT_EQ(status().caption(), "No score    Blue's turn.");
}

TEST_F(NewGame, TworelOpenedByRedScoresNoFreeSlot) {
  choose("game", rules::kTworel);
  newGame();
  EXPECT_EQ(status().caption(), "No score    Red's turn.");
  EXPECT_EQ(blueScore(), "0");
  EXPECT_EQ(redScore(), "0");
  for (int c = 1; c <= kCells; ++c) EXPECT_EQ(w->game().boxdone[static_cast<std::size_t>(c)], 0);
  EXPECT_EQ(label("Label36").caption(), "Tworel");
}

TEST_F(NewGame, TwoNewsGiveBlueTheOpeningAgainAndKeepTheRoundsAndOptions) {
  twoPlayers();
  choose("sd", 5);
  claim({12, 14});
  ASSERT_FALSE(item("kda").enabled());
  newGame();
  newGame();
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_EQ(w->game().tomove, 0);
  EXPECT_EQ(status().caption(), "Click a line to begin playing");
  EXPECT_EQ(status().foreColor(), kBlue);
  for (const char* m : {"opts", "kda", "ks"}) EXPECT_TRUE(item(m).enabled()) << m;
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_TRUE(isFree(l)) << l;
    EXPECT_EQ(owner(l), rules::kFree) << l;
  }
  EXPECT_EQ(roundsList(), std::vector<std::string>{" "});
  EXPECT_EQ(label("Label7", 5).caption(), "0");
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_TRUE(item("sd", 5).checked());
  EXPECT_EQ(w->game().sdtime, 30000);
  // The bare name after New; the Games Menu writes "Game = ".
  EXPECT_EQ(label("Label36").caption(), "Nurel");
  choose("game", 0);
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
}

TEST_F(NewGame, NewLeavesTheTurnMarkersAsTheDroppedGameLeftThem) {
  twoPlayers();
  claim(12);  // Red to move: Red's marker shows
  ASSERT_TRUE(redMarkerShown());
  newGame();  // Red opens
  newGame();  // Blue opens; the markers still show Red
  EXPECT_TRUE(redMarkerShown());
  EXPECT_FALSE(blueMarkerShown());
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(NewGame, NewStopsTheClockAndGivesTheBlackBarTheStripsWidth) {
  choose("sd", 10);
  h.scriptRandom({0.0});
  claim(12);
  ASSERT_TRUE(clock().running());
  h.advance(1000);
  auto& bar = w->get<plat::PictureBox>("Picture6");
  const plat::Twips left = bar.left();
  EXPECT_EQ(left, 3690 * 3000 / 4000);
  newGame();  // the computer opens; its plain move arms the clock again
  EXPECT_TRUE(clock().running());
  newGame();  // Blue opens: no clock until the computer has moved
  EXPECT_FALSE(clock().running());
  EXPECT_EQ(bar.width(), 3690);
  EXPECT_EQ(bar.left(), left);
  h.advance(10000);
  EXPECT_FALSE(h.ended());
}

}  // namespace
}  // namespace game::ourhouse::testing
