// The Wall's high-score list: read from "scores.hi" at every load, shown in
// the panel, a qualifying Nurel win entered in its place with the name typed,
// saved at once and by OK, and every kind of bad file in the player's folder
// met without a crash and without losing what it held.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "boards/high_scores/score_numbers.h"
#include "boards/wall/high_score_list.h"
#include "fixture.h"
#include "support/file_fixtures.h"

namespace game::wall::testing {
namespace {

namespace fs = std::filesystem;
using game::testing::makePipe;
using game::testing::permissionsBind;
using game::testing::restorePermissions;
using game::testing::setMode;
using game::testing::slurp;
using game::testing::writeBytes;
using rules::kBlueOwner;

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entriesOf(const high_scores::HighScores& list) {
  Entries e;
  for (std::size_t i = 1; i <= 5; ++i) e.emplace_back(list.hinames[i], list.hiscores[i]);
  return e;
}

Entries defaults() {
  Entries e;
  for (const high_scores::ScoreEntry& d : kDefaultScores) e.emplace_back(d.name, d.score);
  return e;
}

// The file's text for a list of five entries.
std::string fileText(const Entries& e) {
  std::string text;
  for (const auto& [name, score] : e) text += name + "\r\n" + score + "\r\n";
  return text;
}

// A literal's bytes, noughts included.
template <std::size_t N>
std::string bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}

constexpr const char* kPrompt = "You made the list of high scores!\nEnter your nane for the list below";
constexpr const char* kSaveFailed = "The high scores could not be saved in \"scores.hi\":\n";

// A Wall not yet opened, so that the folder can be prepared first.
struct ScoresRig : WallRig {
  ScoresRig() = default;
  ScoresRig(const ScoresRig&) = delete;
  ScoresRig& operator=(const ScoresRig&) = delete;
  ~ScoresRig() { restorePermissions(h.currentDir); }
  fs::path file() const { return fs::path(h.currentDir) / "scores.hi"; }

  // Ends the game in the mode chosen with these points: every line but 17 is
  // claimed and every box already scored, so Blue's line 17 (dots 6 and 7)
  // scores nothing and is the last.
  void endGame(long bluePoints, long redPoints) {
    for (int l = 1; l <= kLines; ++l)
      if (l != 17) claim(l, kBlueOwner);
    for (int q = 1; q <= kSquares; ++q) w->game().boxdone[static_cast<std::size_t>(q)] = 1;
    h.run([&] {
      label("Label29").setCaption(std::to_string(bluePoints));
      label("Label30").setCaption(std::to_string(redPoints));
    });
    h.expectBox();  // the verdicts
    move(6, 7);
    ASSERT_EQ(w->state().movesleft, 0);
  }
  // A Nurel win by Blue against the computer, with the name typed.
  void blueWins(long points, std::optional<std::string> typed) {
    h.expectInput(std::move(typed));
    endGame(points, 0);
  }

  // The panel's rows as entries; each score row begins with four tabs.
  Entries shown() const {
    const std::vector<std::string>& rows = list("List2").items();
    EXPECT_EQ(rows.size(), 10u);
    Entries e;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
      EXPECT_EQ(rows[i + 1].substr(0, 4), "\t\t\t\t") << i;
      e.emplace_back(rows[i], rows[i + 1].substr(4));
    }
    return e;
  }
  bool showsHighScores() const {
    return panel().visible() && label("Label37").caption() == "High Scores" && list("List2").visible() &&
           !list("List1").visible();
  }
  // The entries the file holds, read as a load reads them.
  Entries onDisk() const {
    high_scores::HighScores list;
    high_scores::parseScoreFile(slurp(file()), list);
    return entriesOf(list);
  }
  void ok() { h.click(w->get<plat::CommandButton>("Command4")); }
};

struct HighScores : ::testing::Test, ScoresRig {};

// ------------------------------------------------------------- the list

TEST_F(HighScores, AtFirstStartTheFileIsMadeEmptyAndThePanelListsTheDefaults) {
  open();
  ASSERT_TRUE(fs::is_regular_file(file()));
  EXPECT_EQ(fs::file_size(file()), 0u);
  EXPECT_FALSE(panel().visible());
  choose("high");
  EXPECT_TRUE(showsHighScores());
  EXPECT_EQ(list("List2").items(),
            (std::vector<std::string>{"MasterCube", "\t\t\t\t62,000", "Supersonic", "\t\t\t\t51,000", "Lister's curry",
                                      "\t\t\t\t47,000", "Tempest", "\t\t\t\t22,000", "Shinandoah", "\t\t\t\t19,000"}));
  // Shown again, the rows are rebuilt, not added to.
  choose("mvs");
  choose("high");
  EXPECT_EQ(shown(), defaults());

  // OK writes the ten lines even when nothing changed.
  ok();
  EXPECT_FALSE(panel().visible());
  EXPECT_FALSE(list("List2").visible());
  EXPECT_EQ(slurp(file()), fileText(defaults()));
  EXPECT_TRUE(h.boxes().empty());
}

TEST_F(HighScores, OkOnTheMovesPanelWritesNothingAndOnTheHighScoresItEmptiesTheMovesList) {
  open();
  twoPlayers();
  play(1);
  play(2);
  ASSERT_EQ(list("List1").items().size(), 2u);
  choose("mvs");
  ok();
  EXPECT_EQ(fs::file_size(file()), 0u);
  EXPECT_EQ(list("List1").items().size(), 2u);

  // In the middle of a game too.
  choose("high");
  ok();
  EXPECT_EQ(slurp(file()), fileText(defaults()));
  EXPECT_TRUE(list("List1").items().empty());
  EXPECT_EQ(owner(2), rules::kRedOwner);
}

TEST_F(HighScores, AWinEntersTheListAtItsPlaceAndTheFileHoldsItAtOnce) {
  struct Case {
    long points;
    int place;  // 0: no entry
  };
  const Case cases[] = {{99000, 1}, {62000, 1}, {51001, 2}, {51000, 2}, {47000, 3}, {30000, 4},
                        {22000, 4}, {20000, 5}, {19000, 5}, {18999, 0}, {9000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ScoresRig t;
    t.open();
    if (c.place == 0) {
      t.endGame(c.points, 0);
      EXPECT_TRUE(t.h.inputs().empty());
      EXPECT_FALSE(t.panel().visible());
      EXPECT_EQ(fs::file_size(t.file()), 0u);
      continue;
    }
    t.blueWins(c.points, "Zoë");
    ASSERT_EQ(t.h.inputs().size(), 1u);
    const plat::InputBoxRequest& box = t.h.inputs()[0].request;
    EXPECT_EQ(box.prompt, kPrompt);
    EXPECT_EQ(box.title, "Quellmark");
    EXPECT_EQ(box.defaultText, "");
    // The verdicts come first.
    EXPECT_EQ(t.h.boxes().size(), 1u);

    Entries expected = defaults();
    expected.insert(expected.begin() + (c.place - 1), {"Zoë", high_scores::formatPoints(c.points)});
    expected.pop_back();
    EXPECT_EQ(entriesOf(t.w->highScores()), expected);
    EXPECT_TRUE(t.showsHighScores());
    EXPECT_EQ(t.shown(), expected);
    // Saved at once, and read back by the next load.
    EXPECT_EQ(slurp(t.file()), fileText(expected));
    t.newGame();
    t.choose("high");
    EXPECT_EQ(t.shown(), expected);
    t.ok();
    EXPECT_EQ(slurp(t.file()), fileText(expected));
    EXPECT_EQ(t.h.boxes().size(), 1u);
  }
}

TEST_F(HighScores, OnlyAWinByPointsInNurelByAPlayerEntersTheList) {
  struct Case {
    const char* what;
    int mode;
    int players;
    long blue;
    long red;
    bool entered;
  };
  const Case cases[] = {
      {"Nurel, one player, Blue wins", rules::kNurel, 1, 30000, 1000, true},
      {"Nurel, one player, the computer wins", rules::kNurel, 1, 1000, 30000, false},
      {"Nurel, two players, Red wins", rules::kNurel, 2, 1000, 30000, true},
      {"Nurel, two players, Blue wins", rules::kNurel, 2, 30000, 1000, true},
      {"a points tie", rules::kNurel, 2, 30000, 30000, false},
      {"Tworel", rules::kTworel, 2, 30000, 1000, false},
      {"Tworel, one player", rules::kTworel, 1, 30000, 1000, false},
      {"Dovrel", rules::kDovrel, 1, 30000, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoresRig t;
    t.open();
    t.choose("game", c.mode);
    if (c.players == 2) t.twoPlayers();
    if (c.entered) t.h.expectInput("Cid");
    t.endGame(c.blue, c.red);
    EXPECT_EQ(t.h.inputs().size(), c.entered ? 1u : 0u);
    EXPECT_EQ(t.panel().visible(), c.entered);
    Entries expected = defaults();
    if (c.entered) {
      expected.insert(expected.begin() + 3, {"Cid", "30,000"});
      expected.pop_back();
      EXPECT_EQ(slurp(t.file()), fileText(expected));
    } else {
      EXPECT_EQ(fs::file_size(t.file()), 0u);
    }
    EXPECT_EQ(entriesOf(t.w->highScores()), expected);
  }
}

TEST_F(HighScores, ANameTypedLosesItsLineBreaksAndControlsAndStaysOneLine) {
  struct Case {
    const char* what;
    std::optional<std::string> typed;
    std::string entered;
  };
  const std::string longName(5000, 'n');
  const Case cases[] = {
      {"Cancel", std::nullopt, ""},
      {"empty", "", ""},
      {"very long", longName, std::string(high_scores::kScoreLineLimit, 'n')},
      {"line breaks", "Ann\r\nBob\nCid\rDee", "AnnBobCidDee"},
      {"controls", bytes("\tA\x1b[2Jn\x7fn\x00!"), "A[2Jnn!"},
      {"nothing but breaks", "\r\n\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoresRig t;
    t.open();
    t.blueWins(40000, c.typed);
    Entries expected = defaults();
    expected.insert(expected.begin() + 3, {c.entered, "40,000"});
    expected.pop_back();
    EXPECT_EQ(entriesOf(t.w->highScores()), expected);
    EXPECT_EQ(t.shown(), expected);
    // Still exactly ten lines, which read back as they were.
    const std::string text = slurp(t.file());
    EXPECT_EQ(text, fileText(expected));
    EXPECT_EQ(t.onDisk(), expected);
  }
}

TEST_F(HighScores, AShortFileLeavesTheRestEmptyAndAnyWinFillsThem) {
  // Three entries at the window's first load: entries 4 and 5 stay empty,
  // and an empty entry counts nought, so any win reaches it.
  writeBytes(file(), "Ann\r\n62,000\r\nBob\r\n51,000\r\nCid\r\n47,000\r\n");
  open();
  choose("high");
  EXPECT_EQ(shown(), (Entries{{"Ann", "62,000"}, {"Bob", "51,000"}, {"Cid", "47,000"}, {"", ""}, {"", ""}}));
  ok();
  blueWins(1000, "Dee");
  const Entries expected = {{"Ann", "62,000"}, {"Bob", "51,000"}, {"Cid", "47,000"}, {"Dee", "1,000"}, {"", ""}};
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(slurp(file()), fileText(expected));
}

TEST_F(HighScores, AnEntrySavedAtOnceOutlivesNewAndAVisitToAnotherBoard) {
  open();
  blueWins(25000, "Eve");
  // New reads the file again before OK was pressed: the entry is there.
  newGame();
  EXPECT_EQ(w->highScores().hinames[4], "Eve");
  choose("cbm", 2);  // the Squared board
  ASSERT_FALSE(w->loaded());
  open();
  EXPECT_EQ(w->highScores().hinames[4], "Eve");
  EXPECT_EQ(w->highScores().hiscores[4], "25,000");
}

// ------------------------------------------------------------- bad files

// A file prepared in the folder, the list the Wall shows from it, and what a
// saved entry does to it.
struct BadFile {
  const char* what;
  std::function<void(ScoresRig&)> make;
  Entries read;      // the list shown after the load
  bool saved;        // an entry replaces the file; otherwise a box says why
  std::function<void(ScoresRig&)> kept;  // what must still be there when it is not saved
};

void playThrough(const BadFile& c) {
  SCOPED_TRACE(c.what);
  ScoresRig t;
  c.make(t);
  const bool regular = fs::is_regular_file(t.file());
  const std::string before = regular ? slurp(t.file()) : "";
  const int entries = game::testing::entriesIn(t.h.currentDir);
  t.open();
  t.choose("high");
  EXPECT_EQ(t.shown(), c.read);
  if (regular) {
    EXPECT_EQ(slurp(t.file()), before) << "the load changes nothing";
  }
  if (!c.saved) t.h.expectBox();
  t.ok();
  EXPECT_EQ(t.h.boxesLeft(), 0u);

  // A win that reaches the first entry (every test list's first score is
  // below 99,000 or no number at all).
  if (!c.saved) t.h.expectBox();
  t.blueWins(99000, "New");
  EXPECT_EQ(t.h.boxesLeft(), 0u);
  Entries expected = c.read;
  expected.insert(expected.begin(), {"New", "99,000"});
  expected.pop_back();
  EXPECT_EQ(t.shown(), expected) << "the entry stays in the list either way";
  if (c.saved) {
    EXPECT_EQ(slurp(fs::canonical(t.file())), fileText(expected));
    EXPECT_EQ(t.onDisk(), expected);
    for (const plat::testing::ShownBox& b : t.h.boxes()) EXPECT_EQ(b.request.text.find(kSaveFailed), std::string::npos);
  } else {
    // One box for OK, the verdicts, one box for the entry.
    ASSERT_EQ(t.h.boxes().size(), 3u);
    for (std::size_t i : {0u, 2u}) {
      const plat::MessageBoxRequest& box = t.h.boxes()[i].request;
      EXPECT_EQ(box.text.substr(0, std::string(kSaveFailed).size()), kSaveFailed);
      EXPECT_GT(box.text.size(), std::string(kSaveFailed).size()) << "the reason is given";
      EXPECT_EQ(box.buttons, plat::Buttons::Ok);
      EXPECT_EQ(box.icon, plat::Icon::Exclamation);
    }
    if (regular) {
      EXPECT_EQ(slurp(t.file()), before) << "the old file is left whole";
    }
    EXPECT_EQ(game::testing::entriesIn(t.h.currentDir), entries) << "no temporary file is left behind";
  }
  if (c.kept) c.kept(t);
}

TEST_F(HighScores, EveryBadFileIsMetWithoutACrashAndNothingItHeldIsLost) {
  const std::string tenLines = "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\nE\r\n1\r\n";
  const Entries tenEntries = {{"A", "5"}, {"B", "4"}, {"C", "3"}, {"D", "2"}, {"E", "1"}};
  const BadFile cases[] = {
      {"missing", [](ScoresRig&) {}, defaults(), true, nullptr},
      {"empty", [](ScoresRig& t) { writeBytes(t.file(), ""); }, defaults(), true, nullptr},
      {"a folder",
       [](ScoresRig& t) {
         fs::create_directory(t.file());
         writeBytes(t.file() / "inside", "kept");
       },
       defaults(), false, [](ScoresRig& t) { EXPECT_EQ(slurp(t.file() / "inside"), "kept"); }},
      {"a named pipe", [](ScoresRig& t) { ASSERT_TRUE(makePipe(t.file())); }, defaults(), false,
       [](ScoresRig& t) { EXPECT_TRUE(fs::is_fifo(t.file())); }},
      {"a device (a link to one where no device can be made)",
       [](ScoresRig& t) {
         if (::mknod(t.file().c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", t.file());
       },
       defaults(), false, [](ScoresRig& t) { EXPECT_TRUE(fs::is_character_file(t.file())); }},
      {"a link to a device", [](ScoresRig& t) { fs::create_symlink("/dev/zero", t.file()); }, defaults(), false,
       [](ScoresRig& t) { EXPECT_EQ(fs::read_symlink(t.file()), "/dev/zero"); }},
      {"a link to a pipe",
       [](ScoresRig& t) {
         ASSERT_TRUE(makePipe(fs::path(t.h.currentDir) / "elsewhere"));
         fs::create_symlink("elsewhere", t.file());
       },
       defaults(), false, [](ScoresRig& t) { EXPECT_TRUE(fs::is_fifo(t.file())); }},
      {"a file that cannot be read",
       [&](ScoresRig& t) {
         writeBytes(t.file(), tenLines);
         t.h.disk.readsWork = false;
       },
       defaults(), false, [&](ScoresRig& t) { EXPECT_EQ(slurp(t.file()), tenLines); }},
      {"a file the disk will not take", [&](ScoresRig& t) {
         writeBytes(t.file(), tenLines);
         t.h.disk.writesWork = false;
       },
       tenEntries, false, nullptr},
      {"a link to a file",
       [&](ScoresRig& t) {
         writeBytes(fs::path(t.h.currentDir) / "real", tenLines);
         fs::create_symlink("real", t.file());
       },
       tenEntries, true, [](ScoresRig& t) { EXPECT_TRUE(fs::is_symlink(t.file())); }},
      {"truncated in a score", [](ScoresRig& t) { writeBytes(t.file(), "Ann\r\n62,000\r\nBob\r\n51,"); },
       {{"Ann", "62,000"}, {"Bob", "51,"}, {"", ""}, {"", ""}, {"", ""}}, true, nullptr},
      {"truncated after a name", [](ScoresRig& t) { writeBytes(t.file(), "Ann\r\n62,000\r\nBob"); },
       {{"Ann", "62,000"}, {"Bob", ""}, {"", ""}, {"", ""}, {"", ""}}, true, nullptr},
      {"10 MB long", [&](ScoresRig& t) { writeBytes(t.file(), tenLines + std::string(10 * 1024 * 1024, 'z')); },
       tenEntries, true, nullptr},
      {"in LF", [](ScoresRig& t) { writeBytes(t.file(), "Ann\n62,000\nBob\n51,000\n"); },
       {{"Ann", "62,000"}, {"Bob", "51,000"}, {"", ""}, {"", ""}, {"", ""}}, true, nullptr},
      {"in CR LF and LF mixed", [](ScoresRig& t) { writeBytes(t.file(), "Ann\r\n62,000\nBob\n51,000\r\n"); },
       {{"Ann", "62,000"}, {"Bob", "51,000"}, {"", ""}, {"", ""}, {"", ""}}, true, nullptr},
      {"names of any bytes",
       [](ScoresRig& t) { writeBytes(t.file(), bytes("\xff\xfe\n1\nZo\xc3\xab\n1\n\xe2\x98\x85\n1\n")); },
       {{"\xff\xfe", "1"}, {"Zo\xc3\xab", "1"}, {"\xe2\x98\x85", "1"}, {"", ""}, {"", ""}}, true, nullptr},
      {"scores that are no numbers",
       [](ScoresRig& t) { writeBytes(t.file(), "A\r\nlots\r\nB\r\n-5\r\nC\r\n1.5\r\nD\r\n\r\nE\r\n99,001x\r\n"); },
       {{"A", "lots"}, {"B", "-5"}, {"C", "1.5"}, {"D", ""}, {"E", "99,001x"}}, true, nullptr},
  };
  for (const BadFile& c : cases) playThrough(c);
}

TEST_F(HighScores, WithoutPermissionsAFileIsNeitherReadNorOverwrittenAndAFailedWriteSaysSo) {
  if (!permissionsBind(h.currentDir)) GTEST_SKIP() << "running with rights that permissions do not stop";
  const std::string tenLines = "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\nE\r\n1\r\n";
  const Entries tenEntries = {{"A", "5"}, {"B", "4"}, {"C", "3"}, {"D", "2"}, {"E", "1"}};
  const BadFile cases[] = {
      {"unreadable",
       [&](ScoresRig& t) {
         writeBytes(t.file(), tenLines);
         setMode(t.file(), fs::perms::none);
       },
       defaults(), false,
       [&](ScoresRig& t) {
         setMode(t.file(), fs::perms::owner_read);
         EXPECT_EQ(slurp(t.file()), tenLines);
       }},
      {"read-only",
       [&](ScoresRig& t) {
         writeBytes(t.file(), tenLines);
         setMode(t.file(), fs::perms::owner_read);
       },
       tenEntries, false, nullptr},
      {"in a read-only folder",
       [&](ScoresRig& t) {
         writeBytes(t.file(), tenLines);
         setMode(t.h.currentDir, fs::perms::owner_read | fs::perms::owner_exec);
       },
       tenEntries, false, nullptr},
  };
  for (const BadFile& c : cases) playThrough(c);
}

// A program folder whose real name holds backslashes: the game's separator
// after it is the only one turned into the machine's, so the file is written
// in that folder and F1 hands the viewer the help file there, never in the
// folders the backslashes would name ("a/b", or "elsewhere" beside "x").
TEST(HighScoresInAnOddlyNamedFolder, TheFileAndTheHelpStayInTheFolderTheGameWasStartedIn) {
  for (const char* name : {"a\\b", "x\\..\\elsewhere"}) {
    SCOPED_TRACE(name);
    ScoresRig t;
    const fs::path root = t.h.currentDir;
    const fs::path folder = root / name;
    for (const fs::path& p : {folder, root / "a" / "b", root / "x", root / "elsewhere"}) fs::create_directories(p);
    t.h.currentDir = folder.string();
    t.shellModule().progdir = t.h.rt().currentDirectory();  // as the start-up window sets it
    t.open();
    t.blueWins(62000, "Ann");
    t.ok();
    Entries expected = defaults();
    expected.insert(expected.begin(), {"Ann", "62,000"});
    expected.pop_back();
    EXPECT_EQ(slurp(folder / "scores.hi"), fileText(expected));
    EXPECT_EQ(game::testing::entriesIn(folder), 1);
    for (const fs::path& p : {root / "a" / "b", root / "x", root / "elsewhere"})
      EXPECT_EQ(game::testing::entriesIn(p), 0) << p;

    t.h.key(*t.w, plat::kKeyF1);
    ASSERT_EQ(t.h.programs.size(), 1u);
    EXPECT_EQ(t.h.programs[0].program, "winhlp32");
    EXPECT_EQ(t.h.programs[0].args, std::vector<std::string>{folder.string() + "/dovrel.hlp"});
  }
}

TEST(HighScoreList, AWinGoesAboveTheFirstScoreItReachesAndMovesTheRestDown) {
  high_scores::HighScores list;
  for (std::size_t i = 1; i <= 5; ++i) {
    list.hinames[i] = kDefaultScores[i - 1].name;
    list.hiscores[i] = kDefaultScores[i - 1].score;
  }
  EXPECT_FALSE(makesTheList(list, 18999));
  EXPECT_TRUE(makesTheList(list, 19000));
  enterScore(list, "x", 18999);
  EXPECT_EQ(entriesOf(list), defaults());

  // On a list out of order each entry the points reach takes the one moved
  // off the entry above it; entries they do not reach stay in place.
  list.hiscores = {"", "62,000", "10,000", "51,000", "5,000", "1,000"};
  list.hinames = {"", "P1", "P2", "P3", "P4", "P5"};
  enterScore(list, "New", 20000);
  EXPECT_EQ(entriesOf(list), (Entries{{"P1", "62,000"}, {"New", "20,000"}, {"P3", "51,000"}, {"P2", "10,000"}, {"P4", "5,000"}}));
  EXPECT_EQ(listRows(list).front(), "P1");
  EXPECT_EQ(listRows(list)[3], "\t\t\t\t20,000");
}

}  // namespace
}  // namespace game::wall::testing
