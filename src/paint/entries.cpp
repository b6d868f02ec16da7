// SPDX-License-Identifier: LGPL-2.1-or-later
// Entries: the thin frames in place of GTK's bevel (plain entries, the entry
// of a combo box entry, the spin button's entry), the text area's
// background, and the spin button's panel with its two arrow boxes and their
// arrows.
#include "paint/kit.h"

namespace {

constexpr Rgb kEntryFrame = palette::entry_frame;
constexpr Rgb kEntryTopLine = palette::entry_top_line;
constexpr Rgb kComboEntryFill = palette::entry_fill;
constexpr Rgb kComboEntryInsensitiveFill = palette::entry_insensitive_fill;

constexpr Rgb kEntryBackground = palette::entry_fill;
constexpr Rgb kEntryBackgroundInsensitive = palette::entry_insensitive_fill;

// The spin steppers have no selected colours of their own: in SELECTED (a
// spin button in a list's selected row, or in any container set SELECTED)
// they keep their normal look, as the indicators do.
struct StepperColours {
  Rgb border, top, bottom;
};
using namespace palette;
constexpr StepperColours kStepperNormal{stepper_normal_border, stepper_normal_top, stepper_normal_bottom};
constexpr StateTable<StepperColours> kStepper{{
    kStepperNormal,                                                 // NORMAL
    {pressed_border, stepper_active_top, stepper_active_bottom},    // ACTIVE
    {hover_border, stepper_prelight_top, stepper_prelight_bottom},  // PRELIGHT
    kStepperNormal,                                                 // SELECTED
    {grey_frame, stepper_insensitive, stepper_insensitive},         // INSENSITIVE
}};

constexpr Rgb kSpinArrow = palette::spin_arrow;

}  // namespace

void paint_entry_frame(const Part& part, EntryFrame kind) {
  // The frame of any other widget is left bare.
  if (kind.kind == EntryKind::kOther) return;
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto frame = make_shape<TwDrawRoundRectangle>(cr);
  if (kind.kind == EntryKind::kSpinButton) {
    // Square, and open where the arrows adjoin.
    set_rgb(frame, kGreyFrame);
    draw_open_towards(frame, side_in(kind.rtl, Side::kRight), x, y, width, height, 0);
    return;
  }
  if (kind.kind == EntryKind::kEntry) {
    set_rgb(frame, kEntryFrame);
    // The top edge is one pixel down, drawn darker over the frame.
    const Coord top_edge = y + 1;
    frame.DrawRoundRectangle(x, top_edge, width, height - 1, 0, 0, 0, 0, TwMode::kStroke);
    auto top = make_shape<TwDrawLine>(cr, kEntryTopLine);
    top.DrawLine(x, top_edge, x + width, top_edge, CAIRO_LINE_CAP_BUTT);
    return;
  }
  // The entry of a combo box entry.
  const bool insensitive = part.state == GTK_STATE_INSENSITIVE;
  set_rgb(frame, insensitive ? kComboEntryInsensitiveFill : kComboEntryFill);
  frame.DrawRoundRectangle(x, y, width, height, kRadius, kRadius, kRadius, kRadius, TwMode::kFill);
  set_rgb(frame, insensitive ? kEntryFrame : kGreyFrame);
  draw_open_towards(frame, side_in(kind.rtl, Side::kRight), x, y, width, height, kRadius);
}

void paint_entry_background(const Part& part) {
  const auto [x, y, width, height] = part.rect;
  TwCairo cr(part.window);
  auto shape = make_shape<TwDrawRoundRectangle>(cr);
  set_rgb(shape, part.state == GTK_STATE_INSENSITIVE ? kEntryBackgroundInsensitive : kEntryBackground);
  shape.DrawRoundRectangle(x, y, width, height, 0.0, 0.0, 0.0, 0.0, TwMode::kFill);
}

void paint_spin_button_frame(const Part& part, bool rtl) {
  const auto [x, y, width, height] = part.rect;
  TwCairo cairo(part.window);
  auto frame = make_shape<TwDrawRoundRectangle>(cairo);
  set_rgb(frame, kGreyFrame);
  // The entry lies on the panel's left (right, right to left).
  draw_open_towards(frame, side_in(rtl, Side::kLeft), x, y, width, height, 0);
}

void paint_spin_button_stepper(const Part& part, SpinStepper stepper, bool rtl) {
  // The two arrow boxes sit a little lower and narrower than GTK asks for,
  // inside the panel's outline: 2 pixels short of its outer side, which is
  // on the left in a right-to-left spin button.
  const Rect& asked = part.rect;
  const bool up = stepper == SpinStepper::kUp;
  const Coord x = rtl ? asked.x + 2 : asked.x;
  const Coord y = asked.y + (up ? 2 : 1);
  const Coord width = asked.width - 2;
  const Coord height = asked.height - (up ? 2 : 3);
  const StepperColours& c = row_for_state(kStepper, part.state);
  TwCairo cairo(part.window);
  auto box = make_shape<TwDrawRoundRectangle>(cairo);
  set_rgb(box, c.border);
  box.DrawRoundRectangle(x, y, width, height, 0, 0, 0, 0, TwMode::kStroke);
  box.SetLinearShade(x + 1, y + 1, x + 1, y + height - 1, {{0, c.top}, {1, c.bottom}});
  box.DrawRoundRectangle(x + 1, y + 1, width - 2, height - 2, 0, 0, 0, 0, TwMode::kFill);
}

void paint_spin_arrow(const Part& part, GtkArrowType arrow_type) {
  const Coord x = part.rect.x, y = part.rect.y;
  TwCairo cr(part.window);
  auto shape = make_shape<TwDrawTriangle>(cr);
  set_rgb(shape, part.state == GTK_STATE_INSENSITIVE ? kInsensitiveArrow : kSpinArrow);
  switch (arrow_type) {
    case GTK_ARROW_UP: fill_triangle(shape, {{x + 2, y}, {x + 5, y + 3}, {x - 1, y + 3}}); break;
    case GTK_ARROW_DOWN: fill_triangle(shape, {{x - 1, y + 1}, {x + 5, y + 1}, {x + 2, y + 4}}); break;
    default: break;  // a spin button only steps up and down
  }
}
