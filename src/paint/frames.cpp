// SPDX-License-Identifier: LGPL-2.1-or-later
// Thin flat outlines in place of GTK's bevels: the combo box's inner frame,
// the viewport outline a scrolled window asks for, and the rounded frame of
// a labelled frame with the gap for its label. The entries' frames are the
// entries' (entries.cpp).
#include "paint/kit.h"

namespace {

constexpr double kFrameRadius = 3.0;

constexpr Rgb kComboFrame = palette::combo_frame;
constexpr Rgb kViewportFrame = palette::viewport_frame;
constexpr Rgb kLabelledFrame = palette::labelled_frame;

}  // namespace

void paint_combo_box_frame(const Part& part, bool in_combo_box, bool rtl) {
  if (!in_combo_box) return;
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  set_rgb(frame, part.state == GTK_STATE_INSENSITIVE ? kGreyFrame : kComboFrame);
  draw_open_towards(frame, side_in(rtl, Side::kRight), x, y, width, height, kRadius);
}

void paint_viewport_frame(const Part& part, bool marked) {
  if (!marked) return;
  auto [x, y, width, height] = part.rect;
  // A viewport asks for its shadow with a size of -1 by -1, GTK's way of
  // saying "the whole window".
  if (width == -1 || height == -1) {
    gint window_width = 0, window_height = 0;
    gdk_drawable_get_size(part.window, &window_width, &window_height);
    if (width == -1) width = window_width;
    if (height == -1) height = window_height;
  }
  TwCairo cr(part.window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  set_rgb(frame, kViewportFrame);
  frame.DrawRoundRectangle(x, y, width, height, 0, 0, 0, 0, TwMode::kStroke);
}

void paint_frame_gap(const Part& part, FrameGap gap) {
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  set_rgb(frame, kLabelledFrame);
  const double r = kFrameRadius;
  if (gap.width <= 2) {
    frame.DrawRoundRectangle(x, y, width, height, r, r, r, r, TwMode::kStroke);
    return;
  }
  if (gap.side != GTK_POS_TOP) {
    // Only a label on the top edge gets its gap.
    frame.DrawUnFullRectangle(x, y, width, height, r, r, r, r, TwOpen::kNone);
    return;
  }
  // The top edge as two paths on pixel centres, rounding into the corners,
  // with the label's gap between them.
  auto top = make_shape<TwCairoPaths>(cr, kLabelledFrame);
  const double left = x, right = left + width, edge = y + 0.5, corner_end = y + 3.5;
  top.MoveTo(left, corner_end);
  top.CurveTo(left, edge, left + gap.x, edge, left + gap.x, edge);
  top.Stroke(0);
  top.MoveTo(left + gap.x + gap.width, edge);
  top.LineTo(right - 3, edge);
  top.CurveTo(right, edge, right, corner_end, right, corner_end);
  top.Stroke(0);
  frame.DrawUnFullRectangle(x, y + 3, width, height - 3, r, r, r, r, TwOpen::kTop);
}
