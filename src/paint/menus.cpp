// SPDX-License-Identifier: LGPL-2.1-or-later
// Menus: the highlighted menu item and the menu's frame with its icon
// column.
#include "paint/kit.h"

namespace {

constexpr Rgb kMenuItemBorder = palette::menu_item_border;
constexpr Rgb kMenuItemTop = palette::menu_item_top;
constexpr Rgb kMenuItemMiddle = palette::menu_item_middle;
constexpr Rgb kMenuItemBottom = palette::menu_item_bottom;

constexpr Rgb kMenuStrip = palette::menu_strip;
constexpr Rgb kMenuSeparator = palette::menu_separator;
constexpr Rgb kMenuBorder = palette::menu_border;
// The icon column of a menu, and the separator beside it at window x 27.
constexpr int kMenuStripWidth = 27;

// The part's rectangle, where a size of -1 (GTK's "all of it") is the
// allocation's.
Rect sized(const Part& part, const Rect& a) {
  const Rect& r = part.rect;
  return {r.x, r.y, r.width == -1 ? a.width : r.width, r.height == -1 ? a.height : r.height};
}

}  // namespace

void paint_menu_item(const Part& part, const Rect& allocation) {
  const auto [x, y, w, h] = sized(part, allocation);

  TwCairo cairo(part.window);
  auto item = make_shape<TwDrawRoundRectangle>(cairo, kMenuItemBorder);
  item.DrawRoundRectangle(x + 2, y + 2, w - 4, h - 3, kRadius, kRadius, kRadius, kRadius, TwMode::kStroke);
  item.SetLinearShade(x + 2, y + 2, x + 2, y + h - 4,
                      {{0, kMenuItemTop}, {0.7, kMenuItemMiddle}, {1, kMenuItemBottom}});
  item.DrawRoundRectangle(x + 3, y + 3, w - 6, h - 5, kRadius, kRadius, kRadius, kRadius, TwMode::kFill);
}

void paint_menu(const Part& part, const Rect& allocation) {
  const auto [x, y, w, h] = sized(part, allocation);

  TwCairo cairo(part.window);
  auto strip = make_shape<TwDrawRectangle>(cairo, kMenuStrip);
  strip.DrawRectangle(x, y, kMenuStripWidth, h, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  // The separator is placed in window coordinates: a menu's window starts
  // at its own origin, where the icon column ends at x 27.
  auto separator = make_shape<TwDrawLine>(cairo, kMenuSeparator);
  separator.DrawLine(kMenuStripWidth, 1, kMenuStripWidth, h - 1, CAIRO_LINE_CAP_BUTT);
  auto border = make_shape<TwDrawRectangle>(cairo, kMenuBorder);
  border.DrawRectangle(x, y, w, h, TwMode::kStroke, CAIRO_LINE_JOIN_MITER);
}
