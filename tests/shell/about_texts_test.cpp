// Every line of the about box fits its place at the design's font: none is
// cut off by its own box, none runs under a button or out of the window, and
// the lines within the title's raised frame stay inside it.  The lines whose
// texts are ours to choose (about_settings.h) fit with a quarter of their
// width to spare, for a wider face where the usual one is missing.
#include <gtest/gtest.h>

#include "platform/renderer.h"
#include "shell/AboutBox.h"
#include "shell/switching.h"
#include "support/game_harness.h"

using namespace plat;
using game::testing::GameHarness;

namespace {

bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

struct AboutTexts : ::testing::Test {
  GameHarness h;
  Form* box = nullptr;
  void SetUp() override {
    h.run([&] { game::showabout(h.rt(), game::about::kSquared); });
    box = &h.rt().form(game::windows::kAboutBox);
  }
  // Where a label's text is drawn at the font the screen uses, its width
  // grown by the room asked for (in quarters).
  Rect drawn(const Label& l, int roomQuarters) {
    Size text = h.renderer()->textSize(l.font(), l.caption(), 0);
    const Twips grown = text.width * (4 + roomQuarters) / 4;
    const Rect r = l.rect();
    Twips left = r.left;
    if (l.align() == Align::Centre) left += (r.width - grown) / 2;
    if (l.align() == Align::Right) left = r.right() - grown;
    return {left, r.top, grown, text.height};
  }
};

TEST_F(AboutTexts, EveryLineFitsItsPlace) {
  const Size client = box->clientSize();
  const Rect frameInside{975, 165, 5040 - 975, 1560 - 165};  // within the raised frame's lines
  // A button with a few pixels of room around it.
  auto roomOf = [](Rect r) { return Rect{r.left - 60, r.top - 60, r.width + 120, r.height + 120}; };
  const Rect buttons[] = {roomOf(box->control("Command1").rect()), roomOf(box->control("Cmd_OK").rect())};
  struct Line {
    const char* name;
    int index;
    bool inFrame;
    bool ours;  // a text of about_settings.h
  };
  const Line lines[] = {
      {"Label15", 0, true, false}, {"Label15", 1, true, false}, {"label7", 3, true, false},
      {"label7", 4, true, true},   {"able", -1, true, true},    {"label7", 8, false, true},
      {"label7", 5, false, true},  {"label7", 6, false, true},  {"label7", 7, false, true},
  };
  for (const Line& line : lines) {
    const auto& l = box->get<Label>(line.name, line.index);
    const Rect text = drawn(l, line.ours ? 1 : 0);
    const std::string what = l.fullName() + " \"" + l.caption() + "\"";
    if (!l.autoSize()) {
      EXPECT_LE(text.width, l.width()) << what << " is cut off by its own box";
    }
    EXPECT_GE(text.left, 0) << what;
    EXPECT_LE(text.right(), client.width) << what << " runs out of the window";
    EXPECT_LE(text.bottom(), client.height) << what << " runs out of the window";
    for (const Rect& b : buttons) EXPECT_FALSE(overlaps(text, b)) << what << " runs under a button";
    if (line.inFrame) {
      EXPECT_GE(text.left, frameInside.left) << what << " leaves the frame";
      EXPECT_LE(text.right(), frameInside.right()) << what << " leaves the frame";
    }
  }
}

}  // namespace
