// SPDX-License-Identifier: LGPL-2.1-or-later
// The fixture the draw-method tests share: a ThemeStyle and a realized
// window to call the draw methods with, traced by name.
#ifndef VERNISK_TEST_DISPATCH_TEST_H
#define VERNISK_TEST_DISPATCH_TEST_H

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <vector>

// Traces print the style as "style", the window as "win" and the area as
// "area". Widgets made ours with own() are destroyed and released after the
// test; those given a parent with adopt() are first taken from it. A named
// widget gets an allocation of its own, which the painter spy prints by the
// widget's name.
struct DispatchTest : ::testing::Test {
  void SetUp() override;
  void TearDown() override;
  // A new (floating) widget, sunk, named in traces when a name is given and
  // kept until the end of the test.
  GtkWidget* own(GtkWidget* widget, const char* name = nullptr);
  // Gives child the parent directly, as its container's own code would.
  void adopt(GtkWidget* child, GtkWidget* parent);

  GtkStyle* style = nullptr;
  GtkWidget* toplevel = nullptr;
  GdkWindow* window = nullptr;
  GdkRectangle area{1, 2, 3, 4};
  std::vector<GtkWidget*> owned, adopted;
};

#endif
