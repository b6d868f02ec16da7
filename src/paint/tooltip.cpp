// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip window: cut to its rectangle less the corner pixels, given its
// inner spacing, and painted with a soft vertical gradient and a faint
// outline. The shape is applied afresh at the current size every time GTK
// asks for the tooltip's background.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

#include <algorithm>

#include "paint/kit.h"

namespace {

constexpr guint kTooltipBorderWidth = 4;
constexpr double kTooltipRadius = 1.0;
constexpr Rgb kTooltipTop = palette::tooltip_top;
constexpr Rgb kTooltipBottom = palette::tooltip_bottom;
constexpr Rgb kTooltipOutline = palette::tooltip_outline;
constexpr double kTooltipOutlineAlpha = 0.25;
// X shapes windows in 16-bit coordinates: nothing of a shape lies at or
// beyond this on either axis.
constexpr gint kShapeLimit = G_MAXSHORT;

// A tooltip under 4 pixels either way has no outline: it is neither shaped
// nor painted.
bool has_outline(Coord width, Coord height) { return width / 2 > 1 && height / 2 > 1; }

// Whether the X server already has the window cut to these rectangles, as
// it is on every expose of a tooltip that kept its size: shaping it again
// would only make GDK copy and recompute its regions, every allocation of
// which GLib answers with an abort when memory runs out. Asked only of a
// window of its own on the screen (a tooltip's is a popup), which the
// question cannot change; false for any other.
bool window_is_shaped_to(GdkWindow* window, const GdkRectangle* rects, int count) {
  const GdkWindowType type = gdk_window_get_window_type(window);
  if ((type != GDK_WINDOW_TEMP && type != GDK_WINDOW_TOPLEVEL) || GDK_WINDOW_OBJECT(window)->destroyed) return false;
  int shown = 0, ordering = 0;
  XRectangle* held =
      XShapeGetRectangles(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), ShapeBounding, &shown, &ordering);
  bool same = held != nullptr && shown == count;
  for (int i = 0; same && i < count; ++i)
    same = held[i].x == rects[i].x && held[i].y == rects[i].y && held[i].width == rects[i].width &&
           held[i].height == rects[i].height;
  if (held != nullptr) XFree(held);
  return same;
}

}  // namespace

// The rectangle less its four corner pixels is three rectangles: the top row
// and the bottom row without their ends, and everything between them, in
// the order X keeps a shape's rectangles (by rows, then along them). Each is
// cut to the part X can represent, so a huge tooltip keeps its near corners
// and the far side is simply beyond reach; a row wholly beyond it is left
// out. The number of rectangles, 0 when there is no outline.
int tooltip_shape_rectangles(gint width, gint height, GdkRectangle (&rects)[3]) {
  if (!has_outline(width, height)) return 0;
  const auto reachable = [](Coord x, Coord y, Coord w, Coord h) {
    return GdkRectangle{gint(x), gint(y), gint(std::min<Coord>(x + w, kShapeLimit) - x),
                        gint(std::min<Coord>(y + h, kShapeLimit) - y)};
  };
  int count = 0;
  for (const GdkRectangle& rect : {reachable(1, 0, Coord(width) - 2, 1), reachable(0, 1, width, Coord(height) - 2),
                                   reachable(1, Coord(height) - 1, Coord(width) - 2, 1)})
    if (rect.width > 0 && rect.height > 0) rects[count++] = rect;
  return count;
}

// Made of rectangles, the region costs the same at any size (a scanned
// polygon grows with the height).
GdkRegion* build_tooltip_shape(gint width, gint height) {
  GdkRectangle rects[3];
  const int count = tooltip_shape_rectangles(width, height, rects);
  if (count == 0) return nullptr;
  GdkRegion* shape = gdk_region_rectangle(&rects[0]);
  for (int i = 1; i < count; ++i) gdk_region_union_with_rect(shape, &rects[i]);
  return shape;
}

void paint_tooltip(const Part& part, bool whole_window) {
  GdkWindow* window = part.window;
  GtkWidget* widget = part.widget;
  const Rect& r = part.rect;
  if (window == nullptr) return;
  TwCairo cr(window);
  auto shape = make_shape<TwDrawRoundRectangle>(cr);

  if (whole_window && widget_is_a(widget, GTK_TYPE_CONTAINER))
    gtk_container_set_border_width(GTK_CONTAINER(widget), kTooltipBorderWidth);

  if (!has_outline(r.width, r.height)) return;
  // The window is cut from its own origin, wherever GTK asks the background
  // to be painted. Only a window has a shape; GTK may also hand the
  // tooltip's background to a pixmap of its depth, which is painted all the
  // same.
  if (whole_window && GDK_IS_WINDOW(window)) {
    const gint width = static_cast<gint>(r.width), height = static_cast<gint>(r.height);
    GdkRectangle rects[3];
    const int count = tooltip_shape_rectangles(width, height, rects);
    if (!window_is_shaped_to(window, rects, count)) {
      const HeldRegion region(build_tooltip_shape(width, height));
      if (region.get() != nullptr) gdk_window_shape_combine_region(window, region.get(), 0, 0);
    }
  }

  shape.SetLinearShade(r.x, r.y, r.x, r.y + r.height, {{0.0, kTooltipTop}, {1.0, kTooltipBottom}});
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                           TW_FILL);
  shape.SetPathRgba(kTooltipOutline.red, kTooltipOutline.green, kTooltipOutline.blue, kTooltipOutlineAlpha);
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                           TW_STROKE);
}
