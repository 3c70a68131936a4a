// The classic control semantics the windows lean on.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

// One form with two option groups: the form's own (the three Option1 and Holder) and the panel's
// (Inner, selected from the start). The click handlers append to log, so a test reads both the
// number and the order of the clicks from it. Inner has no handler and so leaves no entry.
struct Controls : ::testing::Test {
  GameHarness h;
  std::vector<std::string> log;
  Form* f = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "form", [this](ScriptedForm& form) {
      form.setBounds(0, 0, 8000, 6000);
      for (int i = 0; i < 3; ++i) {
        auto& o = form.add<OptionButton>(Name("Option1", i), {.rect = {0, 600 * i, 1500, 300}, .caption = "o"});
        o.onClick = [this, i] { log.push_back("option " + std::to_string(i)); };
      }
      // A focus holder far outside the window, in the same group.
      form.add<OptionButton>("Holder", {.rect = {20000, 0, 255, 255}}).onClick = [this] { log.push_back("holder"); };
      auto& panel = form.add<PictureBox>("Panel", {.rect = {3000, 0, 3000, 2000}});
      form.add<OptionButton>(panel, "Inner", {.rect = {0, 0, 1500, 300}, .value = true});
      auto& check = form.add<CheckBox>("Check1", {.rect = {0, 2400, 2000, 300}, .caption = "c"});
      check.onClick = [this, &check] { log.push_back("check " + std::to_string(check.value())); };
    });
    f = &h.open("form");
  }
  OptionButton& option(int i) { return f->get<OptionButton>("Option1", i); }
};

// Five assignments give three clicks, as the repeated true and Checked change nothing. The check
// box's handler reads value() while it runs, so "check 1" and "check 0" also show that the new
// value is in place before the handler is called.
TEST_F(Controls, SettingAValueFromCodeRunsTheClickOnlyOnAChange) {
  h.run([&] {
    option(1).setValue(true);
    option(1).setValue(true);
    auto& check = f->get<CheckBox>("Check1");
    check.setValue(CheckBox::Checked);
    check.setValue(CheckBox::Checked);
    check.setValue(CheckBox::Unchecked);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"option 1", "check 1", "check 0"}));
}

TEST_F(Controls, OptionsOfAContainerExcludeEachOtherAndAClickOnTheSelectedOneStillRuns) {
  h.click(option(0));
  h.click(option(2));
  // Changes no value but is logged again, unlike a repeated setValue(true) from code.
  h.click(option(2));
  EXPECT_FALSE(option(0).value());
  EXPECT_TRUE(option(2).value());
  EXPECT_TRUE(f->get<OptionButton>("Inner").value());  // another container, another group
  EXPECT_EQ(log, (std::vector<std::string>{"option 0", "option 2", "option 2"}));
}

TEST_F(Controls, GivingTheFocusToAnOptionSelectsItEvenFarOutsideTheWindow) {
  h.click(option(1));
  // The focus alone moves the selection and runs Holder's click handler. Holder lies at 20000
  // twips on a form 8000 wide: being out of sight is not the same as being hidden.
  h.run([&] { f->setFocus(f->get<OptionButton>("Holder")); });
  EXPECT_FALSE(option(1).value());
  EXPECT_EQ(f->focused(), &f->control("Holder"));
  EXPECT_EQ(log, (std::vector<std::string>{"option 1", "holder"}));
}

TEST_F(Controls, GivingTheFocusToAHiddenControlDoesNothing) {
  h.run([&] {
    option(2).setVisible(false);
    f->setFocus(option(2));
  });
  // Taking the focus would have selected the option, so false here shows that the call had no side
  // effect either.
  EXPECT_FALSE(option(2).value());
  EXPECT_NE(f->focused(), &option(2));
}

TEST_F(Controls, ListBoxesAndTextBoxesKeepTheirContent) {
  ScriptedForm::registerAs(h.rt(), "lists", [](ScriptedForm& form) {
    form.setBounds(0, 0, 6000, 6000);
    form.add<ListBox>("List1", {.rect = {0, 0, 3000, 3000}});
    form.add<TextBox>("Text1", {.rect = {0, 3500, 2000, 300}});
  });
  Form& g = h.open("lists");
  auto& list = g.get<ListBox>("List1");
  auto& text = g.get<TextBox>("Text1");
  int changes = 0;
  text.onChange = [&] { ++changes; };
  h.run([&] {
    list.addItem("");
    list.addItem("Round 1 -\tBlue");
  });
  // The empty entry counts too, so the valid indexes are 0 and 1, and 2 is the first to throw.
  EXPECT_EQ(list.listCount(), 2);
  EXPECT_EQ(list.list(1), "Round 1 -\tBlue");
  EXPECT_THROW(list.list(2), std::out_of_range);
  h.type(text, "fl3");
  h.clipboard = "ml3";
  h.paste(text);
  EXPECT_EQ(text.text(), "fl3ml3");
  // Each of the three typed characters is a change, while the paste is a single one for its whole
  // text: 3 + 1 = 4.
  EXPECT_EQ(changes, 4);
}

}  // namespace
