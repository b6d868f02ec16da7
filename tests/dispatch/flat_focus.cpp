// SPDX-License-Identifier: LGPL-2.1-or-later
// draw_flat_box and draw_focus: which painter each call reaches, which calls
// draw nothing, and which reach the stock method with every argument as
// given.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "stock_spy.h"
#include "theme_module.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

using Lines = std::vector<std::string>;

struct FlatFocusFixture : DispatchTest {
  void flat_box(GtkWidget* widget, const char* detail, GtkStateType state = GTK_STATE_SELECTED) {
    k()->draw_flat_box(style, window, state, GTK_SHADOW_ETCHED_IN, &area, widget, detail, 7, 8, 90, 30);
  }
  void focus(GtkWidget* widget, const char* detail, GtkStateType state = GTK_STATE_ACTIVE) {
    k()->draw_focus(style, window, state, &area, widget, detail, 12, 14, 60, 20);
  }
  std::string stock_flat(const char* widget, const char* detail, int state = 3) {
    return fmt("stock_draw_flat_box(style,win,%d,3,area,%s,", state, widget) + quoted(detail) + ",7,8,90,30)";
  }
  std::string stock_focus(const char* widget, const char* detail) {
    return fmt("stock_draw_focus(style,win,1,area,%s,", widget) + quoted(detail) + ",12,14,60,20)";
  }
};

TEST_F(FlatFocusFixture, FlatBoxPaintsEntriesRowsAndTooltipsAndSuppressesThreeBackgrounds) {
  StockSpy spy;
  GtkWidget* view = own(gtk_tree_view_new(), "view");
  struct Case {
    const char* detail;
    GtkStateType state;
    std::string expected;  // "" for nothing drawn
  };
  const Case cases[] = {
      {"checkbutton", GTK_STATE_NORMAL, ""},
      {"base", GTK_STATE_NORMAL, ""},
      {"viewportbin", GTK_STATE_NORMAL, ""},
      {"entry_bg", GTK_STATE_INSENSITIVE, "paint_entry_background(win,4,7,8,90,30)"},
      {"entry_bg", GTK_STATE_SELECTED, "paint_entry_background(win,3,7,8,90,30)"},
      {"cell_even", GTK_STATE_SELECTED, "paint_tree_row(win,3,whole,7,8,90,30,seen 1,2,3,4)"},
      // The row-position suffixes reach the painter as the cell's place in
      // its row; a cell may be at both ends.
      {"cell_odd_ruled_sorted_end", GTK_STATE_NORMAL, "paint_tree_row(win,0,end,7,8,90,30,seen 1,2,3,4)"},
      {"cell_even_start", GTK_STATE_SELECTED, "paint_tree_row(win,3,start,7,8,90,30,seen 1,2,3,4)"},
      {"cell_odd_sorted_middle", GTK_STATE_SELECTED, "paint_tree_row(win,3,middle,7,8,90,30,seen 1,2,3,4)"},
      {"cell_even_start_end", GTK_STATE_SELECTED, "paint_tree_row(win,3,start+end,7,8,90,30,seen 1,2,3,4)"},
      {"xcell_oddx", GTK_STATE_PRELIGHT, "paint_tree_row(win,2,whole,7,8,90,30,seen 1,2,3,4)"},
      {"tooltip", GTK_STATE_NORMAL, "paint_tooltip(win,7,8,90,30)"},
      // Exact details: case and trailing spaces count.
      {"Tooltip", GTK_STATE_NORMAL, stock_flat("view", "Tooltip", 0)},
      {"entry_bg ", GTK_STATE_NORMAL, stock_flat("view", "entry_bg ", 0)},
      {"Base", GTK_STATE_NORMAL, stock_flat("view", "Base", 0)},
      {"cell_ev", GTK_STATE_NORMAL, stock_flat("view", "cell_ev", 0)},
      {"eventbox", GTK_STATE_ACTIVE, stock_flat("view", "eventbox", 1)},
  };
  for (const Case& c : cases) {
    flat_box(view, c.detail, c.state);
    EXPECT_EQ(take_trace(), c.expected.empty() ? Lines{} : Lines{c.expected}) << c.detail;
  }

  // A tooltip paints its window whole when the rectangle has the window's
  // size, wherever it lies (GTK's own calls give -1 or the allocation's).
  gint width = 0, height = 0;
  gdk_drawable_get_size(window, &width, &height);
  for (auto [x, y, w, h, whole] : {std::tuple{0, 0, -1, -1, true},
                                   {0, 0, width, height, true},
                                   {-1, -1, width, height, true},
                                   {0, 0, width, -1, true},
                                   {0, 0, width - 1, -1, false},
                                   {0, 0, width, height + 1, false},
                                   {100, 100, 80, 20, false}}) {
    gtk_container_set_border_width(GTK_CONTAINER(view), 0);
    k()->draw_flat_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, view, "tooltip", x, y, w, h);
    EXPECT_EQ(take_trace(),
              Lines{fmt("paint_tooltip(win,%d,%d,%d,%d)", x, y, w == -1 ? width : w, h == -1 ? height : h)})
        << x << "," << y << " " << w << "x" << h;
    // Only a tooltip painted whole gets the tooltip's inner spacing.
    EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(view)), whole ? 4u : 0u)
        << x << "," << y << " " << w << "x" << h;
  }

  // Without a style a tooltip is left alone, and nothing else reads it.
  k()->draw_flat_box(nullptr, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, view, "tooltip", 0, 0, 9, 9);
  EXPECT_TRUE(take_trace().empty());
  k()->draw_flat_box(nullptr, window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &area, view, "entry_bg", 0, 0, 9, 9);
  EXPECT_EQ(take_trace(), Lines{"paint_entry_background(win,0,0,0,9,9)"});
}

// A window's "base" is its X background. Where that is already its style's,
// nothing is drawn; where it is stale (a dialog after a theme switch), it is
// set from the style as GtkStyle does and the stock fill paints this expose.
TEST_F(FlatFocusFixture, WindowBaseIsLeftToTheWindowsBackgroundUnlessThatIsStale) {
  StockSpy spy;
  GtkStyle* own_style = toplevel->style;
  name_pointer(own_style, "own_style");
  name_pointer(toplevel, "top");
  auto base = [&] {
    k()->draw_flat_box(own_style, window, GTK_STATE_NORMAL, GTK_SHADOW_NONE, &area, toplevel, "base", 0, 0, -1, -1);
  };
  auto shown_pixel = [&] { return reinterpret_cast<GdkWindowObject*>(window)->bg_color.pixel; };
  base();
  EXPECT_TRUE(take_trace().empty());

  gdk_window_set_background(window, &own_style->black);
  ASSERT_NE(shown_pixel(), own_style->bg[GTK_STATE_NORMAL].pixel);
  base();
  EXPECT_EQ(take_trace(), Lines{"stock_draw_flat_box(own_style,win,0,0,area,top,\"base\",0,0,-1,-1)"});
  EXPECT_EQ(shown_pixel(), own_style->bg[GTK_STATE_NORMAL].pixel);
  base();
  EXPECT_TRUE(take_trace().empty());

  // Only the widget's own window in its own style is brought up to date.
  gdk_window_set_background(window, &own_style->black);
  k()->draw_flat_box(style, window, GTK_STATE_NORMAL, GTK_SHADOW_NONE, &area, toplevel, "base", 0, 0, -1, -1);
  EXPECT_TRUE(take_trace().empty());
  EXPECT_EQ(shown_pixel(), own_style->black.pixel);
}

TEST_F(FlatFocusFixture, FocusedPushButtonsGetTheirLookByMarker) {
  StockSpy spy;
  struct Case {
    std::vector<const char*> markers;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "paint_focus_ring(win,12,14,60,20)"},
      // Pills are redrawn whole from just outside the focus rectangle, in
      // their highlight colours whatever the call's state; grey wins.
      {{VERNISK_ROUND_GREY_BUTTON}, "paint_marked_focus(round_grey,button,win,12,14,60,20)"},
      {{VERNISK_ROUND_BLUE_BUTTON, VERNISK_ROUND_GREY_BUTTON}, "paint_marked_focus(round_grey,button,win,12,14,60,20)"},
      {{VERNISK_ROUND_BLUE_BUTTON, VERNISK_TSR_GREEN_BUTTON}, "paint_marked_focus(round_blue,button,win,12,14,60,20)"},
      {{VERNISK_TSR_GREEN_BUTTON, VERNISK_TSR_ORANGE_BUTTON}, "paint_marked_focus(green,button,win,12,14,60,20)"},
      {{VERNISK_TSR_GREY_BUTTON, VERNISK_TSR_ORANGE_BUTTON}, "paint_marked_focus(grey,button,win,12,14,60,20)"},
      {{VERNISK_TSR_ORANGE_BUTTON}, "paint_marked_focus(orange,button,win,12,14,60,20)"},
      // Markers the focus does not know change nothing.
      {{VERNISK_THIN_SCROLLBAR}, "paint_focus_ring(win,12,14,60,20)"},
  };
  for (const Case& c : cases) {
    GtkWidget* button = own(gtk_button_new(), "button");
    for (const char* key : c.markers) g_object_set_data(G_OBJECT(button), key, GINT_TO_POINTER(1));
    for (GtkStateType state : {GTK_STATE_ACTIVE, GTK_STATE_NORMAL, GTK_STATE_INSENSITIVE}) {
      focus(button, "button", state);
      EXPECT_EQ(take_trace(), Lines{c.expected}) << c.expected << " in state " << state;
    }
  }
}

TEST_F(FlatFocusFixture, ButtonsInsideComboBoxesTreeViewsAndListsKeepTheStockFocus) {
  StockSpy spy;
  GtkWidget* parents[] = {own(gtk_combo_box_new(), "combo"), own(gtk_tree_view_new(), "view"),
                          own(gtk_clist_new(1), "clist")};
  for (GtkWidget* parent : parents) {
    for (const char* marker : {static_cast<const char*>(nullptr), VERNISK_ROUND_GREY_BUTTON}) {
      GtkWidget* button = own(gtk_button_new(), "button");
      if (marker != nullptr) g_object_set_data(G_OBJECT(button), marker, GINT_TO_POINTER(1));
      adopt(button, parent);
      focus(button, "button");
      EXPECT_EQ(take_trace(), Lines{stock_focus("button", "button")}) << G_OBJECT_TYPE_NAME(parent);
    }
  }
  // Any other parent, and none, gets the engine's focus.
  GtkWidget* in_box = own(gtk_button_new(), "button");
  adopt(in_box, own(gtk_hbox_new(FALSE, 0), "box"));
  focus(in_box, "button");
  EXPECT_EQ(take_trace(), Lines{"paint_focus_ring(win,12,14,60,20)"});
}

TEST_F(FlatFocusFixture, TabsTreeRowsAndMarkedIndicatorsHaveNoFocus) {
  StockSpy spy;
  GtkWidget* widget = own(gtk_check_button_new(), "check");
  for (const char* detail : {"tab", "treeview", "treeview-middle", "treeview-right"}) {
    focus(widget, detail);
    EXPECT_TRUE(take_trace().empty()) << detail;
  }
  // The focus of a row's left end, and near misses, keep the stock look.
  for (const char* detail : {"treeview-left", "treeview-drop-indicator", "Tab", "treeview "}) {
    focus(widget, detail);
    EXPECT_EQ(take_trace(), Lines{stock_focus("check", detail)});
  }

  // Check and radio buttons lose their focus only for the value 1.
  struct Case {
    const char* detail;
    gpointer value;
    bool stock;
  };
  const Case cases[] = {
      {"checkbutton", GINT_TO_POINTER(1), false}, {"radiobutton", GINT_TO_POINTER(1), false},
      {"checkbutton", GINT_TO_POINTER(2), true},  {"radiobutton", nullptr, true},
      {"checkbutton", GINT_TO_POINTER(-1), true}, {"entry", GINT_TO_POINTER(1), true},
  };
  for (const Case& c : cases) {
    g_object_set_data(G_OBJECT(widget), VERNISK_NO_FOCUS_CHECK_RADIO, c.value);
    focus(widget, c.detail);
    EXPECT_EQ(take_trace(), c.stock ? Lines{stock_focus("check", c.detail)} : Lines{})
        << c.detail << " " << GPOINTER_TO_INT(c.value);
  }
}

}  // namespace
