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

// A coloured button: its body, and its label's colour as label markup takes
// it (six lower-case hex digits, no "#"); an empty text leaves the label's
// layout as it is.
struct ColouredLook {
  StateTable<ColouredColours> body;
  StateTable<const char*> label;
};

// clang-format off
// The looks have no selected body colours of their own: a button in a
// list's selected row (or in any container set SELECTED) keeps its normal
// body there. Its label keeps its own colours.
//
// Pill body columns: lower start, lower end, upper start, upper end; halo,
// border start, border end.
constexpr PillColours kRoundGreyNormal{{215, 215, 215}, {211, 211, 211}, {231, 231, 231}, {220, 220, 220},
                                       {238, 238, 238}, {147, 147, 147}, {98, 98, 98}};
constexpr PillLook kRoundGrey{  // VERNISK_ROUND_GREY_BUTTON
    {{
        kRoundGreyNormal,                                      // NORMAL
        {{184, 226, 249}, {127, 197, 236}, {207, 235, 251}, {195, 230, 250},
         {123, 179, 210}, {130, 130, 130}, {108, 123, 132}},   // ACTIVE
        {{214, 238, 251}, {189, 227, 248}, {254, 254, 255}, {222, 241, 252},
         {220, 241, 252}, {130, 130, 130}, {137, 137, 137}},   // PRELIGHT
        kRoundGreyNormal,                                      // SELECTED
        {{241, 241, 241}, {239, 239, 239}, {249, 249, 249}, {242, 242, 242},
         {240, 240, 240}, {193, 193, 193}, {190, 190, 190}},   // INSENSITIVE
    }},
    {{{48, 48, 48}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {111, 111, 111}}},
};

constexpr PillColours kRoundBlueNormal{{45, 127, 204}, {34, 113, 188}, {58, 144, 224}, {66, 140, 211},
                                       {66, 140, 211}, {50, 114, 177}, {11, 90, 168}};
constexpr PillLook kRoundBlue{  // VERNISK_ROUND_BLUE_BUTTON
    {{
        kRoundBlueNormal,                                      // NORMAL
        {{75, 135, 204}, {37, 102, 178}, {62, 136, 220}, {87, 144, 209},
         {49, 122, 207}, {24, 84, 156}, {11, 75, 153}},        // ACTIVE
        {{82, 166, 222}, {54, 145, 208}, {89, 176, 235}, {96, 174, 226},
         {111, 180, 229}, {40, 127, 194}, {17, 116, 191}},     // PRELIGHT
        kRoundBlueNormal,                                      // SELECTED
        {{145, 145, 145}, {116, 116, 116}, {149, 149, 149}, {157, 157, 157},
         {136, 136, 136}, {101, 101, 101}, {90, 90, 90}},      // INSENSITIVE
    }},
    {{{244, 247, 249}, {243, 246, 249}, {244, 248, 250}, {0, 0, 0}, {247, 247, 247}}},
};

// Coloured body columns: fill start, middle, end; border. Only NORMAL (and
// SELECTED, which looks normal) and PRELIGHT use the middle.
constexpr ColouredColours kGreenNormal{{161, 225, 41}, {143, 217, 36}, {136, 213, 34}, {108, 163, 6}};
constexpr ColouredLook kGreen{  // VERNISK_TSR_GREEN_BUTTON
    {{
        kGreenNormal,                                                     // NORMAL
        {{140, 201, 29}, {}, {117, 183, 29}, {108, 163, 6}},              // ACTIVE
        {{136, 213, 35}, {142, 216, 36}, {161, 225, 41}, {108, 163, 6}},  // PRELIGHT
        kGreenNormal,                                                     // SELECTED
        {{233, 234, 235}, {}, {233, 234, 235}, {209, 209, 209}},          // INSENSITIVE
    }},
    {{"1b5d07", "1b5d07", "1b5d07", "", "b7b7b7"}},
};

constexpr ColouredColours kGreyNormal{{245, 246, 247}, {237, 238, 239}, {234, 235, 236}, {192, 198, 197}};
constexpr ColouredLook kGrey{  // VERNISK_TSR_GREY_BUTTON
    {{
        kGreyNormal,
        {{228, 228, 228}, {}, {232, 233, 234}, {192, 198, 197}},
        {{234, 235, 236}, {237, 238, 239}, {245, 246, 247}, {192, 198, 197}},
        kGreyNormal,
        {{233, 234, 235}, {}, {233, 234, 235}, {192, 198, 197}},
    }},
    {{"363636", "363636", "000000", "", "b7b7b7"}},
};

constexpr ColouredColours kOrangeNormal{{255, 186, 35}, {255, 169, 34}, {255, 163, 33}, {212, 127, 10}};
constexpr ColouredLook kOrange{  // VERNISK_TSR_ORANGE_BUTTON
    {{
        kOrangeNormal,
        {{240, 174, 20}, {}, {241, 152, 27}, {212, 127, 10}},
        {{255, 163, 33}, {255, 168, 34}, {255, 186, 35}, {212, 127, 10}},
        kOrangeNormal,
        {{233, 234, 235}, {}, {233, 234, 235}, {209, 209, 209}},
    }},
    {{"724301", "5b3501", "4c2d01", "", "b7b7b7"}},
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
void paint_pill(const PillLook& look, GtkStateType state, GtkWidget* widget, GdkWindow* window, Coord x, Coord y) {
  const PillColours& c = row_for_state(look.body, state);
  const Rect allocation = allocation_of(widget);
  const Rect b{x, y, allocation.width, allocation.height};
  const double r = 0.5 * b.height;

  TwCairo cairo(window);
  auto pill = make_shape<TwDrawRoundRectangle>(cairo);
  paint_two_tone_body(pill, b, r, c.lower_start, c.lower_end, c.upper_start, c.upper_end, c.halo);
  pill.SetLinearShade(b.x, b.y, b.x, b.y + b.height, {{0, c.border_start}, {1, c.border_end}});
  pill.SetPathWidth(kLine);
  pill.DrawRoundRectangle(b.x, b.y, b.width, b.height, r, r, r, r, TW_STROKE);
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
  button.DrawRoundRectangle(x, y, width, height, r, r, r, r, TW_FILL);
  set_rgb(button, c.border);
  button.DrawRoundRectangle(x, y, width, height, r, r, r, r, TW_STROKE);
}

// A label without text keeps the plain look: there is nothing to colour.
bool layout_has_text(PangoLayout* layout) { return layout != nullptr && pango_layout_get_text(layout) != nullptr; }

}  // namespace

void paint_marked_button(VerniskButtonLook look, const Part& part) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr) return;
  if (row->pill != nullptr)
    paint_pill(*row->pill, part.state, part.widget, part.window, part.rect.x, part.rect.y);
  else
    paint_coloured(*row->coloured, part.state, part.window, part.rect);
}

// A focused marked button is redrawn whole as it looks under the pointer: a
// pill from just outside the focus rectangle, a coloured button over its
// allocation.
void paint_marked_focus(VerniskButtonLook look, const Part& part) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr) return;
  if (row->pill != nullptr)
    paint_pill(*row->pill, GTK_STATE_PRELIGHT, part.widget, part.window, part.rect.x - 2, part.rect.y - 2);
  else
    paint_coloured(*row->coloured, GTK_STATE_PRELIGHT, part.window, allocation_of(part.widget));
}

void paint_marked_label(VerniskButtonLook look, const Part& part, const LabelText& text) {
  const MarkedLook* row = marked_look(look);
  if (row == nullptr) return;
  if (!layout_has_text(text.layout)) {
    paint_plain_label(part, text);
    return;
  }
  if (row->pill != nullptr) {
    paint_ellipsized_label(part, pango_layout_get_text(text.layout), row_for_state(row->pill->label, part.state));
    return;
  }
  const char* colour = row_for_state(row->coloured->label, part.state);
  paint_markup_label(part, text, colour != nullptr ? colour : "");
}
