// The main of the tests on a real X display: a virtual X server is started
// first, and Qt runs on it through xcb.  Where no server can be started the
// tests skip and say why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "virtual_display.h"

namespace game::testing {

namespace {
std::unique_ptr<VirtualDisplay> theDisplay;
}

VirtualDisplay& display() { return *theDisplay; }

}  // namespace game::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as ctest does before every run) needs no server.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The boards write files in the current directory ("scores.hi"): a
  // folder of the tests' own, gone afterwards.
  std::error_code ec;
  std::string tmpl = (std::filesystem::temp_directory_path() / "dovrel-host-XXXXXX").string();
  const char* own = mkdtemp(tmpl.data());
  if (own) std::filesystem::current_path(own, ec);
  game::testing::theDisplay = std::make_unique<game::testing::VirtualDisplay>();
  if (game::testing::display().running()) {
    setenv("DISPLAY", game::testing::display().name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  const int result = RUN_ALL_TESTS();
  game::testing::theDisplay.reset();
  if (own) {
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(own, ec);
  }
  return result;
}
