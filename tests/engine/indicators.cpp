// SPDX-License-Identifier: LGPL-2.1-or-later
// Real widgets drawn by the real engine: check and radio indicators, a plain
// entry's frame and a labelled frame's gap, read back from the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

constexpr unsigned kBackground = 0xff00ff;

int red(unsigned c) { return (c >> 16) & 0xff; }
int blue(unsigned c) { return c & 0xff; }

struct RealWidgets : MagentaWindow {
  RealWidgets() : MagentaWindow(320, 200) {}

  // Where GTK puts a check or radio button's indicator: its top-left corner
  // and side, as the toggle button's own drawing computes them.
  void indicator(GtkWidget* button, int* x, int* y, int* size) {
    gint indicator_size = 0, spacing = 0, focus_width = 0, focus_pad = 0;
    gboolean interior_focus = FALSE;
    gtk_widget_style_get(button, "indicator-size", &indicator_size, "indicator-spacing", &spacing, "interior-focus",
                         &interior_focus, "focus-line-width", &focus_width, "focus-padding", &focus_pad, nullptr);
    const GtkAllocation& a = button->allocation;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(button));
    *x = a.x + spacing + gtk_container_get_border_width(GTK_CONTAINER(button));
    if (!interior_focus || child == nullptr || !gtk_widget_get_visible(child)) *x += focus_width + focus_pad;
    *y = a.y + (a.height - indicator_size) / 2;
    *size = indicator_size;
  }
};

TEST_F(RealWidgets, CheckedCheckButtonShowsTheGradientBoxAndTick) {
  GtkWidget* checked = put(gtk_check_button_new(), 10, 10, 40, 21);
  GtkWidget* unchecked = put(gtk_check_button_new(), 60, 10, 40, 21);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(checked), TRUE);
  show();

  for (GtkWidget* button : {checked, unchecked}) {
    int x, y, f;
    indicator(button, &x, &y, &f);
    ASSERT_EQ(f, 13);
    SCOPED_TRACE(button == checked ? "checked" : "unchecked");
    // Crisp outline, the light box inside it, the inner gradient's outline.
    EXPECT_EQ(at(x, y), rgb(143, 143, 143));
    EXPECT_EQ(at(x + 12, y + 12), rgb(143, 143, 143));
    EXPECT_EQ(at(x + 6, y), rgb(143, 143, 143));
    EXPECT_EQ(at(x + 1, y + 1), rgb(244, 244, 244));
    EXPECT_EQ(at(x + 1, y + 11), rgb(244, 244, 244));
    EXPECT_LT(channel_distance(at(x + 2, y + 2), rgb(174, 179, 185)), 8) << std::hex << at(x + 2, y + 2);
    EXPECT_LT(channel_distance(at(x + 10, y + 10), rgb(233, 233, 233)), 8) << std::hex << at(x + 10, y + 10);
    // Outside the box, nothing.
    EXPECT_EQ(at(x - 1, y + 6), kBackground);
    EXPECT_EQ(at(x + 13, y + 6), kBackground);
  }
  // The tick runs up from (5, 10) to (9, 3) in the box: a pixel on it is
  // nearly the mark colour; the same pixel of the unchecked box is the light
  // inner gradient.
  int x, y, f;
  indicator(checked, &x, &y, &f);
  EXPECT_LT(channel_distance(at(x + 7, y + 6), rgb(76, 97, 152)), 48) << std::hex << at(x + 7, y + 6);
  EXPECT_LT(channel_distance(at(x + 5, y + 9), rgb(76, 97, 152)), 48) << std::hex << at(x + 5, y + 9);
  indicator(unchecked, &x, &y, &f);
  EXPECT_GT(channel_distance(at(x + 7, y + 6), rgb(76, 97, 152)), 100);
  EXPECT_GT(channel_distance(at(x + 5, y + 9), rgb(76, 97, 152)), 100);
}

TEST_F(RealWidgets, ActiveRadioButtonShowsTheBlueDot) {
  GtkWidget* first = put(gtk_radio_button_new(nullptr), 10, 10, 40, 21);
  GtkWidget* second = put(gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(first)), 60, 10, 40, 21);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(second), TRUE);
  show();

  int x, y, f;
  indicator(second, &x, &y, &f);
  ASSERT_EQ(f, 13);
  // The centre pixel lies in the dot, shaded from light blue to deep blue.
  const unsigned dot = at(x + 6, y + 6);
  EXPECT_GT(blue(dot) - red(dot), 100) << std::hex << dot;
  // The disc's outline at the top and bottom of the circle.
  EXPECT_LT(channel_distance(at(x + 6, y), rgb(143, 143, 143)), 16) << std::hex << at(x + 6, y);
  EXPECT_LT(channel_distance(at(x + 6, y + 12), rgb(143, 143, 143)), 16) << std::hex << at(x + 6, y + 12);
  // The corners of the square stay unpainted.
  EXPECT_EQ(at(x, y), kBackground);
  EXPECT_EQ(at(x + 12, y + 12), kBackground);

  indicator(first, &x, &y, &f);
  const unsigned centre = at(x + 6, y + 6);
  EXPECT_LT(std::abs(blue(centre) - red(centre)), 20) << std::hex << centre;
  EXPECT_GT(red(centre), 190) << std::hex << centre;
}

// The pixels of one indicator painted alone on a fresh pixmap.
std::vector<unsigned> indicator_pixels(GtkWidget* toplevel, GtkWidget* widget, bool radio, GtkStateType state,
                                       GtkShadowType shadow) {
  constexpr int kSide = 17;
  GdkPixmap* pixmap = new_pixmap(toplevel, kSide, kSide);
  GtkStyle* style = gtk_widget_get_style(widget);
  if (radio)
    gtk_paint_option(style, pixmap, state, shadow, nullptr, widget, "radiobutton", 2, 2, 13, 13);
  else
    gtk_paint_check(style, pixmap, state, shadow, nullptr, widget, "cellcheck", 2, 2, 13, 13);
  std::vector<unsigned> pixels;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) pixels.push_back(pixel_at(pixmap, x, y));
  g_object_unref(pixmap);
  return pixels;
}

TEST_F(RealWidgets, IndicatorsWithoutColoursOfTheirOwnForAStateLookNormal) {
  GtkWidget* check = put(gtk_check_button_new(), 10, 10);
  GtkWidget* radio = put(gtk_radio_button_new(nullptr), 60, 10);
  GtkWidget* page = put(gtk_radio_button_new(nullptr), 110, 10);
  g_object_set_data(G_OBJECT(page), VERNISK_CHANGE_PAGE_RADIO, GINT_TO_POINTER(1));
  show();
  const GtkShadowType shadows[] = {GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN};
  // A plain check box, then the three marks of a three-state one.
  for (int mark = -1; mark <= 2; ++mark) {
    g_object_set_data(G_OBJECT(check), VERNISK_MULTI_STATE_CHECK, GINT_TO_POINTER(mark < 0 ? 0 : 1));
    g_object_set_data(G_OBJECT(check), VERNISK_MULTI_STATE_CHECK_STATE, GINT_TO_POINTER(mark < 0 ? 0 : mark));
    for (GtkShadowType shadow : shadows) {
      SCOPED_TRACE(testing::Message() << "check box, mark " << mark << ", shadow " << shadow);
      EXPECT_EQ(indicator_pixels(toplevel, check, false, GTK_STATE_SELECTED, shadow),
                indicator_pixels(toplevel, check, false, GTK_STATE_NORMAL, shadow));
    }
  }
  for (GtkShadowType shadow : shadows) {
    SCOPED_TRACE(testing::Message() << "shadow " << shadow);
    EXPECT_EQ(indicator_pixels(toplevel, radio, true, GTK_STATE_SELECTED, shadow),
              indicator_pixels(toplevel, radio, true, GTK_STATE_NORMAL, shadow));
    for (GtkStateType state : {GTK_STATE_SELECTED, GTK_STATE_INSENSITIVE})
      EXPECT_EQ(indicator_pixels(toplevel, page, true, state, shadow),
                indicator_pixels(toplevel, page, true, GTK_STATE_NORMAL, shadow));
  }
  // The states that have colours keep them.
  EXPECT_NE(indicator_pixels(toplevel, radio, true, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN),
            indicator_pixels(toplevel, radio, true, GTK_STATE_NORMAL, GTK_SHADOW_IN));
  EXPECT_NE(indicator_pixels(toplevel, check, false, GTK_STATE_PRELIGHT, GTK_SHADOW_IN),
            indicator_pixels(toplevel, check, false, GTK_STATE_NORMAL, GTK_SHADOW_IN));
}

TEST_F(RealWidgets, SelectedRowOfAFocusedTreeViewShowsItsTick) {
  GtkListStore* store = gtk_list_store_new(1, G_TYPE_BOOLEAN);
  GtkTreeIter iter;
  for (gboolean ticked : {gboolean(TRUE), gboolean(FALSE)})
    gtk_list_store_insert_with_values(store, &iter, -1, 0, ticked, -1);
  GtkWidget* tree = put(gtk_tree_view_new_with_model(GTK_TREE_MODEL(store)), 10, 40, 120, 80);
  g_object_unref(store);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "", gtk_cell_renderer_toggle_new(), "active", 0,
                                              nullptr);
  show();
  // The view draws its selection SELECTED only while its window has the
  // keyboard focus (ACTIVE otherwise); with no window manager, ask X.
  gdk_window_focus(toplevel->window, GDK_CURRENT_TIME);
  gtk_widget_grab_focus(tree);
  for (int i = 0; i < 100 && !gtk_widget_has_focus(tree); ++i) {
    g_usleep(10000);
    run_pending_events();
  }
  GtkTreePath* first = gtk_tree_path_new_first();
  gtk_tree_view_set_cursor(GTK_TREE_VIEW(tree), first, nullptr, FALSE);
  run_pending_events();
  ASSERT_TRUE(gtk_widget_has_focus(tree));
  ASSERT_TRUE(gtk_tree_selection_path_is_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), first));

  GdkRectangle cell;
  gtk_tree_view_get_cell_area(GTK_TREE_VIEW(tree), first, gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0), &cell);
  gtk_tree_path_free(first);
  GdkWindow* bin = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(tree));
  // Somewhere in the cell: the light box and the tick on it.
  bool box = false, tick = false;
  for (int y = cell.y; y < cell.y + cell.height; ++y)
    for (int x = cell.x; x < cell.x + cell.width; ++x) {
      const unsigned pixel = pixel_at(bin, x, y);
      box = box || pixel == rgb(244, 244, 244);
      tick = tick || channel_distance(pixel, rgb(76, 97, 152)) < 24;
    }
  EXPECT_TRUE(box);
  EXPECT_TRUE(tick);
}

TEST_F(RealWidgets, PlainEntryFrameStartsOneRowDownUnderItsDarkerTopLine) {
  GtkWidget* entry = put(gtk_entry_new(), 20, 20, 120, 30);
  show();
  GdkWindow* window = entry->window;
  int width = 0, height = 0;
  gdk_drawable_get_size(window, &width, &height);
  ASSERT_EQ(width, 120);
  ASSERT_EQ(height, 30);
  const unsigned frame = rgb(173, 184, 192), top = rgb(130, 145, 155);
  for (int x : {0, 1, 60, 118, 119}) {
    EXPECT_EQ(pixel_at(window, x, 1), top) << x;
    EXPECT_EQ(pixel_at(window, x, 29), frame) << x;
    EXPECT_NE(pixel_at(window, x, 0), frame) << x;
    EXPECT_NE(pixel_at(window, x, 0), top) << x;
  }
  for (int y : {2, 15, 28}) {
    EXPECT_EQ(pixel_at(window, 0, y), frame) << y;
    EXPECT_EQ(pixel_at(window, 119, y), frame) << y;
    EXPECT_NE(pixel_at(window, 1, y), frame) << y;
  }
}

TEST_F(RealWidgets, LabelledFrameLeavesTheGapUnderItsLabel) {
  // A label of spaces takes room in the gap but paints no ink over it.
  GtkWidget* frame = put(gtk_frame_new("          "), 20, 20, 200, 120);
  show();
  GtkWidget* label = gtk_frame_get_label_widget(GTK_FRAME(frame));
  const GtkAllocation& a = frame->allocation;
  const GtkAllocation& l = label->allocation;
  const unsigned colour = rgb(184, 214, 251);

  // The top edge is the first row of the frame colour on the right.
  int top = -1;
  for (int y = a.y; y < a.y + a.height && top < 0; ++y)
    if (at(a.x + a.width - 20, y) == colour) top = y;
  // The label sits across the edge.
  ASSERT_GT(top, l.y);
  ASSERT_LT(top, l.y + l.height);

  // Unpainted under the label and a pixel either side of it; the edge
  // runs on crisply after the gap.
  for (int x = l.x - 1; x <= l.x + l.width; ++x) EXPECT_EQ(at(x, top), kBackground) << x;
  for (int x = l.x + l.width + 2; x < a.x + a.width - 4; x += 7) EXPECT_EQ(at(x, top), colour) << x;
  EXPECT_EQ(at(a.x + a.width - 20, top - 1), kBackground);
  EXPECT_EQ(at(a.x + a.width - 20, top + 1), kBackground);
  // The sides and the bottom are whole.
  const int left = a.x + gtk_container_get_border_width(GTK_CONTAINER(frame));
  const int middle = top + (a.y + a.height - top) / 2;
  EXPECT_EQ(at(left, middle), colour);
  EXPECT_EQ(at(a.x + a.width - 1, middle), colour);
  EXPECT_EQ(at(a.x + a.width / 2, a.y + a.height - 1), colour);
}

TEST_F(RealWidgets, ScrolledWindowMarkerOutlinesItsViewport) {
  GtkWidget* views[2];
  for (int marked = 0; marked < 2; ++marked) {
    GtkWidget* scrolled = put(gtk_scrolled_window_new(nullptr, nullptr), 10 + 150 * marked, 10, 140, 80);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
    if (marked) g_object_set_data(G_OBJECT(scrolled), VERNISK_SCROLLWINDOW_FRAME, GINT_TO_POINTER(1));
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), gtk_label_new("x"));
    views[marked] = gtk_bin_get_child(GTK_BIN(scrolled));
  }
  show();
  const unsigned grey = rgb(160, 160, 160);
  for (int marked = 0; marked < 2; ++marked) {
    SCOPED_TRACE(marked ? "marked" : "unmarked");
    GdkWindow* window = views[marked]->window;
    int width = 0, height = 0;
    gdk_drawable_get_size(window, &width, &height);
    ASSERT_EQ(width, 140);
    ASSERT_EQ(height, 80);
    for (const auto& p : {std::pair{0, 0}, std::pair{70, 0}, std::pair{139, 40}, std::pair{70, 79}, std::pair{0, 40}})
      EXPECT_EQ(pixel_at(window, p.first, p.second) == grey, marked == 1) << p.first << "," << p.second;
    EXPECT_NE(pixel_at(window, 1, 40), grey);
  }
}

}  // namespace
