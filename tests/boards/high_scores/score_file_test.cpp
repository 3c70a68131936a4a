// The high-score file "scores.hi": its lines as they are read and written,
// the numbers its scores show, every kind of bad file a player's folder can
// hold in its place, and writes that are whole or leave the old file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "boards/high_scores/score_file.h"
#include "platform/testing/harness.h"
#include "support/file_fixtures.h"

using namespace game::high_scores;
using namespace game::testing;
namespace fs = std::filesystem;

namespace {

// Fixes the rules of the score file with chosen cases: how numbers and lines are read and written,
// how names are cleaned, and what on disk may be replaced. The first tests call the parsing and
// formatting functions on strings; the ScoreFileOnDisk ones go through readHighScores and
// writeHighScores in the harness's folder. A read records its status in the list, and a write with
// a list whose read was Unreadable is refused, so reading before writing with the same list is
// part of what is checked. A list's entries sit in slots 1 to 5; slot 0 is neither read nor
// written.
constexpr DefaultScores kDefaults{{{"MasterCube", "62,000"},
                                   {"Supersonic", "51,000"},
                                   {"Lister's curry", "47,000"},
                                   {"Tempest", "22,000"},
                                   {"Shinandoah", "19,000"}}};

// A list whose every entry shows where it came from.
HighScores earlier() {
  HighScores list;
  for (std::size_t i = 1; i <= 5; ++i) {
    list.hinames[i] = "was name " + std::to_string(i);
    list.hiscores[i] = "was score " + std::to_string(i);
  }
  return list;
}

// A literal's bytes, noughts included.
template <std::size_t N>
std::string bytes(const char (&s)[N]) {
  // N counts the closing nought, so a literal of two bytes has N = 3 and gives two. A string built
  // from the bare pointer would stop at the first nought inside.
  return std::string(s, N - 1);
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// Drops slot 0, so entry i of the list is element i - 1 here and two lists can be compared with
// one ==.
Entries entriesOf(const HighScores& list) {
  Entries e;
  for (std::size_t i = 1; i <= 5; ++i) e.emplace_back(list.hinames[i], list.hiscores[i]);
  return e;
}

Entries defaults() {
  Entries e;
  for (const ScoreEntry& d : kDefaults) e.emplace_back(d.name, d.score);
  return e;
}

// Gives failure messages a word in place of a bare number. The return after the switch serves a
// value outside the enumerators.
const char* statusName(ScoreFileStatus s) {
  switch (s) {
    case ScoreFileStatus::NotRead: return "not read";
    case ScoreFileStatus::Read: return "read";
    case ScoreFileStatus::Created: return "created";
    case ScoreFileStatus::Missing: return "missing";
    case ScoreFileStatus::Unreadable: return "unreadable";
  }
  return "?";
}

TEST(ScoreNumbers, AScoreIsReadByItsDigitsAndAnythingElseCountsNought) {
  // The cases fix these rules: spaces around the number are dropped but a tab is not; a comma
  // needs a digit on both sides, though the groups need not be three long, so "6,2000" is 62000; a
  // sign, a point or a word makes the whole score 0; and a number too large stops at the highest
  // long long.
  const std::pair<const char*, long long> cases[] = {
      {"62,000", 62000},
      {"62000", 62000},
      {"1,000,000", 1000000},
      {" 19,000 ", 19000},
      {"0", 0},
      {"007", 7},
      {"6,2000", 62000},
      {"", 0},
      {"   ", 0},
      {"lots", 0},
      {"62,000 points", 0},
      {"-5,000", 0},
      {"+5", 0},
      {"12.5", 0},
      {",100", 0},
      {"100,", 0},
      {"1,,000", 0},
      {"\t100", 0},
      {"99999999999999999999999", std::numeric_limits<long long>::max()},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(scoreNumber(text), number) << '"' << text << '"';
}

TEST(ScoreNumbers, PointsAreWrittenWithACommaBetweenGroupsOfThree) {
  const std::pair<long long, const char*> cases[] = {
      {62000, "62,000"}, {1000, "1,000"},       {0, "0"},           {7, "7"},
      {999, "999"},      {100000, "100,000"},  {1234567, "1,234,567"}, {-13000, "-13,000"},
  };
  for (const auto& [points, text] : cases) EXPECT_EQ(formatPoints(points), text) << points;
  // The lowest long long has no positive counterpart, so a version that turned the sign first
  // would overflow on exactly this value.
  EXPECT_EQ(formatPoints(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
  // No negative number is in this round trip: "-13,000" can be written, but a score with a sign
  // reads as 0.
  for (long long n : {0LL, 5LL, 1000LL, 19000LL, 999999LL, 1000001LL, std::numeric_limits<long long>::max()})
    EXPECT_EQ(scoreNumber(formatPoints(n)), n);
}

TEST(ScoreFileLines, UpToFiveEntriesAreReadAndEntriesNotReadKeepTheirValues) {
  struct Case {
    const char* what;
    std::string text;
    // The number that parseScoreFile returns, in which a name without a score line counts as an
    // entry.
    int entries;
    Entries list;
  };
  const Entries was = entriesOf(earlier());
  // Lists only the entries that differ from the earlier ones, numbered from 1 as in the list: a
  // change to entry 2 goes to e[1].
  auto with = [&](std::initializer_list<std::pair<std::size_t, std::pair<std::string, std::string>>> changes) {
    Entries e = was;
    for (const auto& [i, entry] : changes) e[i - 1] = entry;
    return e;
  };
  // Lines are taken in turn as name and score, and a CR is dropped only at a line's end. Three
  // empty lines are thus a name, a score and a second name: 2 entries, with the second score
  // keeping its earlier value.
  const Case cases[] = {
      {"an empty file", "", 0, was},
      {"two pairs in CR LF", "Ann\r\n62,000\r\nBob\r\n51,000\r\n", 2, with({{1, {"Ann", "62,000"}}, {2, {"Bob", "51,000"}}})},
      {"two pairs in LF", "Ann\n62,000\nBob\n51,000\n", 2, with({{1, {"Ann", "62,000"}}, {2, {"Bob", "51,000"}}})},
      {"both endings mixed", "Ann\r\n62,000\nBob\n51,000\r\n", 2, with({{1, {"Ann", "62,000"}}, {2, {"Bob", "51,000"}}})},
      {"no line end at the end", "Ann\r\n62,000", 1, with({{1, {"Ann", "62,000"}}})},
      {"a CR cut from its LF at the end", "Ann\r\n62,000\r", 1, with({{1, {"Ann", "62,000"}}})},
      {"a name on the last line", "Ann\r\n62,000\r\nBob\r\n", 2, with({{1, {"Ann", "62,000"}}, {2, {"Bob", was[1].second}}})},
      {"a name cut short", "Ann\r\n62,000\r\nBo", 2, with({{1, {"Ann", "62,000"}}, {2, {"Bo", was[1].second}}})},
      {"empty lines are empty entries", "\r\n\r\n\r\n", 2, with({{1, {"", ""}}, {2, {"", was[1].second}}})},
      {"a CR inside a line belongs to it", "A\rB\n1\rC\n", 1, with({{1, {"A\rB", "1\rC"}}})},
      {"bytes of any value", bytes("\x00\xff\xc3(\n\x01\x7f\n"), 1, with({{1, {bytes("\x00\xff\xc3("), "\x01\x7f"}}})},
      {"a score that is no number", "Ann\nlots\n", 1, with({{1, {"Ann", "lots"}}})},
      {"lines after the tenth are ignored", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", 5,
       {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"9", "10"}}},
  };
  for (const Case& c : cases) {
    // A new list for each case, so that a value left by the case before cannot pass as one that
    // was kept.
    HighScores list = earlier();
    EXPECT_EQ(parseScoreFile(c.text, list), c.entries) << c.what;
    EXPECT_EQ(entriesOf(list), c.list) << c.what;
  }
}

TEST(ScoreFileLines, TheFileIsWrittenAsExactlyTenLinesEndedByCrLf) {
  HighScores list;
  // The fourth name holds a tab, an escape sequence and a delete character. Only the control bytes
  // go; the printable "[2J" of the sequence stays, which leaves "tab[2J".
  list.hinames = {"", "Ann", "", "Line\r\nbreak", "t\tab\x01\x1b[2J\x7f", "Eve"};
  list.hiscores = {"", "62,000", "51,000", "47,000\n", "22,000", ""};
  // An empty name or score still takes its line. Were it left out, the lines after it would move
  // up and a score would be read as a name.
  EXPECT_EQ(scoreFileText(list),
            "Ann\r\n62,000\r\n"
            "\r\n51,000\r\n"
            "Linebreak\r\n47,000\r\n"
            "tab[2J\r\n22,000\r\n"
            "Eve\r\n\r\n");
}

TEST(ScoreFileLines, ATypedNameLosesItsLineBreaksAndControlsAndIsCutAtACharacter) {
  EXPECT_EQ(cleanName("Ann"), "Ann");
  EXPECT_EQ(cleanName(""), "");
  EXPECT_EQ(cleanName("\r\n\r\n"), "");
  EXPECT_EQ(cleanName("Lister's\r\ncurry\n"), "Lister'scurry");
  // The length is given because a string made from the bare literal would end at the nought.
  EXPECT_EQ(cleanName(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(cleanName("Zoë ★"), "Zoë ★");
  // The limit counts bytes, not characters, which matters for the stars below.
  EXPECT_EQ(cleanName(std::string(5000, 'x')), std::string(kScoreLineLimit, 'x'));
  // A three-byte character across the limit goes whole.
  const std::string stars = std::string(kScoreLineLimit - 1, 'x') + "★★";
  // One byte is left under the limit and a star takes three, so neither star is kept.
  EXPECT_EQ(cleanName(stars), std::string(kScoreLineLimit - 1, 'x'));
  // Here three bytes are left, so the first star just fits and the second goes.
  const std::string fits = std::string(kScoreLineLimit - 3, 'x') + "★★";
  EXPECT_EQ(cleanName(fits), std::string(kScoreLineLimit - 3, 'x') + "★");
}

struct ScoreFileOnDisk : ::testing::Test {
  plat::testing::Harness h;
  // Built anew at each call, so it follows when a test points h.currentDir at another folder.
  fs::path file() const { return fs::path(h.currentDir) / "scores.hi"; }
  std::string path() const { return file().string(); }

  // Runs before the harness is destroyed, because a folder left without write permission could not
  // be emptied.
  void TearDown() override { restorePermissions(h.currentDir); }

  // The list after a write, as the next load reads it.
  Entries readBack() {
    HighScores list;
    readHighScores(h.rt(), kDefaults, list);
    return entriesOf(list);
  }
};

// For each case, puts one kind of thing in the place of scores.hi, reads it, tries to write a
// changed list, and checks both the answers and what is left on disk.
TEST_F(ScoreFileOnDisk, EveryBadFileIsReadSafelyAndOnlyWhatWasReadIsOverwritten) {
  struct Case {
    const char* what;
    // Gets the fixture as a parameter because the table is built once, while each case works on
    // the folder as it is when its turn comes.
    std::function<void(ScoreFileOnDisk&)> make;
    ScoreFileStatus status;
    Entries list;       // the list after reading
    bool writes;        // the write replaces the file
    std::function<void(ScoreFileOnDisk&)> after;  // checks what is left after the write
  };
  const Entries was = entriesOf(earlier());
  const std::string tenLines = "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\nE\r\n1\r\n";
  const Entries tenEntries = {{"A", "5"}, {"B", "4"}, {"C", "3"}, {"D", "2"}, {"E", "1"}};
  // Opening a pipe with nobody at the other end normally waits, so merely getting past these cases
  // shows that the reader does not hang.
  auto isPipe = [](ScoreFileOnDisk& t) { EXPECT_TRUE(fs::is_fifo(t.file())); };
  // When nothing is read, the list gets the defaults, whether the file was missing, empty or
  // unreadable. As soon as one name is read, the entries after it keep their earlier values
  // instead. Of these cases only the Unreadable ones refuse the write, since their contents were
  // never seen.
  const Case cases[] = {
      {"missing: made empty", [](ScoreFileOnDisk&) {}, ScoreFileStatus::Created, defaults(), true, nullptr},
      {"empty", [](ScoreFileOnDisk& t) { writeBytes(t.file(), ""); }, ScoreFileStatus::Read, defaults(), true, nullptr},
      {"a folder",
       [](ScoreFileOnDisk& t) {
         fs::create_directory(t.file());
         // Something inside the folder, to show that the refused write did not clear the folder
         // out of its way.
         writeBytes(t.file() / "inside", "kept");
       },
       ScoreFileStatus::Unreadable, defaults(), false,
       [](ScoreFileOnDisk& t) { EXPECT_EQ(slurp(t.file() / "inside"), "kept"); }},
      {"a named pipe", [](ScoreFileOnDisk& t) { ASSERT_TRUE(makePipe(t.file())); }, ScoreFileStatus::Unreadable,
       defaults(), false, isPipe},
      {"a link to /dev/zero", [](ScoreFileOnDisk& t) { fs::create_symlink("/dev/zero", t.file()); },
       ScoreFileStatus::Unreadable, defaults(), false,
       [](ScoreFileOnDisk& t) { EXPECT_EQ(fs::read_symlink(t.file()), "/dev/zero"); }},
      {"a link to a pipe",
       [](ScoreFileOnDisk& t) {
         ASSERT_TRUE(makePipe(t.file().string() + ".pipe"));
         fs::create_symlink(t.file().string() + ".pipe", t.file());
       },
       ScoreFileStatus::Unreadable, defaults(), false, nullptr},
      {"a file that cannot be read",
       [&](ScoreFileOnDisk& t) {
         writeBytes(t.file(), tenLines);
         // Makes reads fail through the harness and not by permissions, so the case also works for
         // a user whom permissions do not stop.
         t.h.disk.readsWork = false;
       },
       ScoreFileStatus::Unreadable, defaults(), false,
       [&](ScoreFileOnDisk& t) {
         t.h.disk.readsWork = true;
         EXPECT_EQ(slurp(t.file()), tenLines);
       }},
      {"a link to a file", [&](ScoreFileOnDisk& t) {
         writeBytes(t.file().string() + ".real", tenLines);
         // The target is relative and so is found in the link's own folder. The write has to go
         // through the link: afterwards it must still be a link, not a plain file in its place.
         fs::create_symlink("scores.hi.real", t.file());
       },
       ScoreFileStatus::Read, tenEntries, true,
       [](ScoreFileOnDisk& t) { EXPECT_TRUE(fs::is_symlink(t.file())); }},
      {"in LF", [](ScoreFileOnDisk& t) { writeBytes(t.file(), "Ann\n62,000\n"); }, ScoreFileStatus::Read,
       {{"Ann", "62,000"}, was[1], was[2], was[3], was[4]}, true, nullptr},
      {"truncated", [](ScoreFileOnDisk& t) { writeBytes(t.file(), "Ann\r\n62,000\r\nBob\r\n51,"); },
       ScoreFileStatus::Read, {{"Ann", "62,000"}, {"Bob", "51,"}, was[2], was[3], was[4]}, true, nullptr},
      {"truncated after a name", [](ScoreFileOnDisk& t) { writeBytes(t.file(), "Ann\r\n62,000\r\nBob\r\n"); },
       ScoreFileStatus::Read, {{"Ann", "62,000"}, {"Bob", was[1].second}, was[2], was[3], was[4]}, true, nullptr},
      {"10 MB long after its ten lines",
       [&](ScoreFileOnDisk& t) { writeBytes(t.file(), tenLines + std::string(10 * 1024 * 1024, 'z')); },
       ScoreFileStatus::Read, tenEntries, true, nullptr},
      {"10 MB on one line", [](ScoreFileOnDisk& t) { writeBytes(t.file(), std::string(10 * 1024 * 1024, 'z')); },
       ScoreFileStatus::Read, {{std::string(plat::kFileReadLimit, 'z'), was[0].second}, was[1], was[2], was[3], was[4]},
       true, nullptr},
      {"names of any bytes and scores of no number",
       [](ScoreFileOnDisk& t) { writeBytes(t.file(), bytes("\xff\xfe\x00\x1b\n\xe2\x98\x85\nZo\xc3\xab\nlots\n")); },
       ScoreFileStatus::Read,
       {{bytes("\xff\xfe\x00\x1b"), "\xe2\x98\x85"}, {"Zo\xc3\xab", "lots"}, was[2], was[3], was[4]}, true,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(*this);
    // Only a regular file is read here, directly or through a link, since reading a pipe or
    // /dev/zero would not come to an end.
    const std::string before = fs::is_regular_file(file()) ? slurp(file()) : "";
    HighScores list = earlier();
    EXPECT_STREQ(statusName(readHighScores(h.rt(), kDefaults, list)), statusName(c.status));
    EXPECT_EQ(list.status, c.status);
    EXPECT_EQ(entriesOf(list), c.list);
    if (fs::is_regular_file(file())) {
      EXPECT_EQ(slurp(file()), before) << "reading changes nothing";
    }

    // Changes the first entry, so the bytes on disk tell whether the write took place.
    list.hinames[1] = "New";
    list.hiscores[1] = "99,000";
    const ScoreFileWrite w = writeHighScores(h.rt(), list);
    EXPECT_EQ(w.written, c.writes);
    // written and refused are exact opposites in this table because no permitted write fails in
    // it. Failing writes have tests of their own below.
    EXPECT_EQ(w.refused, !c.writes);
    EXPECT_EQ(w.reason.empty(), c.writes);
    if (c.writes) {
      Entries expected = entriesOf(list);
      // The writer cleans what it puts in the file, so the list read back holds the cleaned text
      // and not always the bytes that were in memory.
      for (auto& [name, score] : expected) {
        name = cleanName(name);
        score = cleanName(score);
      }
      EXPECT_EQ(readBack(), expected);
      // canonical follows a link to its target, so this compares the bytes of the real file.
      const std::string text = slurp(fs::canonical(file()));
      EXPECT_EQ(text, scoreFileText(list));
    }
    // Must come before the clearing below, which removes what it looks at.
    if (c.after) c.after(*this);

    // Gives the next case a working disk and an empty folder. remove_all takes away a link itself
    // and never what it points to, so /dev/zero and the like are not touched.
    h.disk.readsWork = true;
    restorePermissions(h.currentDir);
    for (const auto& e : fs::directory_iterator(h.currentDir)) fs::remove_all(e.path());
  }
}

TEST_F(ScoreFileOnDisk, AFileThatCouldNotBeMadeGivesTheDefaultsAndAWriteThatSaysWhy) {
  // The folder does not exist, so the read cannot create the file there. The last check shows that
  // neither the read nor the write made the folder.
  h.currentDir = (fs::path(h.currentDir) / "gone").string();
  HighScores list = earlier();
  EXPECT_EQ(readHighScores(h.rt(), kDefaults, list), ScoreFileStatus::Missing);
  EXPECT_EQ(entriesOf(list), defaults());
  const ScoreFileWrite w = writeHighScores(h.rt(), list);
  EXPECT_FALSE(w.written);
  // Missing does not block a write as Unreadable does: nothing unseen could be lost, so the write
  // is tried and fails with a reason.
  EXPECT_FALSE(w.refused);
  EXPECT_FALSE(w.reason.empty());
  EXPECT_FALSE(fs::exists(h.currentDir));
}

TEST_F(ScoreFileOnDisk, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  const std::string old = "Ann\r\n62,000\r\nBob\r\n51,000\r\n";
  writeBytes(file(), old);
  HighScores list = earlier();
  readHighScores(h.rt(), kDefaults, list);
  // Makes the list differ from the file, so that a write which went through after all would show
  // in the bytes.
  list.hinames[3] = "Cid";
  // Switched off only after the read, so the list's status allows the write and the failure comes
  // from the disk.
  h.disk.writesWork = false;
  const ScoreFileWrite w = writeHighScores(h.rt(), list);
  EXPECT_FALSE(w);
  EXPECT_FALSE(w.refused);
  EXPECT_FALSE(w.reason.empty());
  EXPECT_EQ(slurp(file()), old);
  // A temporary file left by the failed write would make this 2.
  EXPECT_EQ(entriesIn(h.currentDir), 1);
}

TEST_F(ScoreFileOnDisk, WithoutPermissionsAFileIsNeitherReadNorEverOverwritten) {
  // A user such as root is not stopped by file modes, and the failures expected below would then
  // not come.
  if (!permissionsBind(h.currentDir)) GTEST_SKIP() << "running with rights that permissions do not stop";
  const std::string old = "Ann\r\n62,000\r\n";

  // Unreadable: the defaults are shown, and even once the file could be
  // written its unseen entries are not replaced by them.
  writeBytes(file(), old);
  setMode(file(), fs::perms::none);
  HighScores list = earlier();
  EXPECT_EQ(readHighScores(h.rt(), kDefaults, list), ScoreFileStatus::Unreadable);
  EXPECT_EQ(entriesOf(list), defaults());
  // The file can be written again before the attempt, so the refusal has to come from the earlier
  // read and not from the disk.
  setMode(file(), fs::perms::owner_read | fs::perms::owner_write);
  const ScoreFileWrite refused = writeHighScores(h.rt(), list);
  EXPECT_TRUE(refused.refused);
  EXPECT_FALSE(refused.reason.empty());
  EXPECT_EQ(slurp(file()), old);

  // Read-only: read, but the write fails and says why.
  setMode(file(), fs::perms::owner_read);
  // A new read into the same list replaces the Unreadable status, so the next write is tried and
  // not refused. It also puts Ann in the first entry.
  EXPECT_EQ(readHighScores(h.rt(), kDefaults, list), ScoreFileStatus::Read);
  list.hinames[2] = "Bob";
  const ScoreFileWrite readOnlyFile = writeHighScores(h.rt(), list);
  EXPECT_FALSE(readOnlyFile);
  EXPECT_FALSE(readOnlyFile.reason.empty());
  EXPECT_EQ(slurp(file()), old);

  // A read-only folder: no temporary file can be made beside it.
  setMode(file(), fs::perms::owner_read | fs::perms::owner_write);
  // The execute right stays, since without it the file in the folder could not even be reached.
  setMode(h.currentDir, fs::perms::owner_read | fs::perms::owner_exec);
  const ScoreFileWrite readOnlyFolder = writeHighScores(h.rt(), list);
  EXPECT_FALSE(readOnlyFolder);
  EXPECT_FALSE(readOnlyFolder.reason.empty());
  EXPECT_EQ(slurp(file()), old);
  // The write that failed in the read-only folder left nothing beside the old file.
  EXPECT_EQ(entriesIn(h.currentDir), 1);

  // A missing file in a read-only folder cannot be made: the defaults.
  restorePermissions(h.currentDir);
  fs::create_directory(fs::path(h.currentDir) / "shut");
  setMode(fs::path(h.currentDir) / "shut", fs::perms::owner_read | fs::perms::owner_exec);
  // Points the harness at the inner folder, which can be entered and listed but takes no new file,
  // so the status is Missing and not Created.
  h.currentDir = (fs::path(h.currentDir) / "shut").string();
  EXPECT_EQ(readHighScores(h.rt(), kDefaults, list), ScoreFileStatus::Missing);
  EXPECT_EQ(entriesOf(list), defaults());
  // Points back at the outer folder, because TearDown restores permissions starting from
  // h.currentDir.
  h.currentDir = fs::path(h.currentDir).parent_path().string();
}

TEST_F(ScoreFileOnDisk, AListWrittenReadsBackAsItWas) {
  HighScores list;
  // The read makes an empty file and fills the list with the defaults, and its status allows the
  // write that follows.
  EXPECT_EQ(readHighScores(h.rt(), kDefaults, list), ScoreFileStatus::Created);
  ASSERT_TRUE(writeHighScores(h.rt(), list));
  EXPECT_EQ(slurp(file()),
            "MasterCube\r\n62,000\r\nSupersonic\r\n51,000\r\nLister's curry\r\n47,000\r\n"
            "Tempest\r\n22,000\r\nShinandoah\r\n19,000\r\n");
  // An empty name with a score, two equal entries and a score of 0 are all valid: nothing may be
  // merged or dropped on the way through the file.
  list.hinames = {"", "Zoë", "", "Tempest", "Tempest", "MasterCube"};
  list.hiscores = {"", "1,234,567", "62,000", "22,000", "22,000", "0"};
  ASSERT_TRUE(writeHighScores(h.rt(), list));
  // Compares with the list as it stands, without cleaning, since none of these texts holds
  // anything that cleanName removes.
  EXPECT_EQ(readBack(), entriesOf(list));
  EXPECT_EQ(entriesIn(h.currentDir), 1);
}

}  // namespace
