// SPDX-License-Identifier: LGPL-2.1-or-later
// The fixed-size arrow of toggle buttons (a combo box's among them), one
// filled triangle. The spin button's arrows are the entries' (entries.cpp),
// the scrollbars' stepper arrows the scrollbars' (scrollbars.cpp).
#include "paint/kit.h"

void paint_toggle_arrow(const Part& part, GtkArrowType arrow_type) {
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto shape = make_shape<TwDrawTriangle>(cr);
  // Sensitive arrows keep the shape's own black.
  if (part.state == GTK_STATE_INSENSITIVE) set_rgb(shape, kInsensitiveArrow);
  const Coord cx = x + width / 2, cy = y + height / 2;
  switch (arrow_type) {
    case GTK_ARROW_UP: fill_triangle(shape, {{x + 5, cy + 3}, {x + 9, cy + 7}, {x + 1, cy + 7}}); break;
    case GTK_ARROW_DOWN: fill_triangle(shape, {{x + 1, cy - 1}, {x + 9, cy - 1}, {x + 5, cy + 3}}); break;
    case GTK_ARROW_LEFT: fill_triangle(shape, {{cx - 1, y + 5}, {cx + 3, y + 1}, {cx + 3, y + 9}}); break;
    case GTK_ARROW_RIGHT: fill_triangle(shape, {{cx - 1, y + 1}, {cx + 3, y + 5}, {cx - 1, y + 9}}); break;
    default: break;
  }
}
