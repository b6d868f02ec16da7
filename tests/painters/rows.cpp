// SPDX-License-Identifier: LGPL-2.1-or-later
// Entry backgrounds and tree-view cells through the recording drawing layer,
// on real tree views over a tree store and a list store.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

using Lines = std::vector<std::string>;

const GtkStateType kUnselectedStates[] = {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT,
                                          GTK_STATE_INSENSITIVE};

Lines concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A cell that draws something makes its context and shape; one that draws
// nothing (no selection, no lines) makes neither, and the tree-line shape is
// made only for the lines it draws.
const Lines kOpen = {"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)"};
const Lines kClose = {"~TwDrawRoundRectangle", "~TwCairo"};
const Lines kNothing = {};

TEST(EntryBackground, WhiteInEveryStateButInsensitive) {
  GtkWidget* toplevel = new_window();
  name_pointer(toplevel->window, "win");
  for (GtkStateType state : kAllStates) {
    paint_entry_background(part_at(toplevel->window, nullptr, state, {3, 4, 50, 20}));
    const char* fill = state == GTK_STATE_INSENSITIVE ? "SetPathRgb(230,230,230)" : "SetPathRgb(255,255,255)";
    EXPECT_EQ(take_trace(), concat({kOpen, {fill, "DrawRoundRectangle(3,4,50,20,0,0,0,0,0)"}, kClose})) << state;
  }
  forget_pointer_names();
  gtk_widget_destroy(toplevel);
}

// A window with a three-column tree view over a tree store (a top-level row
// with one child, expanded, and a second top-level row) and one over a list
// store, both realized so that rows can be found under a point.
struct RowFixture : ::testing::Test {
  void SetUp() override {
    toplevel = new_window(400, 300);
    GtkWidget* box = gtk_vbox_new(FALSE, 0);
    gtk_container_add(GTK_CONTAINER(toplevel), box);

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

    gtk_widget_show_all(toplevel);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
    run_pending_events();
    name_pointer(toplevel->window, "win");
    take_trace();
  }
  void TearDown() override {
    forget_pointer_names();
    gtk_widget_destroy(toplevel);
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

  // The cell's place in its row, from the suffix of the detail GTK gives it.
  static RowEnds row_ends(const char* detail) {
    return {strstr(detail, "_start") != nullptr, strstr(detail, "_middle") != nullptr,
            strstr(detail, "_end") != nullptr};
  }

  Lines paint(GtkWidget* view, GtkStateType state, const char* detail, const GdkRectangle& r,
              const Rect& visible = {0, 0, G_MAXINT, G_MAXINT}) {
    paint_tree_row(part_at(toplevel->window, view, state, {r.x, r.y, r.width, r.height}), row_ends(detail), visible);
    return take_trace();
  }

  GtkWidget* toplevel = nullptr;
  GtkWidget* tree = nullptr;
  GtkWidget* list = nullptr;
};

TEST_F(RowFixture, SelectedTreeRowIsTheTwoToneHighlightColouredByFocus) {
  const GdkRectangle top = {10, 20, 100, 22};
  set_focus(tree, true);
  EXPECT_EQ(
      paint(tree, GTK_STATE_SELECTED, "cell_even", top),
      concat({kOpen,
              {"SetLinearShade(11,21,11,40;0:220,235,252;1:193,219,252)", "DrawRoundRectangle(11,21,98,20,3,3,3,3,0)",
               "SetPathRgb(255,255,255)", "SetPathWidth(2)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)",
               "SetPathRgb(125,162,206)", "SetPathWidth(1)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)"},
              kClose}));
  set_focus(tree, false);
  EXPECT_EQ(
      paint(tree, GTK_STATE_SELECTED, "cell_odd", top),
      concat({kOpen,
              {"SetLinearShade(11,21,11,40;0:250,250,250;1:229,229,229)", "DrawRoundRectangle(11,21,98,20,3,3,3,3,0)",
               "SetPathRgb(255,255,255)", "SetPathWidth(2)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)",
               "SetPathRgb(217,217,217)", "SetPathWidth(1)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)"},
              kClose}));
}

TEST_F(RowFixture, RowPositionSuffixesShapeTheHighlight) {
  struct Case {
    const char* detail;
    int inset_x;          // where the gradient and its fill start
    const char* fill;     // the gradient fill, inset by one
    const char* outline;  // the white inner line's outline (the border's is the same)
  };
  const Case cases[] = {
      {"cell_even_start", 11, "DrawRoundRectangle(11,21,98,20,3,0,3,0,0)",
       "DrawUnFullRectangle(10,20,100,22,3,0,3,0,4)"},
      {"cell_odd_middle", 9, "DrawRoundRectangle(9,21,100,20,0,0,0,0,0)",
       "DrawUnFullRectangle(8,20,102,22,0,0,0,0,20)"},
      {"cell_even_end", 9, "DrawRoundRectangle(9,21,100,20,0,3,0,3,0)", "DrawUnFullRectangle(8,20,102,22,0,3,0,3,16)"},
      {"cell_odd_start_end", 9, "DrawRoundRectangle(9,21,100,20,0,0,0,0,0)",
       "DrawUnFullRectangle(8,20,102,22,0,0,0,0,16)"},
      // Other words in the detail change nothing; only the suffix counts.
      {"cell_even_ruled_sorted_middle", 9, "DrawRoundRectangle(9,21,100,20,0,0,0,0,0)",
       "DrawUnFullRectangle(8,20,102,22,0,0,0,0,20)"},
      {"cell_odd_sorted", 11, "DrawRoundRectangle(11,21,98,20,3,3,3,3,0)",
       "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)"},
  };
  const GdkRectangle r = {10, 20, 100, 22};
  for (bool focused : {true, false}) {
    set_focus(tree, focused);
    for (const Case& c : cases) {
      const Lines lines = paint(tree, GTK_STATE_SELECTED, c.detail, r);
      ASSERT_EQ(lines.size(), 12u) << c.detail;
      EXPECT_EQ(lines[2].rfind(fmt("SetLinearShade(%d,21,%d,40;", c.inset_x, c.inset_x), 0), 0u) << lines[2];
      EXPECT_EQ(lines[3], c.fill) << c.detail;
      EXPECT_EQ(lines[6], c.outline) << c.detail;
      EXPECT_EQ(lines[9], c.outline) << c.detail;
    }
  }
}

TEST_F(RowFixture, GeometryAtTheEndsOfTheIntRangeDoesNotWrap) {
  set_focus(tree, true);
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  g_object_set_data(G_OBJECT(tree), VERNISK_LIST_VIEW_CELL_LINE, GINT_TO_POINTER(1));
  const Lines lines = paint(tree, GTK_STATE_SELECTED, "cell_even_middle", {G_MININT, G_MAXINT, G_MAXINT, G_MAXINT});
  EXPECT_EQ(lines, concat({kOpen,
                           {"SetPathRgb(212,235,251)",
                            "DrawRoundRectangle(-2.14748e+09,2.14748e+09,2.14748e+09,2.14748e+09,0,0,0,0,0)"},
                           {"TwDrawLine(1,0,0,0,1,-)", "SetPathRgb(193,193,193)",
                            "DrawLine(-2.14748e+09,4.29497e+09,-1,4.29497e+09,BUTT)", "~TwDrawLine"},
                           kClose}));
}

TEST_F(RowFixture, UnselectedRowsGetNoBackgroundWhateverTheMarkers) {
  const GdkRectangle r = cell(tree, "0", 0);
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  for (bool focused : {true, false}) {
    set_focus(tree, focused);
    for (GtkStateType state : kUnselectedStates) {
      EXPECT_EQ(paint(tree, state, "cell_even_start", r), kNothing) << state;
      EXPECT_EQ(paint(list, state, "cell_odd_end", cell(list, "0", 2)), kNothing) << state;
    }
  }
}

TEST_F(RowFixture, ListStoreRowsGetTheFlatFillWithoutShapingOrTreeLines) {
  // A list store's flags are ITERS_PERSIST | LIST_ONLY: not a tree.
  g_object_set_data(G_OBJECT(list), VERNISK_DASH, GINT_TO_POINTER(1));
  const GdkRectangle r = cell(list, "1", 1);
  const std::string fill = "DrawRoundRectangle(" + fmt("%d,%d,%d,%d", r.x, r.y, r.width, r.height) + ",0,0,0,0,0)";
  set_focus(list, true);
  EXPECT_EQ(paint(list, GTK_STATE_SELECTED, "cell_odd_middle", r),
            concat({kOpen, {"SetPathRgb(212,235,251)", fill}, kClose}));
  set_focus(list, false);
  EXPECT_EQ(paint(list, GTK_STATE_SELECTED, "cell_odd_middle", r),
            concat({kOpen, {"SetPathRgb(229,229,229)", fill}, kClose}));
}

TEST_F(RowFixture, CellLineMarkerDrawsASeparatorUnderEveryCellAndFillsSelectionFlat) {
  const GdkRectangle r = {10, 20, 100, 22};
  const Lines separator_at_middle = {"TwDrawLine(1,0,0,0,1,-)", "SetPathRgb(193,193,193)", "DrawLine(8,42,110,42,BUTT)",
                                     "~TwDrawLine"};
  g_object_set_data(G_OBJECT(tree), VERNISK_LIST_VIEW_CELL_LINE, GINT_TO_POINTER(1));
  g_object_set_data(G_OBJECT(list), VERNISK_LIST_VIEW_CELL_LINE, GINT_TO_POINTER(1));
  set_focus(tree, true);
  EXPECT_EQ(paint(tree, GTK_STATE_SELECTED, "cell_even_middle", r),
            concat({kOpen,
                    {"SetPathRgb(212,235,251)", "DrawRoundRectangle(8,20,102,22,0,0,0,0,0)"},
                    separator_at_middle,
                    kClose}));
  for (GtkStateType state : kUnselectedStates)
    EXPECT_EQ(paint(tree, state, "cell_even_middle", r), concat({kOpen, separator_at_middle, kClose}));

  // In a list the cell is not shifted, so neither is its separator.
  set_focus(tree, false);
  const Lines separator_unshifted = {"TwDrawLine(1,0,0,0,1,-)", "SetPathRgb(193,193,193)",
                                     "DrawLine(10,42,110,42,BUTT)", "~TwDrawLine"};
  EXPECT_EQ(paint(list, GTK_STATE_SELECTED, "cell_even_middle", r),
            concat({kOpen,
                    {"SetPathRgb(229,229,229)", "DrawRoundRectangle(10,20,100,22,0,0,0,0,0)"},
                    separator_unshifted,
                    kClose}));
  EXPECT_EQ(paint(list, GTK_STATE_NORMAL, "cell_even_middle", r), concat({kOpen, separator_unshifted, kClose}));
}

TEST_F(RowFixture, DashMarkerDrawsTreeLinesInEveryCellOfChildRowsOnly) {
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  auto dashes = [](int x, int y, int height) {
    const int tick = y + height / 2;
    return Lines{"TwDrawLine(1,0,0,0,1,-)", "SetPathDash(1/2)",
                 fmt("DrawLine(%d,%d,%d,%d,ROUND)", x + 33, y, x + 33, y + height),
                 fmt("DrawLine(%d,%d,%d,%d,ROUND)", x + 34, tick, x + 38, tick), "~TwDrawLine"};
  };
  const char* details[] = {"cell_odd_start", "cell_odd_middle", "cell_odd_end"};
  const int shift[] = {0, -2, -2};
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(details[column]);
    const GdkRectangle child = cell(tree, "0:0", column);
    EXPECT_EQ(paint(tree, GTK_STATE_NORMAL, details[column], child),
              concat({kOpen, dashes(child.x + shift[column], child.y, child.height), kClose}));
    EXPECT_EQ(paint(tree, GTK_STATE_NORMAL, details[column], cell(tree, "0", column)), kNothing);
    // Row "1" follows the expanded subtree: GTK's row lookup answers its
    // first pixel with the child above it.
    EXPECT_EQ(paint(tree, GTK_STATE_NORMAL, details[column], cell(tree, "1", column)), kNothing);
  }

  // A middle cell's vertical line lies 31 pixels right of the x GTK passes;
  // an odd height puts the tick at the truncated half.
  const GdkRectangle middle = cell(tree, "0:0", 1);
  const GdkRectangle odd = {middle.x, middle.y, middle.width, 21};
  const Lines lines = paint(tree, GTK_STATE_SELECTED, "cell_even_middle", odd);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[12], fmt("DrawLine(%d,%d,%d,%d,ROUND)", middle.x + 31, odd.y, middle.x + 31, odd.y + 21));
  EXPECT_EQ(lines[13], fmt("DrawLine(%d,%d,%d,%d,ROUND)", middle.x + 32, odd.y + 10, middle.x + 36, odd.y + 10));

  // Without the marker a child row has no tree lines; below the last row
  // there is no row to find.
  const GdkRectangle child = cell(tree, "0:0", 0);
  EXPECT_EQ(paint(tree, GTK_STATE_NORMAL, "cell_even_start", {child.x, 250, child.width, child.height}), kNothing);
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, nullptr);
  EXPECT_EQ(paint(tree, GTK_STATE_NORMAL, "cell_even_start", child), kNothing);
}

// The vertical tree line is drawn only where the call can show it, from the
// last dot above what is seen to one pixel past the first dot below it: the
// dots keep their places, so the pixels seen are the same, and a cell of
// any height costs what a cell of the visible height costs.
TEST_F(RowFixture, TreeLinesAreDrawnOnlyWhereTheyCanBeSeen) {
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  const GdkRectangle child = cell(tree, "0:0", 0);
  const int x = child.x + 33;
  const int middle = child.y + child.height / 2;
  const struct {
    int height;
    Rect visible;
    const char* line;  // the vertical line, "" for none
  } cases[] = {
      // Wholly seen: drawn as it stands.
      {child.height, {0, 0, 400, 300}, "DrawLine(%d,%d,%d,%d,ROUND)"},
      // Ten million pixels high about the child row (and as high as the int
      // range), the window's 300 rows or a band of 50 of them seen: trimmed
      // (nullptr), as computed below.
      {10000000, {0, 0, 400, 300}, nullptr},
      {10000000, {0, 100, 400, 50}, nullptr},
      {G_MAXINT, {0, 0, 400, 300}, nullptr},
      // Nothing of it seen: no vertical line, only the tick.
      {child.height, {0, 200, 400, 50}, ""},
      {child.height, {0, 0, 0, 0}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt("height %d, seen from %lld, %lld high", c.height, c.visible.y, c.visible.height));
    const int y = middle - c.height / 2;
    const long long from = y;
    const Lines lines =
        paint(tree, GTK_STATE_NORMAL, "cell_even_start", {child.x, y, child.width, c.height}, c.visible);
    const int tick = y + c.height / 2;
    Lines expected = {"TwDrawLine(1,0,0,0,1,-)", "SetPathDash(1/2)"};
    if (c.line == nullptr) {
      // The first dot at or above the first row seen less one, and one pixel
      // past the first dot at or below the row after the last one seen.
      const long long top = c.visible.y - 1, bottom = c.visible.y + c.visible.height;
      const long long start = from + (top - from) / 3 * 3;
      const long long end = from + (bottom - from + 2) / 3 * 3 + 1;
      ASSERT_LE(start, top);
      ASSERT_GE(end, bottom + 1);
      expected.push_back(fmt("DrawLine(%d,%lld,%d,%lld,ROUND)", x, start, x, end));
    } else if (*c.line != '\0') {
      expected.push_back(fmt(c.line, x, y, x, y + c.height));
    }
    expected.push_back(fmt("DrawLine(%d,%d,%d,%d,ROUND)", x + 1, tick, x + 5, tick));
    expected.push_back("~TwDrawLine");
    EXPECT_EQ(lines, concat({kOpen, expected, kClose}));
  }
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, nullptr);
}

TEST_F(RowFixture, MissingWidgetOrModelFallsBackToTheFlatFill) {
  LogCapture log;
  const GdkRectangle r = {1, 2, 30, 20};
  const Lines flat = concat({kOpen, {"SetPathRgb(229,229,229)", "DrawRoundRectangle(1,2,30,20,0,0,0,0,0)"}, kClose});
  EXPECT_EQ(paint(nullptr, GTK_STATE_SELECTED, "cell_even_start", r), flat);
  EXPECT_EQ(log.take(), Lines{assertion_line("theme_surpport", 33, "NULL != pWidget")});

  gtk_tree_view_set_model(GTK_TREE_VIEW(tree), nullptr);
  g_object_set_data(G_OBJECT(tree), VERNISK_DASH, GINT_TO_POINTER(1));
  EXPECT_EQ(paint(tree, GTK_STATE_SELECTED, "cell_even_start", r), flat);
  EXPECT_EQ(paint(tree, GTK_STATE_NORMAL, "cell_even_start", r), kNothing);
  EXPECT_TRUE(log.take().empty());
}

}  // namespace
