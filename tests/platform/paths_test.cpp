// File texts as the file system sees them: the game's own backslashes turn
// into the machine's separator, but a folder the system named keeps its real
// name, backslashes and all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/testing/harness.h"

namespace {

TEST(NativePath, OnlyTheGamesOwnSeparatorsChange) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> folders;  // as the system reported them
    std::string path;
  };
  const std::vector<Case> cases = {
      {"the fixed folder, the game's own text", "C:\\Program Files\\Dovrel 2006 - 2D 3D 4D\\dovrel.hlp", {},
       "C:/Program Files/Dovrel 2006 - 2D 3D 4D/dovrel.hlp"},
      {"a plain folder", "/home/ann/dovrel\\scores.hi", {"/home/ann/dovrel"}, "/home/ann/dovrel/scores.hi"},
      {"a folder named a\\b", "/t/a\\b\\scores.hi", {"/t/a\\b"}, "/t/a\\b/scores.hi"},
      {"a folder that would lead to a sibling", "/t/x\\..\\elsewhere\\dovrel.hlp", {"/t/x\\..\\elsewhere"},
       "/t/x\\..\\elsewhere/dovrel.hlp"},
      {"a folder whose name ends in a backslash", "/t/x\\\\dovrel.hlp", {"/t/x\\"}, "/t/x\\/dovrel.hlp"},
      {"the folder alone", "/t/a\\b", {"/t/a\\b"}, "/t/a\\b"},
      {"the root", "/\\dovrel.hlp", {"/"}, "//dovrel.hlp"},
      {"no folder could be read", "\\dovrel.hlp", {""}, "/dovrel.hlp"},
      {"a longer name that only begins like the folder", "/t/a\\bc\\f", {"/t/a\\b"}, "/t/a/bc/f"},
      {"the folder further on in the text", "/u\\t/a\\b\\f", {"/t/a\\b"}, "/u/t/a/b/f"},
      {"the longest of two folders", "/t/a\\b\\f", {"/t/a", "/t/a\\b"}, "/t/a\\b/f"},
      {"another folder than the text's", "/t/a\\b\\f", {"/t/c"}, "/t/a/b/f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(plat::nativePath(c.text, c.folders), c.path);
  }
}

TEST(NativePath, TheRuntimeKeepsEveryFolderItReportedAndNoOther) {
  plat::testing::Harness h;
  plat::Runtime& rt = h.rt();
  h.currentDir = "/t/a\\b";
  // Not reported yet: the text is the game's own.
  EXPECT_EQ(rt.nativePath("/t/a\\b\\scores.hi"), "/t/a/b/scores.hi");
  EXPECT_EQ(rt.currentDirectory(), "/t/a\\b");
  EXPECT_EQ(rt.nativePath("/t/a\\b\\scores.hi"), "/t/a\\b/scores.hi");
  // A program folder fixed at the start outlives a change of the current one.
  h.currentDir = "/t/x\\..\\elsewhere";
  EXPECT_EQ(rt.currentDirectory(), "/t/x\\..\\elsewhere");
  EXPECT_EQ(rt.nativePath("/t/a\\b\\dovrel.hlp"), "/t/a\\b/dovrel.hlp");
  EXPECT_EQ(rt.nativePath("/t/x\\..\\elsewhere\\scores.hi"), "/t/x\\..\\elsewhere/scores.hi");
  EXPECT_EQ(rt.nativePath("C:\\Games\\dovrel.hlp"), "C:/Games/dovrel.hlp");
}

}  // namespace
