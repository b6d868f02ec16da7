// SPDX-License-Identifier: LGPL-2.1-or-later
// The cairo drawing layer on a window being exposed: it draws on the
// expose's pixmap and clips to the window's region piece by piece, so what
// it draws must still stay out of the windows over it, wherever the shapes
// reach.
#include <gtest/gtest.h>

#include <utility>

#include "drawing/tintwork.h"
#include "gtk_test.h"

namespace {

constexpr unsigned kChildColour = 0xff00ff;

struct ExposedWindow : ::testing::Test {
  void SetUp() override {
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window), fixed);
    area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 120, 80);
    gtk_fixed_put(GTK_FIXED(fixed), area, 0, 0);
    // A window of its own over the middle of the area, as an entry's or a
    // tree view's inner window is over the widget that draws its frame.
    GtkWidget* box = gtk_event_box_new();
    gtk_widget_set_size_request(box, 30, 30);
    const GdkColor magenta{0, 0xffff, 0, 0xffff};
    gtk_widget_modify_bg(box, GTK_STATE_NORMAL, &magenta);
    gtk_fixed_put(GTK_FIXED(fixed), box, 40, 20);
    gtk_widget_show_all(window);
    g_object_set_data(G_OBJECT(area->window), "area", area);
    run_pending_events();
  }
  void TearDown() override {
    if (HasFailure()) save_png(area->window, 120, 80, "drawing_expose.png");
    gtk_widget_destroy(window);
  }
  // Redraws the whole window the way GTK handles an expose, with draw as
  // the area's expose handler.
  void expose(void (*draw)(GdkWindow*)) {
    const gulong handler =
        g_signal_connect(area, "expose-event", G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer data) {
                           reinterpret_cast<void (*)(GdkWindow*)>(data)(widget->window);
                           return TRUE;
                         }),
                         reinterpret_cast<gpointer>(draw));
    gdk_window_invalidate_rect(window->window, nullptr, TRUE);
    gdk_window_process_updates(window->window, TRUE);
    gdk_flush();
    g_signal_handler_disconnect(area, handler);
  }
  unsigned at(int x, int y) { return pixel_at(area->window, x, y); }

  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
};

TEST_F(ExposedWindow, ShapesStayOutOfTheWindowOverItWhereverTheyReach) {
  // A small shape first, then shapes that reach further, over the child.
  expose([](GdkWindow* window) {
    TwCairo cr(window);
    TwDrawRectangle dot(&cr, {1.0, {0, 0, 255}, 1.0, nullptr});
    dot.DrawRectangle(2, 2, 4, 4, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
    TwDrawRoundRectangle body(&cr);
    body.DrawRoundRectangle(10, 10, 100, 60, 2, 2, 2, 2, TwMode::kFill);
    TwDrawLine line(&cr, {1.0, {255, 255, 255}, 1.0, nullptr});
    line.DrawLine(0, 35, 119, 35, CAIRO_LINE_CAP_BUTT);
  });
  EXPECT_EQ(at(3, 3), 0x0000ffu);
  EXPECT_EQ(at(20, 20), 0x000000u);
  EXPECT_EQ(at(100, 60), 0x000000u);
  EXPECT_EQ(at(5, 35), 0xffffffu);
  EXPECT_EQ(at(100, 35), 0xffffffu);
  // The window over the area keeps its background under all three.
  EXPECT_EQ(at(40, 20), kChildColour);
  EXPECT_EQ(at(55, 35), kChildColour);
  EXPECT_EQ(at(69, 49), kChildColour);
}

// Beside the window over it, the area's region is three bands of boxes: a
// shape held by the region is drawn whole from whichever bands it spans,
// and one that reaches over the window after such shapes is still kept out.
TEST_F(ExposedWindow, ShapesBesideItAreDrawnWholeFromEveryBand) {
  expose([](GdkWindow* window) {
    TwCairo cr(window);
    TwDrawRectangle red(&cr, {1.0, {255, 0, 0}, 1.0, nullptr});
    red.DrawRectangle(100, 70, 6, 6, TwMode::kFill, CAIRO_LINE_JOIN_MITER);  // the bottom band only
    red.DrawRectangle(4, 4, 8, 72, TwMode::kFill, CAIRO_LINE_JOIN_MITER);    // all three, left of the window
    red.DrawRectangle(76, 24, 8, 20, TwMode::kFill, CAIRO_LINE_JOIN_MITER);  // the middle band, right of it
    TwDrawRectangle over(&cr, {1.0, {255, 255, 255}, 1.0, nullptr});
    over.DrawRectangle(30, 30, 60, 10, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  });
  for (auto [x, y] : {std::pair{100, 70}, {105, 75}, {4, 4}, {11, 40}, {4, 75}, {76, 24}, {83, 43}})
    EXPECT_EQ(at(x, y), 0xff0000u) << x << "," << y;
  EXPECT_EQ(at(30, 30), 0xffffffu);
  EXPECT_EQ(at(89, 39), 0xffffffu);
  for (int x = 40; x < 70; ++x)
    for (int y = 20; y < 50; ++y) ASSERT_EQ(at(x, y), kChildColour) << x << "," << y;
}

TEST_F(ExposedWindow, AFreePathAndTextStayOutOfItToo) {
  expose([](GdkWindow* window) {
    TwCairo cr(window);
    TwCairoPaths path(&cr, {3.0, {}, 1.0, nullptr});
    path.MoveTo(0, 35.5);
    path.LineTo(119, 35.5);
    path.Stroke(0);
    TwCairoFont font(&cr);
    font.SetText("MMMMMMMMMMMM", "Sans 20px");
    font.DrawEllipsizeFontEx(nullptr, 30, 18);
  });
  EXPECT_EQ(at(10, 35), 0x000000u);
  EXPECT_EQ(at(110, 35), 0x000000u);
  for (int x = 40; x < 70; ++x)
    for (int y = 20; y < 50; ++y) ASSERT_EQ(at(x, y), kChildColour) << x << "," << y;
}

// Text drawn through the drawing layer on an exposed window is what GDK
// draws for the same layout and colour, pixel for pixel, clip included.
TEST_F(ExposedWindow, ALayoutIsDrawnAsGdkDrawsIt) {
  expose([](GdkWindow* window) {
    const GdkColor grey{0, 0x2200, 0x2200, 0x2200};
    GdkColor white{0, 0xffff, 0xffff, 0xffff};
    GdkGC* gc = gdk_gc_new(window);
    gdk_gc_set_rgb_fg_color(gc, &white);
    gdk_draw_rectangle(window, gc, TRUE, 0, 0, 120, 80);
    PangoLayout* layout = gtk_widget_create_pango_layout(
        gtk_widget_get_toplevel(GTK_WIDGET(g_object_get_data(G_OBJECT(window), "area"))), "Wave");
    // Left, GDK; right, the drawing layer: both clipped to their lower part.
    GdkRectangle gdk_clip{0, 6, 38, 74}, layer_clip{0, 46, 38, 34};
    gdk_gc_set_clip_rectangle(gc, &gdk_clip);
    gdk_draw_layout_with_colors(window, gc, 2, 2, layout, &grey, nullptr);
    gdk_gc_set_clip_rectangle(gc, nullptr);
    {
      TwCairo cr(window);
      TwCairoFont font(&cr);
      font.SetLayout(layout);
      font.DrawLayout(2, 42, &layer_clip, grey);
    }
    g_object_unref(layout);
    g_object_unref(gc);
  });
  int inked = 0;
  for (int y = 0; y < 38; ++y)
    for (int x = 0; x < 38; ++x) {
      ASSERT_EQ(at(x, y + 40), at(x, y)) << x << "," << y;
      inked += at(x, y) != 0xffffffu;
    }
  EXPECT_GT(inked, 20);
}

}  // namespace
