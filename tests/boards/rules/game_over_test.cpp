// The verdicts box that ends a game on the boards of two-click moves.
#include <gtest/gtest.h>

#include "boards/rules/dot_strip.h"
#include "boards/rules/game_over.h"

using namespace game;
using namespace game::rules;

namespace {

// Points and score get separate verdicts in the text, but pointsWinner looks at points alone: with
// 4000 each and a score of 3 to 2 it names nobody.
TEST(GameOver, TheVerdictsGoByPointsThenByScore) {
  struct Case {
    long bluePoints, redPoints, blueScore, redScore;
    const char* text;
    std::optional<Side> winner;
  };
  // The last row, 10 against 9, would go to Red if the numbers were compared as text.
  const Case cases[] = {
      {0, 0, 0, 0, " Game over!\n\nBy points its a tie\n\nBy score its a tie", std::nullopt},
      {4000, 4000, 3, 2, " Game over!\n\nBy points its a tie\n\nBlue wins by score.", std::nullopt},
      {4000, 3000, 2, 3, " Game over!\n\nBlue wins by points.\n\nRed wins by score.", Side::Blue},
      {1000, 13000, 1, 5, " Game over!\n\nRed wins by points.\n\nRed wins by score.", Side::Red},
      {10, 9, 0, 0, " Game over!\n\nBlue wins by points.\n\nBy score its a tie", Side::Blue},
  };
  for (const Case& c : cases) {
    FinalTally t;
    t.points = {c.bluePoints, c.redPoints};
    t.score = {c.blueScore, c.redScore};
    EXPECT_EQ(overmsgText(t), c.text);
    EXPECT_EQ(pointsWinner(t), c.winner) << c.text;
  }
}

TEST(GameOver, TheBoxReadsTheLabelsAndHasOkOnly) {
  game::testing::GameHarness h;
  game::testing::DotStrip b(h);
  // The tally is read from captions, so the test sets labels rather than state. Points and score
  // favour different sides, which would reveal a mix-up of the label pairs.
  h.run([&] {
    b.label("Label5").setCaption("10");
    b.label("Label6").setCaption("9");
    b.label("Label29").setCaption("13000");
    b.label("Label30").setCaption("22000");
  });
  // Must be queued before overmsg runs, since the box opens inside it.
  h.expectBox(" Game over!\n\nRed wins by points.\n\nBlue wins by score.");
  FinalTally t;
  h.run([&] { t = overmsg(b); });
  EXPECT_EQ(t.points.red, 22000);
  EXPECT_EQ(t.score.blue, 10);
  const plat::MessageBoxRequest& box = h.boxes().at(0).request;
  EXPECT_EQ(box.buttons, plat::Buttons::Ok);
  EXPECT_EQ(box.icon, plat::Icon::None);
  EXPECT_EQ(box.title, plat::kAppTitle);
}

}  // namespace
