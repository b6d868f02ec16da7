// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip window: cut to its rectangle less the corner pixels, given its
// inner spacing, and painted with a soft vertical gradient and a faint
// outline. The shape is applied afresh at the current size every time GTK
// asks for the tooltip's background.
#include <cmath>
#include <memory>

#include "theme_paint.h"
#include "theme_support.h"

namespace {

constexpr int kProfileSteps = 20;
constexpr guint kTooltipBorderWidth = 4;
constexpr double kTooltipRadius = 1.0;
constexpr Rgb kTooltipTop{252, 252, 252};
constexpr Rgb kTooltipBottom{229, 229, 240};
constexpr double kTooltipOutlineAlpha = 0.25;

}  // namespace

// Samples a quarter circle of radius 1 in 4.5-degree steps, keeping each
// point that differs from the one before. At this radius the samples
// collapse to the two points (0, 1) and (0, 0).
CornerOffset* compute_corner_profile(gint* count) {
  if (count == nullptr) return nullptr;
  CornerOffset kept[kProfileSteps];
  gint n = 0;
  for (int i = 0; i < kProfileSteps; ++i) {
    const double theta = i * M_PI * 90 / 3600;
    const CornerOffset offset{static_cast<gint>(std::sin(theta)), static_cast<gint>(std::cos(theta))};
    if (n == 0 || kept[n - 1].dx != offset.dx || kept[n - 1].dy != offset.dy) kept[n++] = offset;
  }
  CornerOffset* profile = g_try_new(CornerOffset, n);
  if (profile == nullptr) return nullptr;
  for (gint i = 0; i < n; ++i) profile[i] = kept[i];
  *count = n;
  return profile;
}

// The corner profile placed at the four corners of rect, clockwise from the
// top-left, each arc followed by the edge that leaves it. Neighbouring points
// may repeat; the region built from them does not mind.
GdkPoint* build_tooltip_outline(const GdkRectangle* rect, gint* count) {
  if (rect == nullptr || count == nullptr) return nullptr;
  const gint x = rect->x, y = rect->y, w = rect->width, h = rect->height;
  if (w / 2 <= 1 || h / 2 <= 1) return nullptr;

  gint n = 0;
  CornerOffset* profile = compute_corner_profile(&n);
  if (profile == nullptr) return nullptr;

  const gint total = 4 * (n + 2);
  GdkPoint* points = g_new0(GdkPoint, total);
  gint k = 0;
  auto emit = [&](gint px, gint py) { points[k++] = GdkPoint{px, py}; };

  const gint left = x + 1, right = x + w - 1, top = y + 1, bottom = y + h - 1;
  for (gint i = n - 1; i >= 0; --i) emit(left - profile[i].dx, top - profile[i].dy);
  emit(left, y);
  emit(right, y);
  for (gint i = 0; i < n; ++i) emit(right + profile[i].dx, top - profile[i].dy);
  emit(x + w, top);
  emit(x + w, bottom);
  for (gint i = n - 1; i >= 0; --i) emit(right + profile[i].dx, bottom + profile[i].dy);
  emit(right, y + h);
  emit(left, y + h);
  for (gint i = 0; i < n; ++i) emit(left - profile[i].dx, bottom + profile[i].dy);
  emit(x, bottom);
  emit(x, top);

  g_free(profile);
  *count = total;
  return points;
}

void paint_tooltip(GdkWindow* window, GtkWidget* widget, gint x, gint y, gint width, gint height) {
  if (window == nullptr) return;
  // Scope releases the shape before the context it was made on.
  auto cr = std::make_unique<TwCairo>(window);
  auto shape = std::make_unique<TwDrawRoundRectangle>(cr.get(), 1.0, 0, 0, 0, 1.0, nullptr);

  if (widget_is_a(widget, GTK_TYPE_CONTAINER))
    gtk_container_set_border_width(GTK_CONTAINER(widget), kTooltipBorderWidth);

  // The window is always cut from its own origin, wherever GTK asks the
  // background to be painted.
  const GdkRectangle outline_rect{0, 0, width, height};
  gint count = 0;
  GdkPoint* outline = build_tooltip_outline(&outline_rect, &count);
  if (outline == nullptr) return;
  GdkRegion* region = gdk_region_polygon(outline, count, GDK_WINDING_RULE);
  g_free(outline);
  // Only a window has a shape; GTK may also hand the tooltip's background to
  // a pixmap of its depth, which is painted all the same.
  if (GDK_IS_WINDOW(window)) gdk_window_shape_combine_region(window, region, 0, 0);
  gdk_region_destroy(region);

  shape->SetLinearShade(x, y, x, static_cast<double>(y) + height, {{0.0, kTooltipTop}, {1.0, kTooltipBottom}});
  shape->DrawRoundRectangle(x, y, width, height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                            TW_FILL);
  shape->SetPathRgba(0, 0, 0, kTooltipOutlineAlpha);
  shape->DrawRoundRectangle(x, y, width, height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                            TW_STROKE);
}
