// The start-up window: the program directory, the splash and its end, the
// Enter key, and the launcher's entries, highlight and buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "expected_notes.h"
#include "platform/hittest.h"
#include "shell/level_list.h"
#include "shell/module.h"
#include "shell/switching.h"
#include "shell/title.h"
#include "support/file_fixtures.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::module;
using game::title;
using game::testing::GameHarness;
using game::testing::ScriptedForm;
namespace windows = game::windows;

namespace {

// What a stand-in board saw of the module variables when it loaded.
struct Opening {
  std::string window;
  // Empty when nothing has asked for a level, which is different from any number. The same holds
  // for `bubbleflag`.
  std::optional<int> wallboard;
  std::optional<int> bubbleflag;
  // Tells the two orders apart: false when the start-up window was closed before this board
  // loaded, true when the board loaded first.
  bool titleWasOpen = false;
};

// A game with the start-up window and stand-ins for the boards.
struct Rig {
  GameHarness h;
  std::vector<Opening> openings;

  // A small window in place of a board, noting what it saw at its load.
  void standIn(const std::string& name) {
    // The load keeps a pointer to this rig, so a rig must stay where it was made for as long as
    // its windows can load.
    ScriptedForm::registerAs(h.rt(), name, [this, name](ScriptedForm& f) {
      f.setBounds(0, 0, 3000, 3000);
      const auto& m = module(h.rt());
      // The variables are copied while the board loads, so a later change to them cannot blur what
      // the board was given.
      openings.push_back({name, m.wallboard, m.bubbleflag, h.rt().form(windows::kTitle).loaded()});
    });
  }
  void standInForEveryBoard() {
    for (const char* w : {windows::kSquared, windows::kDazuridu, windows::kFourD, windows::kWall, windows::kDuderi,
                          windows::kOurHouse, windows::kBeyondVeziduzodo, windows::kDemos})
      standIn(w);
  }
  title& start() { return h.open<title>(windows::kTitle); }
  title& startLauncher() {
    title& t = start();
    // Exactly the length of the splash: at 2999 it still covers the window, at 3000 the launcher
    // is free.
    h.advance(3000);
    return t;
  }
  // The index is also the entry's place in `kLevelList`, so tests can take the expected colour and
  // caption from there.
  Label& entry(title& t, int i) { return t.get<Label>("Label11", i); }
  OptionButton& button(title& t, int i) { return t.get<OptionButton>("Option1", i); }
  // A point of the launcher's background picture, clear of every entry.
  Point backgroundPoint(title& t) {
    const Point origin = formPointOf(t.get<Image>("Image4"));
    return {origin.x + 6900, origin.y + 4850};
  }
};

// The rig is kept apart from the test class so that a test can make a new one for each case.
// Nothing is opened in advance: the command line, the current directory and the scripted boards
// must be in place before the window loads.
struct StartUp : ::testing::Test, Rig {};

// ---------------------------------------------------------------- program directory

TEST_F(StartUp, OnlyAQuestionMarkAloneNamesTheFixedFolder) {
  // The whole line has to equal "?". Nothing is trimmed, so a blank before or after it already
  // gives the current directory.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"?", true}, {"", false}, {"??", false}, {"? ", false}, {" ?", false}, {"?x", false}, {"/?", false},
  };
  for (const auto& [line, fixed] : cases) {
    SCOPED_TRACE("command line \"" + line + "\"");
    GameHarness g;
    g.commandLineText = line;
    g.currentDir = "/home/player/games/dovrel";
    g.open(windows::kTitle);
    EXPECT_EQ(module(g.rt()).progdir, fixed ? "C:\\Program Files\\Dovrel 2006 - 2D 3D 4D" : g.currentDir);
  }
}

TEST_F(StartUp, ADriveRootKeepsItsTrailingSeparator) {
  // The root is the one directory whose name is its separator; cutting that off would leave an
  // empty path.
  h.currentDir = "/";
  start();
  EXPECT_EQ(module(h.rt()).progdir, "/");
}

// A program folder whose real name holds backslashes is the folder the game
// uses: the help, the book and the score file are looked for in it, never
// where its backslashes would lead ("a/b", or "elsewhere" beside "x"), and
// the messages keep the game's own text.  With "?" the fixed folder is the
// game's own text and takes the machine's separators, while the score file
// stays in the current directory.
TEST(ProgramFolder, AFolderWhoseNameHoldsBackslashesIsTheOneTheGameUses) {
  namespace fs = std::filesystem;
  struct Case {
    const char* folder;
    const char* commandLine;
  };
  // Here a backslash is an ordinary character in a file name, so each folder is one directory
  // entry, `x\..\elsewhere` included.
  for (const Case& c : {Case{"a\\b", ""}, Case{"x\\..\\elsewhere", ""}, Case{"a\\b", "?"}}) {
    SCOPED_TRACE(std::string(c.folder) + ", command line \"" + c.commandLine + "\"");
    Rig r;
    GameHarness& g = r.h;
    const fs::path root = g.currentDir;
    const fs::path folder = root / c.folder;
    // These are the places that a wrongly translated path would reach. They are created so that a
    // stray file could really be written there and then be counted at the end.
    const std::vector<fs::path> elsewhere = {root / "a" / "b", root / "x", root / "elsewhere"};
    fs::create_directories(folder);
    for (const fs::path& p : elsewhere) fs::create_directories(p);
    g.currentDir = folder.string();
    g.commandLineText = c.commandLine;
    title& t = r.startLauncher();
    const bool fixed = std::string(c.commandLine) == "?";
    const std::string progdir = fixed ? "C:\\Program Files\\Dovrel 2006 - 2D 3D 4D" : g.currentDir;
    // The fixed folder is expected with forward slashes once it is used as a path. A real folder
    // is expected unchanged, backslashes included, since changing them would name another
    // directory.
    const std::string onDisk = fixed ? "C:/Program Files/Dovrel 2006 - 2D 3D 4D" : g.currentDir;
    EXPECT_EQ(module(g.rt()).progdir, progdir);

    g.expectBox(Answer::Ok);
    g.expectBox(Answer::Yes);
    g.click(r.button(t, 2));
    EXPECT_EQ(g.documents, std::vector<std::string>{onDisk + "/Tarvenoth.pdf"});

    // Makes the help viewer fail, so that the message, which shows the program directory as the
    // game words it, can be checked beside the path handed over.
    g.programsStart = false;
    g.expectBox(g.currentDir);
    g.expectBox("   " + progdir + "\\dovrel.hlp was not found in current directory.");
    g.run([&] { game::showhelp(g.rt()); });
    ASSERT_EQ(g.programs.size(), 1u);
    EXPECT_EQ(g.programs[0].args, std::vector<std::string>{onDisk + "/dovrel.hlp"});

    // The Squared board's load makes the score file in the current directory.
    g.open(windows::kSquared);
    EXPECT_TRUE(fs::is_regular_file(folder / "scores.hi"));
    for (const fs::path& p : elsewhere) EXPECT_EQ(game::testing::entriesIn(p), 0) << p;
  }
}

// ---------------------------------------------------------------- splash

TEST_F(StartUp, TheSplashCoversTheWindowForThreeSecondsThenTheLauncherShowsRecentred) {
  title& t = start();
  auto& splash = t.get<PictureBox>("Picture2");
  auto& launcher = t.get<PictureBox>("Picture1");
  const Size screen = h.screen;
  EXPECT_TRUE(splash.visible());
  EXPECT_TRUE(launcher.visible());  // beneath the splash already
  EXPECT_EQ(t.width(), 7320);
  EXPECT_EQ(t.height(), 3855);
  EXPECT_EQ(t.left(), (screen.width - 7320) / 2);
  EXPECT_EQ(t.top(), (screen.height - 3855) / 2);
  EXPECT_EQ(splash.rect(), (Rect{0, 0, 7605, 3855}));
  EXPECT_EQ(launcher.left(), 120);
  EXPECT_EQ(launcher.top(), 120);

  // One step short of the end; the single step further down then pins the change to exactly 3000.
  h.advance(2999);
  EXPECT_TRUE(splash.visible());
  EXPECT_EQ(t.height(), 3855);

  const Twips topDuringSplash = t.top();
  h.advance(1);
  EXPECT_FALSE(splash.visible());
  EXPECT_EQ(t.width(), 7320);
  EXPECT_EQ(t.height(), 5310);
  EXPECT_EQ(t.left(), (screen.width - 7320) / 2);
  EXPECT_EQ(t.top(), (screen.height - 5310) / 2);
  // The window grows by 5310 - 3855 = 1455 and is centred again, so its top rises by half of that.
  // With an even screen height the integer divisions give 727 on both sides.
  EXPECT_EQ(topDuringSplash - t.top(), 1455 / 2);
  EXPECT_FALSE(t.get<Timer>("Timer2").running());

  // It fires once: nothing moves again.
  h.run([&] { t.setTop(100); });
  h.advance(10000);
  EXPECT_EQ(t.top(), 100);
}

TEST_F(StartUp, TheRaisedFrameLiesLightOverDarkWhereItsSidesCross) {
  title& t = startLauncher();
  // The light top crosses the dark right side, the light left side the dark bottom.
  EXPECT_EQ(t.point(7300, 20), 0x00FFFFFFu);
  EXPECT_EQ(t.point(15, 5280), 0x00FFFFFFu);
  // Elsewhere each side shows its own colour.
  EXPECT_EQ(t.point(7300, 2000), 0x00808080u);
  EXPECT_EQ(t.point(3000, 5280), 0x00808080u);
  EXPECT_EQ(t.point(3000, 20), 0x00FFFFFFu);
}

TEST_F(StartUp, DuringTheSplashTheLauncherCanBeNeitherClickedNorHovered) {
  standInForEveryBoard();
  title& t = start();
  Label& squared = entry(t, 3);
  const Point p = GameHarness::centreOf(squared);
  h.moveTo(t, p.x, p.y);
  // Aimed at a point of the window and not at the label, so the control on top there receives it.
  // That is the splash, and the entry beneath keeps its own colour.
  h.clickAt(t, p.x, p.y);
  EXPECT_EQ(squared.foreColor(), 0x00C00000u);
  EXPECT_TRUE(openings.empty());
  EXPECT_TRUE(t.loaded());
}

TEST_F(StartUp, EnterDuringTheSplashOpensTheSquaredBoardAndTheSplashTimerNeverFires) {
  standIn(windows::kSquared);
  title& t = start();
  h.advance(1000);
  h.key(t, kKeyReturn);
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].window, windows::kSquared);
  EXPECT_FALSE(openings[0].titleWasOpen);
  EXPECT_FALSE(t.loaded());
  EXPECT_TRUE(h.rt().form(windows::kSquared).visible());
  // The timer had 2000 left when Enter was pressed. Going well past that shows that closing the
  // window also stopped its timer.
  h.advance(5000);
  EXPECT_EQ(t.height(), 3855);  // the end of the splash never ran
  EXPECT_FALSE(h.ended());
}

TEST_F(StartUp, EnterOnTheLauncherOpensTheSquaredBoardWhereverTheFocusIs) {
  standIn(windows::kSquared);
  title& t = startLauncher();
  // With the focus on an option button, Enter must still reach the window's own key handling and
  // not press the button.
  h.run([&] { t.focusControl(button(t, 2), false); });
  h.key(t, kKeyReturn);
  EXPECT_FALSE(t.loaded());
  EXPECT_TRUE(h.rt().form(windows::kSquared).visible());
}

// A game of the start-up window alone: no board is registered, as before
// the boards are part of the game.
struct StartUpAlone : ::testing::Test {
  plat::testing::Harness h;
  StartUpAlone() {
    h.setRenderer(&game::testing::sharedRenderer());
    // The start-up window is the only one registered, so a request for a board finds no target
    // until a test registers one.
    h.rt().registerForm<title>(windows::kTitle);
  }
  title& startLauncher() {
    title& t = h.open<title>(windows::kTitle);
    h.advance(3000);
    return t;
  }
};

TEST_F(StartUpAlone, WithoutASquaredBoardEnterLeavesTheStartUpWindowOpen) {
  title& t = h.open<title>(windows::kTitle);
  h.key(t, kKeyReturn);
  // The target must be checked before this window closes. It is the only window, so closing it
  // first would end the game.
  EXPECT_TRUE(t.loaded());
  EXPECT_FALSE(h.ended());
}

TEST_F(StartUpAlone, EntriesOfBoardsNotYetInTheGameDoNothingAndWorkOnceTheBoardIsThere) {
  title& t = startLauncher();
  h.click(t.get<Label>("Label11", 8));
  h.click(t.get<Label>("Label11", 13));
  EXPECT_TRUE(t.loaded());
  // Entries 8 and 13 would ask for level 5 and for flag 1. With no board to open, neither request
  // may be stored, or it would wait there for the next board that reads it.
  EXPECT_FALSE(module(h.rt()).wallboard.has_value());
  EXPECT_FALSE(module(h.rt()).bubbleflag.has_value());

  std::optional<int> seen;
  ScriptedForm::registerAs(h.rt(), windows::kWall, [&](ScriptedForm& f) {
    f.setBounds(0, 0, 3000, 3000);
    seen = module(h.rt()).wallboard;
  });
  // The same label, clicked again without reopening the launcher: whether the board exists is
  // decided at the click and not when the window loads.
  h.click(t.get<Label>("Label11", 8));
  EXPECT_EQ(seen, 5);
  EXPECT_FALSE(t.loaded());
  EXPECT_TRUE(h.rt().form(windows::kWall).visible());
}

TEST_F(StartUpAlone, WithoutTheDemosMenuFiveDVersionLeavesTheLauncherAsItWas) {
  title& t = startLauncher();
  h.click(t.get<OptionButton>("Option1", 1));
  EXPECT_TRUE(t.loaded());
  EXPECT_FALSE(t.get<OptionButton>("Option1", 1).value());
  // `Option2` is where the selection rests. It has to get the selection back even when nothing
  // opened, so that the button can be pressed again.
  EXPECT_TRUE(t.get<OptionButton>("Option2").value());
}

// ---------------------------------------------------------------- quick launch

TEST_F(StartUp, EachEntryOpensItsBoardWithItsRequest) {
  struct Case {
    int index;
    const char* opens;  // null: the start-up window stays
    std::optional<int> wallboard;
    std::optional<int> bubbleflag;
  };
  // Entries 5 to 9 ask for the level three below their index, so entry 8 asks for 5; entry 4 opens
  // the same board without a level. Entries 2 and 13 share a board and differ in the flag alone.
  // Entries 10 and 16 answer with a message and have a test of their own.
  const std::vector<Case> cases = {
      {0, nullptr, {}, {}},
      {1, nullptr, {}, {}},
      {2, windows::kDazuridu, {}, {}},
      {3, windows::kSquared, {}, {}},
      {4, windows::kWall, {}, {}},
      {5, windows::kWall, 2, {}},
      {6, windows::kWall, 3, {}},
      {7, windows::kWall, 4, {}},
      {8, windows::kWall, 5, {}},
      {9, windows::kWall, 6, {}},
      {11, windows::kDuderi, {}, {}},
      {12, nullptr, {}, {}},
      {13, windows::kDazuridu, {}, 1},
      {14, nullptr, {}, {}},
      {15, windows::kFourD, {}, {}},
      {17, windows::kOurHouse, {}, {}},
      {18, windows::kBeyondVeziduzodo, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.index) + " " + game::kLevelList[c.index].caption);
    // A new rig for each entry, because a click can close the launcher and the module variables
    // would carry one entry's request into the next case.
    Rig s;
    s.standInForEveryBoard();
    title& t = s.startLauncher();
    s.h.click(s.entry(t, c.index));
    if (!c.opens) {
      EXPECT_TRUE(s.openings.empty());
      EXPECT_TRUE(t.loaded());
      EXPECT_EQ(s.entry(t, c.index).foreColor(), game::kLevelList[c.index].colour);
      continue;
    }
    ASSERT_EQ(s.openings.size(), 1u);
    EXPECT_EQ(s.openings[0].window, c.opens);
    EXPECT_EQ(s.openings[0].wallboard, c.wallboard);
    EXPECT_EQ(s.openings[0].bubbleflag, c.bubbleflag);
    EXPECT_FALSE(s.openings[0].titleWasOpen);
    EXPECT_FALSE(t.loaded());
    EXPECT_TRUE(s.h.rt().form(c.opens).visible());
    // The start-up window was already closed when the board loaded, and that gap must not count as
    // the last window closing.
    EXPECT_FALSE(s.h.ended());
  }
}

TEST_F(StartUp, TheWallEntryLeavesALevelChosenEarlierInPlace) {
  standInForEveryBoard();
  module(h.rt()).wallboard = 7;
  title& t = startLauncher();
  h.click(entry(t, 4));
  ASSERT_EQ(openings.size(), 1u);
  // Entry 4 has no level of its own, so it must leave the variable alone: resetting it would lose
  // the 7 set before the launcher opened.
  EXPECT_EQ(openings[0].wallboard, 7);
}

TEST_F(StartUp, TheTwoBoardsNotOfferedAnswerWithAMessageAndTheWindowStays) {
  standInForEveryBoard();
  title& t = startLauncher();
  for (int i : {10, 16}) {
    h.expectBox(Answer::Ok);
    h.click(entry(t, i));
    // The harness keeps its boxes over both rounds, so the second entry brings the count to two
    // and the newest box is the last one.
    ASSERT_EQ(h.boxes().size(), i == 10 ? 1u : 2u);
    const auto& box = h.boxes().back().request;
    EXPECT_NE(box.text.find("\"5D version\""), std::string::npos) << box.text;
    EXPECT_EQ(box.title, kAppTitle);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.icon, Icon::None);
    EXPECT_TRUE(t.loaded());
  }
  EXPECT_TRUE(openings.empty());
}

TEST_F(StartUp, TheLevelListShowsItsCaptionsAsWritten) {
  title& t = startLauncher();
  EXPECT_EQ(entry(t, 10).caption(), "The Wall- Tesseractal" + std::string(21, ' ') + "Wall *");
  // The caption is read back with both ampersands; a label draws the pair as a single one.
  EXPECT_EQ(entry(t, 16).caption(), "4D Dovrel Stacked && Editable *");
  EXPECT_TRUE(entry(t, 18).autoSize());
  EXPECT_EQ(entry(t, 12).align(), Align::Centre);
  EXPECT_TRUE(entry(t, 14).font().underline);
  EXPECT_EQ(entry(t, 14).font().size, 24);
  for (int i = 0; i < game::kLevelCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(entry(t, i).transparent());
    EXPECT_TRUE(entry(t, i).font().bold);
  }
}

// ---------------------------------------------------------------- highlight

TEST_F(StartUp, TheHighlightFollowsThePointerByItsRules) {
  const Colour green = 0x0000C000;
  struct Case {
    const char* name;
    std::vector<std::string> moves;  // an entry's index, "background", "button", "margin"
    std::map<int, Colour> colours;   // entries checked afterwards
  };
  // One entry at a time is green, and it stays so until another entry or the background is
  // reached. In the last case entry 2 keeps its green over heading 0 and gives it up only when the
  // pointer gets to 17.
  const std::vector<Case> cases = {
      {"onto an entry", {"3"}, {{3, green}, {4, 0x00800080}}},
      {"straight from one entry onto another", {"3", "4"}, {{3, 0x00C00000}, {4, green}}},
      {"a heading, the hint line, a button and the margin keep it", {"3", "1", "12", "button", "margin"},
       {{3, green}, {1, 0x00808000}, {12, 0x00800080}}},
      {"the background clears it", {"3", "background"}, {{3, 0x00C00000}}},
      {"back to the same entry after the background", {"3", "background", "3"}, {{3, green}}},
      {"moving within the green entry keeps it green", {"3", "3"}, {{3, green}}},
      {"the background, then another entry", {"13", "background", "2", "background"},
       {{13, 0x00FF8080}, {2, 0x00FF0000}}},
      {"an entry not offered turns green too", {"16"}, {{16, green}}},
      {"headings never turn green", {"0", "1", "12", "14"},
       {{0, 0x00008080}, {1, 0x00808000}, {12, 0x00800080}, {14, 0x00008000}}},
      {"a heading between two entries", {"2", "0", "17"}, {{2, 0x00FF0000}, {17, green}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig s;
    title& t = s.startLauncher();
    for (const std::string& m : c.moves) {
      if (m == "background") {
        const Point p = s.backgroundPoint(t);
        s.h.moveTo(t, p.x, p.y);
      } else if (m == "button") {
        s.h.hover(s.button(t, 0));
      } else if (m == "margin") {
        // The launcher begins 120 from the left, so 60 lies on the window itself, outside the
        // background picture, and must not clear the highlight.
        s.h.moveTo(t, 60, 2000);
      } else {
        s.h.hover(s.entry(t, std::stoi(m)));
      }
    }
    for (const auto& [i, colour] : c.colours) EXPECT_EQ(s.entry(t, i).foreColor(), colour) << "entry " << i;
  }
}

// ---------------------------------------------------------------- buttons

TEST_F(StartUp, ProgrammingNotesShowsFourBoxesAndCanBePressedAgain) {
  title& t = startLauncher();
  // The second round proves that the first one gave the selection back: a button still selected
  // would not answer a new click.
  for (int round = 0; round < 2; ++round) {
    for (const char* note : kExpectedNotes) h.expectBox(note);
    h.click(button(t, 0));
    // No queued note is left over, so each one was shown; the eight boxes counted below are four
    // for each of the two rounds.
    EXPECT_EQ(h.boxesLeft(), 0u);
    EXPECT_FALSE(button(t, 0).value());
    EXPECT_TRUE(t.get<OptionButton>("Option2").value());
  }
  ASSERT_EQ(h.boxes().size(), 8u);
  for (const auto& b : h.boxes()) {
    EXPECT_EQ(b.request.title, kAppTitle);
    EXPECT_EQ(b.request.buttons, Buttons::Ok);
    EXPECT_EQ(b.request.icon, Icon::None);
  }
  EXPECT_TRUE(t.loaded());
}

TEST_F(StartUp, TheBookIsOfferedAndOpensOnlyOnYes) {
  module(h.rt());
  title& t = startLauncher();
  const std::string question =
      "   A PDF document version of Book One of the book \"Tarvenoth\" comes with this special combined 2D, 3D, 4D "
      "version of this game. Would you like to view it now? It is in the same directory as the program. If you click "
      "Yes the program will load it into your default PDF document viewer.";
  // The first box accepts any text, while the second must carry the question word for word. The
  // answer No has to leave the list of opened documents empty.
  h.expectBox(Answer::Ok);
  h.expectBox(question, Answer::No);
  h.click(button(t, 2));
  ASSERT_EQ(h.boxes().size(), 2u);
  EXPECT_EQ(h.boxes()[0].request.title, "Dazuriduers, X-Ray Vision, wireframe tesseracts, sensible time distortions...");
  EXPECT_EQ(h.boxes()[0].request.buttons, Buttons::Ok);
  const auto& ask = h.boxes()[1].request;
  EXPECT_EQ(ask.buttons, Buttons::YesNo);
  EXPECT_EQ(ask.icon, Icon::Question);
  // No is the default, so pressing Enter without reading does not start the viewer.
  EXPECT_EQ(ask.defaultAnswer(), Answer::No);
  EXPECT_NE(ask.title, kAppTitle);
  EXPECT_TRUE(h.documents.empty());
  EXPECT_TRUE(t.get<OptionButton>("Option2").value());

  h.expectBox(Answer::Ok);
  h.expectBox(question, Answer::Yes);
  h.click(button(t, 2));
  // One document after two questions: the Yes alone opened it. With no command line the program
  // directory is the current one, hence this path.
  EXPECT_EQ(h.documents, std::vector<std::string>{h.currentDir + "/Tarvenoth.pdf"});
  EXPECT_TRUE(t.loaded());
  EXPECT_FALSE(button(t, 2).value());
}

TEST_F(StartUp, FiveDVersionOpensTheDemosMenuBeforeTheStartUpWindowCloses) {
  standInForEveryBoard();
  title& t = startLauncher();
  h.click(button(t, 1));
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].window, windows::kDemos);
  // The reverse of the entries, where the start-up window closes first: here it is still open
  // while the menu loads and closes after that.
  EXPECT_TRUE(openings[0].titleWasOpen);
  EXPECT_FALSE(t.loaded());
  EXPECT_TRUE(h.rt().form(windows::kDemos).visible());
  EXPECT_FALSE(h.ended());
}

}  // namespace
