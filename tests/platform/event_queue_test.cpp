// Input that arrives while a handler runs waits its turn; the end of the
// program unwinds at once; windows unload safely from their own handlers.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

TEST(EventQueue, AClickDuringAPauseIsHandledAfterTheHandlerReturnsInOrder) {
  GameHarness h;
  std::vector<std::string> log;
  ScriptedForm::registerAs(h.rt(), "board", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 4000);
    auto& a = f.add<Label>("A", {.rect = {0, 0, 1000, 1000}, .transparent = true});
    auto& b = f.add<Label>("B", {.rect = {2000, 0, 1000, 1000}, .transparent = true});
    a.onClick = [&] {
      log.push_back("A starts");
      f.runtime().pause(1000);
      log.push_back("A ends");
    };
    b.onClick = [&] { log.push_back("B"); };
  });
  Form& f = h.open("board");
  // Runs in the first pause only. Both clicks land while A's handler is still inside pause(), so
  // they are queued and this action's own log line comes before either is handled. A's second run
  // pauses without new clicks, which is why the queue empties.
  h.duringNextPause([&] {
    h.clickAt(f, 2500, 500);
    h.clickAt(f, 500, 500);
    log.push_back("clicked during the pause");
  });
  const long long before = h.now();
  h.clickAt(f, 500, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"A starts", "clicked during the pause", "A ends", "B", "A starts", "A ends"}));
  // A's handler ran twice, once for the direct click and once for the queued one, and each run
  // paused for 1000 ms.
  EXPECT_EQ(h.now() - before, 2000);  // the virtual clock: no real time passed
}

// endProgram() does not return to its caller: the line after deep() is skipped. The other window
// is closed as well, but without its unload handler, so "deep" stays the only entry.
TEST(EventQueue, EndingTheProgramDeepInsideAHandlerClosesEveryWindowAndRunsNothingAfter) {
  GameHarness h;
  std::vector<std::string> log;
  ScriptedForm::registerAs(h.rt(), "other", [](ScriptedForm& f) { f.setBounds(0, 0, 3000, 3000); });
  ScriptedForm::registerAs(h.rt(), "main", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 4000);
    f.add<CommandButton>("Quit", {.rect = {0, 0, 1000, 500}, .caption = "Quit"}).onClick = [&] {
      auto deep = [&] {
        log.push_back("deep");
        f.runtime().endProgram();
      };
      deep();
      log.push_back("after the end");
    };
    f.add<Label>("Late", {.rect = {2000, 0, 1000, 500}}).onClick = [&] { log.push_back("late click"); };
  });
  auto& other = dynamic_cast<ScriptedForm&>(h.open("other"));
  other.whenUnloaded = [&](ScriptedForm&) { log.push_back("unload handler"); };
  Form& f = h.open("main");
  h.clickAt(f, 500, 200);
  EXPECT_EQ(log, std::vector<std::string>{"deep"});
  EXPECT_TRUE(h.ended());
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(other.loaded());
  // Input after the end raises an error in the harness instead of being dropped quietly.
  EXPECT_THROW(h.clickAt(f, 2500, 200), plat::testing::HarnessError);
}

TEST(EventQueue, AWindowThatUnloadsAndReloadsItselfInItsOwnMenuHandlerWorks) {
  GameHarness h;
  int loads = 0;
  ScriptedForm::registerAs(h.rt(), "board", [&](ScriptedForm& f) {
    f.setBounds(0, 0, 6000, 4000);
    f.add<Label>("Status", {.rect = {0, 0, 3000, 300}, .caption = "fresh"});
    auto& game = f.addMenu(nullptr, "ga", "&Game");
    f.addMenu(&game, "new", "&New", {.shortcut = fkey(5)}).onClick = [&f] {
      // Taken before the unload. Loading builds new controls, so this one and the Status fetched
      // after the reload are different objects, and "stale" must not show up on the new one.
      Label& before = f.get<Label>("Status");
      f.unload();
      f.load();
      f.show();
      // The old controls stay valid until the handler has returned.
      before.setCaption("stale");
      f.get<Label>("Status").setCaption("reloaded");
    };
  });
  auto& f = dynamic_cast<ScriptedForm&>(h.open("board"));
  // Set after the window was opened, so the first load is not counted: the menu choice makes it 1
  // and the F5 key 2.
  f.whenLoaded = [&](ScriptedForm&) { ++loads; };
  f.get<Label>("Status").setCaption("played");
  ASSERT_TRUE(h.menu(f, "new"));
  EXPECT_FALSE(h.ended());
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(f.get<Label>("Status").caption(), "reloaded");
  // F5 is the shortcut of the same item. It now acts on the reloaded window, so this also shows
  // that the rebuilt menu has its shortcut and handler.
  h.key(f, kKeyF5);
  EXPECT_EQ(loads, 2);
}

TEST(EventQueue, TheProgramEndsWhenTheLastWindowClosesAndNotBefore) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "a", [](ScriptedForm& f) { f.setBounds(0, 0, 3000, 3000); });
  ScriptedForm::registerAs(h.rt(), "b", [](ScriptedForm& f) {
    f.setBounds(0, 0, 3000, 3000);
    // Switching: close this window first, then open the other one.
    f.add<CommandButton>("Go", {.rect = {0, 0, 1000, 500}}).onClick = [&f] {
      // After this line no window is open until "a" is shown on the next one. The program has to
      // outlast that gap, so losing the last window in the middle of a handler must not end it at
      // once.
      f.unload();
      f.runtime().form("a").show();
    };
  });
  Form& b = h.open("b");
  h.click(b.get<CommandButton>("Go"));
  EXPECT_FALSE(h.ended());
  EXPECT_TRUE(h.rt().form("a").visible());
  h.closeBox(h.rt().form("a"));
  EXPECT_TRUE(h.ended());
}

}  // namespace

namespace {

TEST(EventQueue, AWindowIsPaintedAfterItAppearsAndWhenItComesToTheFront) {
  GameHarness h;
  std::vector<std::string> log;
  ScriptedForm::registerAs(h.rt(), "about", [](ScriptedForm& f) { f.setBounds(0, 0, 5925, 2700); });
  // Fetched through form() rather than opened, so that the handlers below are in place before the
  // window loads.
  auto& f = dynamic_cast<ScriptedForm&>(h.rt().form("about"));
  f.whenLoaded = [&](ScriptedForm&) { log.push_back("load"); };
  f.whenActivated = [&](ScriptedForm&) { log.push_back("activate"); };
  f.whenPainted = [&](ScriptedForm&) { log.push_back("paint"); };
  h.run([&] {
    f.show();
    log.push_back("shown");
    f.show();
  });
  // show() loads and activates before it returns, so both entries precede "shown", while painting
  // waits until the action is over. The second show() finds the window already up and adds no
  // further load, activation or paint.
  EXPECT_EQ(log, (std::vector<std::string>{"load", "activate", "shown", "paint"}));
}

}  // namespace
