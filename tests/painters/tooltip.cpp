// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip's shape as data, and its painting through the recording
// drawing layer. The shape on a real window is checked in engine_rows.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

namespace {

using Lines = std::vector<std::string>;
using Rects = std::vector<std::vector<int>>;

Rects shape_of(gint width, gint height) {
  GdkRegion* region = build_tooltip_shape(width, height);
  Rects out;
  if (region == nullptr) return out;
  GdkRectangle* rects = nullptr;
  gint count = 0;
  gdk_region_get_rectangles(region, &rects, &count);
  for (gint i = 0; i < count; ++i) out.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
  g_free(rects);
  gdk_region_destroy(region);
  return out;
}

// The shape is the rectangle less its corner pixels; beyond what X can
// represent in 16 bits it stops, so the far corners of a huge tooltip are
// out of reach and its near ones are still cut.
TEST(TooltipShape, RectangleLessItsCornerPixelsWithinTheReachOfX) {
  const struct {
    gint width, height;
    Rects rects;
  } cases[] = {
      {100, 30, {{1, 0, 98, 1}, {0, 1, 100, 28}, {1, 29, 98, 1}}},
      {4, 4, {{1, 0, 2, 1}, {0, 1, 4, 2}, {1, 3, 2, 1}}},
      {32767, 32767, {{1, 0, 32765, 1}, {0, 1, 32767, 32765}, {1, 32766, 32765, 1}}},
      {30, 32768, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {30, 40000, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {30, 100000000, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {30, G_MAXINT, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {G_MAXINT, 30, {{1, 0, 32766, 1}, {0, 1, 32767, 28}, {1, 29, 32766, 1}}},
      {G_MAXINT, G_MAXINT, {{1, 0, 32766, 1}, {0, 1, 32767, 32766}}},
  };
  for (const auto& c : cases) EXPECT_EQ(shape_of(c.width, c.height), c.rects) << c.width << "x" << c.height;

  // Under 4 pixels either way there is no shape.
  for (auto size : {std::pair<gint, gint>{3, 30}, {30, 3}, {0, 0}, {-8, 30}, {30, G_MININT}})
    EXPECT_EQ(build_tooltip_shape(size.first, size.second), nullptr) << size.first << "x" << size.second;
}

struct TooltipFixture : ::testing::Test {
  void SetUp() override {
    tip = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_widget_realize(tip);
    name_pointer(tip->window, "win");
    take_trace();
  }
  void TearDown() override {
    forget_pointer_names();
    gtk_widget_destroy(tip);
  }
  GtkWidget* tip = nullptr;
};

TEST_F(TooltipFixture, PaintsTheGradientAtTheCallsRectangleAndSetsTheBorderWidth) {
  paint_tooltip(part_at(tip->window, tip, GTK_STATE_NORMAL, {5, 7, 60, 20}), true);
  EXPECT_EQ(take_trace(), (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)",
                                 "SetLinearShade(5,7,5,27;0:252,252,252;1:229,229,240)",
                                 "DrawRoundRectangle(5,7,60,20,1,1,1,1,0)", "SetPathRgba(0,0,0,0.25)",
                                 "DrawRoundRectangle(5,7,60,20,1,1,1,1,1)", "~TwDrawRoundRectangle", "~TwCairo"}));
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);

  // A pixmap of the window's depth has no shape to cut and is painted all
  // the same, without a message.
  LogCapture log;
  GdkPixmap* pixmap = gdk_pixmap_new(tip->window, 60, 20, -1);
  name_pointer(pixmap, "pixmap");
  paint_tooltip(part_at(pixmap, tip, GTK_STATE_NORMAL, {0, 0, 60, 20}), true);
  const Lines lines = take_trace();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "TwCairo(pixmap)");
  EXPECT_EQ(lines[3], "DrawRoundRectangle(0,0,60,20,1,1,1,1,0)");
  EXPECT_TRUE(log.messages().empty());
  g_object_unref(pixmap);
}

// A tooltip-like box that a host paints inside a larger window is painted
// alike, and leaves that window's shape and inner spacing alone.
TEST_F(TooltipFixture, BoxInsideALargerWindowLeavesItsShapeAndSpacingAlone) {
  gtk_container_set_border_width(GTK_CONTAINER(tip), 7);
  paint_tooltip(part_at(tip->window, tip, GTK_STATE_NORMAL, {5, 7, 60, 20}), false);
  EXPECT_EQ(take_trace(), (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)",
                                 "SetLinearShade(5,7,5,27;0:252,252,252;1:229,229,240)",
                                 "DrawRoundRectangle(5,7,60,20,1,1,1,1,0)", "SetPathRgba(0,0,0,0.25)",
                                 "DrawRoundRectangle(5,7,60,20,1,1,1,1,1)", "~TwDrawRoundRectangle", "~TwCairo"}));
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 7u);
}

TEST_F(TooltipFixture, TooSmallTooltipIsNotPaintedButGetsItsBorderWidth) {
  LogCapture log;
  paint_tooltip(part_at(tip->window, tip, GTK_STATE_NORMAL, {0, 0, 3, 30}), true);
  EXPECT_EQ(take_trace(),
            (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)", "~TwDrawRoundRectangle", "~TwCairo"}));
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);

  // A widget that is no container is painted all the same; a missing window
  // ends the call before anything is made.
  GtkWidget* label = gtk_label_new("x");
  g_object_ref_sink(label);
  paint_tooltip(part_at(tip->window, label, GTK_STATE_NORMAL, {0, 0, 10, 10}), true);
  EXPECT_EQ(take_trace().size(), 8u);
  paint_tooltip(part_at(nullptr, tip, GTK_STATE_NORMAL, {0, 0, 10, 10}), true);
  EXPECT_TRUE(take_trace().empty());
  g_object_unref(label);
  EXPECT_TRUE(log.messages().empty());
}

}  // namespace
