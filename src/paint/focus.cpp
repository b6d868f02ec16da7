// SPDX-License-Identifier: LGPL-2.1-or-later
// Focus looks of push buttons: a light-blue ring just outside the focus
// rectangle of a plain button, and for the coloured buttons their whole
// highlighted (pointer-over) look repainted over the allocation, so that a
// focused coloured button looks like the same button under the pointer.
#include "paint/kit.h"
#include "theme_paint.h"

namespace {

constexpr Rgb kFocusRing{47, 212, 255};
constexpr double kColouredRadius = 3.0;

// The highlighted look of a coloured button: its fill stops at 0, 0.3 and 1
// and its border.
struct FocusColours {
  Rgb start, middle, end, border;
};
constexpr FocusColours kGreenFocus{{136, 213, 35}, {142, 216, 36}, {161, 225, 41}, {108, 163, 6}};
constexpr FocusColours kGreyFocus{{234, 235, 236}, {237, 238, 239}, {245, 246, 247}, {192, 198, 197}};
constexpr FocusColours kOrangeFocus{{255, 163, 33}, {255, 168, 34}, {255, 186, 35}, {212, 127, 10}};

void paint_coloured_focus(GtkWidget* widget, GdkWindow* window, const FocusColours& colours) {
  if (widget == nullptr) return;
  const Coord ax = widget->allocation.x, ay = widget->allocation.y;
  const Coord aw = widget->allocation.width, ah = widget->allocation.height;
  TwCairo cr(window);
  auto shape = make_shape<TwDrawRoundRectangle>(cr);
  shape.SetLinearShade(ax, ay, ax, ay + ah, {{0.0, colours.start}, {0.3, colours.middle}, {1.0, colours.end}});
  shape.DrawRoundRectangle(ax, ay, aw, ah, kColouredRadius, kColouredRadius, kColouredRadius, kColouredRadius, TW_FILL);
  set_rgb(shape, colours.border);
  shape.DrawRoundRectangle(ax, ay, aw, ah, kColouredRadius, kColouredRadius, kColouredRadius, kColouredRadius,
                           TW_STROKE);
}

}  // namespace

void paint_focus_ring(GdkWindow* window, gint x, gint y, gint width, gint height) {
  TwCairo cr(window);
  auto ring = make_shape<TwDrawRoundRectangle>(cr, kFocusRing);
  const Coord outset = 1;
  const double r = kRadius;
  ring.DrawRoundRectangle(Coord{x} - outset, Coord{y} - outset, Coord{width} + 2 * outset, Coord{height} + 2 * outset,
                          r, r, r, r, TW_STROKE);
}

void paint_tsr_green_focus(GtkWidget* widget, GdkWindow* window) { paint_coloured_focus(widget, window, kGreenFocus); }
void paint_tsr_grey_focus(GtkWidget* widget, GdkWindow* window) { paint_coloured_focus(widget, window, kGreyFocus); }
void paint_tsr_orange_focus(GtkWidget* widget, GdkWindow* window) {
  paint_coloured_focus(widget, window, kOrangeFocus);
}
