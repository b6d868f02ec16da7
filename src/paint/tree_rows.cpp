// SPDX-License-Identifier: LGPL-2.1-or-later
// The cells of tree-view rows.
//
// Only selected rows get a background. In a tree (not a flat list) the
// highlight is a two-tone rounded box whose rounding sits at the two ends of
// the row: each cell learns where it lies in its row from its draw call
// (RowEnds), and the middle and end cells reach 2 pixels to the left so that
// neighbouring highlights overlap and join without a seam.
#include <algorithm>

#include "paint/kit.h"

namespace {

// Colours of a selected row, by whether the tree view has the focus.
struct RowColours {
  Rgb gradient_top;
  Rgb gradient_bottom;
  Rgb inner_line;
  Rgb border;
  Rgb flat_fill;
};
using namespace palette;
constexpr RowColours kFocusedRow{row_focused_top, row_focused_bottom, row_inner_line, row_focused_border,
                                 row_focused_flat};
constexpr RowColours kUnfocusedRow{row_unfocused_top, row_unfocused_bottom, row_inner_line, row_unfocused_border,
                                   row_unfocused_flat};

constexpr Rgb kCellSeparator = palette::cell_separator;
constexpr Rgb kTreeLine = palette::tree_line;

constexpr double kRowRadius = 3.0;

// Tree lines: the vertical dash 33 pixels into the cell, the tick from 34 to
// 38 at half height; 1 on, 2 off.
constexpr int kTreeLineOffset = 33;
constexpr int kTickStart = 34;
constexpr int kTickEnd = 38;
constexpr char kTreeLineDash[] = {1, 2, 0};
constexpr Coord kTreeLineDashPeriod = 3;

// The part of the vertical tree line from `from` down to `to` that can be
// seen between rows seen_top and seen_bottom (exclusive); false when none
// can. Each dot of the line is a pixel whose round caps reach one pixel
// either side of it, and the dots repeat every period from `from`; so the
// line may start at any dot above what is seen, and end one pixel past any
// dot below it, and the pixels seen stay the same (outside them, fewer are
// drawn). A cell as high as the int range then costs what its visible
// pixels cost.
bool visible_span(Coord from, Coord to, Coord seen_top, Coord seen_bottom, Coord* start, Coord* end) {
  *start = from;
  *end = to;
  if (to <= from) return true;  // no line to trim: drawn as it stands
  if (seen_bottom <= seen_top || seen_bottom < from || seen_top > to) return false;
  const Coord period = kTreeLineDashPeriod;
  // The last dot at or above seen_top - 1, and the first at or below
  // seen_bottom, the dots nearest to what is seen.
  if (seen_top - 1 > from) *start = from + (seen_top - 1 - from) / period * period;
  const Coord last_dot = from + (std::max<Coord>(seen_bottom - from, 0) + period - 1) / period * period;
  if (last_dot + 1 < to) *end = last_dot + 1;
  return true;
}

// Where the cell lies in its row, and the outline that follows from it.
struct RowPosition {
  Coord x;
  Coord width;
  double left_radius = kRowRadius;
  double right_radius = kRowRadius;
  TwOpen open_sides = TwOpen::kNone;
};

// The ends are applied in this order, each on the result of the one before;
// a cell at both the start and the end gets both changes.
RowPosition row_position(RowEnds ends, Coord x, Coord width) {
  RowPosition p{x, width};
  if (ends.start) {
    p.right_radius = 0.0;
    p.open_sides = TwOpen::kRight;
  }
  if (ends.middle) {
    p.left_radius = 0.0;
    p.right_radius = 0.0;
    p.x -= 2;
    p.width += 2;
    p.open_sides = TwOpen::kLeft | TwOpen::kRight;
  }
  if (ends.end) {
    p.left_radius = 0.0;
    p.x -= 2;
    p.width += 2;
    p.open_sides = TwOpen::kLeft;
  }
  return p;
}

void fill_flat(TwDrawRoundRectangle& shape, Rgb colour, Coord x, Coord y, Coord width, Coord height) {
  set_rgb(shape, colour);
  shape.DrawRoundRectangle(x, y, width, height, 0.0, 0.0, 0.0, 0.0, TwMode::kFill);
}

void paint_highlight(TwDrawRoundRectangle& shape, const RowColours& colours, const RowPosition& p, Coord y,
                     Coord height) {
  const double l = p.left_radius, r = p.right_radius;
  shape.SetLinearShade(p.x + 1, y + 1, p.x + 1, y + height - 2,
                       {{0.0, colours.gradient_top}, {1.0, colours.gradient_bottom}});
  shape.DrawRoundRectangle(p.x + 1, y + 1, p.width - 2, height - 2, l, r, l, r, TwMode::kFill);
  set_rgb(shape, colours.inner_line);
  shape.SetPathWidth(kWideLine);
  shape.DrawUnFullRectangle(p.x, y, p.width, height, l, r, l, r, p.open_sides);
  set_rgb(shape, colours.border);
  shape.SetPathWidth(kLine);
  shape.DrawUnFullRectangle(p.x, y, p.width, height, l, r, l, r, p.open_sides);
}

}  // namespace

Coord row_lookup_x(RowEnds ends, Coord x) { return row_position(ends, x, 0).x; }

void paint_tree_row(const Part& part, RowEnds ends, const TreeCell& cell, const Rect& visible) {
  const auto [x, y, width, height] = part.rect;
  const bool selected = part.state == GTK_STATE_SELECTED;
  const bool cell_lines = cell.cell_lines;
  // Flat lists (and anything that is not a tree view over a tree) get no
  // row shaping and no tree lines.
  const bool tree = cell.tree;
  const RowPosition p = tree ? row_position(ends, x, width) : RowPosition{x, width};
  const bool tree_lines = cell.tree_lines;
  // Most cells GTK asks for draw nothing: they make no drawing context.
  if (!selected && !cell_lines && !tree_lines) return;

  TwCairo cr(part.window);
  auto shape = make_shape<TwDrawRoundRectangle>(cr);
  if (selected) {
    const RowColours& colours = cell.focused ? kFocusedRow : kUnfocusedRow;
    if (tree && !cell_lines)
      paint_highlight(shape, colours, p, y, height);
    else
      fill_flat(shape, colours.flat_fill, p.x, y, p.width, height);
  }

  if (tree_lines) {
    auto lines = make_shape<TwDrawLine>(cr, kTreeLine);
    const Coord half = height / 2;
    lines.SetPathDash(kTreeLineDash);
    Coord start = 0, end = 0;
    if (visible_span(y, y + height, visible.y, visible.y + visible.height, &start, &end))
      lines.DrawLine(p.x + kTreeLineOffset, start, p.x + kTreeLineOffset, end, CAIRO_LINE_CAP_ROUND);
    lines.DrawLine(p.x + kTickStart, y + half, p.x + kTickEnd, y + half, CAIRO_LINE_CAP_ROUND);
  }

  if (cell_lines) {
    auto separator = make_shape<TwDrawLine>(cr);
    set_rgb(separator, kCellSeparator);
    separator.DrawLine(p.x, y + height, p.x + p.width, y + height, CAIRO_LINE_CAP_BUTT);
  }
}
