// SPDX-License-Identifier: LGPL-2.1-or-later
// The focus look of a plain push button: a light-blue ring just outside the
// focus rectangle. The marked buttons' focus looks are their own pointer-over
// drawing (marked_buttons.cpp).
#include "paint/kit.h"

namespace {

constexpr Rgb kFocusRing = palette::focus_ring;

}  // namespace

void paint_focus_ring(const Part& part) {
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto ring = make_shape<TwDrawRoundRectangle>(cr, kFocusRing);
  const Coord outset = 1;
  const double r = kRadius;
  ring.DrawRoundRectangle(x - outset, y - outset, width + 2 * outset, height + 2 * outset, r, r, r, r, TwMode::kStroke);
}
