// Menus, shortcuts and the Enter key.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

// The Menus tests open a form with two top menus, a nested submenu and a default button, then send
// it keys and menu picks through the harness. Handlers append a word to a shared log, so one
// comparison shows both which handlers ran and in what order. The message box tests need no such
// form: one unpacks style numbers, the other expects an exception when a box opens unannounced.
struct Menus : ::testing::Test {
  GameHarness h;
  std::vector<std::string> log;
  Form* f = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "board", [this](ScriptedForm& form) {
      form.setBounds(0, 0, 8595, 7485);
      auto& game = form.addMenu(nullptr, "ga", "&Game");
      form.addMenu(&game, "new", "&New", {.shortcut = fkey(5)}).onClick = [this] { log.push_back("new"); };
      auto& opts = form.addMenu(nullptr, "sdz", "Options");
      form.addMenu(&opts, Name("ip", 0), "&1 Player", {.checked = true}).onClick = [this] { log.push_back("1p"); };
      form.addMenu(&opts, "snd", "&Sound", {.checked = true, .visible = false});
      auto& sdm = form.addMenu(&opts, "sdm", "Sudden Death");
      form.addMenu(&sdm, Name("sd", 1), "No time limit", {.shortcut = fkey(2)}).onClick = [this] { log.push_back("sd1"); };
      // A default button placed below the client area: never seen, still answers Enter.
      form.add<CommandButton>("Command1", {.rect = {240, 9000, 615, 375}, .isDefault = true}).onClick = [this] {
        log.push_back("enter");
      };
    });
    f = &h.open("board");
  }
};

TEST_F(Menus, ADisabledTopMenuBlocksItsItemsSubmenusAndShortcuts) {
  h.run([&] { f->menu("sdz").setEnabled(false); });
  EXPECT_FALSE(h.menu(*f, "ip", 0));
  // This item sits two levels down, inside "sdm", which is itself enabled; the block has to come
  // from the top menu.
  EXPECT_FALSE(h.menu(*f, "sd", 1));
  h.key(*f, kKeyF2);
  EXPECT_TRUE(log.empty());
  h.run([&] { f->menu("sdz").setEnabled(true); });
  h.key(*f, kKeyF2);
  EXPECT_TRUE(h.menu(*f, "ip", 0));
  h.key(*f, kKeyF5);
  // The log was empty until the menu was enabled again, so F2, the pick and F5 account for one
  // entry each.
  EXPECT_EQ(log, (std::vector<std::string>{"sd1", "1p", "new"}));
}

TEST_F(Menus, HiddenItemsKeepTheirCheckMarks) {
  EXPECT_TRUE(f->menu("snd").checked());
  // Nothing disables this item; being invisible is enough to make it unusable.
  EXPECT_FALSE(f->menu("snd").usable());
}

TEST_F(Menus, EnterFiresTheDefaultButtonOutsideTheClientAreaButNotAHiddenOne) {
  h.key(*f, kKeyReturn);
  EXPECT_EQ(log, std::vector<std::string>{"enter"});
  h.run([&] { f->get<CommandButton>("Command1").setVisible(false); });
  h.key(*f, kKeyReturn);
  EXPECT_EQ(log, std::vector<std::string>{"enter"});
}

TEST_F(Menus, TheDefaultButtonCanChangeAtRunTime) {
  auto& enter = f->add<CommandButton>("Command6", {.rect = {120, 2160, 615, 375}, .caption = "Enter"});
  enter.onClick = [this] { log.push_back("typed move"); };
  // "Command1" already holds the role from SetUp, so it must lose it here, or Enter would log
  // "enter".
  h.run([&] { enter.setDefault(true); });
  EXPECT_FALSE(f->get<CommandButton>("Command1").isDefault());
  h.key(*f, kKeyReturn);
  EXPECT_EQ(log, std::vector<std::string>{"typed move"});
}

TEST(MessageBoxes, StyleNumbersGiveButtonsIconAndDefault) {
  // 292 is 256 + 32 + 4: second button as default, question icon, Yes and No buttons. The second
  // button is No.
  const auto box = MessageBoxRequest::fromStyle("Game Over. Would you like to play again?", 292, "Try again?");
  EXPECT_EQ(box.buttons, Buttons::YesNo);
  EXPECT_EQ(box.icon, Icon::Question);
  EXPECT_EQ(box.defaultAnswer(), Answer::No);
  EXPECT_EQ(MessageBoxRequest::fromStyle("x", 0).defaultAnswer(), Answer::Ok);
}

TEST(MessageBoxes, AnUnexpectedBoxFailsTheTestAndNamesItsText) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "f", [](ScriptedForm& form) {
    form.add<CommandButton>("B", {.rect = {0, 0, 600, 300}}).onClick = [&form] { form.runtime().msgBox("   Invalid move!"); };
  });
  Form& f = h.open("f");
  try {
    h.click(f.get<CommandButton>("B"));
    // Reached only if the click returns normally, without the exception.
    FAIL() << "the box was not reported";
  } catch (const plat::testing::HarnessError& e) {
    EXPECT_NE(std::string(e.what()).find("   Invalid move!"), std::string::npos);
  }
}

}  // namespace
