// SPDX-License-Identifier: LGPL-2.1-or-later
// The frame every draw method shares: the widget-and-window check with its
// fixed log line, the silent return on a NULL detail, and the stock fallback
// with every argument unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "stock_spy.h"
#include "theme_module.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

// Drives the engine's style methods through a table, one row per draw method, and compares what
// take_trace returns with a text built from that row. A row's call takes the window, widget and
// detail as parameters, so one test can pass NULL for any of them, while expected_stock fills the
// same three into the row's pattern. The later tests call the methods directly for sizes, markers
// and unpainted parts. Names given to pointers in SetUp are what the traces print, and take_trace
// empties the trace, so each check sees only the calls made since the previous one.
struct FrameFixture : DispatchTest {
  void SetUp() override {
    DispatchTest::SetUp();
    widget = own(gtk_button_new(), "widget");
    layout = gtk_widget_create_pango_layout(widget, "x");
    name_pointer(layout, "layout");
  }
  void TearDown() override {
    // The layout came from gtk_widget_create_pango_layout, which hands its reference to the
    // caller, so it is dropped here, before the base class tears down its own part.
    g_object_unref(layout);
    DispatchTest::TearDown();
  }
  GtkWidget* widget = nullptr;
  PangoLayout* layout = nullptr;
};

using Call = std::function<void(FrameFixture&, GdkWindow*, GtkWidget*, const char*)>;

// One draw method: how to call it and what the trace must say when the call falls through to the
// stock method. The numbers in the call and in the pattern are the same values written twice, so a
// change to one needs the same change in the other.
struct Method {
  const char* name;
  // Otherwise the number that the method's critical message must report, compared exactly through
  // assertion_line.
  int line;  // 0: the method checks neither widget nor window
  Call call;
  // The stock call expected for detail D, widget W and window N ("%s" each).
  const char* stock;
};

// Enumerators appear in the patterns as their integer values: GTK_STATE_PRELIGHT and
// GTK_SHADOW_OUT are both 2, so draw_box expects "2,2" after the window. Coordinates mostly differ
// within a call, so that two swapped arguments would show in the trace.
const Method kMethods[] = {
    {"draw_box", 27,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_box(f.style, w, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, &f.area, wi, d, 10, 20, 30, 40);
     },
     "stock_draw_box(style,%N,2,2,area,%W,%D,10,20,30,40)"},
    {"draw_box_gap", 130,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // The gap side sits between the rectangle and the gap's own numbers: GTK_POS_BOTTOM is 3,
       // which gives "1,2,3,4,3,5,6".
       k()->draw_box_gap(f.style, w, GTK_STATE_ACTIVE, GTK_SHADOW_IN, &f.area, wi, d, 1, 2, 3, 4, GTK_POS_BOTTOM, 5, 6);
     },
     "stock_draw_box_gap(style,%N,1,1,area,%W,%D,1,2,3,4,3,5,6)"},
    {"draw_arrow", 184,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // GTK_ARROW_LEFT is 2 and the fill flag TRUE is 1, and both come before the rectangle,
       // hence "2,1,7,8,9,10".
       k()->draw_arrow(f.style, w, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, &f.area, wi, d, GTK_ARROW_LEFT, TRUE, 7, 8,
                       9, 10);
     },
     "stock_draw_arrow(style,%N,0,3,area,%W,%D,2,1,7,8,9,10)"},
    {"draw_flat_box", 226,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // The negative numbers are a position, not a size, and must arrive as they are.
       k()->draw_flat_box(f.style, w, GTK_STATE_SELECTED, GTK_SHADOW_NONE, &f.area, wi, d, -1, -2, 33, 44);
     },
     "stock_draw_flat_box(style,%N,3,0,area,%W,%D,-1,-2,33,44)"},
    {"draw_focus", 268,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // Focus takes no shadow type, so a single number, the state 4, stands between window and
       // area.
       k()->draw_focus(f.style, w, GTK_STATE_INSENSITIVE, &f.area, wi, d, 3, 4, 5, 6);
     },
     "stock_draw_focus(style,%N,4,area,%W,%D,3,4,5,6)"},
    {"draw_check", 333,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_check(f.style, w, GTK_STATE_PRELIGHT, GTK_SHADOW_IN, &f.area, wi, d, 1, 1, 13, 13);
     },
     "stock_draw_check(style,%N,2,1,area,%W,%D,1,1,13,13)"},
    {"draw_option", 363,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_option(f.style, w, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &f.area, wi, d, 2, 2, 12, 12);
     },
     "stock_draw_option(style,%N,1,2,area,%W,%D,2,2,12,12)"},
    {"draw_shadow", 396,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_shadow(f.style, w, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_OUT, &f.area, wi, d, 0, 0, 50, 60);
     },
     "stock_draw_shadow(style,%N,0,4,area,%W,%D,0,0,50,60)"},
    {"draw_extension", 453,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_extension(f.style, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &f.area, wi, d, 4, 3, 2, 1, GTK_POS_LEFT);
     },
     "stock_draw_extension(style,%N,0,2,area,%W,%D,4,3,2,1,0)"},
    {"draw_expander", 483,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // An expander has a point and a style but no size; GTK_EXPANDER_SEMI_EXPANDED is the
       // closing 2.
       k()->draw_expander(f.style, w, GTK_STATE_PRELIGHT, &f.area, wi, d, 11, 12, GTK_EXPANDER_SEMI_EXPANDED);
     },
     "stock_draw_expander(style,%N,2,area,%W,%D,11,12,2)"},
    {"draw_shadow_gap", 510,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_shadow_gap(f.style, w, GTK_STATE_NORMAL, GTK_SHADOW_IN, &f.area, wi, d, 1, 2, 30, 40, GTK_POS_TOP, 4,
                            10);
     },
     "stock_draw_shadow_gap(style,%N,0,1,area,%W,%D,1,2,30,40,2,4,10)"},
    {"draw_handle", 583,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_handle(f.style, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &f.area, wi, d, 5, 6, 7, 8,
                        GTK_ORIENTATION_VERTICAL);
     },
     "stock_draw_handle(style,%N,0,2,area,%W,%D,5,6,7,8,1)"},
    {"draw_hline", 0,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // A horizontal line takes both x ends and then y: it runs from 3 to 90 at height 7.
       k()->draw_hline(f.style, w, GTK_STATE_ACTIVE, &f.area, wi, d, 3, 90, 7);
     },
     "stock_draw_hline(style,%N,1,area,%W,%D,3,90,7)"},
    {"draw_tab", 0,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_tab(f.style, w, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &f.area, wi, d, 1, 2, 3, 4);
     },
     "stock_draw_tab(style,%N,0,2,area,%W,%D,1,2,3,4)"},
    {"draw_slider", 0,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       k()->draw_slider(f.style, w, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, &f.area, wi, d, 1, 2, 3, 4,
                        GTK_ORIENTATION_HORIZONTAL);
     },
     "stock_draw_slider(style,%N,2,2,area,%W,%D,1,2,3,4,0)"},
    {"draw_resize_grip", 0,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // The window edge comes before the rectangle; GDK_WINDOW_EDGE_SOUTH_EAST is 7.
       k()->draw_resize_grip(f.style, w, GTK_STATE_NORMAL, &f.area, wi, d, GDK_WINDOW_EDGE_SOUTH_EAST, 1, 2, 3, 4);
     },
     "stock_draw_resize_grip(style,%N,0,area,%W,%D,7,1,2,3,4)"},
    {"draw_layout", 0,
     [](FrameFixture& f, GdkWindow* w, GtkWidget* wi, const char* d) {
       // The use_text flag takes the place that a shadow type has elsewhere. The layout is printed
       // by the name SetUp gave it.
       k()->draw_layout(f.style, w, GTK_STATE_NORMAL, TRUE, &f.area, wi, d, 5, 6, f.layout);
     },
     "stock_draw_layout(style,%N,0,1,area,%W,%D,5,6,layout)"},
};

// Fills a row's pattern. With "win", "widget" and "xyzzy" the draw_hline row becomes
// stock_draw_hline(style,win,1,area,widget,"xyzzy",3,90,7). The detail goes in last, so its text
// is never searched for another placeholder.
std::string expected_stock(const char* pattern, const char* window, const char* widget, const char* detail) {
  std::string out = pattern;
  auto replace = [&out](const std::string& key, const std::string& value) {
    // Replaces the first occurrence only. A pattern without the key makes find return npos, and
    // replace then throws std::out_of_range, so each pattern needs all three placeholders.
    out.replace(out.find(key), key.size(), value);
  };
  replace("%N", window);
  replace("%W", widget);
  replace("%D", quoted(detail));
  return out;
}

TEST_F(FrameFixture, EveryMethodChecksItsArgumentsThenFallsBackUnchanged) {
  StockSpy spy;
  for (const Method& m : kMethods) {
    SCOPED_TRACE(m.name);
    // A new capture for each method, so messages from one row cannot satisfy or spoil the checks
    // of the next.
    LogCapture log;

    // A missing widget or window: one critical line with the method's own
    // line number and nothing drawn or passed on (the five unchecked
    // methods pass what they get to the stock method).
    for (int missing = 0; missing < 2; ++missing) {
      // Round 0 drops the widget and round 1 the window, so each half of the check is exercised
      // alone.
      GtkWidget* w = missing == 0 ? nullptr : widget;
      GdkWindow* n = missing == 1 ? nullptr : window;
      m.call(*this, n, w, "xyzzy");
      if (m.line != 0) {
        // Comparing the whole list also proves that the message is logged once, not once per
        // missing argument.
        EXPECT_EQ(log.take(),
                  std::vector<std::string>{assertion_line("theme_style", m.line, "NULL != widget && NULL != window")});
        EXPECT_TRUE(take_trace().empty());
      } else {
        EXPECT_TRUE(log.take().empty());
        // The missing argument shows up as NULL in the stock call, the other one under its usual
        // name.
        EXPECT_EQ(take_trace(), std::vector<std::string>{
                                    expected_stock(m.stock, n ? "win" : "NULL", w ? "widget" : "NULL", "xyzzy")});
      }
    }

    // A NULL detail: silence, even with widget and window missing.
    m.call(*this, window, widget, nullptr);
    // With everything missing, the trace check below covers this call and the one before it
    // together.
    m.call(*this, nullptr, nullptr, nullptr);
    // Log silence is asserted only for the unchecked methods; for the others this block tests the
    // trace alone.
    if (m.line == 0) {
      EXPECT_TRUE(log.take().empty());
    }
    EXPECT_TRUE(take_trace().empty());
    // Discards whatever the NULL-detail calls logged, so that the last log check of this row
    // speaks only for the unknown details.
    log.take();

    // Unknown details, and known ones in the wrong case or with a trailing
    // space, reach the stock method with every argument unchanged.
    for (const char* detail : {"xyzzy", "", "Button", "button ", "Label", "Paned", "Tab", "Notebook"}) {
      // The details in this list must stay ones that no method in the table handles, since every
      // row is run with every one of them.
      m.call(*this, window, widget, detail);
      EXPECT_EQ(take_trace(), std::vector<std::string>{expected_stock(m.stock, "win", "widget", detail)}) << detail;
    }
    EXPECT_TRUE(log.take().empty());
  }
}

// GTK's "all of the drawable": a width or height of -1 reaches the painters
// as the drawable's, alone or both, as GtkStyle's own methods read it; the
// menus take their allocation's instead, and the stock drawing gets the
// call as it came.
TEST_F(FrameFixture, SizesOfMinusOneAreTheDrawablesWhereThePartIsBuilt) {
  StockSpy spy;
  gint width = 0, height = 0;
  gdk_drawable_get_size(window, &width, &height);
  GdkPixmap* pixmap = new_pixmap(toplevel, 70, 50);
  name_pointer(pixmap, "pixmap");
  GtkWidget* menu = own(gtk_menu_new(), "menu");
  GtkWidget* entry = own(gtk_entry_new(), "entry");
  // Only exactly -1 stands for the drawable's size. The pair -2 and -1 shows this: the width stays
  // -2 while the height is replaced. The pair 30 and 40 is the plain case, where both texts below
  // are equal.
  const struct { gint width, height; } sizes[] = {{-1, -1}, {-1, 40}, {30, -1}, {30, 40}, {-2, -1}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(fmt("%d by %d", size.width, size.height));
    const std::string asked = fmt("%d,%d", size.width, size.height);
    // What a painter should receive. For -1 by 40 it is the window's width and 40, while the text
    // above stays "-1,40".
    const std::string seen =
        fmt("%d,%d", size.width == -1 ? width : size.width, size.height == -1 ? height : size.height);
    k()->draw_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "spinbutton", 3, 4, size.width,
                  size.height);
    k()->draw_shadow(style, window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area, entry, "entry", 3, 4, size.width,
                     size.height);
    k()->draw_check(style, window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area, widget, "checkbutton", 3, 4, size.width,
                    size.height);
    k()->draw_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, menu, "menu", 3, 4, size.width, size.height);
    k()->draw_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "xyzzy", 3, 4, size.width,
                  size.height);
    // The five calls are checked as one list, so their order here must follow the order above. The
    // first three expect the resolved size, the menu and the stock call the size as asked.
    EXPECT_EQ(take_trace(), (std::vector<std::string>{
                                "paint_spin_button_frame(win,3,4," + seen + ")",
                                "paint_entry_frame(entry,win,0,3,4," + seen + ")",
                                "paint_check_box(mark 2,win,0,1,3,4," + seen + ")",
                                "paint_menu(menu,win,3,4," + asked + ")",
                                "stock_draw_box(style,win,0,2,area,widget,\"xyzzy\",3,4," + asked + ")",
                            }));
  }
  // On a pixmap, its size.
  k()->draw_flat_box(style, pixmap, GTK_STATE_NORMAL, GTK_SHADOW_NONE, &area, entry, "entry_bg", 0, 0, -1, -1);
  // The pixmap is 70 by 50, unlike the window it is drawn for, so a size taken from the wrong
  // drawable would show.
  EXPECT_EQ(take_trace(), std::vector<std::string>{"paint_entry_background(pixmap,0,0,0,70,50)"});
  // Drops the reference the test holds from new_pixmap.
  g_object_unref(pixmap);
}

// The same widget and the same call run twice, and only the object data differs between them. A
// widget name equal to the marker's key must not select the marked painter.
TEST_F(FrameFixture, MarkersAreObjectDataNotWidgetNames) {
  StockSpy spy;
  gtk_widget_set_name(widget, VERNISK_ROUND_GREY_BUTTON);
  k()->draw_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "button", 1, 2, 3, 4);
  // This painter's trace carries the position but no size, unlike the marked one below, which
  // lists all four numbers.
  EXPECT_EQ(take_trace(), std::vector<std::string>{"paint_push_button(0,widget,win,1,2)"});
  g_object_set_data(G_OBJECT(widget), VERNISK_ROUND_GREY_BUTTON, GINT_TO_POINTER(1));
  k()->draw_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "button", 1, 2, 3, 4);
  EXPECT_EQ(take_trace(), std::vector<std::string>{"paint_marked_button(round_grey,0,widget,win,1,2,3,4)"});
}

TEST_F(FrameFixture, NotebookFramesTabsAndPanedHandlesAreLeftUnpainted) {
  StockSpy spy;
  for (GtkPositionType side : {GTK_POS_LEFT, GTK_POS_RIGHT, GTK_POS_TOP, GTK_POS_BOTTOM}) {
    k()->draw_box_gap(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "notebook", 0, 0, 9, 9, side, 1,
                      2);
    k()->draw_extension(style, window, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, &area, widget, "tab", 0, 0, 9, 9, side);
  }
  k()->draw_handle(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "paned", 0, 0, 9, 9,
                   GTK_ORIENTATION_VERTICAL);
  // One check covers nine calls: a gap and a tab for each of four sides, then the paned handle.
  EXPECT_TRUE(take_trace().empty());
  // The counterpart to the empty trace: a trailing space makes the detail unknown, and one
  // recorded call shows that the spy was listening.
  k()->draw_box_gap(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, widget, "notebook ", 0, 0, 9, 9,
                    GTK_POS_TOP, 1, 2);
  EXPECT_EQ(take_trace().size(), 1u);
}

}  // namespace
