// The Squared window as it loads: its size and place, the board drawn fresh,
// the labels, menus and hidden controls, the click zones, and the
// high-score list read from "scores.hi" in the current directory.
#include <filesystem>
#include <fstream>

#include "boards/squared/fixture.h"

using namespace game;
using namespace game::squared;
using game::testing::SquaredTest;

namespace {

// Compares the freshly loaded window with the board's tables, then tests clicks on the zones, two
// ways of opening the window again, and the score list. The first group uses a fixture whose
// window is already open. The score tests open it themselves, because the file has to be in place
// before loading reads it. Tests that reopen the window check that nothing of the earlier game or
// mode is left.
TEST_F(SquaredTest, LoadsCentredAtItsSizeWithAFreshBoard) {
  EXPECT_EQ(w->caption(), "Dovrel 2006 - 2D, 3D, 4D - Dovrel Squared");
  EXPECT_EQ(w->width(), 8595);
  EXPECT_EQ(w->height(), 7485);
  EXPECT_EQ(w->left(), (h.screen.width - 8595) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - 7485) / 2);
  for (int l = 1; l <= kLines; ++l) {
    EXPECT_EQ(ln(l).borderWidth(), 1);
    EXPECT_EQ(ln(l).borderColor(), linedots[static_cast<std::size_t>(l)].free);
    EXPECT_TRUE(ln(l).visible());
  }
  for (const SecondStroke& s : mainViewStrokes) {
    EXPECT_EQ(ln(s.control).borderColor(), s.colour);
    EXPECT_TRUE(ln(s.control).visible());
  }
  for (int i = 1; i <= 90; ++i) {
    EXPECT_FALSE(an(i).visible());
    EXPECT_FALSE(bn(i).visible());
  }
  EXPECT_EQ(caption("Label36"), "Game = Nurel");
  EXPECT_EQ(status(), "Click a line to start playing");
  EXPECT_EQ(statusColour(), rules::kBlueStatus);
  for (const char* l : {"Label5", "Label6", "Label29", "Label30"}) EXPECT_EQ(caption(l), "0") << l;
  EXPECT_TRUE(blueMarker());
  for (const char* c : {"Picture1", "Picture3", "Text1", "Command6", "Command2", "Label38", "Label39", "Command3", "Label34", "Label35"})
    EXPECT_FALSE(w->control(c).visible()) << c;
  // A fresh list of rounds is not empty: it holds one blank entry.
  EXPECT_EQ(rounds().items(), std::vector<std::string>{""});
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_TRUE(item("sd", 1).checked());
  EXPECT_TRUE(item("cbm", 2).checked());
  EXPECT_TRUE(item("snd").checked());
  EXPECT_FALSE(item("snd").visible());
  for (const char* m : {"opt", "xq", "sdz"}) EXPECT_TRUE(item(m).enabled()) << m;
  // Side 1 opens the first game, and the first New changes this to 0.
  EXPECT_EQ(w->whostarts(), 1);
  EXPECT_EQ(w->game().sdtime, 1000);
  for (int z = 0; z < 90; ++z) {
    auto& zone = label("Label22", z);
    EXPECT_TRUE(zone.transparent());
    EXPECT_EQ(zone.rect(), clickZones[static_cast<std::size_t>(z)].rect) << z;
  }
}

TEST_F(SquaredTest, EveryZoneClaimsItsLine) {
  // Without a computer opponent the only claim on the board is the one made by the click.
  twoPlayers();
  for (int z = 0; z < 90; ++z) {
    if (z == 72) continue;  // right of the board, outside the window of normal size
    // New frees the board before each zone, so a line claimed through an earlier zone cannot be
    // taken for this one's.
    ASSERT_TRUE(choose("new"));
    clickZone(z);
    const int line = clickZones[static_cast<std::size_t>(z)].line;
    int claimed = 0;
    for (int l = 1; l <= kLines; ++l)
      if (owner(l) != rules::kFree) claimed = l;
    EXPECT_EQ(claimed, line) << "zone " << z;
  }
}

TEST_F(SquaredTest, TheSharedPatchOfZonesSixAndEightyNineClaimsLineThirtyNine) {
  twoPlayers();
  const plat::Rect a = clickZones[6].rect, b = clickZones[89].rect;
  // The larger left and the larger top give the upper left corner of the overlap; 30 more in each
  // direction moves the click inside it. The assertion below fails if the patch is too small for
  // that.
  const int x = std::max(a.left, b.left) + 30;
  const int y = std::max(a.top, b.top) + 30;
  ASSERT_TRUE(a.contains(x, y) && b.contains(x, y));
  h.clickAt(*w, x, y);
  EXPECT_EQ(owner(39), rules::kBlueOwner);
  EXPECT_EQ(owner(9), rules::kFree);
}

TEST_F(SquaredTest, BetweenZonesNothingHappens) {
  h.clickAt(*w, 1800, 2400);  // inside the front-left square, on no line
  EXPECT_EQ(status(), "Click a line to start playing");
  // The unchanged status alone could hide a claim, so the list of moves is checked too.
  EXPECT_EQ(moves().listCount(), 0);
}

TEST_F(SquaredTest, AfterDovrelAndASwitchTheWindowPlaysNurelAgain) {
  ASSERT_TRUE(choose("game", 2));
  EXPECT_EQ(caption("Label36"), "Game = Dovrel");
  // Item 2 is the one checked at load, so this chooses the board already open. It must still be
  // reloaded and not just left as it is, or the mode set above would remain.
  ASSERT_TRUE(choose("cbm", 2));  // the board's own item: closed and opened afresh
  ASSERT_TRUE(w->loaded());
  EXPECT_EQ(caption("Label36"), "Game = Nurel");
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_FALSE(item("game", 2).checked());
  EXPECT_EQ(w->gamemode(), rules::kNurel);
  EXPECT_EQ(rounds().items(), std::vector<std::string>{""});
}

TEST_F(SquaredTest, ReopenedAfterItsCloseBoxMidGameItShowsAndPlaysAFreshGame) {
  twoPlayers();
  clickLines({1, 2});
  // A second window has to be open before the close box is used, so that the board can be opened
  // again within the same run.
  h.open("title");  // keeps the program running
  h.closeBox(*w);
  h.open("dovrel");
  EXPECT_EQ(owner(1), rules::kFree);
  EXPECT_EQ(w->game().tomove, 0);
  clickLine(1);
  EXPECT_EQ(owner(1), rules::kBlueOwner);
}

// Opening is left to each test, so that it can first write the file, or leave it out, in the
// harness's current directory.
struct ScoreFile : ::testing::Test {
  game::testing::GameHarness h;
  std::filesystem::path file() const { return std::filesystem::path(h.currentDir) / "scores.hi"; }
  squared::dovrel& open() { return h.open<squared::dovrel>("dovrel"); }
};

TEST_F(ScoreFile, AMissingFileIsCreatedEmptyAndTheListTakesItsDefaults) {
  ASSERT_FALSE(std::filesystem::exists(file()));
  const auto& hi = open().highScores();
  EXPECT_TRUE(std::filesystem::exists(file()));
  // The default names and scores exist only in memory; nothing of them is written to the new file.
  EXPECT_EQ(std::filesystem::file_size(file()), 0u);
  EXPECT_EQ(hi.hinames[1], "MasterCube");
  EXPECT_EQ(hi.hinames[3], "Lister's curry");
  EXPECT_EQ(hi.hiscores[5], "19,000");
}

TEST_F(ScoreFile, TwoPairsAreReadAndTheFileIsLeftAsItWas) {
  const std::string text = "Ann\r\n62,000\r\nBob\r\n51,000\r\n";
  { std::ofstream(file(), std::ios::binary) << text; }
  const auto& hi = open().highScores();
  EXPECT_EQ(hi.hinames[1], "Ann");
  EXPECT_EQ(hi.hiscores[1], "62,000");
  EXPECT_EQ(hi.hinames[2], "Bob");
  EXPECT_EQ(hi.hiscores[2], "51,000");
  // Defaults stand in for a missing file only: once a file supplies entries, the places after them
  // stay blank.
  EXPECT_EQ(hi.hinames[3], "");
  // Binary mode keeps the carriage returns, so the comparison covers the file byte for byte, line
  // ends included.
  std::ifstream in(file(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

TEST_F(ScoreFile, ANameWithoutItsScoreEndsTheReading) {
  { std::ofstream(file(), std::ios::binary) << "Ann\n62,000\nBob"; }
  const auto& hi = open().highScores();
  EXPECT_EQ(hi.hinames[2], "Bob");
  // The name is kept although its score is missing, and the score stays blank. This file also has
  // bare line feeds, so both kinds of line end are read.
  EXPECT_EQ(hi.hiscores[2], "");
  EXPECT_EQ(hi.hinames[3], "");
}

TEST_F(ScoreFile, MoreThanFiveEntriesGiveTheFirstFive) {
  {
    // The inner block closes the stream, so the text is on disk before the window opens and reads
    // it.
    std::ofstream out(file(), std::ios::binary);
    // Seven pairs are two more than the list takes; names and scores alternate, so place 5 must
    // hold the ninth and tenth lines, "P5" and "5,000".
    for (int i = 1; i <= 7; ++i) out << "P" << i << "\r\n" << i << ",000\r\n";
  }
  const auto& hi = open().highScores();
  EXPECT_EQ(hi.hinames[5], "P5");
  EXPECT_EQ(hi.hiscores[5], "5,000");
}

}  // namespace
