// A focus holder keeps its place and its role on any screen: it takes the
// focus, and with it its group's selection, but it is never drawn and takes
// no click, even where a full-screen window reaches it.
#include <gtest/gtest.h>

#include "platform/qt/painter.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

constexpr Colour kBack = 0x00808080;

struct FocusHolder : ::testing::Test {
  GameHarness h;
  std::vector<std::string> log;
  Form* f = nullptr;

  void SetUp() override {
    // As wide as a full-screen window on a screen 1600 pixels wide: the
    // holder at 20000 twips lies inside it.
    ScriptedForm::registerAs(h.rt(), "board", [this](ScriptedForm& form) {
      form.setBorderStyle(BorderStyle::None);
      form.setBounds(0, 0, 24000, 6000);
      form.setBackColor(kBack);
      form.add<OptionButton>("Dot", {.rect = {600, 600, 1500, 300}, .caption = "dot", .value = true});
      form.add<Label>("Zone", {.rect = {19800, 2500, 900, 900}, .transparent = true}).onClick = [this] {
        log.push_back("zone");
      };
      form.add<OptionButton>("Option1", {.rect = {20000, 2710, 255, 255}, .caption = "Option1", .focusHolder = true})
          .onClick = [this] { log.push_back("holder"); };
    });
    f = &h.open("board");
  }
  OptionButton& holder() { return f->get<OptionButton>("Option1"); }
};

TEST_F(FocusHolder, TakesTheFocusAndTheSelectionOfItsGroup) {
  h.run([&] { f->setFocus(holder()); });
  EXPECT_EQ(f->focused(), &holder());
  EXPECT_TRUE(holder().value());
  EXPECT_FALSE(f->get<OptionButton>("Dot").value());
  EXPECT_EQ(log, std::vector<std::string>{"holder"});
}

TEST_F(FocusHolder, IsNeverDrawnSelectedOrNot) {
  for (bool selected : {false, true}) {
    if (selected) h.run([&] { f->setFocus(holder()); });
    const Rect r = holder().rect();
    const QImage img = qt::renderForm(*f);
    for (Twips y = r.top; y < r.bottom(); y += 15)
      for (Twips x = r.left; x < r.right(); x += 15) {
        ASSERT_EQ(f->point(x, y), kBack) << "at " << x << ", " << y << (selected ? ", selected" : "");
        const QRgb p = img.pixel(toPixels(x), toPixels(y));
        ASSERT_EQ(rgb(qRed(p), qGreen(p), qBlue(p)), kBack) << "rendered at " << x << ", " << y;
      }
  }
}

TEST_F(FocusHolder, AClickAtItsPlaceGoesToWhatLiesBeneath) {
  h.clickAt(*f, 20100, 2800);
  EXPECT_EQ(log, std::vector<std::string>{"zone"});
  EXPECT_FALSE(holder().value());
}

}  // namespace
