// SPDX-License-Identifier: LGPL-2.1-or-later
// The five looks a host can give a push button by marker, each described
// once, as one row of one table indexed by the look: the grey and blue
// pills, whose corners are half the button's height, and the green, grey and
// orange buttons with corners of radius 3. A look is its body colours and its
// label colours by state; what a look paints for the button's box, its focus
// and its label is drawn from that row alone. Which look a button has is
// decided by the draw methods (button_look), in the order of the public
// VerniskButtonLook.
#include "paint/kit.h"

namespace {

using namespace palette;

constexpr double kColouredRadius = 3.0;

struct PillColours {
  Rgb lower_start, lower_end, upper_start, upper_end, halo, border_start, border_end;
};

// A colour a state does not use is left black ({}).
struct ColouredColours {
  Rgb start, middle, end, border;
};

// A pill: its body, and its label drawn centred in the button.
struct PillLook {
  StateTable<PillColours> body;
  StateTable<Rgb> label;
};

// A coloured button: its body, and its label's colour by state; a state
// without one ({}) leaves the label's layout as it is.
struct LabelColour {
  bool set;
  Rgb colour;
};
constexpr LabelColour set(Rgb colour) { return {true, colour}; }
struct ColouredLook {
  StateTable<ColouredColours> body;
  StateTable<LabelColour> label;
};

// clang-format off
// The looks have no selected body colours of their own: a button in a
// list's selected row (or in any container set SELECTED) keeps its normal
// body there. Its label keeps its own colours.
//
// Pill body columns: lower start, lower end, upper start, upper end; halo,
// border start, border end.
constexpr PillColours kRoundGreyNormal{round_grey_normal_lower_start, round_grey_normal_lower_end,
                                       round_grey_normal_upper_start, round_grey_normal_upper_end,
                                       round_grey_normal_halo, round_grey_normal_border_start,
                                       round_grey_normal_border_end};
constexpr PillLook kRoundGrey{  // VERNISK_ROUND_GREY_BUTTON
    {{
        kRoundGreyNormal,  // NORMAL
        {round_grey_active_lower_start, round_grey_active_lower_end, round_grey_active_upper_start,
         round_grey_active_upper_end, round_grey_active_halo, round_grey_active_border_start,
         round_grey_active_border_end},  // ACTIVE
        {round_grey_prelight_lower_start, round_grey_prelight_lower_end, round_grey_prelight_upper_start,
         round_grey_prelight_upper_end, round_grey_prelight_halo, round_grey_prelight_border_start,
         round_grey_prelight_border_end},  // PRELIGHT
        kRoundGreyNormal,  // SELECTED
        {round_grey_insensitive_lower_start, round_grey_insensitive_lower_end, round_grey_insensitive_upper_start,
         round_grey_insensitive_upper_end, round_grey_insensitive_halo, round_grey_insensitive_border_start,
         round_grey_insensitive_border_end},  // INSENSITIVE
    }},
    {{round_grey_label, round_grey_label_lit, round_grey_label_lit, round_grey_label_lit,
      round_grey_label_insensitive}},
};

constexpr PillColours kRoundBlueNormal{round_blue_normal_lower_start, round_blue_normal_lower_end,
                                       round_blue_normal_upper_start, round_blue_normal_upper_end,
                                       round_blue_normal_halo, round_blue_normal_border_start,
                                       round_blue_normal_border_end};
constexpr PillLook kRoundBlue{  // VERNISK_ROUND_BLUE_BUTTON
    {{
        kRoundBlueNormal,  // NORMAL
        {round_blue_active_lower_start, round_blue_active_lower_end, round_blue_active_upper_start,
         round_blue_active_upper_end, round_blue_active_halo, round_blue_active_border_start,
         round_blue_active_border_end},  // ACTIVE
        {round_blue_prelight_lower_start, round_blue_prelight_lower_end, round_blue_prelight_upper_start,
         round_blue_prelight_upper_end, round_blue_prelight_halo, round_blue_prelight_border_start,
         round_blue_prelight_border_end},  // PRELIGHT
        kRoundBlueNormal,  // SELECTED
        {round_blue_insensitive_lower_start, round_blue_insensitive_lower_end, round_blue_insensitive_upper_start,
         round_blue_insensitive_upper_end, round_blue_insensitive_halo, round_blue_insensitive_border_start,
         round_blue_insensitive_border_end},  // INSENSITIVE
    }},
    {{round_blue_normal_label, round_blue_active_label, round_blue_prelight_label, round_blue_selected_label,
      round_blue_insensitive_label}},
};

// Coloured body columns: fill start, middle, end; border. Only NORMAL (and
// SELECTED, which looks normal) and PRELIGHT use the middle.
constexpr ColouredColours kGreenNormal{green_normal_start, green_normal_middle, green_normal_end, green_border};
constexpr ColouredLook kGreen{  // VERNISK_TSR_GREEN_BUTTON
    {{
        kGreenNormal,                                                                     // NORMAL
        {green_active_start, {}, green_active_end, green_border},                         // ACTIVE
        {green_prelight_start, green_prelight_middle, green_prelight_end, green_border},  // PRELIGHT
        kGreenNormal,                                                                     // SELECTED
        {coloured_insensitive_fill, {}, coloured_insensitive_fill, coloured_insensitive_border},  // INSENSITIVE
    }},
    {{set(green_label), set(green_label), set(green_label), {}, set(coloured_insensitive_label)}},
};

constexpr ColouredColours kGreyNormal{grey_normal_start, grey_normal_middle, grey_normal_end, grey_border};
constexpr ColouredLook kGrey{  // VERNISK_TSR_GREY_BUTTON
    {{
        kGreyNormal,
        {grey_active_start, {}, grey_active_end, grey_border},
        {grey_prelight_start, grey_prelight_middle, grey_prelight_end, grey_border},
        kGreyNormal,
        {coloured_insensitive_fill, {}, coloured_insensitive_fill, grey_border},
    }},
    {{set(grey_label), set(grey_label), set(grey_prelight_label), {}, set(coloured_insensitive_label)}},
};

constexpr ColouredColours kOrangeNormal{orange_normal_start, orange_normal_middle, orange_normal_end, orange_border};
constexpr ColouredLook kOrange{  // VERNISK_TSR_ORANGE_BUTTON
    {{
        kOrangeNormal,
        {orange_active_start, {}, orange_active_end, orange_border},
        {orange_prelight_start, orange_prelight_middle, orange_prelight_end, orange_border},
        kOrangeNormal,
        {coloured_insensitive_fill, {}, coloured_insensitive_fill, coloured_insensitive_border},
    }},
    {{set(orange_label), set(orange_active_label), set(orange_prelight_label), {}, set(coloured_insensitive_label)}},
};
// clang-format on

// One look: a pill or a coloured button, the other left out.
struct MarkedLook {
  const PillLook* pill;
  const ColouredLook* coloured;
};

// By VerniskButtonLook, from its first marked look on.
constexpr MarkedLook kLooks[] = {
    {&kRoundGrey, nullptr},  // VERNISK_LOOK_ROUND_GREY
    {&kRoundBlue, nullptr},  // VERNISK_LOOK_ROUND_BLUE
    {nullptr, &kGreen},      // VERNISK_LOOK_GREEN
    {nullptr, &kGrey},       // VERNISK_LOOK_GREY
    {nullptr, &kOrange},     // VERNISK_LOOK_ORANGE
};

// The row of a marked look; nullptr for the plain look or a value outside
// the enumeration.
const MarkedLook* marked_look(VerniskButtonLook look) {
  const auto index = static_cast<unsigned>(look) - VERNISK_LOOK_ROUND_GREY;
  return index < G_N_ELEMENTS(kLooks) ? &kLooks[index] : nullptr;
}

// A pill is always painted whole at its allocation's size, whatever part of
// it GTK asks for; its ends are half circles of the full height.
void paint_pill(const PillLook& look, GtkStateType state, const Rect& allocation, GdkWindow* window, Coord x, Coord y) {
  const PillColours& c = row_for_state(look.body, state);
  const Rect b{x, y, allocation.width, allocation.height};
  const double r = 0.5 * b.height;

  TwCairo cairo(window);
  auto pill = make_shape<TwDrawRoundRectangle>(cairo);
  paint_two_tone_body(pill, b, r, c.lower_start, c.lower_end, c.upper_start, c.upper_end, c.halo);
  pill.SetLinearShade(b.x, b.y, b.x, b.y + b.height, {{0, c.border_start}, {1, c.border_end}});
  pill.SetPathWidth(kLine);
  pill.DrawRoundRectangle(b.x, b.y, b.width, b.height, r, r, r, r, TwMode::kStroke);
}

void paint_coloured(const ColouredLook& look, GtkStateType state, GdkWindow* window, const Rect& b) {
  const ColouredColours& c = row_for_state(look.body, state);
  const auto [x, y, width, height] = b;
  TwCairo cairo(window);
  auto button = make_shape<TwDrawRoundRectangle>(cairo);
  const Coord bottom = y + height;
  switch (state) {
    case GTK_STATE_NORMAL:
    case GTK_STATE_SELECTED: button.SetLinearShade(x, y, x, bottom, {{0, c.start}, {0.7, c.middle}, {1, c.end}}); break;
    case GTK_STATE_PRELIGHT:
      // Hovered, the gradient turns over: light at the bottom.
      button.SetLinearShade(x, y, x, bottom, {{0, c.start}, {0.3, c.middle}, {1, c.end}});
      break;
    case GTK_STATE_ACTIVE:
    case GTK_STATE_INSENSITIVE: button.SetLinearShade(x, y, x, bottom, {{0, c.start}, {1, c.end}}); break;
    default:
      // A state outside GTK's five has no fill: the shape's own black stays.
      break;
  }
  const double r = kColouredRadius;
  button.DrawRoundRectangle(x, y, width, height, r, r, r, r, TwMode::kFill);
  set_rgb(button, c.border);
  button.DrawRoundRectangle(x, y, width, height, r, r, r, r, TwMode::kStroke);
}

// A label without text keeps the plain look: there is nothing to colour.
bool layout_has_text(PangoLayout* layout) { return layout != nullptr && pango_layout_get_text(layout) != nullptr; }

}  // namespace

void paint_marked_button(VerniskButtonLook look, const Part& part, const Rect& allocation) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr) return;
  if (row->pill != nullptr)
    paint_pill(*row->pill, part.state, allocation, part.window, part.rect.x, part.rect.y);
  else
    paint_coloured(*row->coloured, part.state, part.window, part.rect);
}

// A focused marked button is redrawn whole as it looks under the pointer: a
// pill from just outside the focus rectangle, a coloured button over its
// allocation.
void paint_marked_focus(VerniskButtonLook look, const Part& part, const Rect& allocation) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr) return;
  if (row->pill != nullptr)
    paint_pill(*row->pill, GTK_STATE_PRELIGHT, allocation, part.window, part.rect.x - 2, part.rect.y - 2);
  else
    paint_coloured(*row->coloured, GTK_STATE_PRELIGHT, part.window, allocation);
}

LabelMarkup marked_label_markup(VerniskButtonLook look, const Part& part, const LabelText& text) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr || row->coloured == nullptr || !layout_has_text(text.layout) ||
      !label_style_usable(text.style, part.state))
    return {{}, nullptr};
  const LabelColour& label = row_for_state(row->coloured->label, part.state);
  if (!label.set) return {{}, nullptr};
  return {label.colour, markup_font()};
}

LabelFault paint_marked_label(VerniskButtonLook look, const Part& part, const LabelText& text, const ButtonLabel& place,
                              bool markup_shown) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr) return LabelFault::kNone;
  if (!layout_has_text(text.layout)) return paint_plain_label(part, text);
  if (row->pill != nullptr) {
    paint_ellipsized_label(part, text.layout, row_for_state(row->pill->label, part.state), place);
    return LabelFault::kNone;
  }
  return paint_markup_label(part, text, marked_label_markup(look, part, text), markup_shown);
}
