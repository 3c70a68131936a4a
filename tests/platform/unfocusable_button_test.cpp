// A button made unfocusable: a click presses it and leaves the focus where
// it was; code cannot give it the focus; so Space and Enter never reach it.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

struct UnfocusableButton : ::testing::Test {
  GameHarness h;
  std::vector<std::string> log;
  Form* f = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "board", [this](ScriptedForm& form) {
      form.setBounds(0, 0, 8000, 6000);
      form.add<CommandButton>("Plain", {.rect = {240, 240, 975, 375}, .caption = "plain"}).onClick = [this] {
        log.push_back("plain");
      };
      form.add<CommandButton>("Aside", {.rect = {2400, 240, 975, 375}, .caption = "aside", .focusable = false}).onClick = [this] {
        log.push_back("aside");
      };
    });
    f = &h.open("board");
  }
  CommandButton& plain() { return f->get<CommandButton>("Plain"); }
  CommandButton& aside() { return f->get<CommandButton>("Aside"); }
};

TEST_F(UnfocusableButton, AClickPressesItAndLeavesTheFocusWhereItWas) {
  h.click(plain());
  ASSERT_EQ(f->focused(), &plain());
  h.click(aside());
  EXPECT_EQ(f->focused(), &plain());
  // The keys still go to the button that holds the focus.
  h.key(*f, kKeySpace);
  h.key(*f, kKeyReturn);
  EXPECT_EQ(log, (std::vector<std::string>{"plain", "aside", "plain", "plain"}));
}

TEST_F(UnfocusableButton, CodeCannotGiveItTheFocusSoNoKeyReachesIt) {
  h.run([&] { f->setFocus(aside()); });
  EXPECT_EQ(f->focused(), nullptr);
  h.key(*f, kKeySpace);
  h.key(*f, kKeyReturn);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(plain().canTakeFocus());
  EXPECT_FALSE(aside().canTakeFocus());
}

}  // namespace
