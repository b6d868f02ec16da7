// SPDX-License-Identifier: LGPL-2.1-or-later
// Arrows, each one filled triangle: the fixed-size arrows of toggle buttons
// and spin buttons, and the gradient stepper arrows of scrollbars, scaled to
// the stepper.
#include "paint/kit.h"
#include "theme_paint.h"
#include "theme_support.h"

namespace {

struct Triangle {
  Point a, b, c;
};

void fill_triangle(TwDrawTriangle& shape, const Triangle& t) {
  shape.DrawTriangle(t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, TW_FILL);
}

constexpr Rgb kInsensitiveArrow{175, 175, 175};
constexpr Rgb kSpinArrow{112, 133, 209};

// A scrollbar arrow has no selected colours of its own and keeps its normal
// look there.
struct StepperColours {
  Rgb dark, light;
};
constexpr StepperColours kStepperNormal{{45, 45, 45}, {191, 191, 191}};
constexpr StateTable<StepperColours> kStepperColours{{
    kStepperNormal,
    {{13, 31, 41}, {143, 184, 206}},
    {{12, 38, 52}, {141, 198, 229}},
    kStepperNormal,
    kStepperNormal,
}};

}  // namespace

void paint_toggle_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x_in, gint y_in,
                        gint width, gint height) {
  const Coord x = x_in, y = y_in;
  TwCairo cr(window);
  auto shape = make_shape<TwDrawTriangle>(cr);
  // Sensitive arrows keep the shape's own black.
  if (state == GTK_STATE_INSENSITIVE) set_rgb(shape, kInsensitiveArrow);
  const Coord cx = x + width / 2, cy = y + height / 2;
  switch (arrow_type) {
    case GTK_ARROW_UP: fill_triangle(shape, {{x + 5, cy + 3}, {x + 9, cy + 7}, {x + 1, cy + 7}}); break;
    case GTK_ARROW_DOWN: fill_triangle(shape, {{x + 1, cy - 1}, {x + 9, cy - 1}, {x + 5, cy + 3}}); break;
    case GTK_ARROW_LEFT: fill_triangle(shape, {{cx - 1, y + 5}, {cx + 3, y + 1}, {cx + 3, y + 9}}); break;
    case GTK_ARROW_RIGHT: fill_triangle(shape, {{cx - 1, y + 1}, {cx + 3, y + 5}, {cx - 1, y + 9}}); break;
    default: break;
  }
}

void paint_spin_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x_in, gint y_in) {
  const Coord x = x_in, y = y_in;
  TwCairo cr(window);
  auto shape = make_shape<TwDrawTriangle>(cr);
  set_rgb(shape, state == GTK_STATE_INSENSITIVE ? kInsensitiveArrow : kSpinArrow);
  switch (arrow_type) {
    case GTK_ARROW_UP: fill_triangle(shape, {{x + 2, y}, {x + 5, y + 3}, {x - 1, y + 3}}); break;
    case GTK_ARROW_DOWN: fill_triangle(shape, {{x - 1, y + 1}, {x + 5, y + 1}, {x + 2, y + 4}}); break;
    default: break;  // a spin button only steps up and down
  }
}

void paint_scrollbar_arrow(GtkStateType state, GtkWidget* widget, GdkWindow* window, GtkArrowType arrow_type, gint x,
                           gint y, gint width, gint height) {
  TwCairo cr(window);
  auto shape = make_shape<TwDrawTriangle>(cr);
  // Thin scrollbars have no steppers to point from.
  if (has_marker(widget, VERNISK_THIN_SCROLLBAR)) return;

  const StepperColours& c = row_for_state(kStepperColours, state);
  // The arrow starts 3 pixels into the stepper along the bar, 1 across it.
  const BarOrientation orientation = bar_orientation(widget);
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
