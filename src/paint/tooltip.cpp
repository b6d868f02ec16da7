// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip: painted with a soft vertical gradient and a faint outline.
#include "paint/kit.h"

namespace {

constexpr double kTooltipRadius = 1.0;
constexpr Rgb kTooltipTop = palette::tooltip_top;
constexpr Rgb kTooltipBottom = palette::tooltip_bottom;
constexpr Rgb kTooltipOutline = palette::tooltip_outline;
constexpr double kTooltipOutlineAlpha = 0.25;

}  // namespace

void paint_tooltip(const Part& part) {
  GdkWindow* window = part.window;
  const Rect& r = part.rect;
  // Too small for an outline: nothing to draw, no context.
  if (window == nullptr || !tooltip_has_outline(r.width, r.height)) return;
  TwCairo cr(window);
  auto shape = make_shape<TwDrawRoundRectangle>(cr);

  shape.SetLinearShade(r.x, r.y, r.x, r.y + r.height, {{0.0, kTooltipTop}, {1.0, kTooltipBottom}});
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                           TwMode::kFill);
  shape.SetPathRgba(kTooltipOutline.red, kTooltipOutline.green, kTooltipOutline.blue, kTooltipOutlineAlpha);
  shape.DrawRoundRectangle(r.x, r.y, r.width, r.height, kTooltipRadius, kTooltipRadius, kTooltipRadius, kTooltipRadius,
                           TwMode::kStroke);
}
