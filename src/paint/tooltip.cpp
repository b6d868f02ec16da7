// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip window: cut to its rectangle less the corner pixels, given its
// inner spacing, and painted with a soft vertical gradient and a faint
// outline. The shape is applied afresh at the current size every time GTK
// asks for the tooltip's background.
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

}  // namespace

// The rectangle less its four corner pixels is three rectangles: the top row
// and the bottom row without their ends, and everything between them. Made
// of rectangles, the region costs the same at any size (a scanned polygon
// grows with the height), and it is cut to the part X can represent, so a
// huge tooltip keeps its near corners and the far side is simply beyond
// reach.
GdkRegion* build_tooltip_shape(gint width, gint height) {
  if (width / 2 <= 1 || height / 2 <= 1) return nullptr;
  const GdkRectangle parts[] = {{1, 0, width - 2, 1}, {0, 1, width, height - 2}, {1, height - 1, width - 2, 1}};
  GdkRegion* shape = gdk_region_new();
  for (const GdkRectangle& part : parts) gdk_region_union_with_rect(shape, &part);
  const GdkRectangle reach{0, 0, kShapeLimit, kShapeLimit};
  const HeldRegion reachable(gdk_region_rectangle(&reach));
  gdk_region_intersect(shape, reachable.get());
  return shape;
}

void paint_tooltip(const Part& part) {
  GdkWindow* window = part.window;
  GtkWidget* widget = part.widget;
  const Rect& r = part.rect;
  if (window == nullptr) return;
  TwCairo cr(window);
  auto shape = make_shape<TwDrawRoundRectangle>(cr);

  if (widget_is_a(widget, GTK_TYPE_CONTAINER))
    gtk_container_set_border_width(GTK_CONTAINER(widget), kTooltipBorderWidth);

  // The window is always cut from its own origin, wherever GTK asks the
  // background to be painted.
  {
    const HeldRegion region(build_tooltip_shape(static_cast<gint>(r.width), static_cast<gint>(r.height)));
    if (region.get() == nullptr) return;
    // Only a window has a shape; GTK may also hand the tooltip's background
    // to a pixmap of its depth, which is painted all the same.
    if (GDK_IS_WINDOW(window)) gdk_window_shape_combine_region(window, region.get(), 0, 0);
  }

  shape.SetLinearShade(r.x, r.y, r.x, r.y + r.height, {{0.0, kTooltipTop}, {1.0, kTooltipBottom}});
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                           TW_FILL);
  shape.SetPathRgba(kTooltipOutline.red, kTooltipOutline.green, kTooltipOutline.blue, kTooltipOutlineAlpha);
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                           TW_STROKE);
}
