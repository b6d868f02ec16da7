// SPDX-License-Identifier: LGPL-2.1-or-later
// Helpers for the painter tests, which run the painters against the
// recording drawing layer and compare its trace with expected lines.
#ifndef VERNISK_TEST_PAINTER_TEST_H
#define VERNISK_TEST_PAINTER_TEST_H

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <map>
#include <string>
#include <vector>

#include "paint/painters.h"

using Vars = std::map<std::string, std::string>;

// An expected trace from template lines: every {name} replaced by its value
// from vars, the lines joined with a newline after each so that a failure
// shows a readable diff. A value may hold several lines; a line left empty
// stands for calls not made and is dropped.
std::string expand(const std::vector<std::string>& lines, const Vars& vars);

// The lines traced since the last take, joined as expand joins them.
std::string traced();

// The part a draw method would hand a painter.
inline Part part_at(GdkWindow* window, GtkStateType state, Rect rect, GtkShadowType shadow = GTK_SHADOW_NONE) {
  return {window, state, shadow, rect};
}

// The recording layer never touches the drawable, so a tag stands for the
// window: traces print it as "win". Widgets made ours with own() are
// released after the test.
struct PainterTest : ::testing::Test {
  void SetUp() override;
  void TearDown() override;
  // A new (floating) widget, sunk and kept until the end of the test.
  GtkWidget* own(GtkWidget* widget);

  char window_tag = 0;
  GdkWindow* const win = reinterpret_cast<GdkWindow*>(&window_tag);
  std::vector<GtkWidget*> owned;
};

#endif
