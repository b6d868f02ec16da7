// SPDX-License-Identifier: LGPL-2.1-or-later
// GoogleTest main for every suite: GTK on the test's X display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as ctest's test discovery does, needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "cannot open the X display; run the tests under Xvfb (make test does)\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
