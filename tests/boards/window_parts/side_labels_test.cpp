// The sides' labels as a board builds them from its table of places: each
// in its place and stacking order, kept where the board asked; the 2D top
// row filling the controls the rules touch, in either stacking, and the 2D
// rounds column its totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/window_parts/header_row.h"
#include "boards/window_parts/rounds_column.h"
#include "boards/window_parts/side_labels.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace game::rules;
using namespace game::window_parts;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

// Names the form's controls in the order of its children, with an array member's index in
// brackets, as in "play(1)". Comparing the whole list also catches a control that is missing or
// one too many.
std::vector<std::string> stacking(const plat::Form& f) {
  std::vector<std::string> names;
  for (const plat::Control* c : f.children()) names.push_back(c->fullName());
  return names;
}

TEST(SideLabels, StackInTheTablesOrderInTheirPlacesAndFillWhatTheBoardKeeps) {
  GameHarness h;
  // These are captured by reference and filled when the form loads, not when it is registered, so
  // they stay empty until h.open below.
  plat::Label* status = nullptr;
  BySide<plat::Label*> markers;
  plat::Label* mode = nullptr;
  ScriptedForm::registerAs(h.rt(), "form", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 8000, 6000);
    using enum SideLabel;
    // The last entry of a row is where the board wants the label's address kept. BluePlate gives
    // none, so that label is looked up by name instead. Red's marker stands before Blue's, which
    // shows that the order comes from the table.
    const SideLabelPlace places[] = {
        {Status, "Label33", {2000, 100, 3000, 255}, &status},
        {RedMarker, "Label3", {6000, 400, 855, 255}, &markers.red},
        {BluePlate, plat::Name("play", 1), {100, 100, 855, 225}},
        {BlueMarker, "Label4", {100, 400, 855, 255}, &markers.blue},
        {Mode, "Label36", {100, 5000, 1695, 255}, &mode},
    };
    addSideLabels(f, places, {.statusText = "Click a line to start playing"});
  });
  plat::Form& f = h.open("form");

  EXPECT_EQ(stacking(f), (std::vector<std::string>{"Label33", "Label3", "play(1)", "Label4", "Label36"}));
  // Checked with an assertion that ends the test, because the next lines read through the pointer.
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status, &f.get<plat::Label>("Label33"));
  EXPECT_EQ(status->caption(), "Click a line to start playing");
  EXPECT_EQ(status->rect(), (plat::Rect{2000, 100, 3000, 255}));
  EXPECT_EQ(mode, &f.get<plat::Label>("Label36"));
  EXPECT_EQ(f.get<plat::Label>("play", 1).rect(), (plat::Rect{100, 100, 855, 225}));

  // The markers open with Blue to move, and the rules turn them.
  ASSERT_EQ(markers.blue, &f.get<plat::Label>("Label4"));
  ASSERT_EQ(markers.red, &f.get<plat::Label>("Label3"));
  EXPECT_TRUE(markers.blue->visible());
  EXPECT_FALSE(markers.red->visible());
  // Only the markers are handed over; showTurn runs with the other controls left as a new
  // BoardControls has them.
  BoardControls controls;
  controls.turnMarkers = markers;
  h.run([&] { controls.showTurn(Side::Red); });
  EXPECT_FALSE(markers.blue->visible());
  EXPECT_TRUE(markers.red->visible());
}

// Each test of this suite runs once for each stacking listed at the instantiation below.
class HeaderRow : public ::testing::TestWithParam<HeaderStacking> {};

TEST_P(HeaderRow, FillsTheControlsTheRulesTouchAndStacksEachSidesScoreAndMarkerAsAsked) {
  GameHarness h;
  BoardControls controls;
  ScriptedForm::registerAs(h.rt(), "form", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 11000, 8000);
    // The stacking is read while the form loads, inside the running test, where GetParam is valid.
    addHeaderRow(f, controls, "Click a line to begin playing", GetParam());
  });
  plat::Form& f = h.open("form");

  // Addresses are compared, so the rules must hold the very labels on the form and not others that
  // look alike.
  EXPECT_EQ(controls.status, &f.get<plat::Label>("Label33"));
  EXPECT_EQ(controls.status->caption(), "Click a line to begin playing");
  EXPECT_EQ(controls.scores.blue, &f.get<plat::Label>("Label5", 0));
  EXPECT_EQ(controls.scores.red, &f.get<plat::Label>("Label6"));
  // The indexes run against the order of the sides: Label4(1) is Blue's marker and Label4(0) is
  // Red's.
  EXPECT_EQ(controls.turnMarkers.blue, &f.get<plat::Label>("Label4", 1));
  EXPECT_EQ(controls.turnMarkers.red, &f.get<plat::Label>("Label4", 0));

  // With ScoreAboveMarker the marker comes first among the children and the score after it; the
  // other stacking swaps the two. Blue's pair and Red's pair follow the same rule.
  const bool scoreAbove = GetParam() == HeaderStacking::ScoreAboveMarker;
  const std::vector<std::string> blue = scoreAbove ? std::vector<std::string>{"Label4(1)", "Label5(0)"}
                                                   : std::vector<std::string>{"Label5(0)", "Label4(1)"};
  const std::vector<std::string> red = scoreAbove ? std::vector<std::string>{"Label4(0)", "Label6"}
                                                  : std::vector<std::string>{"Label6", "Label4(0)"};
  // Only the pairs change places. Each plate comes before its own side's pair, and the status
  // label stays between the two sides in both stackings.
  EXPECT_EQ(stacking(f), (std::vector<std::string>{"play(1)", blue[0], blue[1], "Label33", "play(2)", red[0], red[1]}));
}

INSTANTIATE_TEST_SUITE_P(BothStackings, HeaderRow, ::testing::Values(HeaderStacking::MarkerAboveScore, HeaderStacking::ScoreAboveMarker),
                         [](const ::testing::TestParamInfo<HeaderStacking>& info) {
                           // GoogleTest needs these suffixes to be unique and made of letters,
                           // digits or underscores, as they become part of the test's name.
                           return std::string(info.param == HeaderStacking::ScoreAboveMarker ? "ScoreAbove" : "MarkerAbove");
                         });

TEST(RoundsColumn, FillsTheTotalsAndGivesTheModeLabel) {
  GameHarness h;
  RoundsControls rounds;
  plat::Label* mode = nullptr;
  ScriptedForm::registerAs(h.rt(), "form", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 11000, 9000);
    // The mode label comes back as a reference, so its address is taken to keep it beyond the
    // load. The two widths differ on purpose: equal ones would hide a swap of the headings.
    mode = &addRoundsColumn(f, rounds, {855, 975});
  });
  plat::Form& f = h.open("form");

  // Label7 is one array with two uses: 5 and 6 are the totals that the rules write to, while 1 and
  // 2 take the widths passed in.
  EXPECT_EQ(rounds.totals.blue, &f.get<plat::Label>("Label7", 5));
  EXPECT_EQ(rounds.totals.red, &f.get<plat::Label>("Label7", 6));
  EXPECT_EQ(mode, &f.get<plat::Label>("Label36"));
  EXPECT_EQ(f.get<plat::Label>("Label7", 1).width(), 855);
  EXPECT_EQ(f.get<plat::Label>("Label7", 2).width(), 975);
}

}  // namespace
