// SPDX-License-Identifier: LGPL-2.1-or-later
// Scrollbars: sliders, stepper boxes, their arrows and troughs, in the
// glossy look or, on a scrollbar the host marks thin, as a flat pill over a
// one-line trough without steppers.
#include "paint/kit.h"

namespace {

// clang-format off
struct SliderColours {
  Rgb first_start, first_end, second_start, second_end, grip_dark, grip_light, border;
};
// Rows by GtkStateType: NORMAL, ACTIVE, PRELIGHT, SELECTED, INSENSITIVE. An
// insensitive slider keeps the NORMAL colours (it only loses its grip); so
// does a selected one, having no colours of its own.
//   first half start, first half end, second half start, second half end,
//   grip dark, grip light, border
using namespace palette;
constexpr SliderColours kSliderNormal{slider_normal_first_start, slider_normal_first_end, slider_normal_second_start,
                                      slider_normal_second_end,  slider_normal_grip_dark, slider_normal_grip_light,
                                      slider_normal_border};
constexpr StateTable<SliderColours> kSlider{{
    kSliderNormal,                                                                         // NORMAL
    {slider_active_first_start, slider_active_first_end, slider_active_second_start,
     slider_active_second_end,  slider_active_grip_dark, slider_active_grip_light,
     slider_active_border},                                                                // ACTIVE
    {slider_prelight_first_start, slider_prelight_first_end, slider_prelight_second_start,
     slider_prelight_second_end,  slider_prelight_grip_dark, slider_prelight_grip_light,
     hover_border},                                                                        // PRELIGHT
    kSliderNormal,                                                         // SELECTED
    kSliderNormal,                                                         // INSENSITIVE
}};
// clang-format on
constexpr double kSecondHalfAlpha = 0.9;
constexpr Rgb kGlowStart = palette::slider_glow_start;
constexpr Rgb kGlowEnd = palette::slider_glow_end;

// The thin slider: dark while pressed or hovered, light in every other state.
constexpr Rgb kThinNormal = palette::thin_slider;
constexpr Rgb kThinActive = palette::thin_slider_active;

constexpr Rgb kTroughLine = palette::thin_trough_line;
constexpr Rgb kTroughFillStart = palette::trough_fill_start;
constexpr Rgb kTroughFillEnd = palette::trough_fill_end;
constexpr Rgb kTroughEdgeStart = palette::trough_edge_start;
constexpr Rgb kTroughEdgeEnd = palette::trough_edge_end;
constexpr int kTroughInset = 16;  // the thin trough's line stops short of the steppers' place

constexpr int kGripMinLength = 15;  // a slider this long or shorter has no grip
constexpr int kGripInset = 5;
constexpr int kGripDark[] = {-3, 0, 3};
constexpr int kGripLight[] = {-2, 1, 4};

// The stepper arrow's gradient. It has no selected colours of its own and
// keeps its normal look there.
struct ArrowColours {
  Rgb dark, light;
};
constexpr ArrowColours kArrowNormal{scroll_arrow_normal_dark, scroll_arrow_normal_light};
constexpr StateTable<ArrowColours> kArrowColours{{
    kArrowNormal,
    {scroll_arrow_active_dark, scroll_arrow_active_light},
    {scroll_arrow_prelight_dark, scroll_arrow_prelight_light},
    kArrowNormal,
    kArrowNormal,
}};

// The pill's ends are half circles of the scrollbar's own thickness, not of
// the slider's size. A state outside GTK's five sets no colour and keeps
// the shape's black, like a missing row.
void paint_thin_slider(TwDrawRoundRectangle& slider, const Bar& bar, GtkStateType state, const Rect& part) {
  Coord thickness = 0;
  if (bar.orientation != BarOrientation::kNone) {
    const Rect& a = bar.allocation;
    thickness = BarAxes::of(bar.orientation == BarOrientation::kVertical, a.x, a.y, a.width, a.height).thickness;
  }
  const Coord r = thickness / 2;
  switch (state) {
    case GTK_STATE_ACTIVE:
    case GTK_STATE_PRELIGHT: set_rgb(slider, kThinActive); break;
    case GTK_STATE_NORMAL:
    case GTK_STATE_SELECTED:
    case GTK_STATE_INSENSITIVE: set_rgb(slider, kThinNormal); break;
  }
  slider.DrawRoundRectangle(part.x, part.y, part.width, part.height, r, r, r, r, TwMode::kFill);
}

void shade_across(TwCairoPaths& shape, const BarAxes& bar, Coord from, Coord to, TwStops stops) {
  const Point start = bar.at(0, from), end = bar.at(0, to);
  shape.SetLinearShade(start.x, start.y, end.x, end.y, stops);
}

void draw_rect(TwDrawRoundRectangle& shape, const Rect& r, double radius, TwMode mode) {
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, radius, radius, radius, radius, mode);
}

void line(TwDrawLine& shape, Point from, Point to) { shape.DrawLine(from.x, from.y, to.x, to.y, CAIRO_LINE_CAP_BUTT); }

// The glossy slider without its border: two halves shaded across the bar,
// the glow round them, and the grip's six lines across the middle.
void paint_glossy_slider(TwDrawRoundRectangle& slider, TwDrawLine& grip, const BarAxes& bar, const SliderColours& c,
                         bool gripped) {
  const Coord half = bar.thickness / 2;
  shade_across(slider, bar, 2, half, {{0, c.first_start}, {1, c.first_end}});
  draw_rect(slider, bar.band(2, half), 0, TwMode::kFill);
  shade_across(slider, bar, half, bar.thickness - 2, {{0, c.second_start, kSecondHalfAlpha}, {1, c.second_end}});
  draw_rect(slider, bar.band(half, half), 0, TwMode::kFill);
  slider.SetPathWidth(kWideLine);
  shade_across(slider, bar, 0, bar.thickness, {{0, kGlowStart}, {0.9, kGlowEnd}});
  draw_rect(slider, bar.band(0, bar.thickness), kRadius, TwMode::kStroke);

  if (!gripped || bar.length <= kGripMinLength) return;
  const Coord centre = bar.length / 2;
  const Coord far_side = bar.thickness - kGripInset;
  grip.SetPathWidth(kLine);
  set_rgb(grip, c.grip_dark);
  for (int offset : kGripDark) line(grip, bar.at(centre + offset, kGripInset), bar.at(centre + offset, far_side));
  set_rgb(grip, c.grip_light);
  for (int offset : kGripLight) line(grip, bar.at(centre + offset, kGripInset), bar.at(centre + offset, far_side));
}

}  // namespace

void paint_scrollbar_slider(const Part& part, const Bar& bar, BarButton button) {
  const auto [x, y, width, height] = part.rect;
  const GtkStateType state = part.state;
  const BarOrientation orientation = bar.orientation;
  const bool stepper = button == BarButton::kStepper;
  // The thin look has no stepper boxes: nothing to draw, no context.
  if (bar.thin && stepper) return;
  TwCairo cairo(part.window);
  auto slider = make_shape<TwDrawRoundRectangle>(cairo);
  auto grip = make_shape<TwDrawLine>(cairo);

  if (bar.thin) {
    paint_thin_slider(slider, bar, state, part.rect);
    return;
  }

  const SliderColours& c = row_for_state(kSlider, state);
  if (orientation != BarOrientation::kNone) {
    const BarAxes axes = BarAxes::of(orientation == BarOrientation::kVertical, x, y, width, height);
    paint_glossy_slider(slider, grip, axes, c, state != GTK_STATE_INSENSITIVE && !stepper);
  }
  slider.SetPathWidth(kLine);
  set_rgb(slider, c.border);
  draw_rect(slider, part.rect, kRadius, TwMode::kStroke);
}

void paint_scrollbar_trough(const Part& part, const Bar& scrollbar) {
  const auto [x, y, width, height] = part.rect;
  const BarOrientation orientation = scrollbar.orientation;
  // A thin trough of neither scrollbar has no middle to draw along.
  if (scrollbar.thin && orientation == BarOrientation::kNone) return;
  TwCairo cairo(part.window);
  auto trough = make_shape<TwDrawRoundRectangle>(cairo);
  auto thin_line = make_shape<TwDrawLine>(cairo, kTroughLine);
  const BarAxes bar = BarAxes::of(orientation == BarOrientation::kVertical, x, y, width, height);

  if (scrollbar.thin) {
    // One line along the middle; an odd thickness puts it below the centre.
    const Coord middle = bar.thickness / 2 + bar.thickness % 2;
    line(thin_line, bar.at(kTroughInset, middle), bar.at(bar.length - kTroughInset, middle));
    return;
  }

  if (orientation != BarOrientation::kNone) {
    shade_across(trough, bar, 1, bar.thickness - 2, {{0, kTroughFillStart}, {1, kTroughFillEnd}});
    draw_rect(trough, bar.band(1, bar.thickness - 2), 0, TwMode::kFill);
    shade_across(trough, bar, 0, bar.thickness, {{0, kTroughEdgeStart}, {1, kTroughEdgeEnd}});
  }
  draw_rect(trough, part.rect, 0, TwMode::kStroke);
}

void paint_scrollbar_arrow(const Part& part, const Bar& bar, GtkArrowType arrow_type) {
  // Thin scrollbars have no steppers to point from: no context is made.
  if (bar.thin) return;
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto shape = make_shape<TwDrawTriangle>(cr);

  const ArrowColours& c = row_for_state(kArrowColours, part.state);
  // The arrow starts 3 pixels into the stepper along the bar, 1 across it.
  const BarOrientation orientation = bar.orientation;
  Point origin{x, y};
  if (orientation != BarOrientation::kNone)
    origin = BarAxes::of(orientation == BarOrientation::kVertical, x, y, width, height).at(3, 1);
  const Coord a = origin.x, b = origin.y;
  const Coord w = width, h = height;
  const Coord cx = a + w / 2, cy = b + h / 2;
  shape.SetLinearShade(a, b, cx, cy, {{0.0, c.dark}, {1.0, c.light}});
  switch (arrow_type) {
    case GTK_ARROW_UP: fill_triangle(shape, {{cx, b}, {a + w, cy}, {a, cy}}); break;
    case GTK_ARROW_DOWN: fill_triangle(shape, {{a, b}, {a + w, b}, {cx, cy}}); break;
    case GTK_ARROW_LEFT: fill_triangle(shape, {{a, cy}, {cx, b}, {cx, b + h}}); break;
    case GTK_ARROW_RIGHT: fill_triangle(shape, {{a, b}, {cx, cy}, {a, b + h}}); break;
    default: break;
  }
}
