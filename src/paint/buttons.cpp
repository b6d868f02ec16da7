// SPDX-License-Identifier: LGPL-2.1-or-later
// The boxes of GTK's own button structures: the combo box's button, the
// column headers of tree views and lists, and the plain push button. The
// spin button's arrow boxes are the entries' (entries.cpp).
#include "paint/kit.h"

using namespace palette;

namespace {

// The button boxes have no selected colours of their own: in SELECTED (a
// button in a list's selected row, or in any container set SELECTED) they
// keep their normal look, as the indicators do.
struct ComboColours {
  Rgb upper_start, upper_end, lower_start, lower_end, halo, border;
};
constexpr ComboColours kComboNormal{combo_normal_upper_start,
                                    combo_normal_upper_end,
                                    combo_normal_lower_start,
                                    combo_normal_lower_end,
                                    combo_halo,
                                    grey_frame};
constexpr StateTable<ComboColours> kCombo{{
    kComboNormal,
    {combo_active_upper_start, combo_active_upper_end, combo_active_lower_start, combo_active_lower_end, combo_halo,
     pressed_border},
    {combo_prelight_upper_start, combo_prelight_upper_end, combo_prelight_lower_start, combo_prelight_lower_end,
     combo_halo, hover_border},
    kComboNormal,
    {combo_insensitive, combo_insensitive, combo_insensitive, combo_insensitive, combo_insensitive, grey_frame},
}};

// Column headers have flat colours only when pressed or hovered; NORMAL is a
// fixed gradient and the other states paint nothing.
struct HeaderColours {
  Rgb body, upper_half, border;
};
constexpr HeaderColours kHeaderActive{header_active_body, header_active_upper_half, header_active_border};
constexpr HeaderColours kHeaderPrelight{header_prelight_body, header_prelight_upper_half, header_prelight_border};

struct PushColours {
  Rgb lower_a, lower_b, upper_a, upper_b, halo, border;
};
constexpr PushColours kPushNormal{push_normal_lower_start, push_normal_lower_end, push_normal_upper_start,
                                  push_normal_upper_end,   push_normal_halo,      push_normal_border};
constexpr StateTable<PushColours> kPush{{
    kPushNormal,
    {push_active_lower_start, push_active_lower_end, push_active_upper_start, push_active_upper_end, push_active_halo,
     pressed_border},
    {push_prelight_lower_start, push_prelight_lower_end, push_prelight_upper_start, push_prelight_upper_end,
     push_prelight_halo, push_prelight_border},
    kPushNormal,
    {push_insensitive_body, push_insensitive_body, push_insensitive_body, push_insensitive_body, push_normal_halo,
     push_normal_border},
}};

}  // namespace

void paint_combo_box_button(const Part& part, bool rtl) {
  const auto [x, y, width, height] = part.rect;
  const GtkStateType state = part.state;
  const ComboColours& c = row_for_state(kCombo, state);
  // An insensitive combo button reaches 2 pixels towards the entry, under
  // its frame, and leaves that side open; the corners away from the entry
  // are the rounded ones.
  const bool insensitive = state == GTK_STATE_INSENSITIVE;
  const Coord shift = insensitive ? 2 : 0;
  const TwOpen open_sides = !insensitive ? TwOpen::kNone : rtl ? TwOpen::kRight : TwOpen::kLeft;
  const Coord half = height / 2;
  const Coord fill_left = rtl ? x + shift : x - shift;
  const Coord outline_left = rtl ? x : x - shift;
  const double near = rtl ? kRadius : 0, far = rtl ? 0 : kRadius;

  TwCairo cairo(part.window);
  auto button = make_shape<TwDrawRoundRectangle>(cairo);
  button.SetLinearShade(x, y + 2, x, y + half, {{0, c.upper_start}, {1, c.upper_end}});
  button.DrawRoundRectangle(fill_left, y + 2, width, half, near, far, near, far, TwMode::kFill);
  button.SetLinearShade(x, y + half, x, y + height, {{0, c.lower_start}, {1, c.lower_end}});
  button.DrawRoundRectangle(fill_left, y + half, width, half, near, far, near, far, TwMode::kFill);
  set_rgb(button, c.halo);
  button.SetPathWidth(kWideLine);
  button.DrawUnFullRectangle(outline_left, y, width + shift, height, near, far, near, far, open_sides);
  button.SetPathWidth(kLine);
  set_rgb(button, c.border);
  button.DrawUnFullRectangle(outline_left, y, width + shift, height, near, far, near, far, open_sides);
}

void paint_list_header_button(const Part& part) {
  const auto [x, y, width, height] = part.rect;
  const GtkStateType state = part.state;
  TwCairo cairo(part.window);
  auto rectangle = make_shape<TwDrawRectangle>(cairo);
  auto line = make_shape<TwDrawLine>(cairo);

  if (state == GTK_STATE_NORMAL) {
    rectangle.SetLinearShade(x, y, x, y + height, {{0, header_top}, {1, header_bottom}});
    rectangle.DrawRectangle(x, y, width, height, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
    const Coord bottom = y + height;
    const Coord top_inset = y + 3;
    const Coord bottom_inset = y + height - 3;
    set_rgb(line, header_bottom_edge);
    line.DrawLine(x, bottom, x + width, bottom, CAIRO_LINE_CAP_BUTT);
    set_rgb(line, header_left_light);
    line.DrawLine(x + 1, top_inset, x + 1, bottom_inset, CAIRO_LINE_CAP_BUTT);
    set_rgb(line, header_separator);
    line.DrawLine(x + width, top_inset, x + width, bottom_inset, CAIRO_LINE_CAP_BUTT);
    return;
  }
  if (state != GTK_STATE_ACTIVE && state != GTK_STATE_PRELIGHT) return;

  const HeaderColours& c = state == GTK_STATE_ACTIVE ? kHeaderActive : kHeaderPrelight;
  set_rgb(rectangle, c.body);
  rectangle.DrawRectangle(x, y, width, height, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  set_rgb(rectangle, c.upper_half);
  rectangle.DrawRectangle(x, y, width, height / 2, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  set_rgb(rectangle, c.border);
  rectangle.DrawRectangle(x, y, width, height, TwMode::kStroke, CAIRO_LINE_JOIN_MITER);
}

void paint_two_tone_body(TwDrawRoundRectangle& shape, const Rect& b, double r, Rgb lower_start, Rgb lower_end,
                         Rgb upper_start, Rgb upper_end, Rgb halo) {
  const Coord half = b.height / 2;
  shape.SetLinearShade(b.x, b.y, b.x, b.y + b.height, {{0, lower_start}, {0.5, lower_start}, {1, lower_end}});
  shape.DrawRoundRectangle(b.x, b.y, b.width, b.height, r, r, r, r, TwMode::kFill);
  shape.SetLinearShade(b.x, b.y, b.x, b.y + half, {{0, upper_start}, {0.5, upper_start}, {1, upper_end}});
  shape.DrawRoundRectangle(b.x, b.y, b.width, half, r, r, 0, 0, TwMode::kFill);
  set_rgb(shape, halo);
  shape.SetPathWidth(kWideLine);
  shape.DrawRoundRectangle(b.x, b.y, b.width, b.height, r, r, r, r, TwMode::kStroke);
}

void paint_push_button(const Part& part, const Rect& allocation) {
  const PushColours& c = row_for_state(kPush, part.state);
  // GTK may ask for a part of the button only; the button is always painted
  // whole, at its allocation's size.
  const Rect b{part.rect.x, part.rect.y, allocation.width, allocation.height};
  const double r = kRadius;

  TwCairo cairo(part.window);
  auto button = make_shape<TwDrawRoundRectangle>(cairo);
  paint_two_tone_body(button, b, r, c.lower_a, c.lower_b, c.upper_a, c.upper_b, c.halo);
  set_rgb(button, c.border);
  button.SetPathWidth(kLine);
  button.DrawRoundRectangle(b.x, b.y, b.width, b.height, r, r, r, r, TwMode::kStroke);
}
