// The main of every test program: Qt runs offscreen, set before any Qt object
// exists (test discovery runs the program where there is no display).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/qt_app.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as ctest does before every run, needs no Qt.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  plat::qt::ensureApplication(argc, argv);
  return RUN_ALL_TESTS();
}
