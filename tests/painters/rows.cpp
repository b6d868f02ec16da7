// SPDX-License-Identifier: LGPL-2.1-or-later
// Entry backgrounds and tree-view cells through the recording drawing layer:
// what each cell draws from what the tree view says of its row (which rows
// that is for a real tree view is dispatch's to find, dispatch/rows.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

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
    paint_entry_background(part_at(toplevel->window, state, {3, 4, 50, 20}));
    const char* fill = state == GTK_STATE_INSENSITIVE ? "SetPathRgb(230,230,230)" : "SetPathRgb(255,255,255)";
    EXPECT_EQ(take_trace(), concat({kOpen, {fill, "DrawRoundRectangle(3,4,50,20,0,0,0,0,0)"}, kClose})) << state;
  }
  forget_pointer_names();
  gtk_widget_destroy(toplevel);
}

// What the tree view says of a cell's row.
constexpr TreeCell kTree{false, true, false, false};
constexpr TreeCell kFocusedTree{false, true, false, true};
constexpr TreeCell kList{false, false, false, false};

TreeCell with(TreeCell cell, bool focused) {
  cell.focused = focused;
  return cell;
}

struct RowPainter : PainterTest {
  // The cell's place in its row, from the suffix of the detail GTK gives it.
  static RowEnds row_ends(const char* detail) {
    return {strstr(detail, "_start") != nullptr, strstr(detail, "_middle") != nullptr,
            strstr(detail, "_end") != nullptr};
  }
  Lines paint(const TreeCell& cell, GtkStateType state, const char* detail, const Rect& r,
              const Rect& visible = {0, 0, G_MAXINT, G_MAXINT}) {
    paint_tree_row(part_at(win, state, r), row_ends(detail), cell, visible);
    return take_trace();
  }
};

TEST_F(RowPainter, SelectedTreeRowIsTheTwoToneHighlightColouredByFocus) {
  const Rect top = {10, 20, 100, 22};
  EXPECT_EQ(
      paint(kFocusedTree, GTK_STATE_SELECTED, "cell_even", top),
      concat({kOpen,
              {"SetLinearShade(11,21,11,40;0:220,235,252;1:193,219,252)", "DrawRoundRectangle(11,21,98,20,3,3,3,3,0)",
               "SetPathRgb(255,255,255)", "SetPathWidth(2)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)",
               "SetPathRgb(125,162,206)", "SetPathWidth(1)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)"},
              kClose}));
  EXPECT_EQ(
      paint(kTree, GTK_STATE_SELECTED, "cell_odd", top),
      concat({kOpen,
              {"SetLinearShade(11,21,11,40;0:250,250,250;1:229,229,229)", "DrawRoundRectangle(11,21,98,20,3,3,3,3,0)",
               "SetPathRgb(255,255,255)", "SetPathWidth(2)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)",
               "SetPathRgb(217,217,217)", "SetPathWidth(1)", "DrawUnFullRectangle(10,20,100,22,3,3,3,3,32)"},
              kClose}));
}

TEST_F(RowPainter, RowPositionSuffixesShapeTheHighlight) {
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
  const Rect r = {10, 20, 100, 22};
  for (bool focused : {true, false}) {
    for (const Case& c : cases) {
      const Lines lines = paint(with(kTree, focused), GTK_STATE_SELECTED, c.detail, r);
      ASSERT_EQ(lines.size(), 12u) << c.detail;
      EXPECT_EQ(lines[2].rfind(fmt("SetLinearShade(%d,21,%d,40;", c.inset_x, c.inset_x), 0), 0u) << lines[2];
      EXPECT_EQ(lines[3], c.fill) << c.detail;
      EXPECT_EQ(lines[6], c.outline) << c.detail;
      EXPECT_EQ(lines[9], c.outline) << c.detail;
    }
  }
  // Where a tree's cell is looked up: its highlight's left edge.
  EXPECT_EQ(row_lookup_x(row_ends("cell_even_start"), 10), 10);
  EXPECT_EQ(row_lookup_x(row_ends("cell_even"), 10), 10);
  EXPECT_EQ(row_lookup_x(row_ends("cell_odd_middle"), 10), 8);
  EXPECT_EQ(row_lookup_x(row_ends("cell_even_end"), 10), 8);
  EXPECT_EQ(row_lookup_x(row_ends("cell_odd_middle_end"), 10), 6);
}

TEST_F(RowPainter, GeometryAtTheEndsOfTheIntRangeDoesNotWrap) {
  const Lines lines = paint({true, true, false, true}, GTK_STATE_SELECTED, "cell_even_middle",
                            {G_MININT, G_MAXINT, G_MAXINT, G_MAXINT});
  EXPECT_EQ(lines, concat({kOpen,
                           {"SetPathRgb(212,235,251)",
                            "DrawRoundRectangle(-2.14748e+09,2.14748e+09,2.14748e+09,2.14748e+09,0,0,0,0,0)"},
                           {"TwDrawLine(1,0,0,0,1,-)", "SetPathRgb(193,193,193)",
                            "DrawLine(-2.14748e+09,4.29497e+09,-1,4.29497e+09,BUTT)", "~TwDrawLine"},
                           kClose}));
}

TEST_F(RowPainter, UnselectedRowsWithoutLinesDrawNothing) {
  for (bool focused : {true, false})
    for (GtkStateType state : kUnselectedStates) {
      EXPECT_EQ(paint(with(kTree, focused), state, "cell_even_start", {10, 20, 100, 22}), kNothing) << state;
      EXPECT_EQ(paint(with(kList, focused), state, "cell_odd_end", {10, 20, 100, 22}), kNothing) << state;
    }
}

TEST_F(RowPainter, ListRowsGetTheFlatFillWithoutShaping) {
  const Rect r = {30, 22, 60, 22};
  const std::string fill = "DrawRoundRectangle(30,22,60,22,0,0,0,0,0)";
  EXPECT_EQ(paint(with(kList, true), GTK_STATE_SELECTED, "cell_odd_middle", r),
            concat({kOpen, {"SetPathRgb(212,235,251)", fill}, kClose}));
  EXPECT_EQ(paint(kList, GTK_STATE_SELECTED, "cell_odd_middle", r),
            concat({kOpen, {"SetPathRgb(229,229,229)", fill}, kClose}));
}

TEST_F(RowPainter, CellLinesDrawASeparatorUnderEveryCellAndFillSelectionFlat) {
  const Rect r = {10, 20, 100, 22};
  const Lines separator_at_middle = {"TwDrawLine(1,0,0,0,1,-)", "SetPathRgb(193,193,193)", "DrawLine(8,42,110,42,BUTT)",
                                     "~TwDrawLine"};
  const TreeCell lined_tree{true, true, false, true};
  EXPECT_EQ(paint(lined_tree, GTK_STATE_SELECTED, "cell_even_middle", r),
            concat({kOpen,
                    {"SetPathRgb(212,235,251)", "DrawRoundRectangle(8,20,102,22,0,0,0,0,0)"},
                    separator_at_middle,
                    kClose}));
  for (GtkStateType state : kUnselectedStates)
    EXPECT_EQ(paint(lined_tree, state, "cell_even_middle", r), concat({kOpen, separator_at_middle, kClose}));

  // In a list the cell is not shifted, so neither is its separator.
  const TreeCell lined_list{true, false, false, false};
  const Lines separator_unshifted = {"TwDrawLine(1,0,0,0,1,-)", "SetPathRgb(193,193,193)",
                                     "DrawLine(10,42,110,42,BUTT)", "~TwDrawLine"};
  EXPECT_EQ(paint(lined_list, GTK_STATE_SELECTED, "cell_even_middle", r),
            concat({kOpen,
                    {"SetPathRgb(229,229,229)", "DrawRoundRectangle(10,20,100,22,0,0,0,0,0)"},
                    separator_unshifted,
                    kClose}));
  EXPECT_EQ(paint(lined_list, GTK_STATE_NORMAL, "cell_even_middle", r), concat({kOpen, separator_unshifted, kClose}));
}

// A cell of a child row in a tree whose host asks for tree lines.
constexpr TreeCell kLinedChild{false, true, true, false};
constexpr Rect kChild{0, 22, 100, 22};

TEST_F(RowPainter, TreeLinesInEveryCellOfTheRow) {
  auto dashes = [](Coord x, Coord y, Coord height) {
    const Coord tick = y + height / 2;
    return Lines{"TwDrawLine(1,0,0,0,1,-)", "SetPathDash(1/2)",
                 fmt("DrawLine(%lld,%lld,%lld,%lld,ROUND)", x + 33, y, x + 33, y + height),
                 fmt("DrawLine(%lld,%lld,%lld,%lld,ROUND)", x + 34, tick, x + 38, tick), "~TwDrawLine"};
  };
  const char* details[] = {"cell_odd_start", "cell_odd_middle", "cell_odd_end"};
  const int shift[] = {0, -2, -2};
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(details[column]);
    const Rect cell{kChild.x + 100 * column, kChild.y, kChild.width, kChild.height};
    EXPECT_EQ(paint(kLinedChild, GTK_STATE_NORMAL, details[column], cell),
              concat({kOpen, dashes(cell.x + shift[column], cell.y, cell.height), kClose}));
  }

  // A middle cell's vertical line lies 31 pixels right of the x GTK passes;
  // an odd height puts the tick at the truncated half.
  const Rect odd = {100, 22, 100, 21};
  const Lines lines = paint(kLinedChild, GTK_STATE_SELECTED, "cell_even_middle", odd);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[12], "DrawLine(131,22,131,43,ROUND)");
  EXPECT_EQ(lines[13], "DrawLine(132,32,136,32,ROUND)");
}

// The vertical tree line is drawn only where the call can show it, from the
// last dot above what is seen to one pixel past the first dot below it: the
// dots keep their places, so the pixels seen are the same, and a cell of
// any height costs what a cell of the visible height costs.
TEST_F(RowPainter, TreeLinesAreDrawnOnlyWhereTheyCanBeSeen) {
  const Rect child = kChild;
  const long long x = child.x + 33;
  const long long middle = child.y + child.height / 2;
  const struct {
    int height;
    Rect visible;
    const char* line;  // the vertical line, "" for none
  } cases[] = {
      // Wholly seen: drawn as it stands.
      {int(child.height), {0, 0, 400, 300}, "DrawLine(%lld,%lld,%lld,%lld,ROUND)"},
      // Ten million pixels high about the child row (and as high as the int
      // range), the window's 300 rows or a band of 50 of them seen: trimmed
      // (nullptr), as computed below.
      {10000000, {0, 0, 400, 300}, nullptr},
      {10000000, {0, 100, 400, 50}, nullptr},
      {G_MAXINT, {0, 0, 400, 300}, nullptr},
      // Nothing of it seen: no vertical line, only the tick.
      {int(child.height), {0, 200, 400, 50}, ""},
      {int(child.height), {0, 0, 0, 0}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt("height %d, seen from %lld, %lld high", c.height, c.visible.y, c.visible.height));
    const long long y = middle - c.height / 2;
    const long long from = y;
    const Lines lines =
        paint(kLinedChild, GTK_STATE_NORMAL, "cell_even_start", {child.x, y, child.width, c.height}, c.visible);
    const long long tick = y + c.height / 2;
    Lines expected = {"TwDrawLine(1,0,0,0,1,-)", "SetPathDash(1/2)"};
    if (c.line == nullptr) {
      // The first dot at or above the first row seen less one, and one pixel
      // past the first dot at or below the row after the last one seen.
      const long long top = c.visible.y - 1, bottom = c.visible.y + c.visible.height;
      const long long start = from + (top - from) / 3 * 3;
      const long long end = from + (bottom - from + 2) / 3 * 3 + 1;
      ASSERT_LE(start, top);
      ASSERT_GE(end, bottom + 1);
      expected.push_back(fmt("DrawLine(%lld,%lld,%lld,%lld,ROUND)", x, start, x, end));
    } else if (*c.line != '\0') {
      expected.push_back(fmt(c.line, x, y, x, y + c.height));
    }
    expected.push_back(fmt("DrawLine(%lld,%lld,%lld,%lld,ROUND)", x + 1, tick, x + 5, tick));
    expected.push_back("~TwDrawLine");
    EXPECT_EQ(lines, concat({kOpen, expected, kClose}));
  }
}

}  // namespace
