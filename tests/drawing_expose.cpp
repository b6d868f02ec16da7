// SPDX-License-Identifier: LGPL-2.1-or-later
// The cairo drawing layer on a window being exposed: it draws on the
// expose's pixmap and clips to the window's region piece by piece, so what
// it draws must still stay out of the windows over it, wherever the shapes
// reach.
#include <gtest/gtest.h>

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
    run_pending_events();
  }
  void TearDown() override {
    if (HasFailure()) save_png(area->window, 120, 80, "drawing_expose.png");
    gtk_widget_destroy(window);
  }
  // Redraws the whole window the way GTK handles an expose, with draw as
  // the area's expose handler.
  void expose(void (*draw)(GdkWindow*)) {
    const gulong handler = g_signal_connect(area, "expose-event", G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer data) {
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
    TwDrawRectangle dot(&cr, 1.0, 0, 0, 255, 1.0, nullptr);
    dot.DrawRectangle(2, 2, 4, 4, TW_FILL, CAIRO_LINE_JOIN_MITER);
    TwDrawRoundRectangle body(&cr, 1.0, 0, 0, 0, 1.0, nullptr);
    body.DrawRoundRectangle(10, 10, 100, 60, 2, 2, 2, 2, TW_FILL);
    TwDrawLine line(&cr, 1.0, 255, 255, 255, 1.0, nullptr);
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

TEST_F(ExposedWindow, AFreePathAndTextStayOutOfItToo) {
  expose([](GdkWindow* window) {
    TwCairo cr(window);
    TwCairoPaths path(&cr, 3.0, 0, 0, 0, 1.0, nullptr);
    path.MoveTo(0, 35.5);
    path.LineTo(119, 35.5);
    path.Stroke(0);
    TwCairoFont font(&cr, 1.0, 0, 0, 0, 1.0, nullptr);
    font.DrawEllipsizeFontEx(nullptr, "MMMMMMMMMMMM", 30, 18, "Sans 20px", 0, 0, -1.0);
  });
  EXPECT_EQ(at(10, 35), 0x000000u);
  EXPECT_EQ(at(110, 35), 0x000000u);
  for (int x = 40; x < 70; ++x)
    for (int y = 20; y < 50; ++y) ASSERT_EQ(at(x, y), kChildColour) << x << "," << y;
}

}  // namespace
