// SPDX-License-Identifier: LGPL-2.1-or-later
// What the draw methods read of a widget for its painter: a check box's
// mark, a page dot, which sort of entry a frame belongs to and the
// direction it mirrors by, a combo box's frame, a viewport's marker, and
// what a real tree view says of a cell's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "theme_module.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

using Lines = std::vector<std::string>;

GtkStyleClass* k() { return theme_style_class(); }

void set(GtkWidget* widget, const char* key, int value) {
  g_object_set_data(G_OBJECT(widget), key, GINT_TO_POINTER(value));
}

using WidgetFacts = DispatchTest;

TEST_F(WidgetFacts, ACheckBoxsMarkComesFromTheHostsMarkersOrElseFromTheShadow) {
  const struct {
    int multi, mark;  // -1: no such marker
    GtkShadowType shadow;
    int expected;
  } cases[] = {
      {-1, -1, GTK_SHADOW_IN, VERNISK_CHECK_MARK_TICK},
      {-1, -1, GTK_SHADOW_OUT, VERNISK_CHECK_MARK_NONE},
      // GTK draws an inconsistent check button etched in: no mark.
      {-1, -1, GTK_SHADOW_ETCHED_IN, VERNISK_CHECK_MARK_NONE},
      {1, 1, GTK_SHADOW_OUT, VERNISK_CHECK_MARK_SQUARE},
      {1, 1, GTK_SHADOW_IN, VERNISK_CHECK_MARK_SQUARE},
      {1, 2, GTK_SHADOW_OUT, VERNISK_CHECK_MARK_TICK},
      {1, 0, GTK_SHADOW_IN, VERNISK_CHECK_MARK_NONE},
      {1, 3, GTK_SHADOW_IN, 3},
      {1, -1, GTK_SHADOW_IN, VERNISK_CHECK_MARK_NONE},
      // Only the value 1 makes a three-state box.
      {2, 1, GTK_SHADOW_IN, VERNISK_CHECK_MARK_TICK},
      {2, 1, GTK_SHADOW_OUT, VERNISK_CHECK_MARK_NONE},
      {-1, 1, GTK_SHADOW_OUT, VERNISK_CHECK_MARK_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt("multi %d mark %d shadow %d", c.multi, c.mark, c.shadow));
    GtkWidget* check = own(gtk_check_button_new());
    if (c.multi >= 0) set(check, VERNISK_MULTI_STATE_CHECK, c.multi);
    if (c.mark >= 0) set(check, VERNISK_MULTI_STATE_CHECK_STATE, c.mark);
    k()->draw_check(style, window, GTK_STATE_NORMAL, c.shadow, &area, check, "checkbutton", 1, 2, 13, 13);
    EXPECT_EQ(take_trace(), Lines{fmt("paint_check_box(mark %d,win,0,%d,1,2,13,13)", c.expected, c.shadow)});
  }
}

TEST_F(WidgetFacts, APageDotIsARadioButtonTheHostMarks) {
  GtkWidget* radio = own(gtk_radio_button_new(nullptr));
  // The three-state markers mean nothing to a radio button.
  set(radio, VERNISK_MULTI_STATE_CHECK, 1);
  set(radio, VERNISK_MULTI_STATE_CHECK_STATE, 1);
  k()->draw_option(style, window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area, radio, "radiobutton", 1, 2, 13, 13);
  set(radio, VERNISK_CHANGE_PAGE_RADIO, 1);
  k()->draw_option(style, window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area, radio, "radiobutton", 1, 2, 13, 13);
  EXPECT_EQ(take_trace(),
            (Lines{"paint_radio_button(win,0,1,1,2,13,13)", "paint_radio_button(win,0,1,1,2,13,13,page dot)"}));
}

// Widgets in the places GTK puts them. Children are given their parent
// directly; GTK's own containers would add their own children around them.
struct FrameFacts : DispatchTest {
  void SetUp() override {
    DispatchTest::SetUp();
    combo = own(gtk_combo_box_new());
    combo_entry = own(gtk_combo_box_entry_new());
    scrolled = own(gtk_scrolled_window_new(nullptr, nullptr));
    inner_frame = child(gtk_frame_new(nullptr), combo);
    loose_frame = own(gtk_frame_new(nullptr));
    entry = own(gtk_entry_new());
    spin = own(gtk_spin_button_new_with_range(0, 10, 1));
    combo_entry_entry = gtk_bin_get_child(GTK_BIN(combo_entry));
    label_in_combo_entry = child(gtk_label_new("x"), combo_entry);
    spin_in_combo_entry = child(gtk_spin_button_new_with_range(0, 10, 1), combo_entry);
    viewport = gtk_viewport_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(scrolled), viewport);
    loose_viewport = own(gtk_viewport_new(nullptr, nullptr));
  }
  GtkWidget* child(GtkWidget* w, GtkWidget* parent) {
    adopt(w, parent);
    return w;
  }
  Lines shadow(GtkWidget* widget, const char* detail) {
    k()->draw_shadow(style, window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &area, widget, detail, 5, 6, 70, 80);
    return take_trace();
  }

  GtkWidget *combo, *combo_entry, *scrolled, *inner_frame, *loose_frame, *entry, *spin, *combo_entry_entry,
      *label_in_combo_entry, *spin_in_combo_entry, *viewport, *loose_viewport;
};

TEST_F(FrameFacts, AnEntrysFrameBySortOfEntryAndTheDirectionOfWhatLaysItOut) {
  const struct {
    const char* what;
    GtkWidget* FrameFacts::*widget;
    const char* kind;
  } cases[] = {
      {"spin button", &FrameFacts::spin, "spin"},
      // A spin button is an entry too, and is tested first wherever it is.
      {"spin button in a combo box entry", &FrameFacts::spin_in_combo_entry, "spin"},
      {"plain entry", &FrameFacts::entry, "entry"},
      {"combo box entry's entry", &FrameFacts::combo_entry_entry, "in combo entry"},
      {"other child of a combo box entry", &FrameFacts::label_in_combo_entry, "in combo entry"},
      {"not an entry", &FrameFacts::loose_frame, "other"},
      {"entry-less combo box child", &FrameFacts::inner_frame, "other"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shadow(this->*c.widget, "entry"), Lines{fmt("paint_entry_frame(%s,win,0,5,6,70,80)", c.kind)}) << c.what;

  // The spin button lays out its own panel, a combo box its button: their
  // direction decides, whatever the entry's own.
  gtk_widget_set_direction(spin, GTK_TEXT_DIR_RTL);
  gtk_widget_set_direction(combo_entry, GTK_TEXT_DIR_RTL);
  gtk_widget_set_direction(combo_entry_entry, GTK_TEXT_DIR_LTR);
  gtk_widget_set_direction(entry, GTK_TEXT_DIR_RTL);
  EXPECT_EQ(shadow(spin, "entry"), Lines{"paint_entry_frame(spin,win,0,5,6,70,80,rtl)"});
  EXPECT_EQ(shadow(combo_entry_entry, "entry"), Lines{"paint_entry_frame(in combo entry,win,0,5,6,70,80,rtl)"});
  EXPECT_EQ(shadow(entry, "entry"), Lines{"paint_entry_frame(entry,win,0,5,6,70,80)"});
  // A spin button in a right-to-left combo box entry mirrors by itself.
  gtk_widget_set_direction(spin_in_combo_entry, GTK_TEXT_DIR_LTR);
  EXPECT_EQ(shadow(spin_in_combo_entry, "entry"), Lines{"paint_entry_frame(spin,win,0,5,6,70,80)"});
}

TEST_F(FrameFacts, AComboBoxsFrameAndAViewportsMarker) {
  EXPECT_EQ(shadow(inner_frame, "frame"), Lines{"paint_combo_box_frame(win,0,5,6,70,80,in combo box)"});
  EXPECT_EQ(shadow(loose_frame, "frame"), Lines{"paint_combo_box_frame(win,0,5,6,70,80)"});
  gtk_widget_set_direction(combo, GTK_TEXT_DIR_RTL);
  EXPECT_EQ(shadow(inner_frame, "frame"), Lines{"paint_combo_box_frame(win,0,5,6,70,80,in combo box,rtl)"});

  EXPECT_EQ(shadow(viewport, "viewport"), Lines{"paint_viewport_frame(win,5,6,70,80)"});
  set(scrolled, VERNISK_SCROLLWINDOW_FRAME, 1);
  EXPECT_EQ(shadow(viewport, "viewport"), Lines{"paint_viewport_frame(win,5,6,70,80,marked)"});
  // The marker belongs on the scrolled window, not on the viewport.
  set(loose_viewport, VERNISK_SCROLLWINDOW_FRAME, 1);
  EXPECT_EQ(shadow(loose_viewport, "viewport"), Lines{"paint_viewport_frame(win,5,6,70,80)"});
}

// A window with a three-column tree view over a tree store (a top-level row
// with one child, expanded, and a second top-level row) and one over a list
// store, both realized so that rows can be found under a point.
struct RowFacts : DispatchTest {
  void SetUp() override {
    DispatchTest::SetUp();
    rows_window = new_window(400, 300);
    GtkWidget* box = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(rows_window), box);

    GtkTreeStore* tree_store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
    GtkTreeIter top, child, second;
    gtk_tree_store_insert_with_values(tree_store, &top, nullptr, -1, 0, "top", 1, "b", 2, "c", -1);
    gtk_tree_store_insert_with_values(tree_store, &child, &top, -1, 0, "child", 1, "b", 2, "c", -1);
    gtk_tree_store_insert_with_values(tree_store, &second, nullptr, -1, 0, "second", 1, "b", 2, "c", -1);
    tree = new_tree_view(GTK_TREE_MODEL(tree_store));
    gtk_box_pack_start(GTK_BOX(box), tree, TRUE, TRUE, 0);

    GtkListStore* list_store = gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
    GtkTreeIter row;
    for (int i = 0; i < 2; ++i) gtk_list_store_insert_with_values(list_store, &row, -1, 0, "row", 1, "b", 2, "c", -1);
    list = new_tree_view(GTK_TREE_MODEL(list_store));
    gtk_box_pack_start(GTK_BOX(box), list, TRUE, TRUE, 0);

    gtk_widget_show_all(rows_window);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
    run_pending_events();
    take_trace();
  }
  void TearDown() override {
    gtk_widget_destroy(rows_window);
    DispatchTest::TearDown();
  }
  // The background rectangle GTK gives the cell of row path (e.g. "0:0") in
  // column, in the tree view's bin-window coordinates.
  GdkRectangle cell(GtkWidget* view, const char* path_text, int column) {
    GtkTreePath* path = gtk_tree_path_new_from_string(path_text);
    GdkRectangle rect;
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), path, gtk_tree_view_get_column(GTK_TREE_VIEW(view), column),
                                      &rect);
    gtk_tree_path_free(path);
    return rect;
  }
  // What the row painter is told of the cell, as its trace line's flags.
  std::string facts(GtkWidget* view, GtkStateType state, const char* detail, const GdkRectangle& r) {
    k()->draw_flat_box(style, window, state, GTK_SHADOW_NONE, nullptr, view, detail, r.x, r.y, r.width, r.height);
    const Lines lines = take_trace();
    if (lines.size() != 1) return "?";
    const std::string& line = lines[0];
    // After ",seen " come the four numbers of what is seen, then the flags.
    const size_t seen = line.find(",seen ");
    std::string rest = line.substr(seen + 6, line.size() - seen - 7);
    for (int field = 0; field < 4; ++field) {
      const size_t comma = rest.find(',');
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return rest;
  }

  GtkWidget* rows_window = nullptr;
  GtkWidget* tree = nullptr;
  GtkWidget* list = nullptr;
};

TEST_F(RowFacts, TreeLinesAreForTheChildRowsOfAMarkedTreeOnly) {
  EXPECT_EQ(facts(tree, GTK_STATE_NORMAL, "cell_odd_start", cell(tree, "0:0", 0)), "tree");
  set(tree, VERNISK_DASH, 1);
  const char* details[] = {"cell_odd_start", "cell_odd_middle", "cell_odd_end"};
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(details[column]);
    EXPECT_EQ(facts(tree, GTK_STATE_NORMAL, details[column], cell(tree, "0:0", column)), "tree,tree lines");
    EXPECT_EQ(facts(tree, GTK_STATE_NORMAL, details[column], cell(tree, "0", column)), "tree");
    // Row "1" follows the expanded subtree: GTK's row lookup answers its
    // first pixel with the child above it.
    EXPECT_EQ(facts(tree, GTK_STATE_NORMAL, details[column], cell(tree, "1", column)), "tree");
  }
  // Below the last row there is no row to find; a list has no tree lines.
  const GdkRectangle child = cell(tree, "0:0", 0);
  EXPECT_EQ(facts(tree, GTK_STATE_NORMAL, "cell_even_start", {child.x, 250, child.width, child.height}), "tree");
  set(list, VERNISK_DASH, 1);
  EXPECT_EQ(facts(list, GTK_STATE_NORMAL, "cell_even_start", cell(list, "1", 0)), "");
}

TEST_F(RowFacts, CellLinesFocusAndAViewWithoutAModel) {
  set(list, VERNISK_LIST_VIEW_CELL_LINE, 1);
  EXPECT_EQ(facts(list, GTK_STATE_NORMAL, "cell_even", cell(list, "0", 0)), "cell lines");
  // The focus is asked of a selected row only.
  set_focus(tree, true);
  EXPECT_EQ(facts(tree, GTK_STATE_SELECTED, "cell_even", cell(tree, "0", 0)), "tree,focused");
  EXPECT_EQ(facts(tree, GTK_STATE_NORMAL, "cell_even", cell(tree, "0", 0)), "tree");
  set_focus(tree, false);
  EXPECT_EQ(facts(tree, GTK_STATE_SELECTED, "cell_even", cell(tree, "0", 0)), "tree");

  LogCapture log;
  set(tree, VERNISK_DASH, 1);
  gtk_tree_view_set_model(GTK_TREE_VIEW(tree), nullptr);
  EXPECT_EQ(facts(tree, GTK_STATE_SELECTED, "cell_even_start", {1, 2, 30, 20}), "");
  EXPECT_TRUE(log.take().empty());
}

}  // namespace
