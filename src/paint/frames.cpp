// SPDX-License-Identifier: LGPL-2.1-or-later
// Thin flat outlines in place of GTK's bevels: the combo box's inner frame,
// entry frames, the viewport outline a scrolled window asks for, and the
// rounded frame of a labelled frame with the gap for its label.
#include "paint/kit.h"
#include "paint/painters.h"
#include "paint/widgets.h"

namespace {

constexpr double kFrameRadius = 3.0;

constexpr Rgb kComboFrame{112, 112, 112};
constexpr Rgb kEntryFrame{173, 184, 192};
constexpr Rgb kEntryTopLine{130, 145, 155};
constexpr Rgb kComboEntryFill{255, 255, 255};
constexpr Rgb kComboEntryInsensitiveFill{230, 230, 230};
constexpr Rgb kViewportFrame{160, 160, 160};
constexpr Rgb kLabelledFrame{184, 214, 251};

}  // namespace

void paint_combo_box_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width,
                           gint height) {
  TwCairo cr(window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  if (!parent_is_a(widget, GTK_TYPE_COMBO_BOX)) return;
  set_rgb(frame, state_type == GTK_STATE_INSENSITIVE ? kGreyFrame : kComboFrame);
  draw_open_towards(frame, side_in(is_rtl(widget->parent), Side::kRight), x, y, width, height, kRadius);
}

void paint_entry_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width,
                       gint height) {
  TwCairo cr(window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  if (widget_is_a(widget, GTK_TYPE_SPIN_BUTTON)) {
    // Square, and open where the arrows adjoin.
    set_rgb(frame, kGreyFrame);
    draw_open_towards(frame, side_in(is_rtl(widget), Side::kRight), x, y, width, height, 0);
    return;
  }
  const bool in_combo_entry = parent_is_a(widget, GTK_TYPE_COMBO_BOX_ENTRY);
  if (widget_is_a(widget, GTK_TYPE_ENTRY) && !in_combo_entry) {
    set_rgb(frame, kEntryFrame);
    // The top edge is one pixel down, drawn darker over the frame.
    const Coord top_edge = Coord{y} + 1;
    frame.DrawRoundRectangle(x, top_edge, width, Coord{height} - 1, 0, 0, 0, 0, TW_STROKE);
    auto top = make_shape<TwDrawLine>(cr, kEntryTopLine);
    top.DrawLine(x, top_edge, Coord{x} + width, top_edge, CAIRO_LINE_CAP_BUTT);
    return;
  }
  if (in_combo_entry) {
    const bool insensitive = state_type == GTK_STATE_INSENSITIVE;
    set_rgb(frame, insensitive ? kComboEntryInsensitiveFill : kComboEntryFill);
    frame.DrawRoundRectangle(x, y, width, height, kRadius, kRadius, kRadius, kRadius, TW_FILL);
    set_rgb(frame, insensitive ? kEntryFrame : kGreyFrame);
    draw_open_towards(frame, side_in(is_rtl(widget->parent), Side::kRight), x, y, width, height, kRadius);
  }
}

void paint_viewport_frame(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  TwCairo cr(window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  if (widget->parent == nullptr || !has_marker(widget->parent, VERNISK_SCROLLWINDOW_FRAME)) return;
  // A viewport asks for its shadow with a size of -1 by -1, GTK's way of
  // saying "the whole window".
  if (width == -1 || height == -1) {
    gint window_width = 0, window_height = 0;
    gdk_drawable_get_size(window, &window_width, &window_height);
    if (width == -1) width = window_width;
    if (height == -1) height = window_height;
  }
  set_rgb(frame, kViewportFrame);
  frame.DrawRoundRectangle(x, y, width, height, 0, 0, 0, 0, TW_STROKE);
}

void paint_frame_gap(GtkPositionType gap_side, GdkWindow* window, gint gap_x, gint gap_width, gint x, gint y,
                     gint width, gint height) {
  TwCairo cr(window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  set_rgb(frame, kLabelledFrame);
  const double r = kFrameRadius;
  if (gap_width <= 2) {
    frame.DrawRoundRectangle(x, y, width, height, r, r, r, r, TW_STROKE);
    return;
  }
  if (gap_side != GTK_POS_TOP) {
    // Only a label on the top edge gets its gap.
    frame.DrawUnFullRectangle(x, y, width, height, r, r, r, r, TW_OPEN_NONE);
    return;
  }
  // The top edge as two paths on pixel centres, rounding into the corners,
  // with the label's gap between them.
  auto top = make_shape<TwCairoPaths>(cr, kLabelledFrame);
  const double left = x, right = left + width, edge = y + 0.5, corner_end = y + 3.5;
  top.MoveTo(left, corner_end);
  top.CurveTo(left, edge, left + gap_x, edge, left + gap_x, edge);
  top.Stroke(0);
  top.MoveTo(left + gap_x + gap_width, edge);
  top.LineTo(right - 3, edge);
  top.CurveTo(right, edge, right, corner_end, right, corner_end);
  top.Stroke(0);
  frame.DrawUnFullRectangle(x, Coord{y} + 3, width, Coord{height} - 3, r, r, r, r, TW_OPEN_TOP);
}
