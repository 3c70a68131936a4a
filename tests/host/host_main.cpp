// The main of the tests on a real X display: a virtual X server is started
// first, and Qt runs on it through xcb.  Where no server can be started the
// tests skip and say why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "virtual_display.h"

namespace dovrel::testing {

namespace {
std::unique_ptr<VirtualDisplay> theDisplay;
}

VirtualDisplay& display() { return *theDisplay; }

}  // namespace dovrel::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  dovrel::testing::theDisplay = std::make_unique<dovrel::testing::VirtualDisplay>();
  if (dovrel::testing::display().running()) {
    setenv("DISPLAY", dovrel::testing::display().name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  const int result = RUN_ALL_TESTS();
  dovrel::testing::theDisplay.reset();
  return result;
}
