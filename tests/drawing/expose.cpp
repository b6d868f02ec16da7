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

constexpr int kHalf = 220, kHeight = 70;

// One layout drawn twice on an exposed window: left by GtkStyle's stock
// draw_layout, right by the text object in the style's colour for the state.
struct Draw {
  GtkStyle* stock;
  PangoLayout* layout;
  GtkStateType state;
};
gboolean draw_stock_and_ours(GtkWidget* widget, GdkEvent*, gpointer data) {
  const Draw& d = *static_cast<Draw*>(data);
  GdkWindow* win = widget->window;
  // On the style's grey, where the white relief shows.
  gdk_draw_rectangle(win, d.stock->bg_gc[GTK_STATE_NORMAL], TRUE, 0, 0, 2 * kHalf, kHeight);
  GdkRectangle left{0, 0, kHalf, kHeight}, right{kHalf, 0, kHalf, kHeight};
  GTK_STYLE_GET_CLASS(d.stock)->draw_layout(d.stock, win, d.state, FALSE, &left, widget, "label", 3, 4, d.layout);
  GdkGCValues values;
  gdk_gc_get_values(d.stock->fg_gc[d.state], &values);
  GdkColor colour{};
  gdk_colormap_query_color(gdk_gc_get_colormap(d.stock->fg_gc[d.state]), values.foreground.pixel, &colour);
  const GdkColor white{0, 0xffff, 0xffff, 0xffff};
  TwCairo cr(win);
  TwCairoFont font(&cr);
  font.SetLayout(d.layout);
  font.DrawLayout(kHalf + 3, 4, &right, colour, d.state == GTK_STATE_INSENSITIVE ? &white : nullptr);
  return TRUE;
}

// The text object beside GtkStyle's own drawing of the same layout on an
// exposed window, left stock, right the text object: the same pixels for
// attributed text and, embossed, for insensitive text, lines and runs of
// several fonts included.
TEST(StockText, LayoutsAreDrawnAsGtkStyleDrawsThem) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, 2 * kHalf, kHeight);
  gtk_container_add(GTK_CONTAINER(window), area);
  gtk_widget_show_all(window);
  run_pending_events();
  GtkStyle* stock = gtk_style_attach(gtk_style_new(), area->window);
  // A dark style, whose light colours are not white: GDK's relief stays
  // white whatever the style.
  GtkStyle* dark = gtk_style_new();
  for (GdkColor& bg : dark->bg) bg = GdkColor{0, 0x5000, 0x5000, 0x5800};
  dark = gtk_style_attach(dark, area->window);
  struct Case {
    const char* markup;
    GtkStateType state;
    int width = -1;  // ellipsized at the end beyond it, in pixels
    bool on_dark = false;
  } cases[] = {
      {"<b>Bold</b> <i>slanted</i> <u>under</u> <s>struck</s> <span rise='3000'>up</span>", GTK_STATE_NORMAL},
      {"<span foreground='#c02020' background='#f0e000' underline='double'>Hue</span> "
       "<span underline='low' underline_color='#2020c0'>low</span> <small>small</small>",
       GTK_STATE_SELECTED},
      {"Wave", GTK_STATE_INSENSITIVE},
      {"<b>Bold</b> plain <span size='x-large' font_family='Serif'>Serif</span> <tt>mono</tt>\nsecond line",
       GTK_STATE_INSENSITIVE},
      // Right to left, in the fonts that have its letters, cut short with
      // an ellipsis.
      {"\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 and more text than fits", GTK_STATE_INSENSITIVE, 120},
      {"Wave on <i>dark</i>", GTK_STATE_INSENSITIVE, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    PangoLayout* layout = gtk_widget_create_pango_layout(area, nullptr);
    pango_layout_set_markup(layout, c.markup, -1);
    if (c.width > 0) {
      pango_layout_set_width(layout, c.width * PANGO_SCALE);
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    Draw draw{c.on_dark ? dark : stock, layout, c.state};
    const gulong handler = g_signal_connect(area, "expose-event", G_CALLBACK(draw_stock_and_ours), &draw);
    gdk_window_invalidate_rect(window->window, nullptr, TRUE);
    gdk_window_process_updates(window->window, TRUE);
    gdk_flush();
    g_signal_handler_disconnect(area, handler);
    const std::vector<unsigned> pixels = pixels_in(area->window, 0, 0, 2 * kHalf, kHeight);
    int inked = 0, differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kHalf; ++x) {
        const unsigned ours = pixels[y * 2 * kHalf + kHalf + x], theirs = pixels[y * 2 * kHalf + x];
        differing += ours != theirs;
        inked += theirs != pixels[0];
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 100);
    if (HasFailure()) save_png(area->window, 2 * kHalf, kHeight, "drawing_stock_text.png");
    g_object_unref(layout);
  }
  for (GtkStyle* made : {stock, dark}) {
    gtk_style_detach(made);
    g_object_unref(made);
  }
  gtk_widget_destroy(window);
}

}  // namespace
