// SPDX-License-Identifier: LGPL-2.1-or-later
// The indicators of check and radio buttons: the gradient check box with its
// tick or filled square, the shaded radio disc with its dot, and the flat
// page-indicator dot.
#include <algorithm>

#include "paint/kit.h"

namespace {

constexpr double kFullCircle = 6.283185307179586;
constexpr double kTickWidth = 1.5;

// The odd-sided square an indicator is drawn in, placed about the middle of
// the rectangle GTK gives, with the spare pixels rather to the right and
// below: an odd side keeps the tick, the dot and the circles on whole pixels
// around one centre pixel.
struct IndicatorSquare {
  Coord x, y, side;
};

IndicatorSquare fit_square(Coord x, Coord y, Coord width, Coord height) {
  Coord side = std::min(width, height);
  if (side % 2 == 0) side -= 1;
  return {x + (width - side - 1) / 2, y + (height - side - 1) / 2, side};
}

struct CheckColours {
  Rgb box_fill, box_outline, inner_fill_start, inner_fill_end, inner_outline_start, inner_outline_end, mark;
};

using namespace palette;
constexpr CheckColours kCheckNormal{indicator_normal_fill,
                                    indicator_normal_outline,
                                    indicator_normal_inner_dark,
                                    indicator_normal_inner_light,
                                    indicator_normal_inner_outline_dark,
                                    indicator_normal_inner_outline_light,
                                    check_normal_mark};
// By GtkStateType: NORMAL, ACTIVE, PRELIGHT, SELECTED, INSENSITIVE. The
// indicators have no selected colours of their own; they keep their normal
// look there (the toggle cells of a focused tree view's selected row are
// drawn SELECTED, and black would hide their mark).
constexpr StateTable<CheckColours> kCheckColours{{
    kCheckNormal,
    kCheckNormal,
    {indicator_prelight_fill, indicator_prelight_outline, indicator_prelight_inner_dark, indicator_prelight_inner_light,
     indicator_prelight_inner_outline_dark, indicator_prelight_inner_outline_light, check_prelight_mark},
    kCheckNormal,
    {indicator_insensitive_fill, indicator_insensitive_outline, {}, {}, {}, {}, check_insensitive_mark},
}};

struct RadioColours {
  Rgb disc_fill, disc_outline, inner_fill_start, inner_fill_end, inner_outline_start, inner_outline_end, dot_start,
      dot_end, dot_outline;
};

constexpr RadioColours kRadioNormal{indicator_normal_fill,
                                    indicator_normal_outline,
                                    indicator_normal_inner_light,
                                    indicator_normal_inner_dark,
                                    indicator_normal_inner_outline_light,
                                    indicator_normal_inner_outline_dark,
                                    radio_normal_dot_start,
                                    radio_normal_dot_end,
                                    radio_normal_dot_outline};
constexpr StateTable<RadioColours> kRadioColours{{
    kRadioNormal,
    kRadioNormal,
    {indicator_prelight_fill, indicator_prelight_outline, indicator_prelight_inner_light, indicator_prelight_inner_dark,
     indicator_prelight_inner_outline_light, indicator_prelight_inner_outline_dark, radio_prelight_dot_start,
     radio_prelight_dot_end, radio_prelight_dot_outline},
    kRadioNormal,
    {indicator_insensitive_fill,
     indicator_insensitive_outline,
     {},
     {},
     {},
     {},
     radio_insensitive_dot_start,
     radio_insensitive_dot_end,
     radio_insensitive_dot_outline},
}};

struct PageDotColours {
  Rgb dot_fill, ring, active_fill, active_ring;
};

constexpr PageDotColours kPageDotNormal{page_dot_fill, page_dot_ring, page_dot_current, page_dot_ring};
constexpr StateTable<PageDotColours> kPageDotColours{{
    kPageDotNormal,
    kPageDotNormal,
    {page_dot_current, page_dot_ring, page_dot_current, page_dot_ring},
    kPageDotNormal,
    kPageDotNormal,
}};

// The row for a state; a state outside the five also takes the normal look
// rather than the black of a missing row.
template <typename Row>
const Row& indicator_row(const StateTable<Row>& table, GtkStateType state) {
  const auto index = static_cast<unsigned>(state);
  return index < table.size() ? table[index] : table[GTK_STATE_NORMAL];
}

}  // namespace

void paint_check_box(const Part& part, int mark) {
  const GtkStateType state_type = part.state;
  const IndicatorSquare sq = fit_square(part.rect.x, part.rect.y, part.rect.width, part.rect.height);
  const Coord f = sq.side;
  const double X = sq.x, Y = sq.y;
  const Coord half = f / 2;
  const CheckColours& c = indicator_row(kCheckColours, state_type);

  TwCairo cr(part.window);
  auto box = make_shape<TwDrawRectangle>(cr);
  set_rgb(box, c.box_fill);
  box.DrawRectangle(X, Y, f, f, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  set_rgb(box, c.box_outline);
  box.DrawRectangle(X, Y, f, f, TwMode::kStroke, CAIRO_LINE_JOIN_MITER);

  if (state_type != GTK_STATE_INSENSITIVE) {
    box.SetLinearShade(X + 3, Y + 3, X + f - 6, Y + f - 6, {{0.0, c.inner_fill_start}, {1.0, c.inner_fill_end}});
    box.DrawRectangle(X + 3, Y + 3, f - 6, f - 6, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
    box.SetLinearShade(X + 2, Y + 2, X + f - 4, Y + f - 4, {{0.0, c.inner_outline_start}, {1.0, c.inner_outline_end}});
    box.DrawRectangle(X + 2, Y + 2, f - 4, f - 4, TwMode::kStroke, CAIRO_LINE_JOIN_MITER);
  }

  if (mark == VERNISK_CHECK_MARK_TICK) {
    auto tick = make_shape<TwDrawLine>(cr, c.mark, kTickWidth);
    tick.DrawLine(X + 4, Y + half, X + half - 1, Y + f - 3, CAIRO_LINE_CAP_BUTT);
    tick.DrawLine(X + half - 1, Y + f - 3, X + f - 4, Y + 3, CAIRO_LINE_CAP_BUTT);
  } else if (mark == VERNISK_CHECK_MARK_SQUARE) {
    box.SetLinearShade(X + 2, Y + 2, X + f - 4, Y + f - 4, {{0.0, c.mark}, {1.0, c.mark}});
    box.DrawRectangle(X + 2, Y + 2, f - 4, f - 4, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  }
}

void paint_radio_button(const Part& part, bool page_dot) {
  const GtkStateType state_type = part.state;
  const IndicatorSquare sq = fit_square(part.rect.x, part.rect.y, part.rect.width, part.rect.height);
  const Coord f = sq.side;
  const double cx = sq.x + f / 2, cy = sq.y + f / 2;
  const double r = (f - 1) / 2;
  const bool active = part.shadow == GTK_SHADOW_IN;

  TwCairo cr(part.window);
  auto circle = make_shape<TwDrawCircle>(cr);

  if (page_dot) {
    const PageDotColours& c = indicator_row(kPageDotColours, state_type);
    set_rgb(circle, c.dot_fill);
    circle.DrawCircle(cx, cy, r - 3.0, 0.0, kFullCircle, TwMode::kFill);
    set_rgb(circle, c.ring);
    circle.DrawCircle(cx, cy, r - 1.0, 0.0, kFullCircle, TwMode::kStroke);
    if (active) {
      set_rgb(circle, c.active_fill);
      circle.DrawCircle(cx, cy, r - 1.0, 0.0, kFullCircle, TwMode::kFill);
      set_rgb(circle, c.active_ring);
      circle.DrawCircle(cx, cy, r - 1.0, 0.0, kFullCircle, TwMode::kStroke);
    }
    return;
  }

  const RadioColours& c = indicator_row(kRadioColours, state_type);
  set_rgb(circle, c.disc_fill);
  circle.DrawCircle(cx, cy, r, 0.0, kFullCircle, TwMode::kFill);
  set_rgb(circle, c.disc_outline);
  circle.DrawCircle(cx, cy, r, 0.0, kFullCircle, TwMode::kStroke);

  if (state_type != GTK_STATE_INSENSITIVE) {
    // The inner ring is lit from its lower right.
    const double shade = sq.x + f - 5, shade_y = sq.y + f - 5;
    circle.SetRadialShade(shade, shade_y, 0.0, shade, shade_y, r - 2.0,
                          {{0.0, c.inner_fill_start}, {1.0, c.inner_fill_end}});
    circle.DrawCircle(cx, cy, r - 2.0, 0.0, kFullCircle, TwMode::kFill);
    circle.SetRadialShade(shade, shade_y, 0.0, shade, shade_y, r - 2.0,
                          {{0.0, c.inner_outline_start}, {1.0, c.inner_outline_end}});
    circle.DrawCircle(cx, cy, r - 2.0, 0.0, kFullCircle, TwMode::kStroke);
  }

  if (active) {
    // The dot is lit from its upper left.
    const double light_x = sq.x + 5, light_y = sq.y + 5;
    circle.SetRadialShade(light_x, light_y, 0.0, light_x, light_y, r - 3.0, {{0.0, c.dot_start}, {1.0, c.dot_end}});
    circle.DrawCircle(cx, cy, r - 3.0, 0.0, kFullCircle, TwMode::kFill);
    set_rgb(circle, c.dot_outline);
    circle.DrawCircle(cx, cy, r - 3.0, 0.0, kFullCircle, TwMode::kStroke);
  }
}
