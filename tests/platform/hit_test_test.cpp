// Which control a click reaches: stacking, windowed over graphical, lines
// that let the mouse through, hidden controls and clipping containers.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

struct HitTest : ::testing::Test {
  GameHarness h;
  std::vector<std::string> clicks;

  void logClicks(Control& c) {
    c.onClick = [this, &c] { clicks.push_back(c.fullName()); };
  }
};

TEST_F(HitTest, OverlappingZonesGoToTheTopOneAndNeverToALineBeneath) {
  ScriptedForm::registerAs(h.rt(), "zones", [this](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 4000);
    // Two transparent zones overlap over a line; the zone added last lies on top.
    f.add<Line>(Name("LN", 1), {.x1 = 0, .y1 = 1500, .x2 = 6000, .y2 = 1500, .width = 5});
    logClicks(f.add<Label>(Name("Zone", 0), {.rect = {1000, 1000, 2000, 1000}, .transparent = true}));
    logClicks(f.add<Label>(Name("Zone", 1), {.rect = {2500, 1200, 2000, 1000}, .transparent = true}));
    f.get<Label>("Zone", 0).bringToFront();  // zone 0 now lies above zone 1
    f.onClick = [this] { clicks.push_back("form"); };
  });
  Form& f = h.open("zones");
  h.clickAt(f, 2700, 1500);  // in both zones, on the line
  h.clickAt(f, 4000, 1500);  // in zone 1 only
  h.clickAt(f, 5500, 1500);  // on the line, in no zone: the form takes it
  EXPECT_EQ(clicks, (std::vector<std::string>{"Zone(0)", "Zone(1)", "form"}));
}

TEST_F(HitTest, WindowedControlsLieAboveGraphicalOnesWhateverTheOrder) {
  ScriptedForm::registerAs(h.rt(), "layers", [this](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 4000);
    logClicks(f.add<CommandButton>("Button", {.rect = {1000, 1000, 1500, 500}, .caption = "Go"}));
    logClicks(f.add<Label>("Cover", {.rect = {500, 500, 3000, 2000}, .transparent = true}));
    logClicks(f.add<Label>("Hidden", {.rect = {0, 0, 6000, 4000}, .visible = false}));
  });
  Form& f = h.open("layers");
  h.clickAt(f, 1500, 1200);
  h.clickAt(f, 3000, 2000);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Cover"}));
}

TEST_F(HitTest, ContainersClipTheirChildrenAndTakeClicksInTheirOwnTwips) {
  MouseArgs seen;
  ScriptedForm::registerAs(h.rt(), "panel", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 8000, 5000);
    auto& strip = f.add<PictureBox>("Strip", {.rect = {1000, 1000, 3690, 300}, .border = false});
    // Lies beyond the strip's right end: never seen, never clicked.
    logClicks(f.add<Label>(strip, "Far", {.rect = {34800, 0, 5295, 255}, .transparent = true}));
    logClicks(f.add<Label>(strip, "Near", {.rect = {0, 0, 600, 300}, .transparent = true}));
    strip.onMouseDown = [&](const MouseArgs& a) { seen = a; };
    logClicks(strip);
  });
  Form& f = h.open("panel");
  h.clickAt(f, 1200, 1100);  // Near
  h.clickAt(f, 3000, 1150);  // the strip itself
  EXPECT_EQ(clicks, (std::vector<std::string>{"Near", "Strip"}));
  EXPECT_EQ(seen.x, 2000);
  EXPECT_EQ(seen.y, 150);
}

TEST_F(HitTest, DisabledControlsTakeNothing) {
  ScriptedForm::registerAs(h.rt(), "disabled", [this](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 4000);
    logClicks(f.add<Label>("Under", {.rect = {0, 0, 3000, 3000}, .transparent = true}));
    logClicks(f.add<Label>("Off", {.rect = {0, 0, 1000, 1000}, .enabled = false}));
    logClicks(f.add<CommandButton>("Grey", {.rect = {2000, 2000, 800, 400}, .caption = "x", .enabled = false}));
  });
  Form& f = h.open("disabled");
  h.clickAt(f, 500, 500);    // falls through the disabled label
  h.clickAt(f, 2100, 2100);  // a disabled button swallows the click
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(HitTest, PointerMovesReachTheInnermostContainerInItsOwnTwips) {
  std::vector<std::string> moves;
  auto log = [&moves](const char* who) {
    return [&moves, who](const MouseArgs& a) { moves.push_back(std::string(who) + " " + std::to_string(a.x) + "," + std::to_string(a.y)); };
  };
  ScriptedForm::registerAs(h.rt(), "nested", [&](ScriptedForm& f) {
    f.setClientSize(8000, 6000);
    f.onMouseMove = log("form");
    auto& outer = f.add<PictureBox>("Outer", {.rect = {1000, 1000, 5000, 4000}, .border = false});
    outer.onMouseMove = log("outer");
    // With a border of two pixels, its own twips start inside the border.
    auto& inner = f.add<PictureBox>(outer, "Inner", {.rect = {1000, 1000, 2000, 1500}, .border = true});
    inner.onMouseMove = log("inner");
    auto& hidden = f.add<PictureBox>(inner, "Hidden", {.rect = {600, 600, 600, 600}, .border = false, .visible = false});
    hidden.onMouseMove = log("hidden");
    // A line lets the pointer through to the picture it lies in.
    f.add<Line>(inner, "LN", {.x1 = 0, .y1 = 300, .x2 = 1900, .y2 = 300, .width = 3});
  });
  Form& f = h.open("nested");
  h.moveTo(f, 500, 700);
  h.moveTo(f, 1200, 1300);
  h.moveTo(f, 2000 + 30 + 700, 2000 + 30 + 300);  // on the line, inside the border
  h.moveTo(f, 2000 + 30 + 700, 2000 + 30 + 700);  // over the hidden picture
  EXPECT_EQ(moves, (std::vector<std::string>{"form 500,700", "outer 200,300", "inner 700,300", "inner 700,700"}));
}

TEST_F(HitTest, AskingForAControlThatDoesNotExistIsAnError) {
  ScriptedForm::registerAs(h.rt(), "named", [](ScriptedForm& f) { f.add<Label>(Name("Zone", 3), {.rect = {0, 0, 10, 10}}); });
  Form& f = h.open("named");
  EXPECT_NO_THROW(f.get<Label>("Zone", 3));
  EXPECT_THROW(f.get<Label>("Zone", 4), std::logic_error);
  EXPECT_THROW(f.get<Line>("Zone", 3), std::logic_error);
  EXPECT_THROW(f.menu("nothing"), std::logic_error);
  EXPECT_THROW(f.array<Label>("Zone")[2], std::logic_error);
}

}  // namespace
