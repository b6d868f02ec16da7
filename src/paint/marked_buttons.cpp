// SPDX-License-Identifier: LGPL-2.1-or-later
// The five looks a host can give a push button by marker, each described
// once: the grey and blue pills, whose corners are half the button's height,
// and the green, grey and orange buttons with corners of radius 3. A look is
// its body colours and its label colours by state; what a look paints for
// the button's box, its focus and its label is drawn from that description
// alone. Which look a button has is decided by button_look (theme_support.h),
// in the order of the public VerniskButtonLook.
#include "paint/kit.h"
#include "theme_paint.h"
#include "theme_support.h"

namespace {

constexpr double kColouredRadius = 3.0;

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

void paint_coloured(const ColouredLook& look, GtkStateType state, GdkWindow* window, gint x, gint y, gint width,
                    gint height) {
  const ColouredColours& c = row_for_state(look.body, state);
  paint_tsr_button(state, window, x, y, width, height, c.start, c.middle, c.end, c.border);
}

// A focused coloured button is painted whole, over its allocation, as it
// looks under the pointer.
void paint_coloured_focus(const ColouredLook& look, GtkWidget* widget, GdkWindow* window) {
  if (widget == nullptr) return;
  const GtkAllocation& a = widget->allocation;
  paint_coloured(look, GTK_STATE_PRELIGHT, window, a.x, a.y, a.width, a.height);
}

// A label without text keeps the plain look: there is nothing to colour.
bool layout_has_text(PangoLayout* layout) { return layout != nullptr && pango_layout_get_text(layout) != nullptr; }

void paint_coloured_label(const ColouredLook& look, GtkStyle* style, GdkWindow* window, GtkStateType state_type,
                          gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  if (!layout_has_text(layout)) {
    paint_plain_label(style, window, state_type, use_text, area, x, y, layout);
    return;
  }
  const char* colour = row_for_state(look.label, state_type);
  paint_markup_label(style, window, state_type, use_text, x, y, layout, colour != nullptr ? colour : "");
}

void paint_pill_label(const PillLook& look, GtkWidget* label, GtkStyle* style, GdkWindow* window,
                      GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y,
                      PangoLayout* layout) {
  if (!layout_has_text(layout)) {
    paint_plain_label(style, window, state_type, use_text, area, x, y, layout);
    return;
  }
  paint_ellipsized_label(label, window, pango_layout_get_text(layout), row_for_state(look.label, state_type));
}

}  // namespace

// ---- The pills

void paint_round_button(GtkWidget* widget, GdkWindow* window, gint x, gint y, const PillColours& colours) {
  // A pill is always painted whole at its allocation's size, whatever part
  // of it GTK asks for; its ends are half circles of the full height.
  const Rect allocation = allocation_of(widget);
  const Rect b{x, y, allocation.width, allocation.height};
  const double r = 0.5 * b.height;
  const PillColours& c = colours;

  TwCairo cairo(window);
  auto pill = make_shape<TwDrawRoundRectangle>(cairo);
  paint_two_tone_body(pill, b, r, c.lower_start, c.lower_end, c.upper_start, c.upper_end, c.halo);
  pill.SetLinearShade(b.x, b.y, b.x, b.y + b.height, {{0, c.border_start}, {1, c.border_end}});
  pill.SetPathWidth(kLine);
  pill.DrawRoundRectangle(b.x, b.y, b.width, b.height, r, r, r, r, TW_STROKE);
}

void paint_round_grey_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {
  paint_round_button(widget, window, x, y, row_for_state(kRoundGrey.body, state));
}

void paint_round_blue_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {
  paint_round_button(widget, window, x, y, row_for_state(kRoundBlue.body, state));
}

void paint_round_grey_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type,
                            gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  paint_pill_label(kRoundGrey, label, style, window, state_type, use_text, area, x, y, layout);
}

void paint_round_blue_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type,
                            gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  paint_pill_label(kRoundBlue, label, style, window, state_type, use_text, area, x, y, layout);
}

// ---- The coloured buttons

void paint_tsr_button(GtkStateType state, GdkWindow* window, gint x_in, gint y_in, gint width, gint height, Rgb start,
                      Rgb middle, Rgb end, Rgb border) {
  const Coord x = x_in, y = y_in;
  TwCairo cairo(window);
  auto button = make_shape<TwDrawRoundRectangle>(cairo);
  const Coord bottom = y + height;
  switch (state) {
    case GTK_STATE_NORMAL:
    case GTK_STATE_SELECTED: button.SetLinearShade(x, y, x, bottom, {{0, start}, {0.7, middle}, {1, end}}); break;
    case GTK_STATE_PRELIGHT:
      // Hovered, the gradient turns over: light at the bottom.
      button.SetLinearShade(x, y, x, bottom, {{0, start}, {0.3, middle}, {1, end}});
      break;
    case GTK_STATE_ACTIVE:
    case GTK_STATE_INSENSITIVE: button.SetLinearShade(x, y, x, bottom, {{0, start}, {1, end}}); break;
    default:
      // A state outside GTK's five has no fill: the shape's own black stays.
      break;
  }
  const double r = kColouredRadius;
  button.DrawRoundRectangle(x, y, width, height, r, r, r, r, TW_FILL);
  set_rgb(button, border);
  button.DrawRoundRectangle(x, y, width, height, r, r, r, r, TW_STROKE);
}

void paint_tsr_green_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  paint_coloured(kGreen, state, window, x, y, width, height);
}
void paint_tsr_grey_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  paint_coloured(kGrey, state, window, x, y, width, height);
}
void paint_tsr_orange_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  paint_coloured(kOrange, state, window, x, y, width, height);
}

void paint_tsr_green_focus(GtkWidget* widget, GdkWindow* window) { paint_coloured_focus(kGreen, widget, window); }
void paint_tsr_grey_focus(GtkWidget* widget, GdkWindow* window) { paint_coloured_focus(kGrey, widget, window); }
void paint_tsr_orange_focus(GtkWidget* widget, GdkWindow* window) { paint_coloured_focus(kOrange, widget, window); }

void paint_tsr_green_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                           GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  paint_coloured_label(kGreen, style, window, state_type, use_text, area, x, y, layout);
}
void paint_tsr_grey_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                          GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  paint_coloured_label(kGrey, style, window, state_type, use_text, area, x, y, layout);
}
void paint_tsr_orange_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                            GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  paint_coloured_label(kOrange, style, window, state_type, use_text, area, x, y, layout);
}
