// The file service, on screen (Qt) and in the harness: only a regular file is
// read and only up to a bound, so that no pipe, device or huge file stalls
// the game; a missing file is made empty and anything else is left alone; a
// replacement is whole or does not happen.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/qt/qt_files.h"
#include "platform/testing/harness_files.h"
#include "support/file_fixtures.h"

using namespace plat;
using namespace game::testing;
namespace fs = std::filesystem;

namespace {

// Each test below runs once per service, on a new fixture with its own service and folder. The
// base class depends on the template parameter, so test bodies must reach these members through
// this->.
template <class Service>
struct FileService : ::testing::Test {
  Service files;
  TempFolder folder;
  // Bound to folder's own path, so folder must stay declared before it: members are initialised in
  // the order of their declaration.
  const fs::path& dir = folder.dir;
  std::string at(const char* name) const { return folder.at(name); }
};

// gtest puts this name in the suite's name, so one service can be run alone with
// --gtest_filter='FileService/Qt.*'.
struct ServiceName {
  template <class T>
  static std::string GetName(int) {
    // Whatever is not QtFiles is called "Harness", so a third type in Services would need a branch
    // here to be told apart.
    return std::is_same_v<T, qt::QtFiles> ? "Qt" : "Harness";
  }
};
using Services = ::testing::Types<qt::QtFiles, plat::testing::HarnessFiles>;
TYPED_TEST_SUITE(FileService, Services, ServiceName);

// The tests mostly compare states through these words, so that a failure prints "missing" against
// "unreadable" rather than raw enum values.
const char* stateName(FileState s) {
  switch (s) {
    case FileState::Read: return "read";
    case FileState::Missing: return "missing";
    case FileState::NotAFile: return "not a file";
    case FileState::Unreadable: return "unreadable";
  }
  return "?";
}

// Each case makes "it", reads it and then empties the folder for the next one. A service that
// opened the pipe and waited for a writer would hang here rather than fail.
TYPED_TEST(FileService, ReadsOnlyARegularFileAndNeverWaitsOnAPipeOrADevice) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;  // makes "it" in the folder
    FileState state;
    // Null for the case whose bytes a C string cannot hold, since it contains a zero byte; then
    // only the length, 256, is checked.
    const char* text;
  };
  const fs::path& d = this->dir;
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, FileState::Missing, ""},
      {"an empty file", [](const fs::path& p) { writeBytes(p, ""); }, FileState::Read, ""},
      {"a file", [](const fs::path& p) { writeBytes(p, "Ann\r\n62,000\r\n"); }, FileState::Read, "Ann\r\n62,000\r\n"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, FileState::NotAFile, ""},
      {"a pipe no one writes", [](const fs::path& p) { ASSERT_TRUE(makePipe(p)); }, FileState::NotAFile, ""},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, FileState::NotAFile, ""},
      {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, FileState::NotAFile, ""},
      {"a link to a folder", [&](const fs::path& p) { fs::create_symlink(d, p); }, FileState::NotAFile, ""},
      {"a link to a pipe",
       [&](const fs::path& p) {
         // A failed ASSERT in a lambda leaves the lambda alone: the loop still goes on to read and
         // check this case.
         ASSERT_TRUE(makePipe(d / "pipe"));
         fs::create_symlink(d / "pipe", p);
       },
       FileState::NotAFile, ""},
      {"a link to a file",
       [&](const fs::path& p) {
         writeBytes(d / "real", "Bob\n");
         // A relative target is resolved from the folder that holds the link, not from the working
         // directory, so this reaches the file written just above.
         fs::create_symlink("real", p);
       },
       FileState::Read, "Bob\n"},
      {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(d / "gone", p); }, FileState::Missing, ""},
      {"a loop of links",
       [&](const fs::path& p) {
         // "it" leads to "b" and "b" back to "it". Links may be made before their targets exist;
         // following these never ends at a file, and that counts as unreadable, not as missing.
         fs::create_symlink(d / "b", p);
         fs::create_symlink(p, d / "b");
       },
       FileState::Unreadable, ""},
      {"bytes of every value",
       [](const fs::path& p) {
         std::string all;
         // One byte of each value from 0 to 255. A reader that stopped at the zero byte or turned
         // "\r\n" into "\n" would return fewer than 256.
         for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
         writeBytes(p, all);
       },
       FileState::Read, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path it = d / "it";
    c.make(it);
    const FileText r = this->files.read(it.string());
    EXPECT_EQ(stateName(r.state), stateName(c.state));
    EXPECT_EQ(r.text.size(), c.text ? std::string(c.text).size() : 256u);
    if (c.text) {
      EXPECT_EQ(r.text, c.text);
    }
    EXPECT_FALSE(r.truncated);
    // Every state but Read must come with a reason, Missing included.
    EXPECT_EQ(r.reason.empty(), c.state == FileState::Read);
    restorePermissions(d);
    // Also clears helpers such as "pipe", "real" and "b". remove_all does not follow links, so the
    // link to the folder itself loses only the link.
    for (const auto& e : fs::directory_iterator(d)) fs::remove_all(e.path());
  }
  EXPECT_EQ(stateName(this->files.read("/dev/zero").state), stateName(FileState::NotAFile));
  // Nothing named "x" exists here, so a path whose parent is absent counts as missing too.
  EXPECT_EQ(stateName(this->files.read(this->at("x") + "/inside").state), stateName(FileState::Missing));
}

TYPED_TEST(FileService, ReadsAtMostItsLimitOfAHugeFile) {
  const std::string huge(10 * 1024 * 1024, 'x');
  writeBytes(this->dir / "huge", huge);
  const FileText r = this->files.read(this->at("huge"));
  EXPECT_EQ(r.state, FileState::Read);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.text.size(), kFileReadLimit);

  // A file of exactly the limit is complete: a text as long as the limit does not by itself mean
  // that something was cut off.
  writeBytes(this->dir / "exact", std::string(kFileReadLimit, 'y'));
  const FileText exact = this->files.read(this->at("exact"));
  EXPECT_FALSE(exact.truncated);
  EXPECT_EQ(exact.text.size(), kFileReadLimit);

  writeBytes(this->dir / "short", "0123456789");
  // The second argument takes the place of the default limit: 4 of the 10 bytes are kept, "0123".
  const FileText cut = this->files.read(this->at("short"), 4);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(cut.text, "0123");
}

TYPED_TEST(FileService, AFileWithoutReadPermissionIsUnreadable) {
  if (!permissionsBind(this->dir)) GTEST_SKIP() << "running with rights that permissions do not stop";
  writeBytes(this->dir / "locked", "Ann\n");
  // The file can still be found through its folder and only opening it is refused, hence
  // Unreadable and not Missing.
  setMode(this->dir / "locked", fs::perms::none);
  const FileText r = this->files.read(this->at("locked"));
  EXPECT_EQ(stateName(r.state), stateName(FileState::Unreadable));
  EXPECT_FALSE(r.reason.empty());
}

// The result tells whether something is there afterwards, not whether a file was made: a folder, a
// pipe or a link to a device also gives true.
TYPED_TEST(FileService, CreatesAMissingFileEmptyAndLeavesAnythingElseAlone) {
  EXPECT_TRUE(this->files.createIfMissing(this->at("new")));
  EXPECT_TRUE(fs::is_regular_file(this->dir / "new"));
  EXPECT_EQ(fs::file_size(this->dir / "new"), 0u);

  writeBytes(this->dir / "old", "Ann\r\n62,000\r\n");
  EXPECT_TRUE(this->files.createIfMissing(this->at("old")));
  EXPECT_EQ(slurp(this->dir / "old"), "Ann\r\n62,000\r\n");

  fs::create_directory(this->dir / "folder");
  EXPECT_TRUE(this->files.createIfMissing(this->at("folder")));
  EXPECT_TRUE(fs::is_directory(this->dir / "folder"));
  ASSERT_TRUE(makePipe(this->dir / "pipe"));
  // Opening a pipe for writing waits until someone reads it, so a service that simply opened the
  // path could hang here.
  EXPECT_TRUE(this->files.createIfMissing(this->at("pipe")));
  EXPECT_TRUE(fs::is_fifo(this->dir / "pipe"));
  fs::create_symlink("/dev/zero", this->dir / "zero");
  EXPECT_TRUE(this->files.createIfMissing(this->at("zero")));
  EXPECT_TRUE(fs::is_symlink(this->dir / "zero"));

  // Parent folders are not created on the way; this is the case that returns false.
  EXPECT_FALSE(this->files.createIfMissing(this->at("no-such-folder") + "/file"));
}

TYPED_TEST(FileService, ReplacesAFileWholeAndLeavesNothingBehind) {
  ASSERT_TRUE(this->files.replace(this->at("f"), "first\r\n"));
  EXPECT_EQ(slurp(this->dir / "f"), "first\r\n");
  // Far longer than the new text, so any old bytes left after a shorter write would show in the
  // comparison.
  writeBytes(this->dir / "f", std::string(100000, 'o'));
  // Mode 0640 is unlike the 0644 that a new file usually gets under a umask of 022, so finding it
  // again shows that the mode was carried over.
  setMode(this->dir / "f", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const FileWrite w = this->files.replace(this->at("f"), "second\r\n");
  EXPECT_TRUE(w.ok) << w.reason;
  EXPECT_EQ(slurp(this->dir / "f"), "second\r\n");
  EXPECT_EQ(fs::status(this->dir / "f").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A temporary file left beside the target would make this 2.
  EXPECT_EQ(entriesIn(this->dir), 1);
}

TYPED_TEST(FileService, ReplacesTheFileALinkNamesAndKeepsTheLink) {
  fs::create_directory(this->dir / "elsewhere");
  writeBytes(this->dir / "elsewhere" / "real", "old\n");
  fs::create_symlink("elsewhere/real", this->dir / "link");
  // Renaming a new file onto the link's own path would turn the link into a regular file and leave
  // "real" old; the checks below catch both.
  ASSERT_TRUE(this->files.replace(this->at("link"), "new\r\n"));
  EXPECT_TRUE(fs::is_symlink(this->dir / "link"));
  EXPECT_EQ(slurp(this->dir / "elsewhere" / "real"), "new\r\n");
  EXPECT_EQ(entriesIn(this->dir / "elsewhere"), 1);
}

TYPED_TEST(FileService, NeverReplacesAFolderAPipeOrADevice) {
  fs::create_directory(this->dir / "folder");
  writeBytes(this->dir / "folder" / "inside", "kept");
  ASSERT_TRUE(makePipe(this->dir / "pipe"));
  fs::create_symlink("/dev/zero", this->dir / "zero");
  for (const char* name : {"folder", "pipe", "zero"}) {
    // Writing to /dev/zero would succeed and discard the text, so the service has to refuse by the
    // kind of file rather than wait for an error.
    const FileWrite w = this->files.replace(this->at(name), "text\r\n");
    EXPECT_FALSE(w.ok) << name;
    EXPECT_FALSE(w.reason.empty()) << name;
  }
  EXPECT_EQ(slurp(this->dir / "folder" / "inside"), "kept");
  EXPECT_TRUE(fs::is_fifo(this->dir / "pipe"));
  EXPECT_TRUE(fs::is_symlink(this->dir / "zero"));
  EXPECT_EQ(entriesIn(this->dir), 3);

  const FileWrite w = this->files.replace(this->at("no-such-folder") + "/file", "text\r\n");
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.reason.empty());
}

TYPED_TEST(FileService, AReplacementRefusedByPermissionsLeavesTheOldFileWhole) {
  if (!permissionsBind(this->dir)) GTEST_SKIP() << "running with rights that permissions do not stop";
  const std::string old = "Ann\r\n62,000\r\n";
  writeBytes(this->dir / "read-only", old);
  // Renaming over a file needs rights on its folder only, so a read-only file is kept only if the
  // service heeds the file's own mode.
  setMode(this->dir / "read-only", fs::perms::owner_read);
  const FileWrite a = this->files.replace(this->at("read-only"), "new\r\n");
  EXPECT_FALSE(a.ok);
  EXPECT_FALSE(a.reason.empty());
  EXPECT_EQ(slurp(this->dir / "read-only"), old);

  fs::create_directory(this->dir / "shut");
  writeBytes(this->dir / "shut" / "f", old);
  // The folder can be listed and entered, but nothing can be created or renamed in it; the file
  // inside stays writable, and the replacement must be refused all the same.
  setMode(this->dir / "shut", fs::perms::owner_read | fs::perms::owner_exec);
  const FileWrite b = this->files.replace((this->dir / "shut" / "f").string(), "new\r\n");
  EXPECT_FALSE(b.ok);
  EXPECT_FALSE(b.reason.empty());
  EXPECT_EQ(slurp(this->dir / "shut" / "f"), old);
  EXPECT_EQ(entriesIn(this->dir / "shut"), 1);
}

// Replaces the file in a child process whose files may not grow beyond
// `limit` bytes, as on a file system that fills up while the text is written
// out: the write is refused part-way (EFBIG, the signal ignored).
template <class Service>
FileWrite replaceWithRoomFor(Service& files, const std::string& path, const std::string& text, rlim_t limit) {
  int out[2];
  if (::pipe(out) != 0) return {false, "no pipe for the child"};
  // The limit binds a whole process and a lowered hard limit cannot be raised again without
  // privilege, so it is set in a child. The child works on a copy of `files`: the caller's object
  // records nothing of this replacement.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &room);
    const FileWrite w = files.replace(path, text);
    // The answer is a digit and then the reason, such as "0File too large". It is never empty, so
    // an empty answer means that the child failed.
    const std::string answer = (w.ok ? "1" : "0") + w.reason;
    // The size limit applies to files, not to pipes, so the answer gets through even with a limit
    // of 0. Leaving by _exit runs no destructors, so the child does not clean up the folder that
    // the parent still uses.
    const ssize_t sent = ::write(out[1], answer.data(), answer.size());
    ::_exit(sent == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  ::close(out[1]);
  std::string answer;
  char buf[256];
  // Reads until every writing end is closed, which is why the parent closes its own first;
  // otherwise this would never end.
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    answer.append(buf, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  // A failed fork is tested first, because waitpid with -1 would wait for any child at all.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      answer.empty())
    return {false, "the child did not answer"};
  return {answer[0] == '1', answer.substr(1)};
}

TYPED_TEST(FileService, AWriteTheFileSystemRefusesPartWayLeavesTheOldFileWhole) {
  struct Case {
    std::size_t size;  // of the new text
    rlim_t room;       // bytes the file system takes of it
  };
  // A score file's size, which the service may hold back until it is
  // complete; nothing at all of it; and a text far larger than any buffer.
  const Case cases[] = {{60, 16}, {60, 0}, {200000, 70000}};
  const std::string old = "Ann\r\n62,000\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.room) + " of " + std::to_string(c.size) + " bytes");
    // Written anew for each case, so that one failing case does not spoil the next.
    writeBytes(this->dir / "scores.hi", old);
    const FileWrite w = replaceWithRoomFor(this->files, this->at("scores.hi"), std::string(c.size, 'n'), c.room);
    EXPECT_FALSE(w.ok);
    // The system's text for EFBIG: it shows that the size limit stopped the write, and not a
    // broken child, whose reason would be another.
    EXPECT_NE(w.reason.find("File too large"), std::string::npos) << w.reason;
    EXPECT_EQ(slurp(this->dir / "scores.hi"), old);
    EXPECT_EQ(entriesIn(this->dir), 1);
  }
  // With room enough, the same child replaces it.
  const FileWrite w = replaceWithRoomFor(this->files, this->at("scores.hi"), std::string(60, 'n'), 60);
  // A limit equal to the size is enough: all 60 bytes fit in a room of 60.
  EXPECT_TRUE(w.ok) << w.reason;
  EXPECT_EQ(slurp(this->dir / "scores.hi"), std::string(60, 'n'));
}

TEST(HarnessFileService, ATestCanMakeReadsAndWritesFail) {
  plat::testing::HarnessFiles files;
  TempFolder t;
  writeBytes(t.dir / "f", "old\r\n");
  files.writesWork = false;
  const FileWrite w = files.replace(t.at("f"), "new\r\n");
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.reason.empty());
  EXPECT_EQ(slurp(t.dir / "f"), "old\r\n");
  // Only replacements that succeed are recorded, so after the second attempt the list holds the
  // path once.
  EXPECT_TRUE(files.replaced.empty());
  files.writesWork = true;
  ASSERT_TRUE(files.replace(t.at("f"), "new\r\n"));
  EXPECT_EQ(files.replaced, std::vector<std::string>{t.at("f")});

  // The file exists and can be read, so Unreadable comes from the switch alone.
  files.readsWork = false;
  EXPECT_EQ(files.read(t.at("f")).state, FileState::Unreadable);
}

}  // namespace
