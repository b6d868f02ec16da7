// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip's outline as data, and its painting through the recording
// drawing layer. The shape on a real window is checked in engine_rows.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gtk_test.h"
#include "theme_paint.h"
#include "trace.h"

namespace {

using Lines = std::vector<std::string>;
using Points = std::vector<std::pair<int, int>>;

// Turns the point array into pairs that can be compared and frees it, since the array belongs to
// the caller. A null result becomes an empty list. With the count starting at -1, points returned
// without a count would give an empty list too.
Points outline_of(GdkRectangle rect) {
  gint count = -1;
  GdkPoint* points = build_tooltip_outline(&rect, &count);
  Points out;
  if (points == nullptr) return out;
  for (gint i = 0; i < count; ++i) out.emplace_back(points[i].x, points[i].y);
  g_free(points);
  return out;
}

TEST(TooltipOutline, CornerProfileIsTheTwoPointsOfAUnitQuarterCircle) {
  gint count = 0;
  CornerOffset* profile = compute_corner_profile(&count);
  // These two checks stop the test on failure, because the lines below index the array and would
  // read outside it if it were null or shorter.
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::make_pair(profile[0].dx, profile[0].dy), std::make_pair(0, 1));
  EXPECT_EQ(std::make_pair(profile[1].dx, profile[1].dy), std::make_pair(0, 0));
  g_free(profile);
  EXPECT_EQ(compute_corner_profile(nullptr), nullptr);
}

// The right and bottom edges are x + width and y + height, 100 and 30, not the last pixels 99 and
// 29. The points where a corner meets the top or bottom edge come twice, as (1,0) does. The
// repeats do not alter the polygon, but the comparison expects them.
TEST(TooltipOutline, SixteenPointsCutTheFourCornerPixels) {
  EXPECT_EQ(outline_of({0, 0, 100, 30}), (Points{{1, 1},
                                                 {1, 0},
                                                 {1, 0},
                                                 {99, 0},
                                                 {99, 0},
                                                 {99, 1},
                                                 {100, 1},
                                                 {100, 29},
                                                 {99, 29},
                                                 {99, 30},
                                                 {99, 30},
                                                 {1, 30},
                                                 {1, 30},
                                                 {1, 29},
                                                 {0, 29},
                                                 {0, 1}}));
  // The smallest size that has an outline: the top edge runs from x 1 to 3 and the right edge from
  // y 1 to 3, leaving 2 pixels between the cuts.
  EXPECT_EQ(outline_of({0, 0, 4, 4}), (Points{{1, 1},
                                              {1, 0},
                                              {1, 0},
                                              {3, 0},
                                              {3, 0},
                                              {3, 1},
                                              {4, 1},
                                              {4, 3},
                                              {3, 3},
                                              {3, 4},
                                              {3, 4},
                                              {1, 4},
                                              {1, 4},
                                              {1, 3},
                                              {0, 3},
                                              {0, 1}}));
  // The rectangle's origin moves every point.
  const Points moved = outline_of({10, 20, 4, 4});
  ASSERT_EQ(moved.size(), 16u);
  // In the unmoved outline these two points are (1,1) and (4,3); adding the origin (10,20) gives
  // the values here.
  EXPECT_EQ(moved.front(), std::make_pair(11, 21));
  EXPECT_EQ(moved[7], std::make_pair(14, 23));

  // Under 4 pixels either way there is no outline, and *count is left alone.
  for (GdkRectangle small :
       {GdkRectangle{0, 0, 3, 30}, GdkRectangle{0, 0, 30, 3}, GdkRectangle{0, 0, 0, 0}, GdkRectangle{0, 0, -8, 30}}) {
    gint count = 77;
    EXPECT_EQ(build_tooltip_outline(&small, &count), nullptr) << small.width << "x" << small.height;
    EXPECT_EQ(count, 77);
  }
}

struct TooltipFixture : ::testing::Test {
  void SetUp() override {
    tip = gtk_window_new(GTK_WINDOW_POPUP);
    // A widget has no window until it is realized, so this must come before tip->window is named.
    gtk_widget_realize(tip);
    name_pointer(tip->window, "win");
    // Discards what has been recorded so far, so that each test's first trace begins with its own
    // paint call.
    take_trace();
  }
  void TearDown() override {
    // The names go before the window does, so a later object at the same address cannot inherit
    // "win".
    forget_pointer_names();
    gtk_widget_destroy(tip);
  }
  GtkWidget* tip = nullptr;
};

TEST_F(TooltipFixture, PaintsTheGradientAtTheCallsRectangleAndSetsTheBorderWidth) {
  paint_tooltip(tip->window, tip, 5, 7, 60, 20);
  // The shade runs from y 7 to 7 + 20 = 27. The fill comes first, and the border, black at a
  // quarter opacity, goes over the same rectangle.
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
  paint_tooltip(pixmap, tip, 0, 0, 60, 20);
  const Lines lines = take_trace();
  // Stops the test on a wrong length, since the next lines index the list.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "TwCairo(pixmap)");
  EXPECT_EQ(lines[3], "DrawRoundRectangle(0,0,60,20,1,1,1,1,0)");
  EXPECT_TRUE(log.messages().empty());
  g_object_unref(pixmap);
}

TEST_F(TooltipFixture, TooSmallTooltipIsNotPaintedButGetsItsBorderWidth) {
  LogCapture log;
  paint_tooltip(tip->window, tip, 0, 0, 3, 30);
  // The helper objects are made and ended with no drawing between them. The border width checked
  // next is set all the same, so it does not depend on the painting.
  EXPECT_EQ(take_trace(),
            (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)", "~TwDrawRoundRectangle", "~TwCairo"}));
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);

  // A widget that is no container is painted all the same; a missing window
  // ends the call before anything is made.
  GtkWidget* label = gtk_label_new("x");
  // A new label has a floating reference; sinking it gives the test a reference of its own, which
  // the g_object_unref below releases.
  g_object_ref_sink(label);
  paint_tooltip(tip->window, label, 0, 0, 10, 10);
  EXPECT_EQ(take_trace().size(), 8u);
  paint_tooltip(nullptr, tip, 0, 0, 10, 10);
  EXPECT_TRUE(take_trace().empty());
  g_object_unref(label);
  EXPECT_TRUE(log.messages().empty());
}

}  // namespace
