// Typing into a text box goes key by key, each character as the key that
// types it: a letter never arrives as an F key, so "p", "q", "t" and "x"
// neither open help nor end the program.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

struct Typing : ::testing::Test {
  GameHarness h;
  std::vector<std::string> shortcuts;
  std::vector<std::pair<int, int>> keys;  // key, shift as the text box saw them
  Form* f = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "board", [this](ScriptedForm& form) {
      form.setBounds(0, 0, 8595, 7485);
      auto& game = form.addMenu(nullptr, "ga", "&Game");
      // Every F key a board uses, and Exit among them.
      for (int n : {1, 2, 5, 9})
        form.addMenu(&game, Name("f", n), "F" + std::to_string(n), {.shortcut = fkey(n)}).onClick = [this, n, &form] {
          shortcuts.push_back("F" + std::to_string(n));
          if (n == 9) form.runtime().endProgram();
        };
      auto& box = form.add<TextBox>("Text1", {.rect = {60, 2640, 6000, 285}});
      box.onKeyDown = [this](int key, int shift) { keys.emplace_back(key, shift); };
    });
    f = &h.open("board");
  }
  TextBox& box() { return f->get<TextBox>("Text1"); }
};

TEST_F(Typing, EveryPrintableCharacterArrivesAsItselfAndNoneIsAShortcut) {
  std::string all;
  for (char c = ' '; c <= '~'; ++c) all += c;
  h.type(box(), all);
  EXPECT_FALSE(h.ended());
  EXPECT_TRUE(shortcuts.empty());
  EXPECT_EQ(box().text(), all);
  ASSERT_EQ(keys.size(), all.size());
  // No character's key is one of the keys the runtime names otherwise
  // (arrows, Delete, the F keys).
  for (const auto& [key, shift] : keys) {
    EXPECT_FALSE(key >= kKeyLeft && key <= kKeyDown) << key;
    EXPECT_NE(key, kKeyDelete);
    EXPECT_FALSE(key >= kKeyF1 && key <= kKeyF12) << key;
  }
}

TEST_F(Typing, ACharacterIsTheKeyOfTheClassicKeyboard) {
  struct Case {
    char c;
    int key;
    int shift;
  };
  const Case cases[] = {
      {'x', 'X', 0}, {'X', 'X', kShiftKey}, {'p', 'P', 0}, {'7', '7', 0},     {'(', '9', kShiftKey}, {')', '0', kShiftKey},
      {'.', 190, 0}, {'%', '5', kShiftKey}, {'&', '7', kShiftKey}, {'\'', 222, 0}, {'"', 222, kShiftKey}, {' ', kKeySpace, 0},
  };
  for (const Case& c : cases) {
    const KeyStroke k = keyOfCharacter(c.c);
    EXPECT_EQ(k.key, c.key) << c.c;
    EXPECT_EQ(k.shift, c.shift) << c.c;
  }
  EXPECT_EQ(keyOfCharacter('\xe9').key, 0);  // no key of its own
}

TEST_F(Typing, FKeysStillReachTheMenusWhileTheBoxHasTheFocus) {
  h.type(box(), "fl3");
  h.key(*f, kKeyF5);
  EXPECT_EQ(shortcuts, std::vector<std::string>{"F5"});
  h.key(*f, kKeyF9);
  EXPECT_TRUE(h.ended());
}

}  // namespace
